#include "analysis/WinTable.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "analysis/AnalysisSnapshot.h"
#include "analysis/Binomial.h"
#include "analysis/CandidateDraws.h"
#include "system/CurrentSystem.h"

std::vector<WinPattern> g_winPatterns;
int g_winStageCounts[8] = {};

const WinStage kWinDetailStages[8] = {
    {1, 3, false, 7, "3       "}, {2, 3, true, 8, "3ZZ   "},    {3, 4, false, 5, "4       "},
    {4, 4, true, 6, "4ZZ   "},    {5, 5, false, 1, "5       "}, {6, 5, true, 2, "5ZZ   "},
    {7, 6, false, 3, "6       "}, {8, 6, true, 4, "6ZZ   "},
};
const WinStage kWinSummaryStages[4] = {
    {1, 3, false, 7, "3                "},
    {3, 4, false, 5, "4                "},
    {5, 5, false, 1, "5                "},
    {7, 6, false, 3, "6                "},
};

namespace {

constexpr int kMaxRowsPerCount = (1 << 21) - 1;
constexpr int kKeyShift4 = 21;
constexpr int kKeyShift5 = 42;
constexpr std::uint64_t kKeyField = (std::uint64_t{1} << 21) - 1;

// Patterns in order of first appearance, found again through a hash table.
class PatternList
{
public:
    void Add(const WinPattern& p, long long count)
    {
        if (m_slots.empty() || (m_list.size() + 1) * 2 > m_slots.size())
            Grow();
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Hash(p) & mask;; i = (i + 1) & mask) {
            const int idx = m_slots[i];
            if (idx < 0) {
                m_slots[i] = static_cast<int>(m_list.size());
                m_list.push_back(p);
                m_list.back().frequency = count;
                return;
            }
            if (m_list[idx].SameCounts(p)) {
                m_list[idx].frequency += count;
                return;
            }
        }
    }
    std::vector<WinPattern>& List() { return m_list; }

private:
    static std::size_t Hash(const WinPattern& p)
    {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (int v : {p.n6, p.n5z, p.n5, p.n4z, p.n4, p.n3z, p.n3}) {
            h ^= static_cast<std::uint32_t>(v);
            h *= 0xBF58476D1CE4E5B9ull;
            h ^= h >> 29;
        }
        return static_cast<std::size_t>(h);
    }
    void Grow()
    {
        const std::size_t n = m_slots.empty() ? 64 : m_slots.size() * 2;
        m_slots.assign(n, -1);
        const std::size_t mask = n - 1;
        for (std::size_t idx = 0; idx < m_list.size(); ++idx) {
            std::size_t i = Hash(m_list[idx]) & mask;
            while (m_slots[i] >= 0)
                i = (i + 1) & mask;
            m_slots[i] = static_cast<int>(idx);
        }
    }

    std::vector<WinPattern> m_list;
    std::vector<int> m_slots;
};

// The rows holding each triple of positions, for finding the rows with three
// or more hits among a set of positions without looking at every row.
struct TripleIndex
{
    std::vector<int> offset;  // by colex rank of the triple, plus one
    std::vector<int> rows;
    int c2[65] = {};
    int c3[65] = {};

    explicit TripleIndex(const std::vector<std::uint64_t>& masks)
    {
        for (int n = 0; n <= 64; ++n) {
            c2[n] = n * (n - 1) / 2;
            c3[n] = n * (n - 1) * (n - 2) / 6;
        }
        offset.assign(static_cast<std::size_t>(c3[64]) + 1, 0);
        for (std::uint64_t m : masks)
            ForTriples(m, [&](int r) { ++offset[r + 1]; });
        for (std::size_t i = 0; i + 1 < offset.size(); ++i)
            offset[i + 1] += offset[i];
        rows.resize(offset.back());
        std::vector<int> fill(offset.begin(), offset.end() - 1);
        for (int r = 0; r < static_cast<int>(masks.size()); ++r)
            ForTriples(masks[r], [&](int t) { rows[fill[t]++] = r; });
    }
    // Rank of a < b < c.
    int Rank(int a, int b, int c) const { return c3[c] + c2[b] + a; }
    template <class F>
    void ForTriples(std::uint64_t m, F f) const
    {
        for (std::uint64_t x = m; x != 0; x &= x - 1) {
            const int a = __builtin_ctzll(x);
            for (std::uint64_t y = x & (x - 1); y != 0; y &= y - 1) {
                const int b = __builtin_ctzll(y);
                for (std::uint64_t z = y & (y - 1); z != 0; z &= z - 1)
                    f(Rank(a, b, __builtin_ctzll(z)));
            }
        }
    }
};

