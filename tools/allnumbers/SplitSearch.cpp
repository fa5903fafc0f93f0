// splitsearch: builds the free "three of every four" parts of the all-numbers
// systems from a split of the indices into parts.
//
//   splitsearch V SEED SECONDS PARTS ROWS_1 ROWS_2 ...
//
// V is 23 (54 rows) or 27 (86 rows). PARTS has one letter per index 1..V
// naming its part (A, B, C, ...). ROWS_k rows inside part k hold every three
// indices of that part; then every four indices with three in one part are
// covered. The remaining rows (the fixed rows among them) join the parts and
// must give every other set of four indices a row holding three of them.
// Each stage is found by annealing (environment SPLIT_TEMP sets the
// temperature of the last one); the result is checked with the shared
// property checker and printed as C++ rows in table order (fixed rows at
// their places, the others ascending).

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "catalogue/WheelProperties.h"

namespace {

using Mask = std::uint32_t;

// Pascal table with g_binom[m][k] = C(m, k) for m up to 32 and k up to 7. InitBinom must fill it
// before Rank runs or any Cover is built, which is why main calls it first.
long long g_binom[33][8];

void InitBinom()
{
    // Rows are filled in increasing m, so row m-1 is ready when row m needs it. C(m,0)=1 and
    // C(0,k)=0 for k>0 seed the recurrence C(m,k)=C(m-1,k-1)+C(m-1,k).
    for (int m = 0; m <= 32; ++m)
        for (int k = 0; k <= 7; ++k)
            g_binom[m][k] = (k == 0) ? 1 : (m == 0 ? 0 : g_binom[m - 1][k - 1] + g_binom[m - 1][k]);
}

std::size_t Rank(Mask m)  // colex rank among sets of the same size
{
    // The i-th lowest set bit, at position c, adds C(c, i). Example: bits {0, 2, 3} give
    // C(0,1)+C(2,2)+C(3,3) = 0+1+1 = 2, after {0,1,2} and {0,1,3}. A k-set inside the first v bits
    // therefore ranks in 0..C(v,k)-1, so m_index of size C(v,p) needs no hashing.
    long long r = 0;
    int i = 1;
    while (m) {
        r += g_binom[std::countr_zero(m)][i++];
        m &= m - 1;
    }
    return static_cast<std::size_t>(r);
}

// Index 1 becomes bit 0, so FromList({1, 2, 3}) is 0b111.
Mask FromList(std::initializer_list<int> l)  // 1-based indices
{
    Mask m = 0;
    for (int x : l)
        m |= Mask(1) << (x - 1);
    return m;
}

// Annealing cover: targets of size p (3 or 4) must meet some row in >= 3.
class Cover
{
public:
    Cover(int v, int p, std::vector<Mask> targets, std::vector<Mask> given, int nFree, Mask allowed,
          std::uint64_t seed)
        : m_v(v),
          m_p(p),
          m_targets(std::move(targets)),
          m_given(std::move(given)),
          m_nFree(nFree),
          m_allowed(allowed),
          m_rng(seed)
    {
        // m_index maps the colex rank of every p-set to that set's position in m_targets, or to -1
        // when it is not a target. Counting code can then visit every set a row meets and skip the
        // non-targets.
        m_index.assign(static_cast<std::size_t>(g_binom[v][p]), -1);
        for (std::size_t i = 0; i < m_targets.size(); ++i)
            m_index[Rank(m_targets[i])] = static_cast<int>(i);
        // m_allowedPts lists the bit positions Init may draw for random rows; it needs at least
        // six entries.
        for (int x = 0; x < v; ++x)
            if ((allowed >> x) & 1)
                m_allowedPts.push_back(x);
    }

