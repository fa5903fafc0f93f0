// polishsearch: anneals a "three of every four" design of V indices in R rows,
// starting from a given table (for instance a larger catalogue table with
// rows removed), and writes the best rows it reaches.
//
//   polishsearch V R STARTFILE SEED TEMP ITERS [OUTFILE]
//
// STARTFILE holds rows of six indices 1..V, one per line; its first R rows are
// used, and missing rows are drawn at random. The cost is the number of 4-sets
// that no row meets in three indices; a move replaces one index of one row,
// mostly aimed at an open 4-set, and is accepted by the Metropolis rule at the
// fixed temperature TEMP. The counts are kept per 4-set bit mask (2^V bytes),
// so V is at most 30. Whenever the cost drops, the rows are written to OUTFILE
// (default STARTFILE.best<SEED>). A table with no open 4-set is checked with
// the shared property checker before the tool reports success (exit code 0).

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "catalogue/WheelProperties.h"

namespace {

using Mask = std::uint32_t;

class PolishSearch
{
public:
    PolishSearch(int v, std::vector<Mask> rows, std::uint64_t seed)
        : m_v(v), m_rows(std::move(rows)), m_rng(seed)
    {
        m_cnt.assign(std::size_t{1} << v, 0);
        for (Mask m = 15; m < (Mask{1} << v);) {
            m_cnt[m] = kListed;
            m_open.push_back(m);
            ++m_openCount;
            const Mask c = m & -m, r = m + c;
            m = (((r ^ m) >> 2) / c) | r;
        }
        for (Mask m : m_rows) {
            m_have.insert(m);
            Place(m, +1);
        }
    }

    std::size_t Open() const { return m_openCount; }
    const std::vector<Mask>& Rows() const { return m_rows; }

    // One move at temperature temp.
    void Step(double temp)
    {
        const int rowCount = static_cast<int>(m_rows.size());
        int r = 0, x = 0, y = 0;
        if (m_openCount && m_rng() % 10 < 7) {
            // put the third index of a triple of an open 4-set into a row
            // that holds the other two (or into any row when none does)
            const Mask q = RandomOpen();
            int pts[4], k = 0;
            for (Mask w = q; w; w &= w - 1)
                pts[k++] = std::countr_zero(w);
            const int skip = static_cast<int>(m_rng() % 4);
            int t[3];
            k = 0;
            for (int i = 0; i < 4; ++i)
                if (i != skip)
                    t[k++] = pts[i];
            const int s = static_cast<int>(m_rng() % 3);
            y = t[s];
            const Mask need = (Mask{1} << t[(s + 1) % 3]) | (Mask{1} << t[(s + 2) % 3]);
            m_cand.clear();
            for (int i = 0; i < rowCount; ++i)
                if ((m_rows[i] & need) == need && !(m_rows[i] >> y & 1))
                    m_cand.push_back(i);
            if (m_cand.empty()) {
                r = static_cast<int>(m_rng() % rowCount);
                if (m_rows[r] >> y & 1)
                    return;
                x = NthBit(m_rows[r], static_cast<int>(m_rng() % 6));
            } else {
                r = m_cand[m_rng() % m_cand.size()];
                x = NthBit(m_rows[r] & ~need, static_cast<int>(m_rng() % 4));
            }
        } else {
            r = static_cast<int>(m_rng() % rowCount);
            x = NthBit(m_rows[r], static_cast<int>(m_rng() % 6));
            y = static_cast<int>(m_rng() % m_v);
            if (m_rows[r] >> y & 1)
                return;
        }
        const Mask row = m_rows[r];
        const Mask next = (row & ~(Mask{1} << x)) | (Mask{1} << y);
        if (m_have.count(next))
            return;
        const int d = Delta(row, x, y);
        if (d > 0 && std::uniform_real_distribution<double>(0, 1)(m_rng) >= std::exp(-d / temp))
            return;
        Place(row, -1);
        m_have.erase(row);
        m_rows[r] = next;
        m_have.insert(next);
        Place(next, +1);
    }

private:
    static constexpr std::uint8_t kListed = 0x80;  // the 4-set stands in m_open
    static constexpr std::uint8_t kCount = 0x7F;   // rows meeting it in three

    static int NthBit(Mask m, int n)
    {
        while (n--)
            m &= m - 1;
        return std::countr_zero(m);
    }

    void Inc(Mask q)
    {
        if ((m_cnt[q] & kCount) == 0)
            --m_openCount;
        ++m_cnt[q];
    }
    void Dec(Mask q)
    {
        std::uint8_t& c = m_cnt[q];
        --c;
        if ((c & kCount) == 0) {
            ++m_openCount;
            if (!(c & kListed)) {
                c |= kListed;
                m_open.push_back(q);
            }
        }
    }

