#pragma once

// Straightforward forms of the analysis algorithms, written step by step as
// the page's computations are described: every draw against every row, patterns
// kept in order of first appearance, sets of numbers for the coverage counts. Slow, but
// plain enough to be checked by reading; the tests hold the fast
// engine to them.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "system/SystemRow.h"

namespace ref {

// Coverage count: the different sets of k numbers that stand together in a
// row, a row being the set of the non-zero numbers in its first n places.
inline long long Coverage(const std::vector<SystemRow>& rows, int n, int k)
{
    std::set<std::vector<int>> sets;
    for (const SystemRow& r : rows) {
        std::set<int> row;
        for (int p = 0; p < n; ++p)
            if (r.num[p] != 0)
                row.insert(r.num[p]);
        const std::vector<int> numbers(row.begin(), row.end());
        const int d = static_cast<int>(numbers.size());
        for (unsigned mask = 0; mask < (1u << d); ++mask) {
            std::vector<int> set;
            for (int i = 0; i < d; ++i)
                if (mask & (1u << i))
                    set.push_back(numbers[i]);
            if (static_cast<int>(set.size()) == k)
                sets.insert(set);
        }
    }
    return static_cast<long long>(sets.size());
}

// Recount: walk the rows and their places, append each number not yet in the
// list, then sort the list.
inline std::vector<std::uint8_t> Recount(const std::vector<SystemRow>& rows, int places)
{
    std::vector<std::uint8_t> list;
    for (const SystemRow& r : rows)
        for (int p = 0; p < places; ++p)
            if (r.num[p] != 0 && std::find(list.begin(), list.end(), r.num[p]) == list.end())
                list.push_back(r.num[p]);
    const int sz = static_cast<int>(list.size());
    for (int pass = 0; pass < sz; ++pass)
        for (int j = 0; j + 1 < sz; ++j)
            if (list[j] > list[j + 1])
                std::swap(list[j], list[j + 1]);
    return list;
}

// Candidate draws: record 0 empty, then the position sets p1 < ... < p6 in
// lexicographic order.
inline std::vector<SystemRow> Draws(const std::vector<std::uint8_t>& s)
{
    std::vector<SystemRow> d(1);
    const int sz = static_cast<int>(s.size());
    for (int a = 0; a <= sz - 6; ++a)
        for (int b = a + 1; b <= sz - 5; ++b)
            for (int c = b + 1; c <= sz - 4; ++c)
                for (int e = c + 1; e <= sz - 3; ++e)
                    for (int f = e + 1; f <= sz - 2; ++f)
                        for (int g = f + 1; g <= sz - 1; ++g) {
                            SystemRow r;
                            r.num[0] = s[a];
                            r.num[1] = s[b];
                            r.num[2] = s[c];
                            r.num[3] = s[e];
                            r.num[4] = s[f];
                            r.num[5] = s[g];
                            d.push_back(r);
                        }
    return d;
}

// One hit per distinct non-zero number of the row's first six places that the
// draw holds.
inline int Hits(const SystemRow& row, const SystemRow& draw)
{
    int h = 0;
    for (int p = 0; p < 6; ++p) {
        const std::uint8_t v = row.num[p];
        if (v == 0 || std::find(row.num, row.num + p, v) != row.num + p)
            continue;
        if (std::find(draw.num, draw.num + 6, v) != draw.num + 6)
            ++h;
    }
    return h;
}

inline long long Step(long long c)
{
    return c > 200 ? c / 100 : 2;
}

struct SystemTestRun
{
    std::vector<std::array<long long, 5>> interim;  // counter, Dreier, Vierer, Fünfer, Sechser
    std::array<long long, 4> final{};
};

inline SystemTestRun SystemTest(const std::vector<SystemRow>& judged,
                                const std::vector<std::uint8_t>& numbers)
{
    SystemTestRun run;
    const std::vector<SystemRow> draws = Draws(numbers);
    const long long nDraws = static_cast<long long>(draws.size()) - 1;
    const long long step = Step(nDraws);
    long long t[7] = {};
    long long counter = -1;
    for (long long i = 1; i <= nDraws; ++i) {
        for (const SystemRow& r : judged)
            ++t[Hits(r, draws[i])];
        if (i % step == 1) {
            ++counter;
            run.interim.push_back({counter, t[3], t[4], t[5], t[6]});
        }
    }
    run.final = {t[3], t[4], t[5], t[6]};
    return run;
}

struct GuaranteeRun
{
    std::vector<std::pair<long long, long long>> interim;  // counter, draw index
    bool kept = false;
    long long draw = 0;  // first problem draw, or the last draw when kept
    SystemRow drawNumbers;
    long long counter = -1;
};

inline GuaranteeRun Guarantee(const std::vector<SystemRow>& judged, const std::vector<std::uint8_t>& numbers,
                              int k)
{
    GuaranteeRun run;
    const std::vector<SystemRow> draws = Draws(numbers);
    const long long nDraws = static_cast<long long>(draws.size()) - 1;
    const long long step = Step(nDraws);
    for (long long i = 1; i <= nDraws; ++i) {
        bool met = false;
        for (const SystemRow& r : judged) {
            if (Hits(r, draws[i]) >= k) {
                met = true;
                break;
            }
        }
        if (!met) {
            run.draw = i;
            run.drawNumbers = draws[i];
            run.counter = run.counter;
            return run;
        }
        if (i % step == 1) {
            ++run.counter;
            run.interim.emplace_back(run.counter, i);
        }
    }
    run.kept = true;
    run.draw = nDraws;
    if (nDraws > 0)
        run.drawNumbers = draws[nDraws];
    return run;
}

// Win table pattern: counts 6, 5+ZZ, 5, 4+ZZ, 4, 3+ZZ, 3, then frequency.
using Pattern = std::array<long long, 8>;

inline std::uint64_t NumberMask(const SystemRow& r)
{
    std::uint64_t m = 0;
    for (int p = 0; p < 6; ++p)
        if (r.num[p] != 0)
            m |= std::uint64_t{1} << (r.num[p] - 1);
    return m;
}

// One stage: candidates in order, in a bonus stage each with the bonus numbers
// ascending; every row scored, the pattern merged by a linear search.
inline std::vector<Pattern> WinStage(const std::vector<SystemRow>& rows, int m, bool bonus)
{
    const std::vector<std::uint8_t> s = Recount(rows, 6);
    const int sz = static_cast<int>(s.size());
    std::vector<std::uint64_t> rowMasks;
    for (const SystemRow& r : rows)
        rowMasks.push_back(NumberMask(r));
    // Patterns in order of first appearance; the map only finds them again.
    std::vector<Pattern> list;
    std::map<std::array<long long, 7>, std::size_t> where;
    auto merge = [&](const Pattern& p) {
        std::array<long long, 7> key;
        std::copy(p.begin(), p.begin() + 7, key.begin());
        auto [it, isNew] = where.emplace(key, list.size());
        if (isNew)
            list.push_back(p);
        else
            ++list[it->second][7];
    };
    std::vector<int> idx(m);
    for (int i = 0; i < m; ++i)
        idx[i] = i;
    if (sz < m)
        return list;
    while (true) {
        std::uint64_t cand = 0;
        for (int i = 0; i < m; ++i)
            cand |= std::uint64_t{1} << (s[idx[i]] - 1);
        auto score = [&](int b) {
            Pattern p{};
            p[7] = 1;
            for (std::uint64_t rm : rowMasks) {
                int h = 0;
                for (std::uint64_t x = rm & cand; x != 0; x &= x - 1)
                    ++h;
                const bool z = b > 0 && ((rm >> (b - 1)) & 1);
                if (h == 6)
                    ++p[0];
                else if (h == 5)
                    ++p[z ? 1 : 2];
                else if (h == 4)
                    ++p[z ? 3 : 4];
                else if (h == 3)
                    ++p[z ? 5 : 6];
            }
            merge(p);
        };
        if (!bonus) {
            score(0);
        } else {
            for (int j = 0; j < sz; ++j)
                if (!((cand >> (s[j] - 1)) & 1))
                    score(s[j]);
        }
        int i = m - 1;
        while (i >= 0 && idx[i] == sz - m + i)
            --i;
        if (i < 0)
            break;
        ++idx[i];
        for (int j = i + 1; j < m; ++j)
            idx[j] = idx[j - 1] + 1;
    }
    return list;
}

// The six-number rows of seven-number rows: the k-th (k = 1 to 7) leaves out
// place 7 - k.
inline std::vector<SystemRow> Expand(const std::vector<SystemRow>& rows)
{
    std::vector<SystemRow> out;
    for (const SystemRow& r : rows) {
        for (int k = 1; k <= 7; ++k) {
            SystemRow e;
            int n = 0;
            for (int p = 0; p < 7; ++p)
                if (p != 7 - k)
                    e.num[n++] = r.num[p];
            out.push_back(e);
        }
    }
    return out;
}

}  // namespace ref