// Patterns of one range. A pattern is known by the class counts of its
// candidate (rows with 3 to 6 hits, a "base") and the bonus key (rows with 3,
// 4 and 5 hits holding the bonus number, 21 bits each); both are found again
// through hash tables on plain integers.
class RangePatterns
{
public:
    // Adds count draws of the pattern (base, key); base = BaseId(cnt).
    void Add(std::uint32_t base, const int* cnt, std::uint64_t key, long long count)
    {
        if ((m_patterns.size() + 1) * 2 > m_slots.size())
            Grow();
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Hash(base, key) & mask;; i = (i + 1) & mask) {
            Slot& sl = m_slots[i];
            if (sl.index < 0) {
                sl = Slot{key, base, static_cast<int>(m_patterns.size())};
                WinPattern p;
                const int z3 = static_cast<int>(key & kKeyField);
                const int z4 = static_cast<int>((key >> kKeyShift4) & kKeyField);
                const int z5 = static_cast<int>((key >> kKeyShift5) & kKeyField);
                p.n6 = cnt[6];
                p.n5z = z5;
                p.n5 = cnt[5] - z5;
                p.n4z = z4;
                p.n4 = cnt[4] - z4;
                p.n3z = z3;
                p.n3 = cnt[3] - z3;
                p.frequency = count;
                m_patterns.push_back(p);
                return;
            }
            if (sl.key == key && sl.base == base) {
                m_patterns[sl.index].frequency += count;
                return;
            }
        }
    }
    std::vector<WinPattern>& List() { return m_patterns; }

    std::uint32_t BaseId(const int* cnt)
    {
        if ((m_nBases + 1) * 2 > m_baseSlots.size())
            GrowBases();
        const std::size_t mask = m_baseSlots.size() - 1;
        std::uint64_t h = 0;
        for (int j = 3; j <= 6; ++j)
            h = (h ^ static_cast<std::uint32_t>(cnt[j])) * 0xBF58476D1CE4E5B9ull;
        for (std::size_t i = (h ^ (h >> 29)) & mask;; i = (i + 1) & mask) {
            BaseSlot& b = m_baseSlots[i];
            if (b.id < 0) {
                b = BaseSlot{{cnt[3], cnt[4], cnt[5], cnt[6]}, static_cast<int>(m_nBases++)};
                return static_cast<std::uint32_t>(b.id);
            }
            if (b.c[0] == cnt[3] && b.c[1] == cnt[4] && b.c[2] == cnt[5] && b.c[3] == cnt[6])
                return static_cast<std::uint32_t>(b.id);
        }
    }

private:
    struct Slot
    {
        std::uint64_t key = 0;
        std::uint32_t base = 0;
        int index = -1;
    };
    struct BaseSlot
    {
        int c[4] = {};
        int id = -1;
    };
    static std::size_t Hash(std::uint32_t base, std::uint64_t key)
    {
        std::uint64_t h = (key ^ (std::uint64_t{base} << 40) ^ base) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h ^ (h >> 31));
    }
    void Grow()
    {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(old.empty() ? 256 : old.size() * 2, Slot{});
        const std::size_t mask = m_slots.size() - 1;
        for (const Slot& sl : old) {
            if (sl.index < 0)
                continue;
            std::size_t i = Hash(sl.base, sl.key) & mask;
            while (m_slots[i].index >= 0)
                i = (i + 1) & mask;
            m_slots[i] = sl;
        }
    }
    void GrowBases()
    {
        std::vector<BaseSlot> old = std::move(m_baseSlots);
        m_baseSlots.assign(old.empty() ? 64 : old.size() * 2, BaseSlot{});
        m_nBases = 0;
        // Ids stay as they were: re-insert with their old ids.
        const std::size_t mask = m_baseSlots.size() - 1;
        for (const BaseSlot& b : old) {
            if (b.id < 0)
                continue;
            std::uint64_t h = 0;
            for (int j = 0; j < 4; ++j)
                h = (h ^ static_cast<std::uint32_t>(b.c[j])) * 0xBF58476D1CE4E5B9ull;
            std::size_t i = (h ^ (h >> 29)) & mask;
            while (m_baseSlots[i].id >= 0)
                i = (i + 1) & mask;
            m_baseSlots[i] = b;
            ++m_nBases;
        }
    }

    std::vector<WinPattern> m_patterns;
    std::vector<Slot> m_slots;
    std::vector<BaseSlot> m_baseSlots;
    std::size_t m_nBases = 0;
};

