#include "analysis/WinStageScorer.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "analysis/CandidateDraws.h"
#include "system/NextCombination.h"

namespace {

// Calls f with the rank of every triple of set bits of m.
template <class F>
void ForTriples(const WinTripleIndex& index, std::uint64_t m, F f)
{
    for (std::uint64_t x = m; x != 0; x &= x - 1) {
        const int a = __builtin_ctzll(x);
        for (std::uint64_t y = x & (x - 1); y != 0; y &= y - 1) {
            const int b = __builtin_ctzll(y);
            for (std::uint64_t z = y & (y - 1); z != 0; z &= z - 1)
                f(index.Rank(a, b, __builtin_ctzll(z)));
        }
    }
}

// A row's share of the bonus key: the field of its hit count.
std::uint64_t Weight(int hits)
{
    switch (hits) {
        case 3:
            return 1;
        case 4:
            return std::uint64_t{1} << kWinKeyShift4;
        case 5:
            return std::uint64_t{1} << kWinKeyShift5;
        default:
            return 0;
    }
}

}  // namespace

WinTripleIndex::WinTripleIndex(const std::vector<std::uint64_t>& masks)
{
    for (int n = 0; n <= 64; ++n) {
        c2[n] = n * (n - 1) / 2;
        c3[n] = n * (n - 1) * (n - 2) / 6;
    }
    offset.assign(static_cast<std::size_t>(c3[64]) + 1, 0);
    for (std::uint64_t m : masks)
        ForTriples(*this, m, [&](int r) { ++offset[r + 1]; });
    for (std::size_t i = 0; i + 1 < offset.size(); ++i)
        offset[i + 1] += offset[i];
    rows.resize(offset.back());
    std::vector<int> fill(offset.begin(), offset.end() - 1);
    for (int r = 0; r < static_cast<int>(masks.size()); ++r)
        ForTriples(*this, masks[r], [&](int t) { rows[fill[t]++] = r; });
}

WinStageScorer::WinStageScorer(const std::vector<std::uint64_t>& rowMasks, int nSystemNumbers,
                               const WinTripleIndex& triples, int m, bool plain, bool bonus,
                               std::size_t rowsLeft, WinScoreFlags& flags)
    : m_masks(rowMasks),
      m_triples(triples),
      m_sz(nSystemNumbers),
      m_m(m),
      m_plain(plain),
      m_bonus(bonus),
      m_rowsLeft(rowsLeft),
      m_flags(flags)
{
    m_all = m_sz >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << m_sz) - 1;
}

bool WinStageScorer::WithinBound(const WinPatternStore& plainOut, const WinPatternStore& bonusOut)
{
    const std::size_t nPlain = m_plain ? plainOut.List().size() : 0;
    if (nPlain > m_rowsLeft) {
        m_tooMany = true;
        return false;
    }
    if (m_bonus && (m_flags.bonusRefused.load(std::memory_order_relaxed) ||
                    bonusOut.List().size() > m_rowsLeft - nPlain)) {
        m_flags.bonusRefused.store(true, std::memory_order_relaxed);
        m_bonus = false;
        if (!m_plain) {
            m_tooMany = true;
            return false;
        }
    }
    return true;
}

bool WinStageScorer::Score(long long r0, long long r1, WinPatternStore& plainOut, WinPatternStore& bonusOut)
{
    const int pm = m_m - 1;  // prefix length
    int c[6];
    UnrankCombination(m_sz, m_m, r0 + 1, c);
    for (int j = 0; j < pm; ++j)
        m_p[j] = c[j];
    Rebuild(0);
    int leaf = c[pm];
    long long rank = r0;
    while (true) {
        if (m_flags.stop.load(std::memory_order_relaxed) || !WithinBound(plainOut, bonusOut))
            return false;
        PreparePrefix();
        for (int x = leaf; x < m_sz && rank < r1; ++x, ++rank)
            ScoreLeaf(x, plainOut, bonusOut);
        if (rank >= r1)
            return true;
        // Next prefix in lexicographic order: position j of the prefix runs up
        // to m_sz - m_m + j, so the prefix steps like a combination whose
        // last position runs up to m_sz - m_m + pm - 1.
        const int j =
            NextCombinationFrom(std::span<int>(m_p, static_cast<std::size_t>(pm)), m_sz - m_m + pm - 1);
        if (j < 0)
            return true;
        Rebuild(j);
        leaf = m_p[pm - 1] + 1;
    }
}

// Lists of rows with three or more hits among the first d prefix positions,
// rebuilt from depth 'from' on.
void WinStageScorer::Rebuild(int from)
{
    const int pm = m_m - 1;
    for (int d = from; d < pm; ++d) {
        // m_lists[d + 1] from m_lists[d] and the new position e = m_p[d].
        const int e = m_p[d];
        std::uint64_t pmask = 0;
        for (int i = 0; i < d; ++i)
            pmask |= std::uint64_t{1} << m_p[i];
        std::vector<Hit>& dst = m_lists[d + 1];
        dst.clear();
        for (const Hit& h : m_lists[d])
            dst.push_back({h.row, h.hits + static_cast<int>((m_masks[h.row] >> e) & 1)});
        // Rows reaching three hits with e: exactly two earlier hits, so they
        // stand once in the triple list of those two and e.
        for (int j = 1; j < d; ++j) {
            for (int i = 0; i < j; ++i) {
                const int t = m_triples.Rank(m_p[i], m_p[j], e);
                for (int k = m_triples.offset[t]; k < m_triples.offset[t + 1]; ++k) {
                    const int r = m_triples.rows[k];
                    if (__builtin_popcountll(m_masks[r] & pmask) == 2)
                        dst.push_back({r, 3});
                }
            }
        }
    }
    m_prefixMask = 0;
    for (int i = 0; i < pm; ++i)
        m_prefixMask |= std::uint64_t{1} << m_p[i];
    // The leaf's triples are a pair of the prefix and the leaf.
    m_nPairs = 0;
    for (int j = 1; j < pm; ++j)
        for (int i = 0; i < j; ++i)
            m_pairBase[m_nPairs++] = m_triples.c2[m_p[j]] + m_p[i];
}