    // Runs until every target is covered or time is up; answers the free rows
    // or an empty list.
    std::vector<Mask> Run(double seconds, double temp, long long& best, const std::vector<Mask>& init = {})
    {
        const auto start = std::chrono::steady_clock::now();
        // 2^40 stands for "nothing measured yet"; best then holds the fewest uncovered targets
        // seen over all restarts.
        best = 1LL << 40;
        while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) {
            // Each pass of the outer loop is a fresh restart: counts are rebuilt and the free rows
            // start again from init, with any rows beyond it drawn at random.
            Init(init);
            for (long long it = 0; it < m_iters && !m_uncov.empty(); ++it) {
                Step(temp);
                best = std::min<long long>(best, static_cast<long long>(m_uncov.size()));
                if ((it & 0x3FFFFF) == 0)
                    std::fprintf(stderr, "    it %lld uncovered %zu best %lld\n", it, m_uncov.size(), best);
                // The clock is read only once every 65536 steps, which keeps it out of the hot
                // loop.
                if ((it & 0xFFFF) == 0 &&
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds)
                    break;
            }
            // Polishing applies only to 4-set covers, and only when SPLIT_POLISH gives its time,
            // clipped to what is left of the run.
            if (!m_uncov.empty() && m_p == 4 && std::getenv("SPLIT_POLISH")) {
                const double polish = std::atof(std::getenv("SPLIT_POLISH"));
                Polish(std::min(
                    polish,
                    seconds -
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()));
                best = std::min<long long>(best, static_cast<long long>(m_uncov.size()));
            }
            // Only the free rows are returned; the given rows stay with the caller.
            if (m_uncov.empty())
                return m_rows;
        }
        return {};
    }