// One worker's view of a stage: scores the candidates of a rank range.
class StageScorer
{
public:
    // plain: score the draws without bonus number; bonus: with it (both in
    // one pass when both are set).
    StageScorer(const WinTableInput& in, const TripleIndex& triples, int m, bool plain, bool bonus,
                const std::atomic<bool>& stop)
        : m_masks(in.rowMasks),
          m_triples(triples),
          m_sz(in.SystemNumberCount()),
          m_m(m),
          m_plain(plain),
          m_bonus(bonus),
          m_stop(stop)
    {
        m_all = m_sz >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << m_sz) - 1;
    }

    // Candidates r0 to r1 - 1 (0-based ranks).
    bool Score(long long r0, long long r1, RangePatterns& plainOut, RangePatterns& bonusOut)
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
            if (m_stop.load(std::memory_order_relaxed))
                return false;
            if (plainOut.List().size() > m_maxPatterns || bonusOut.List().size() > m_maxPatterns) {
                // The merged stage holds at least as many patterns as one range.
                m_tooMany = true;
                return false;
            }
            PreparePrefix();
            for (int x = leaf; x < m_sz && rank < r1; ++x, ++rank)
                ScoreLeaf(x, plainOut, bonusOut);
            if (rank >= r1)
                return true;
            // Next prefix in lexicographic order.
            int j = pm - 1;
            while (j >= 0 && m_p[j] == m_sz - m_m + j)
                --j;
            if (j < 0)
                return true;
            ++m_p[j];
            for (int i = j + 1; i < pm; ++i)
                m_p[i] = m_p[i - 1] + 1;
            Rebuild(j);
            leaf = m_p[pm - 1] + 1;
        }
    }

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

    // Lists of rows with three or more hits among the first d prefix
    // positions, rebuilt from depth 'from' on.
    void Rebuild(int from)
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
            // Rows reaching three hits with e: exactly two earlier hits, so
            // they stand once in the triple list of those two and e.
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

    static std::uint64_t Weight(int hits)
    {
        switch (hits) {
            case 3:
                return 1;
            case 4:
                return std::uint64_t{1} << kKeyShift4;
            case 5:
                return std::uint64_t{1} << kKeyShift5;
            default:
                return 0;
        }
    }

    // Counts that do not depend on the leaf: rows per prefix-hit count, the
    // rows holding each leaf position, and the bonus keys of the rows as they
    // stand without the leaf.
    void PreparePrefix()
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

    void ScoreLeaf(int x, RangePatterns& plainOut, RangePatterns& out)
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
        // The bonus numbers in ascending order; equal keys give equal
        // patterns, gathered here in order of first appearance.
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

    const std::vector<std::uint64_t>& m_masks;
    const TripleIndex& m_triples;
    int m_sz;
    int m_m;
    bool m_plain;
    bool m_bonus;
    const std::atomic<bool>& m_stop;

public:
    std::size_t m_maxPatterns = SIZE_MAX;  // stop once a range holds more
    bool m_tooMany = false;

private:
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

std::string CountText(int v)
{
    if (v == 0)
        return "  -";
    if (v < 10)
        return "  " + DecimalText(v);
    return DecimalText(v);
}