// Counts that do not depend on the leaf: rows per prefix-hit count, the rows
// holding each leaf position, and the bonus keys of the rows as they stand
// without the leaf.
void WinStageScorer::PreparePrefix()
{
    const std::vector<Hit>& list = m_lists[m_m - 1];
    const int last = m_p[m_m - 2];
    const std::uint64_t above = m_all & ~((std::uint64_t{2} << last) - 1);
    for (int h = 0; h < 8; ++h)
        m_tot[h] = 0;
    // Rows holding each leaf position, one bucket per position (a bucket
    // cannot hold more than the whole list).
    const std::size_t stride = list.size();
    if (m_xItems.size() < stride * m_sz)
        m_xItems.resize(stride * m_sz);
    for (int x = last + 1; x < m_sz; ++x)
        m_xCount[x] = 0;
    if (m_bonus)
        std::fill(std::begin(m_key), std::end(m_key), 0);
    for (const Hit& h : list) {
        const std::uint64_t m = m_masks[h.row];
        ++m_tot[h.hits];
        for (std::uint64_t b = m & above; b != 0; b &= b - 1) {
            const int x = __builtin_ctzll(b);
            m_xItems[x * stride + m_xCount[x]++] = XItem{m, h.hits};
        }
        if (m_bonus) {
            const std::uint64_t w = Weight(h.hits);
            if (w != 0)
                for (std::uint64_t b = m & ~m_prefixMask; b != 0; b &= b - 1)
                    m_key[__builtin_ctzll(b)] += w;
        }
    }
}

void WinStageScorer::ScoreLeaf(int x, WinPatternStore& plainOut, WinPatternStore& out)
{
    const XItem* withX = m_xItems.data() + x * m_lists[m_m - 1].size();
    const int nWithX = m_xCount[x];
    // Rows with h hits: those with h prefix hits without x, and those with
    // h - 1 prefix hits holding x.
    int cnt[8];
    for (int h = 0; h < 8; ++h)
        cnt[h] = m_tot[h];
    for (int j = 0; j < nWithX; ++j) {
        const int h = withX[j].hits;
        --cnt[h];
        ++cnt[h + 1];
    }
    // Rows with two prefix hits that hold x: three hits.
    std::uint64_t* newThree = m_newThree.data();
    int nNewThree = 0;
    const int cx = m_triples.c3[x];
    for (int q = 0; q < m_nPairs; ++q) {
        const int t = cx + m_pairBase[q];
        for (int k = m_triples.offset[t]; k < m_triples.offset[t + 1]; ++k) {
            const std::uint64_t m = m_masks[m_triples.rows[k]];
            if (__builtin_popcountll(m & m_prefixMask) == 2) {
                if (nNewThree == static_cast<int>(m_newThree.size())) {
                    m_newThree.resize(m_newThree.size() * 2);
                    newThree = m_newThree.data();
                }
                newThree[nNewThree++] = m;
            }
        }
    }
    cnt[3] += nNewThree;
    if (m_plain)
        plainOut.Add(plainOut.BaseId(cnt), cnt, 0, 1);
    if (!m_bonus)
        return;
    const std::uint32_t base = out.BaseId(cnt);
    const std::uint64_t xbit = std::uint64_t{1} << x;
    std::uint64_t key[64];
    std::copy(m_key, m_key + m_sz, key);
    for (int j = 0; j < nWithX; ++j) {
        const std::uint64_t delta = Weight(withX[j].hits + 1) - Weight(withX[j].hits);
        for (std::uint64_t b = withX[j].mask & ~m_prefixMask & ~xbit; b != 0; b &= b - 1)
            key[__builtin_ctzll(b)] += delta;
    }
    for (int j = 0; j < nNewThree; ++j)
        for (std::uint64_t b = newThree[j] & ~m_prefixMask & ~xbit; b != 0; b &= b - 1)
            key[__builtin_ctzll(b)] += 1;  // weight of three hits
    // The bonus numbers in ascending order; equal keys give equal patterns,
    // gathered here in order of first appearance.
    if (++m_gen == 0) {
        std::fill(std::begin(m_slotGen), std::end(m_slotGen), 0);
        m_gen = 1;
    }
    int touched[64];
    int nTouched = 0;
    for (std::uint64_t b = m_all & ~m_prefixMask & ~xbit; b != 0; b &= b - 1) {
        const std::uint64_t k = key[__builtin_ctzll(b)];
        std::size_t s = static_cast<std::size_t>((k * 0x9E3779B97F4A7C15ull) >> 56);
        while (true) {
            if (m_slotGen[s] != m_gen) {
                m_slotGen[s] = m_gen;
                m_slotKey[s] = k;
                m_slotCount[s] = 1;
                touched[nTouched++] = static_cast<int>(s);
                break;
            }
            if (m_slotKey[s] == k) {
                ++m_slotCount[s];
                break;
            }
            s = (s + 1) & 255;
        }
    }
    for (int t = 0; t < nTouched; ++t)
        out.Add(base, cnt, m_slotKey[touched[t]], m_slotCount[touched[t]]);
}