    // Replaces one row at a time by the best of all rows (ties broken at
    // random), keeping the change when it leaves no more sets uncovered.
    void Polish(double seconds)
    {
        const auto start = std::chrono::steady_clock::now();
        // m_all is built once and reused by later polish calls. It holds every 6-set inside
        // m_allowed, enumerated in increasing order by the next-set-with-equal-popcount step, so
        // 0b111111 is followed by 0b1011111.
        if (m_all.empty())
            m_all = [&] {
                std::vector<Mask> out;
                Mask m = (Mask(1) << 6) - 1;
                while (m < (Mask(1) << m_v)) {
                    if ((m & ~m_allowed) == 0)
                        out.push_back(m);
                    Mask c = m & (~m + 1), r = m + c;
                    m = (((r ^ m) >> 2) / c) | r;
                }
                return out;
            }();
        std::vector<Mask> need;
        long long sweeps = 0;
        while (!m_uncov.empty() &&
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) {
            const std::size_t ri = m_rng() % m_rows.size();
            const Mask old = m_rows[ri];
            need.clear();
            // need holds the targets that are uncovered or whose single covering row is old, that
            // is, exactly those left uncovered once old is taken out.
            for (std::size_t t = 0; t < m_targets.size(); ++t)
                if (m_cnt[t] == 0 || (m_cnt[t] == 1 && std::popcount(m_targets[t] & old) >= 3))
                    need.push_back(m_targets[t]);
            int bestHit = -1, ties = 0;
            Mask bestRow = old;
            // Every candidate is scored against need, costing C(v,6) rows times need.size() per
            // replacement. Old itself scores exactly the sets only it covers, so when old lies
            // inside m_allowed the chosen row never leaves more targets uncovered than before.
            for (Mask c : m_all) {
                int hit = 0;
                for (Mask f : need)
                    hit += std::popcount(f & c) >= 3;
                if (hit > bestHit) {
                    bestHit = hit;
                    bestRow = c;
                    ties = 1;
                } else if (hit == bestHit && m_rng() % static_cast<unsigned>(++ties) == 0) {
                    bestRow = c;
                }
            }
            RemoveRow(old);
            AddRow(bestRow);
            m_rows[ri] = bestRow;
            if ((++sweeps & 63) == 0)
                std::fprintf(stderr, "    polish %lld uncovered %zu\n", sweeps, m_uncov.size());
        }
    }

private:
    template <class F>
    void ForEachCovered(Mask row, F&& f) const
    {
        // Each p-set meeting the row in three or more indices is visited once. For p = 3 these are
        // its 20 triples. For p = 4 they are each triple with each index outside the row, then the
        // 15 4-subsets of the row found by dropping two indices. For v = 23 that makes 20·17+15 =
        // 355 visits.
        int pts[6], k = 0;
        for (Mask m = row; m; m &= m - 1)
            pts[k++] = std::countr_zero(m);
        auto visit = [&](Mask t) {
            int id = m_index[Rank(t)];
            if (id >= 0)
                f(id);
        };
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b)
                for (int c = b + 1; c < 6; ++c) {
                    Mask t = (Mask(1) << pts[a]) | (Mask(1) << pts[b]) | (Mask(1) << pts[c]);
                    if (m_p == 3) {
                        visit(t);
                        continue;
                    }
                    for (int x = 0; x < m_v; ++x)
                        if (!((row >> x) & 1))
                            visit(t | (Mask(1) << x));
                }
        if (m_p == 4)
            for (int a = 0; a < 6; ++a)
                for (int b = a + 1; b < 6; ++b)
                    visit(row & ~(Mask(1) << pts[a]) & ~(Mask(1) << pts[b]));
    }

    void Inc(int id)
    {
        // m_uncov holds the uncovered target ids and m_pos[id] the slot of each. When a count goes
        // from 0 to 1, the id is swap-removed in constant time. Writing last into slot p before
        // the pop also works when id is itself the last entry.
        if (m_cnt[static_cast<std::size_t>(id)]++ == 0) {
            int p = m_pos[static_cast<std::size_t>(id)];
            int last = m_uncov.back();
            m_uncov[static_cast<std::size_t>(p)] = last;
            m_pos[static_cast<std::size_t>(last)] = p;
            m_uncov.pop_back();
        }
    }
    void Dec(int id)
    {
        // When a count goes from 1 to 0, the id is appended and its slot recorded, keeping m_pos
        // consistent with m_uncov.
        if (--m_cnt[static_cast<std::size_t>(id)] == 0) {
            m_pos[static_cast<std::size_t>(id)] = static_cast<int>(m_uncov.size());
            m_uncov.push_back(id);
        }
    }
    void AddRow(Mask r)
    {
        ForEachCovered(r, [this](int id) { Inc(id); });
    }
    void RemoveRow(Mask r)
    {
        ForEachCovered(r, [this](int id) { Dec(id); });
    }

    void Init(const std::vector<Mask>& init)
    {
        const std::size_t n = m_targets.size();
        // Every target starts uncovered at its own slot. The given rows are counted next and never
        // change afterwards, because Step and Polish touch only m_rows.
        m_cnt.assign(n, 0);
        m_pos.assign(n, 0);
        m_uncov.clear();
        for (std::size_t i = 0; i < n; ++i) {
            m_pos[i] = static_cast<int>(i);
            m_uncov.push_back(static_cast<int>(i));
        }
        for (Mask g : m_given)
            AddRow(g);
        m_rows.assign(static_cast<std::size_t>(m_nFree), 0);
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            Mask& r = m_rows[i];
            // The first init.size() free rows come from init; entries of init beyond m_nFree are
            // ignored.
            if (i < init.size()) {
                r = init[i];
                AddRow(r);
                continue;
            }
            // A random row takes the first six of a shuffled copy of the allowed indices, so its
            // six indices are distinct and allowed.
            std::vector<int> pts = m_allowedPts;
            std::shuffle(pts.begin(), pts.end(), m_rng);
            for (int k = 0; k < 6; ++k)
                r |= Mask(1) << pts[static_cast<std::size_t>(k)];
            AddRow(r);
        }
    }

    void Step(double temp)
    {
        // Move a point of a random row towards a random uncovered target.
        const Mask target = m_targets[static_cast<std::size_t>(m_uncov[m_rng() % m_uncov.size()])];
        // This requires m_uncov to be non-empty, which Run ensures; the row is drawn independently
        // of the target.
        const std::size_t ri = m_rng() % m_rows.size();
        const Mask old = m_rows[ri];
        // Swapping one index of keep (row indices outside the target) for one of want (allowed
        // target indices not in the row) raises the row's meeting with the target by one. The move
        // is dropped when either set is empty, for example when the row already contains the
        // target.
        Mask want = target & ~old & m_allowed;
        Mask keep = old & ~target;
        if (!want || !keep)
            return;
        const int in = Pick(want), out = Pick(keep);
        // Only the sets holding the point that leaves or the point that comes
        // change: {out} or {in} with two other row indices (and for 4-sets
        // one index outside the new row).
        int rest[5], k = 0;
        for (Mask m = old & ~(Mask(1) << out); m; m &= m - 1)
            rest[k++] = std::countr_zero(m);
        // For 4-sets the fourth index lies outside both the old row and in. Sets such as {out, a,
        // b, in}, or a 4-subset of the old row, keep three indices in the new row, so their counts
        // do not change.
        const Mask outside = m_p == 4 ? (((Mask(1) << m_v) - 1) & ~old & ~(Mask(1) << in)) : 0;
        // Each of the 10 pairs adds at most v-7 outside indices for 4-sets, so 200 entries suffice
        // up to v = 27.
        int lost[200], gained[200], nl = 0, ng = 0;
        long long delta = 0;
        for (int x = 0; x < 5; ++x)
            for (int y = x + 1; y < 5; ++y) {
                const Mask pair = (Mask(1) << rest[x]) | (Mask(1) << rest[y]);
                auto visit = [&](Mask extra) {
                    int idl = m_index[Rank(pair | extra | (Mask(1) << out))];
                    if (idl >= 0) {
                        lost[nl++] = idl;
                        // delta counts the targets that lose their only cover minus the uncovered
                        // targets that gain one. The lost and gained sets are disjoint, since one
                        // kind holds out and the other holds in.
                        delta += m_cnt[static_cast<std::size_t>(idl)] == 1;
                    }
                    int idg = m_index[Rank(pair | extra | (Mask(1) << in))];
                    if (idg >= 0) {
                        gained[ng++] = idg;
                        delta -= m_cnt[static_cast<std::size_t>(idg)] == 0;
                    }
                };
                if (m_p == 3)
                    visit(0);
                else
                    for (Mask m = outside; m; m &= m - 1)
                        visit(m & (~m + 1));
            }
        // Metropolis rule: a move that does not raise the uncovered count is always taken. One
        // that raises it by delta is taken with chance exp(-delta/temp); for example, delta 1 at
        // temp 0.5 gives about 0.135.
        if (delta <= 0 || std::uniform_real_distribution<double>(0, 1)(m_rng) < std::exp(-delta / temp)) {
            for (int j = 0; j < ng; ++j)
                Inc(gained[j]);
            for (int j = 0; j < nl; ++j)
                Dec(lost[j]);
            m_rows[ri] = (old & ~(Mask(1) << out)) | (Mask(1) << in);
        }
    }

    int Pick(Mask m)
    {
        // The result is a uniform choice among the set bits of m, made by clearing the k lowest. m
        // must be non-zero, which Step checks before calling.
        int n = std::popcount(m);
        int k = static_cast<int>(m_rng() % static_cast<unsigned>(n));
        while (k--)
            m &= m - 1;
        return std::countr_zero(m);
    }

    int m_v, m_p;
    std::vector<Mask> m_targets, m_given;
    int m_nFree;
    Mask m_allowed;
    std::mt19937_64 m_rng;
    std::vector<int> m_index, m_allowedPts;
    std::vector<int> m_cnt, m_pos, m_uncov;
    std::vector<Mask> m_rows, m_all;