std::string PercentText(long long frequency, double total)
{
    const double p = total != 0 ? static_cast<double>(frequency) * 100.0 / total : 0.0;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, p, std::chars_format::fixed, 6);
    std::string s(buf, r.ptr);
    if (s.size() < 8)
        s.insert(0, 8 - s.size(), ' ');
    if (p < 10)
        s.insert(0, "  ");
    else if (p < 100)
        s.insert(0, " ");
    return s;
}

}  // namespace

int MakeWinTableInput(std::span<const SystemRow> rows, WinTableInput& in)
{
    in = WinTableInput{};
    in.systemNumbers = CollectSystemNumbers(rows, 6);
    in.nRows = static_cast<int>(rows.size());
    if (in.SystemNumberCount() > 64)
        return kAnalysisTooManyNumbers;
    if (in.SystemNumberCount() < 7)
        return kAnalysisTooFewSystemNumbers;
    if (in.nRows > kMaxRowsPerCount)
        return kAnalysisTooManySystemRows;
    in.rowMasks = RowIndexMasks(rows, in.systemNumbers);
    return kAnalysisOk;
}

int TakeWinTableSnapshot(WinTableInput& in)
{
    if (g_nNumbersPerRow == 0 || !g_bSystemLoaded)
        return kAnalysisNoSystem;
    if (g_nNumbersPerRow != 6)
        return kAnalysisNotSixNumbers;
    if (g_nSystemNumbers < 7)
        return kAnalysisTooFewSystemNumbers;
    const std::size_t n = std::min<std::size_t>(g_nRows < 0 ? 0 : g_nRows, g_systemRows.size());
    return MakeWinTableInput(std::span<const SystemRow>(g_systemRows.data(), n), in);
}

long long WinStageTotal(int nSystemNumbers, int m, bool bonus)
{
    const long long c = BinomialExact(nSystemNumbers, m);
    return bonus ? c * (nSystemNumbers - m) : c;
}

