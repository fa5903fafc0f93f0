#include "catalogue/wheels33/GreedyTripleCover.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

constexpr int kMaxN = 49;

// The greedy choice is made in twenty passes over all six-sets in
// lexicographic order, with the threshold 20, 19, ..., 1: a set that holds at
// least the threshold of uncovered triples when its turn comes is added at
// once. At the start of the pass for t no set holds more than t uncovered
// triples, so each set a pass adds is the one the plain greedy rule picks.
//
// A set's count of uncovered triples only falls as rows are added, so the
// last count seen for a set is an upper bound of its count now; sets whose
// bound is below the threshold are skipped without being counted again.
class GreedyCoverer
{
public:
    explicit GreedyCoverer(int n) : m_n(n)
    {
        int rank = 0;
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c < n; ++c)
                    m_tripleRank[a][b][c] = rank++;
        m_covered.assign(static_cast<std::size_t>(rank), 0);
    }

    std::vector<WheelIndexRow> Run()
    {
        long long sets = 1;
        for (int k = 0; k < 6; ++k)
            sets = sets * (m_n - k) / (k + 1);
        m_bound.assign(static_cast<std::size_t>(sets), 20);
        for (int t = 20; t >= 1; --t)
            Pass(t);
        std::sort(m_rows.begin(), m_rows.end());
        return std::move(m_rows);
    }

private:
    // Counts the uncovered triples of the set v. The count is made in full,
    // not cut off at the threshold, so that the bound it leaves is tight and
    // later passes can skip most sets.
    int Gain(const int* v) const
    {
        int covered = 0;
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 5; ++j)
                for (int k = j + 1; k < 6; ++k)
                    covered += m_covered[m_tripleRank[v[i]][v[j]][v[k]]];
        return 20 - covered;
    }

    void Add(const int* v)
    {
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 5; ++j)
                for (int k = j + 1; k < 6; ++k)
                    m_covered[m_tripleRank[v[i]][v[j]][v[k]]] = 1;
        WheelIndexRow row{};
        for (int i = 0; i < 6; ++i)
            row[i] = static_cast<std::uint8_t>(v[i] + 1);
        m_rows.push_back(row);
    }

    void Pass(int t)
    {
        const int n = m_n;
        std::size_t id = 0;
        int v[6];
        for (v[0] = 0; v[0] < n; ++v[0])
            for (v[1] = v[0] + 1; v[1] < n; ++v[1])
                for (v[2] = v[1] + 1; v[2] < n; ++v[2])
                    for (v[3] = v[2] + 1; v[3] < n; ++v[3])
                        for (v[4] = v[3] + 1; v[4] < n; ++v[4])
                            for (v[5] = v[4] + 1; v[5] < n; ++v[5], ++id) {
                                if (m_bound[id] < t)
                                    continue;
                                const int gain = Gain(v);
                                if (gain >= t) {
                                    Add(v);
                                    m_bound[id] = 0;
                                } else {
                                    m_bound[id] = static_cast<std::uint8_t>(gain);
                                }
                            }
    }

    int m_n;
    int m_tripleRank[kMaxN][kMaxN][kMaxN] = {};
    std::vector<std::uint8_t> m_covered;
    std::vector<std::uint8_t> m_bound;
    std::vector<WheelIndexRow> m_rows;
};

}  // namespace

std::vector<WheelIndexRow> GreedyTripleCover(int n)
{
    if (n < 6 || n > kMaxN)
        return {};
    auto coverer = std::make_unique<GreedyCoverer>(n);
    return coverer->Run();
}