    // Every 4-set with at least three indices in row m.
    void Place(Mask m, int sign)
    {
        int p[6], k = 0;
        for (Mask w = m; w; w &= w - 1)
            p[k++] = std::countr_zero(w);
        const Mask rest = AllIndices() & ~m;
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b)
                for (int c = b + 1; c < 6; ++c) {
                    const Mask t = (Mask{1} << p[a]) | (Mask{1} << p[b]) | (Mask{1} << p[c]);
                    for (Mask w = rest; w; w &= w - 1)
                        sign > 0 ? Inc(t | (w & -w)) : Dec(t | (w & -w));
                }
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b) {
                const Mask q = m & ~(Mask{1} << p[a]) & ~(Mask{1} << p[b]);
                sign > 0 ? Inc(q) : Dec(q);
            }
    }

    // Change of the cost when x in row m is replaced by y: only 4-sets with
    // two of the other five indices, x or y, and one index outside change.
    int Delta(Mask m, int x, int y) const
    {
        int o[5], k = 0;
        for (Mask w = m & ~(Mask{1} << x); w; w &= w - 1)
            o[k++] = std::countr_zero(w);
        const Mask rest = AllIndices() & ~(m | (Mask{1} << y));
        int d = 0;
        for (int a = 0; a < 5; ++a)
            for (int b = a + 1; b < 5; ++b) {
                const Mask pair = (Mask{1} << o[a]) | (Mask{1} << o[b]);
                const Mask px = pair | (Mask{1} << x), py = pair | (Mask{1} << y);
                for (Mask w = rest; w; w &= w - 1) {
                    const Mask bit = w & -w;
                    d += (m_cnt[px | bit] & kCount) == 1;
                    d -= (m_cnt[py | bit] & kCount) == 0;
                }
            }
        return d;
    }

    Mask RandomOpen()
    {
        for (;;) {
            const std::size_t i = m_rng() % m_open.size();
            const Mask q = m_open[i];
            if ((m_cnt[q] & kCount) == 0)
                return q;
            m_cnt[q] &= kCount;  // covered meanwhile: drop it from the list
            m_open[i] = m_open.back();
            m_open.pop_back();
        }
    }

    Mask AllIndices() const { return m_v == 32 ? ~Mask{0} : (Mask{1} << m_v) - 1; }

    int m_v;
    std::vector<Mask> m_rows;
    std::mt19937_64 m_rng;
    std::vector<std::uint8_t> m_cnt;
    std::vector<Mask> m_open;
    std::size_t m_openCount = 0;
    std::unordered_set<Mask> m_have;
    std::vector<int> m_cand;
};

bool WriteRows(const std::string& path, int v, const std::vector<Mask>& rows)
{
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f)
        return false;
    for (Mask m : rows) {
        for (int i = 0; i < v; ++i)
            if (m >> i & 1)
                std::fprintf(f, "%d ", i + 1);
        std::fprintf(f, "\n");
    }
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 7) {
        std::fprintf(stderr, "usage: polishsearch V R STARTFILE SEED TEMP ITERS [OUTFILE]\n");
        return 2;
    }
    const int v = std::atoi(argv[1]), r = std::atoi(argv[2]);
    const std::string start = argv[3];
    const std::uint64_t seed = std::strtoull(argv[4], nullptr, 10);
    const double temp = std::atof(argv[5]);
    const long long iters = std::atoll(argv[6]);
    const std::string out = argc > 7 ? argv[7] : start + ".best" + argv[4];
    if (v < 6 || v > 30 || r < 1 || temp <= 0) {
        std::fprintf(stderr, "need 6 <= V <= 30, R >= 1 and TEMP > 0\n");
        return 2;
    }

    std::mt19937_64 fill(seed ^ 0x9E3779B97F4A7C15ull);
    std::vector<Mask> rows;
    std::unordered_set<Mask> seen;
    std::ifstream in(start);
    int a[6];
    while (static_cast<int>(rows.size()) < r && in >> a[0] >> a[1] >> a[2] >> a[3] >> a[4] >> a[5]) {
        Mask m = 0;
        for (int x : a)
            if (x >= 1 && x <= v)
                m |= Mask{1} << (x - 1);
        if (std::popcount(m) != 6 || !seen.insert(m).second) {
            std::fprintf(stderr, "%s: a row with an index outside 1..%d, twice or repeated\n", start.c_str(),
                         v);
            return 2;
        }
        rows.push_back(m);
    }
    while (static_cast<int>(rows.size()) < r) {
        Mask m = 0;
        while (std::popcount(m) < 6)
            m |= Mask{1} << (fill() % v);
        if (seen.insert(m).second)
            rows.push_back(m);
    }

    PolishSearch search(v, std::move(rows), seed);
    std::size_t best = search.Open();
    std::fprintf(stderr, "start: %zu open 4-sets\n", best);
    const auto began = std::chrono::steady_clock::now();
    auto lastReport = began;
    for (long long it = 0; it < iters && best > 0; ++it) {
        search.Step(temp);
        if (search.Open() < best) {
            best = search.Open();
            std::fprintf(stderr, "move %lld: %zu open\n", it, best);
            WriteRows(out, v, search.Rows());
        }
        if ((it & 0xFFFFF) == 0) {
            const auto now = std::chrono::steady_clock::now();
            if (now - lastReport > std::chrono::seconds(60)) {
                lastReport = now;
                std::fprintf(stderr, "move %lld: %zu open now, best %zu, %.0f s\n", it, search.Open(), best,
                             std::chrono::duration<double>(now - began).count());
            }
        }
    }
    if (best > 0) {
        std::fprintf(stderr, "fewest open 4-sets: %zu (rows in %s)\n", best, out.c_str());
        return 1;
    }
    std::vector<WheelIndexRow> table;
    for (Mask m : search.Rows()) {
        WheelIndexRow row{};
        int k = 0;
        for (int i = 0; i < v; ++i)
            if (m >> i & 1)
                row[k++] = static_cast<std::uint8_t>(i + 1);
        table.push_back(row);
    }
    std::string why;
    if (!RowsAreWellFormed(v, table, &why) || !CoversAllPSubsets(v, table, 4, 3)) {
        std::fprintf(stderr, "internal error: the result fails the checker (%s)\n", why.c_str());
        return 3;
    }
    std::fprintf(stderr, "every 4-set has three indices in a row; rows in %s\n", out.c_str());
    return 0;
}