namespace {

// Computes the stage without bonus number (plain), with it (bonus) or both
// in one pass; a stage not asked for is left empty.
int ComputeWinStagesUnguarded(const WinTableInput& in, int m, bool plain, bool bonus, int nThreads,
                              const AnalysisCallbacks& cb, std::vector<WinPattern>& plainOut,
                              std::vector<WinPattern>& bonusOut, std::size_t maxPatterns)
{
    plainOut.clear();
    bonusOut.clear();
    const int sz = in.SystemNumberCount();
    if (m < 3 || m > 6 || sz < m)
        return kAnalysisOk;
    if (sz > 64)
        return kAnalysisTooManyNumbers;
    if (in.nRows > kMaxRowsPerCount)
        return kAnalysisTooManySystemRows;
    const long long total = SmallBinomials().c[sz][m];
    nThreads = std::clamp(nThreads, 1, 64);
    // More ranges than workers, so that a slow range does not hold the others
    // up; merged in range order, which keeps the order of first appearance.
    const int nRanges = static_cast<int>(std::clamp<long long>(total / 64, 1, 96));
    auto rangeStart = [&](int i) { return total * i / nRanges; };

    std::vector<RangePatterns> results(nRanges);
    std::vector<RangePatterns> bonusResults(nRanges);
    const TripleIndex triples(in.rowMasks);
    std::atomic<bool> stop{false};
    std::atomic<int> nextRange{0};
    std::atomic<int> doneRanges{0};
    std::mutex mutex;
    std::condition_variable wake;

    auto progress = [&](int done) {
        // The bar runs from full to empty without bonus number and from empty
        // to full with it, in 48 steps of 2 from 4 on.
        const int counter = std::min(99, 4 + 2 * (48 * done / nRanges));
        cb.Progress(plain ? 99 - counter : counter);
    };
    std::atomic<bool> failed{false};
    std::atomic<bool> tooMany{false};
    auto work = [&]() {
        try {
            StageScorer scorer(in, triples, m, plain, bonus, stop);
            scorer.m_maxPatterns = maxPatterns;
            while (true) {
                const int i = nextRange.fetch_add(1);
                if (i >= nRanges || stop.load())
                    break;
                if (!scorer.Score(rangeStart(i), rangeStart(i + 1), results[i], bonusResults[i])) {
                    if (scorer.m_tooMany) {
                        tooMany.store(true);
                        stop.store(true);
                        {
                            std::lock_guard<std::mutex> lock(mutex);
                        }
                        wake.notify_one();
                    }
                    break;
                }
                doneRanges.fetch_add(1);
                {
                    std::lock_guard<std::mutex> lock(mutex);
                }
                wake.notify_one();
            }
        } catch (...) {
            // Out of memory in a worker: the others stop, the stage fails.
            failed.store(true);
            stop.store(true);
            {
                std::lock_guard<std::mutex> lock(mutex);
            }
            wake.notify_one();
        }
    };

    if (nThreads == 1) {
        StageScorer scorer(in, triples, m, plain, bonus, stop);
        scorer.m_maxPatterns = maxPatterns;
        auto last = std::chrono::steady_clock::now();
        // One thread takes the ranges in order, so one list gathers them all.
        for (int i = 0; i < nRanges; ++i) {
            if (!scorer.Score(rangeStart(i), rangeStart(i + 1), results[0], bonusResults[0]))
                return kAnalysisTooManyRows;
            const auto now = std::chrono::steady_clock::now();
            if (now - last >= std::chrono::milliseconds(62) || i + 1 == nRanges) {
                last = now;
                progress(i + 1);
                cb.Pump();
                if (cb.Cancel())
                    return kAnalysisCancelled;
            }
        }
    } else {
        // Joins the workers on every way out, after asking them to stop.
        struct Workers
        {
            std::vector<std::thread> threads;
            std::atomic<bool>& stop;
            ~Workers()
            {
                stop.store(true);
                for (auto& t : threads)
                    if (t.joinable())
                        t.join();
            }
        } workers{{}, stop};
        try {
            for (int t = 0; t < nThreads; ++t)
                workers.threads.emplace_back(work);
        } catch (const std::system_error&) {
            return kAnalysisThreadFailed;
        }
        while (true) {
            bool finished;
            {
                std::unique_lock<std::mutex> lock(mutex);
                finished = wake.wait_for(lock, std::chrono::milliseconds(62), [&] {
                    return doneRanges.load() == nRanges || failed.load() || tooMany.load();
                });
            }
            if (failed.load())
                return kAnalysisNoMemory;
            if (tooMany.load())
                return kAnalysisTooManyRows;
            progress(doneRanges.load());
            cb.Pump();
            if (cb.Cancel())
                return kAnalysisCancelled;
            if (finished)
                break;
        }
    }

    if (tooMany.load())
        return kAnalysisTooManyRows;
    auto merge = [](std::vector<RangePatterns>& ranges, std::vector<WinPattern>& out) {
        PatternList merged;
        for (RangePatterns& r : ranges)
            for (const WinPattern& p : r.List())
                merged.Add(p, p.frequency);
        out = std::move(merged.List());
    };
    if (plain)
        merge(results, plainOut);
    if (bonus)
        merge(bonusResults, bonusOut);
    return kAnalysisOk;
}

}  // namespace

int ComputeWinStage(const WinTableInput& in, int m, bool bonus, int nThreads, const AnalysisCallbacks& cb,
                    std::vector<WinPattern>& out)
{
    std::vector<WinPattern> other;
    try {
        return bonus ? ComputeWinStagesUnguarded(in, m, false, true, nThreads, cb, other, out, SIZE_MAX)
                     : ComputeWinStagesUnguarded(in, m, true, false, nThreads, cb, out, other, SIZE_MAX);
    } catch (const std::bad_alloc&) {
        out.clear();
        return kAnalysisNoMemory;
    }
}

int ComputeWinStagePair(const WinTableInput& in, int m, int nThreads, const AnalysisCallbacks& cb,
                        std::vector<WinPattern>& plain, std::vector<WinPattern>& bonus,
                        std::size_t maxPatterns)
{
    try {
        return ComputeWinStagesUnguarded(in, m, true, true, nThreads, cb, plain, bonus, maxPatterns);
    } catch (const std::bad_alloc&) {
        plain.clear();
        bonus.clear();
        return kAnalysisNoMemory;
    }
}