public:
    // This is the step limit per restart, read from SPLIT_ITERS when set and otherwise 200
    // million.
    long long m_iters = std::getenv("SPLIT_ITERS") ? std::atoll(std::getenv("SPLIT_ITERS")) : 200000000;
};

std::vector<Mask> SubsetsOf(Mask pts, int k, const std::function<bool(Mask)>& keep)
{
    std::vector<Mask> out;
    // v is one past the highest index in pts. The v <= 31 guard keeps 1 << v defined, so pts
    // reaching bit 31 yields an empty list. For sets of one size, increasing numeric order is
    // colex order.
    const int v = 32 - std::countl_zero(pts);
    Mask m = (Mask(1) << k) - 1;
    while (v <= 31 && m < (Mask(1) << v)) {
        if ((m & ~pts) == 0 && keep(m))
            out.push_back(m);
        Mask c = m & (~m + 1), r = m + c;
        m = (((r ^ m) >> 2) / c) | r;
    }
    return out;
}

WheelIndexRow ToRow(Mask m)
{
    // Indices come out ascending and 1-based; with fewer than six set bits, the trailing entries
    // stay zero.
    WheelIndexRow r{};
    int k = 0;
    for (int i = 0; i < 32; ++i)
        if ((m >> i) & 1)
            r[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(i + 1);
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: splitsearch V SEED SECONDS PARTS ROWS_1 ROWS_2 ...\n");
        return 2;
    }
    InitBinom();
    const int v = std::atoi(argv[1]);
    const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    const double seconds = std::atof(argv[3]);
    const std::string partSpec = argv[4];
    int R = 0;
    // Fixed rows keep their 1-based places in the final table and are given rows in every stage.
    std::vector<std::pair<int, Mask>> fixed;  // place, row
    if (v == 23) {
        R = 54;
        fixed = {{1, FromList({1, 2, 3, 11, 13, 16})},
                 {2, FromList({1, 4, 7, 12, 13, 16})},
                 {3, FromList({1, 6, 9, 16, 17, 23})},
                 {54, FromList({10, 11, 12, 15, 22, 23})}};
    } else if (v == 27) {
        R = 86;
        fixed = {{1, FromList({1, 2, 3, 4, 5, 6})},
                 {2, FromList({1, 2, 7, 25, 26, 27})},
                 {3, FromList({1, 3, 5, 7, 13, 23})}};
    } else {
        std::fprintf(stderr, "V must be 23 or 27\n");
        return 2;
    }
    if (static_cast<int>(partSpec.size()) != v) {
        std::fprintf(stderr, "PARTS needs one letter per index\n");
        return 2;
    }
    std::vector<Mask> parts;
    std::vector<int> partRows;
    for (int i = 0; i < v; ++i) {
        // Letter 'A' is part 0. The parts grow to the highest letter used, so a skipped letter
        // leaves an empty part.
        std::size_t k = static_cast<std::size_t>(partSpec[static_cast<std::size_t>(i)] - 'A');
        if (parts.size() <= k)
            parts.resize(k + 1, 0);
        parts[k] |= Mask(1) << i;
    }
    int inner = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        // Part k takes its row count from argv[5+k], or 0 when too few counts are given.
        partRows.push_back(5 + static_cast<int>(k) < argc ? std::atoi(argv[5 + k]) : 0);
        inner += partRows.back();
    }
    const Mask all = (Mask(1) << v) - 1;
    // Example: v = 23 with two parts of 10 rows each leaves 54-20-4 = 30 free joining rows.
    const int nCross = R - inner - static_cast<int>(fixed.size());
    std::fprintf(stderr, "v=%d: %zu parts, %d rows inside parts, %d free joining rows\n", v, parts.size(),
                 inner, nCross);
    std::vector<Mask> fixedRows;
    for (auto& f : fixed)
        fixedRows.push_back(f.second);

    const auto start = std::chrono::steady_clock::now();
    auto left = [&]() {
        return seconds - std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    long long best = 0;
    // Triples of each part (fixed rows inside a part count).
    std::vector<Mask> innerRows;
    // Parts with fewer than three indices have no triple to cover and are skipped.
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const Mask part = parts[k];
        if (std::popcount(part) < 3)
            continue;
        std::vector<Mask> given;
        for (Mask f : fixedRows)
            if ((f & ~part) == 0)
                given.push_back(f);
        // Padding adds the smallest indices outside the part, so part {5, 9, 14} becomes the row
        // {1, 2, 3, 5, 9, 14}.
        if (std::popcount(part) <= 6) {  // one row holds the whole part
            Mask r = part;
            for (int x = 0; std::popcount(r) < 6; ++x)
                r |= Mask(1) << x;
            innerRows.push_back(r);
            continue;
        }
        // Every triple of the part is a target, and only the part's own indices may appear in its
        // rows. Each part gets its own seed, at most 60 s and temperature 0.3.
        Cover c(v, 3, SubsetsOf(part, 3, [](Mask) { return true; }), given, partRows[k], part, seed * 7 + k);
        std::vector<Mask> got = c.Run(std::min(60.0, left()), 0.3, best);
        std::fprintf(stderr, "  part of %d in %d rows: %s (best %lld)\n", std::popcount(part), partRows[k],
                     got.empty() ? "not found" : "found", best);
        if (got.empty())
            return 1;
        innerRows.insert(innerRows.end(), got.begin(), got.end());
    }
    // The joining rows: every 4-set with at most two in each part.
    std::vector<Mask> targets = SubsetsOf(all, 4, [&](Mask m) {
        for (Mask part : parts)
            if (std::popcount(m & part) >= 3)
                return false;
        return true;
    });
    std::vector<Mask> given = fixedRows;
    if (std::getenv("SPLIT_PLANE")) {
        // The lines of the projective plane of order 4 on indices 1..21 (the
        // translates of the difference set {0, 1, 4, 14, 16} mod 21), each
        // with index 22.
        for (int i = 0; i < 21; ++i) {
            // Bit 21 is index 22; each row holds the five residues d+i mod 21 plus that index.
            Mask r = Mask(1) << 21;
            for (int d : {0, 1, 4, 14, 16})
                r |= Mask(1) << ((d + i) % 21);
            given.push_back(r);
            innerRows.push_back(r);
        }
    }
    // Without SPLIT_TEMP, the joining stage runs at temperature 0.5.
    const double temp = std::getenv("SPLIT_TEMP") ? std::atof(std::getenv("SPLIT_TEMP")) : 0.5;
    std::vector<Mask> rX;
    if (std::getenv("SPLIT_JOINT")) {
        // All rows free, the parts' rows only as the starting point.
        Cover c(v, 4, SubsetsOf(all, 4, [](Mask) { return true; }), given,
                nCross + static_cast<int>(innerRows.size()), all, seed * 7 + 6);
        // The parts' rows seed the first free rows. The result replaces them, so innerRows is
        // cleared and only rX reaches the table.
        rX = c.Run(left(), temp, best, innerRows);
        innerRows.clear();
    } else {
        // Without SPLIT_PLANE, the parts' rows join the given rows; with it, given holds only the
        // fixed and plane rows.
        if (!std::getenv("SPLIT_PLANE"))
            given.insert(given.end(), innerRows.begin(), innerRows.end());
        std::fprintf(stderr, "  %zu 4-sets to join\n", targets.size());
        // The number of free rows is whatever R leaves after the given rows.
        Cover c(v, 4, targets, given, R - static_cast<int>(given.size()), all, seed * 7 + 6);
        rX = c.Run(left(), temp, best);
    }
    std::fprintf(stderr, "  joining rows: %s (best %lld uncovered)\n", rX.empty() ? "not found" : "found",
                 best);
    if (rX.empty())
        return 1;

    // Fixed rows are put into seen first, so a search row equal to one of them, or to another
    // found row, is taken only once.
    std::set<Mask> seen(fixedRows.begin(), fixedRows.end());
    std::vector<WheelIndexRow> rest;
    for (const auto* part : {&innerRows, &rX})
        for (Mask m : *part)
            if (seen.insert(m).second)
                rest.push_back(ToRow(m));
    std::mt19937_64 rng(seed);
    // Padding with random unused 6-sets only adds rows, so no covered set is lost; it refills the
    // places freed by dropped repeats.
    while (static_cast<int>(rest.size()) < R - static_cast<int>(fixed.size())) {  // pad duplicates away
        Mask x = 0;
        while (std::popcount(x) < 6)
            x |= Mask(1) << (rng() % static_cast<unsigned>(v));
        if (seen.insert(x).second)
            rest.push_back(ToRow(x));
    }
    // The non-fixed rows go in ascending order into the free places.
    std::sort(rest.begin(), rest.end());
    std::vector<WheelIndexRow> rows(static_cast<std::size_t>(R));
    std::vector<char> taken(static_cast<std::size_t>(R), 0);
    for (auto& f : fixed) {
        rows[static_cast<std::size_t>(f.first - 1)] = ToRow(f.second);
        taken[static_cast<std::size_t>(f.first - 1)] = 1;
    }
    std::size_t k = 0;
    for (int i = 0; i < R; ++i)
        if (!taken[static_cast<std::size_t>(i)])
            rows[static_cast<std::size_t>(i)] = rest[k++];
    std::string why;
    // RowsAreWellFormed fills why on failure; CoversAllPSubsets(v, rows, 4, 3) is the "three of
    // every four" test.
    const bool ok = RowsAreWellFormed(v, rows, &why) && CoversAllPSubsets(v, rows, 4, 3);
    std::fprintf(stderr, "  check %s %s\n", ok ? "passed" : "FAILED", why.c_str());
    if (!ok)
        return 1;
    // freq is indexed 1..v, matching the loop below.
    std::vector<int> freq = IndexOccurrences(v, rows);
    std::printf("// v=%d R=%d parts %s seed %llu; index use:", v, R, partSpec.c_str(),
                static_cast<unsigned long long>(seed));
    for (int i = 1; i <= v; ++i)
        std::printf(" %d", freq[static_cast<std::size_t>(i)]);
    std::printf("\n");
    for (const WheelIndexRow& r : rows)
        std::printf("    {%d, %d, %d, %d, %d, %d},\n", r[0], r[1], r[2], r[3], r[4], r[5]);
    return 0;
}
