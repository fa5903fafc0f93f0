#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/WinPatternStore.h"

// Scoring the draws of one win-table stage: every m-subset of the system
// numbers (a candidate), in lexicographic order of its positions, and with the
// bonus number each further system number in turn.

// The rows holding each triple of positions, for finding the rows with three
// or more hits among a set of positions without looking at every row.
struct WinTripleIndex
{
    std::vector<int> offset;  // by colex rank of the triple, plus one
    std::vector<int> rows;
    int c2[65] = {};
    int c3[65] = {};

    explicit WinTripleIndex(const std::vector<std::uint64_t>& masks);
    // Rank of a < b < c.
    int Rank(int a, int b, int c) const { return c3[c] + c2[b] + a; }
};

// Flags the scorers of one stage share.
struct WinScoreFlags
{
    std::atomic<bool> stop{false};          // every scorer ends its range
    std::atomic<bool> bonusRefused{false};  // the draws with bonus number are no longer scored
};

// One worker's view of a stage: scores the candidates of a rank range into
// pattern stores.
class WinStageScorer
{
public:
    // rowMasks: bit i = system number i. plain: score the draws without bonus
    // number; bonus: with it (both in one pass when both are set).
    // rowsLeft bounds the patterns: the draws without bonus number may give at
    // most that many, those with it at most what the first leave. The stores
    // a scorer fills hold a part of the stage, so their sizes never exceed the
    // stage's: a bound broken here is broken by the whole stage too.
    WinStageScorer(const std::vector<std::uint64_t>& rowMasks, int nSystemNumbers,
                   const WinTripleIndex& triples, int m, bool plain, bool bonus, std::size_t rowsLeft,
                   WinScoreFlags& flags);

    // Candidates r0 to r1 - 1 (0-based ranks). false when the range was left
    // early: flags.stop was set, or the draws the stage is scored for give
    // more patterns than rowsLeft (TooMany()). Once the draws with bonus
    // number give more than the others leave, they are no longer scored (by
    // any scorer sharing the flags) and flags.bonusRefused is set; the draws
    // without bonus number go on.
    bool Score(long long r0, long long r1, WinPatternStore& plainOut, WinPatternStore& bonusOut);
    bool TooMany() const { return m_tooMany; }

private:
    struct Hit
    {
        int row;
        int hits;
    };
    struct XItem
    {
        std::uint64_t mask;
        int hits;
    };

    bool WithinBound(const WinPatternStore& plainOut, const WinPatternStore& bonusOut);
    void Rebuild(int from);
    void PreparePrefix();
    void ScoreLeaf(int x, WinPatternStore& plainOut, WinPatternStore& out);

    const std::vector<std::uint64_t>& m_masks;
    const WinTripleIndex& m_triples;
    int m_sz;
    int m_m;
    bool m_plain;
    bool m_bonus;
    std::size_t m_rowsLeft;
    WinScoreFlags& m_flags;
    bool m_tooMany = false;

    std::uint64_t m_all = 0;
    std::uint64_t m_prefixMask = 0;
    int m_p[6] = {};
    std::vector<Hit> m_lists[6];
    int m_tot[8] = {};
    int m_xCount[64] = {};
    int m_pairBase[16] = {};
    int m_nPairs = 0;
    std::vector<std::uint64_t> m_newThree = std::vector<std::uint64_t>(64);
    std::vector<XItem> m_xItems;
    std::uint64_t m_key[64] = {};
    std::uint32_t m_gen = 0;
    std::uint32_t m_slotGen[256] = {};
    std::uint64_t m_slotKey[256] = {};
    long long m_slotCount[256] = {};
};