namespace {

// Plain stage, and with bonus the bonus stage too, stopping above maxPatterns.
int ComputeWinStagesUnguardedSafe(const WinTableInput& in, int m, bool bonus, int nThreads,
                                  const AnalysisCallbacks& cb, std::vector<WinPattern>& plain,
                                  std::vector<WinPattern>& withBonus, std::size_t maxPatterns)
{
    try {
        return ComputeWinStagesUnguarded(in, m, true, bonus, nThreads, cb, plain, withBonus, maxPatterns);
    } catch (const std::bad_alloc&) {
        plain.clear();
        withBonus.clear();
        return kAnalysisNoMemory;
    }
}

}  // namespace

int RunWinTable(const WinTableInput& in, bool bSummary, int nThreads, const AnalysisCallbacks& cb,
                const std::function<bool(const WinStage&, int firstRow, double total)>& onStage, int maxRows)
{
    const int sz = in.SystemNumberCount();
    if (nThreads <= 0)
        nThreads = sz >= 16 ? 8 : 1;
    for (int& c : g_winStageCounts)
        c = 0;
    const WinStage* stages = bSummary ? kWinSummaryStages : kWinDetailStages;
    const int nStages = bSummary ? 4 : 8;
    int rowsSoFar = 0;
    std::vector<WinPattern> bonusPatterns;
    for (int s = 0; s < nStages; ++s) {
        const WinStage& st = stages[s];
        std::vector<WinPattern> patterns;
        if (st.bonus) {
            // Computed together with the stage before, from the same draws.
            patterns = std::move(bonusPatterns);
            cb.Progress(99);
        } else {
            cb.Progress(99);
            // A stage with more patterns than rows left is refused without
            // being computed to its end.
            const std::size_t left = static_cast<std::size_t>(std::max(0, maxRows - rowsSoFar));
            const int rc = ComputeWinStagesUnguardedSafe(in, st.m, !bSummary, nThreads, cb, patterns,
                                                         bonusPatterns, left);
            if (rc != kAnalysisOk)
                return rc;
        }
        if (patterns.size() > static_cast<std::size_t>(maxRows - rowsSoFar))
            return kAnalysisTooManyRows;
        g_winPatterns = std::move(patterns);
        const int count = static_cast<int>(g_winPatterns.size());
        g_winStageCounts[st.stage - 1] = count;
        const double total = static_cast<double>(WinStageTotal(sz, st.m, st.bonus));
        if (onStage && onStage(st, rowsSoFar, total))
            return kAnalysisCancelled;
        rowsSoFar += count;
    }
    return kAnalysisOk;
}

std::array<std::string, 11> WinTableRowTexts(bool bSummary, int rowIndex, const char* label, int indexInStage,
                                             int stageCount, const WinPattern& p, double total)
{
    std::array<std::string, 11> t;
    std::string n = DecimalText(rowIndex + 1);
    if (n.size() < 4)
        n.insert(0, 4 - n.size(), '0');
    t[0] = n + "  ";
    t[1] = label;
    if (stageCount >= 2)
        t[1] += indexInStage == 0 ? "entweder" : "        oder";
    if (bSummary) {
        t[2] = CountText(p.n6);
        t[3] = CountText(p.n5);
        t[4] = CountText(p.n4);
        t[5] = CountText(p.n3);
        t[7] = PercentText(p.frequency, total);
    } else {
        t[2] = CountText(p.n6);
        t[3] = CountText(p.n5z);
        t[4] = CountText(p.n5);
        t[5] = CountText(p.n4z);
        t[6] = CountText(p.n4);
        t[7] = CountText(p.n3z);
        t[8] = CountText(p.n3);
        t[9] = DecimalText(p.frequency);
        t[10] = PercentText(p.frequency, total);
    }
    return t;
}

std::string WinTableCaption(int nSystemNumbers, int nRows)
{
    return "Anzahl der Gewinne der Klassen. " + DecimalText(nSystemNumbers) + " SZ, " + DecimalText(nRows) + " Spiele";
}

void ResetWinTable()
{
    g_winPatterns.clear();
    for (int& c : g_winStageCounts)
        c = 0;
}
