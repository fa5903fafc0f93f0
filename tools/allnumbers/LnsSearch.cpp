// lnssearch: searches the free "three of every four" parts of the all-numbers
// systems (23 indices in 54 rows, 27 indices in 86 rows) by annealing and
// large-neighbourhood moves that re-solve several rows exactly with CBC.
//
//   lnssearch V --place FILE
//   lnssearch V SEED SECONDS [--k K] [--kmax K] [--cbc S] [--cand M]
//             [--anneal S] [--temp T] [--reduce R0] [--fixed] [--cyclic N]
//             [--start FILE] [--freeze N] [--save FILE] [--out FILE]
//             [--cbcdir DIR]
//
// V is 23 (54 rows) or 27 (86 rows). The search first anneals for --anneal
// seconds (cost: 4-sets with no row holding three of them; move: one index of
// one row exchanged). Then, until SECONDS are over or every 4-set is covered,
// it removes K rows (K drawn from --k..--kmax; random rows, rows near an
// uncovered 4-set, or rows meeting a few random indices), writes the choice of
// K new rows among the M best candidate rows that covers most of the open
// 4-sets as an integer program, solves it with `cbc` (at most S seconds, the
// program must be on PATH) and keeps the result when it leaves no more 4-sets
// open; short annealing runs between the exact steps keep the rows moving.
// --reduce R0 searches the other way round: it anneals R0 rows (more than
// the row count) until they cover every 4-set, then re-covers the 4-sets left
// open by K removed rows with as few rows as cbc finds, so the row count can
// only drop, until it reaches the target.
// --fixed keeps the fixed rows of the tables in place during the search;
// without it the search runs on all rows and the fixed rows are found at the
// end among the result's rows with the same pattern of intersections, then
// the indices are relabelled so that they read exactly as given.
// --cyclic N starts from N whole orbits of rows under the shift i -> i+1
// (mod V) that leave few 4-sets uncovered, filled up with random rows; such
// starts anneal to far fewer uncovered 4-sets than random ones (23: 2 orbits,
// 27: 3 orbits).
// --start reads rows (six 1-based indices a line; fewer than the row count
// are filled up with random rows), --freeze N keeps its first N rows in place
// (rows chosen by other means, e.g. the orbits orbit_ilp.py picks), --save writes
// the best rows in that form whenever they improve, --out receives the found
// design as C++ rows in table order (fixed rows at their places, the others
// ascending), checked with the shared property checker first. The exit code is 0 when a
// design was found, 1 otherwise. Progress goes to standard error.
//
// --place FILE reads rows found elsewhere, places the fixed rows, checks
// them and prints them as C++ rows.
//
// Example (the design 131 uses):
//   lnssearch 23 1 3600 --k 8 --kmax 12 --cbc 30 --save best23.txt --out d23.cpp

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "catalogue/WheelProperties.h"

namespace {

using Mask = std::uint32_t;
using Clock = std::chrono::steady_clock;

long long g_binom[33][8];

void InitBinom()
{
    for (int m = 0; m <= 32; ++m)
        for (int k = 0; k <= 7; ++k)
            g_binom[m][k] = (k == 0) ? 1 : (m == 0 ? 0 : g_binom[m - 1][k - 1] + g_binom[m - 1][k]);
}

int Rank(Mask m)  // colex rank among sets of the same size
{
    long long r = 0;
    int i = 1;
    while (m) {
        r += g_binom[std::countr_zero(m)][i++];
        m &= m - 1;
    }
    return static_cast<int>(r);
}

Mask FromList(std::initializer_list<int> l)  // 1-based indices
{
    Mask m = 0;
    for (int x : l)
        m |= Mask(1) << (x - 1);
    return m;
}

std::vector<int> Points(Mask m)
{
    std::vector<int> out;
    while (m) {
        out.push_back(std::countr_zero(m));
        m &= m - 1;
    }
    return out;
}

// Every 4-set of the indices in `all` with at least three indices in the row,
// each once.
template <class F>
void ForEachCovered(Mask row, Mask all, F f)
{
    const std::vector<int> p = Points(row);
    const Mask out = all & ~row;
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b)
            for (int c = b + 1; c < 6; ++c) {
                const Mask t = (Mask(1) << p[a]) | (Mask(1) << p[b]) | (Mask(1) << p[c]);
                for (int d = c + 1; d < 6; ++d)
                    f(t | (Mask(1) << p[d]));
                for (Mask o = out; o; o &= o - 1)
                    f(t | (o & (~o + 1)));
            }
}

double Since(Clock::time_point t)
{
    return std::chrono::duration<double>(Clock::now() - t).count();
}

struct Target
{
    int v = 0;
    int rows = 0;
    std::vector<Mask> fixedRows;  // design indices
    std::vector<int> fixedPos;    // design row places, 1-based
};

Target MakeTarget(int v)
{
    Target t;
    t.v = v;
    if (v == 23) {
        t.rows = 54;
        t.fixedRows = {FromList({1, 2, 3, 11, 13, 16}), FromList({1, 4, 7, 12, 13, 16}),
                       FromList({1, 6, 9, 16, 17, 23}), FromList({10, 11, 12, 15, 22, 23})};
        t.fixedPos = {1, 2, 3, 54};
    } else {
        t.rows = 86;
        t.fixedRows = {FromList({1, 2, 3, 4, 5, 6}), FromList({1, 2, 7, 25, 26, 27}),
                       FromList({1, 3, 5, 7, 13, 23})};
        t.fixedPos = {1, 2, 3};
    }
    return t;
}

// Rows of 6 indices and, per 4-set, how many rows hold three of it.
class State
{
public:
    State(int v, std::uint64_t seed) : m_v(v), m_all((Mask(1) << v) - 1), m_rng(seed)
    {
        m_count.assign(static_cast<std::size_t>(g_binom[v][4]), 0);
        m_pos.assign(m_count.size(), -1);
        for (std::size_t i = 0; i < m_count.size(); ++i)
            Open(static_cast<int>(i));
        m_quads.resize(m_count.size());
        Mask m = 15;
        while (m <= m_all) {
            m_quads[static_cast<std::size_t>(Rank(m))] = m;
            Mask c = m & (~m + 1), r = m + c;
            m = (((r ^ m) >> 2) / c) | r;
        }
    }

    int V() const { return m_v; }
    const std::vector<Mask>& Rows() const { return m_rows; }
    std::size_t Uncovered() const { return m_uncov.size(); }
    const std::vector<int>& UncoveredList() const { return m_uncov; }
    Mask Quad(int rank) const { return m_quads[static_cast<std::size_t>(rank)]; }
    int Count(int rank) const { return m_count[static_cast<std::size_t>(rank)]; }
    std::mt19937_64& Rng() { return m_rng; }

    void AddRow(Mask row, bool fixed)
    {
        m_rows.push_back(row);
        m_fixed.push_back(fixed);
        Apply(row, +1);
    }
    bool IsFixed(std::size_t i) const { return m_fixed[i]; }
    void ReplaceRow(std::size_t i, Mask row)
    {
        Apply(m_rows[i], -1);
        m_rows[i] = row;
        Apply(row, +1);
    }
    void RemoveRow(std::size_t i)  // the row stays listed as empty (mask 0)
    {
        Apply(m_rows[i], -1);
        m_rows[i] = 0;
    }
    void SetRow(std::size_t i, Mask row)  // fills an emptied row
    {
        m_rows[i] = row;
        Apply(row, +1);
    }
    void EraseEmptyRows()
    {
        for (std::size_t i = m_rows.size(); i-- > 0;)
            if (m_rows[i] == 0) {
                m_rows.erase(m_rows.begin() + static_cast<long>(i));
                m_fixed.erase(m_fixed.begin() + static_cast<long>(i));
            }
    }
    bool HasRow(Mask row) const { return std::find(m_rows.begin(), m_rows.end(), row) != m_rows.end(); }

    // Annealing at a fixed temperature for the given number of moves; answers
    // the fewest uncovered 4-sets seen and keeps the rows of that moment in best.
    std::size_t Anneal(long long moves, double temp, std::vector<Mask>& best)
    {
        std::size_t bestCount = m_uncov.size();
        best = m_rows;
        std::uniform_real_distribution<double> uni(0.0, 1.0);
        std::vector<double> accept(64);
        for (int d = 0; d < 64; ++d)
            accept[static_cast<std::size_t>(d)] = std::exp(-d / temp);
        std::vector<std::size_t> near;
        for (long long it = 0; it < moves; ++it) {
            std::size_t ri;
            int x, y;
            if (!m_uncov.empty() && (m_rng() & 1)) {
                const Mask q = m_quads[static_cast<std::size_t>(m_uncov[m_rng() % m_uncov.size()])];
                near.clear();
                for (std::size_t i = 0; i < m_rows.size(); ++i)
                    if (!m_fixed[i] && std::popcount(m_rows[i] & q) == 2)
                        near.push_back(i);
                if (near.empty())
                    continue;
                ri = near[m_rng() % near.size()];
                x = Pick(m_rows[ri] & ~q);
                y = Pick(q & ~m_rows[ri]);
            } else {
                ri = m_rng() % m_rows.size();
                if (m_fixed[ri])
                    continue;
                x = Pick(m_rows[ri]);
                y = Pick(m_all & ~m_rows[ri]);
            }
            const Mask nr = (m_rows[ri] & ~(Mask(1) << x)) | (Mask(1) << y);
            const int d = Delta(m_rows[ri], x, y);
            if (d > 0 && (d >= 64 || uni(m_rng) >= accept[static_cast<std::size_t>(d)]))
                continue;
            if (HasRow(nr))
                continue;
            Move(ri, x, y);
            if (m_uncov.size() < bestCount) {
                bestCount = m_uncov.size();
                best = m_rows;
                if (bestCount == 0)
                    break;
            }
        }
        return bestCount;
    }

    void Reset(const std::vector<Mask>& rows)
    {
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            if (m_rows[i] != rows[i]) {
                if (m_rows[i])
                    Apply(m_rows[i], -1);
                m_rows[i] = rows[i];
                Apply(rows[i], +1);
            }
    }

private:
    int Pick(Mask m)
    {
        const int n = std::popcount(m);
        int k = static_cast<int>(m_rng() % static_cast<unsigned>(n));
        while (k--)
            m &= m - 1;
        return std::countr_zero(m);
    }

    void Open(int r)
    {
        m_pos[static_cast<std::size_t>(r)] = static_cast<int>(m_uncov.size());
        m_uncov.push_back(r);
    }
    void Close(int r)
    {
        const int p = m_pos[static_cast<std::size_t>(r)];
        const int last = m_uncov.back();
        m_uncov[static_cast<std::size_t>(p)] = last;
        m_pos[static_cast<std::size_t>(last)] = p;
        m_uncov.pop_back();
        m_pos[static_cast<std::size_t>(r)] = -1;
    }
    void Bump(Mask q, int sign)
    {
        const std::size_t r = static_cast<std::size_t>(Rank(q));
        if (sign > 0) {
            if (m_count[r]++ == 0)
                Close(static_cast<int>(r));
        } else if (--m_count[r] == 0) {
            Open(static_cast<int>(r));
        }
    }
    template <class F>
    void ForCovered(Mask row, F f) const
    {
        ForEachCovered(row, m_all, f);
    }
    void Apply(Mask row, int sign)
    {
        if (row == 0)
            return;
        ForCovered(row, [&](Mask q) { Bump(q, sign); });
    }
    int Delta(Mask row, int x, int y) const
    {
        const Mask c = row & ~(Mask(1) << x);
        const Mask out = m_all & ~row & ~(Mask(1) << y);
        const std::vector<int> cp = Points(c);
        int d = 0;
        for (int a = 0; a < 5; ++a)
            for (int b = a + 1; b < 5; ++b) {
                const Mask pr = (Mask(1) << cp[a]) | (Mask(1) << cp[b]);
                for (Mask o = out; o; o &= o - 1) {
                    const Mask z = o & (~o + 1);
                    if (m_count[static_cast<std::size_t>(Rank(pr | z | (Mask(1) << x)))] == 1)
                        ++d;
                    if (m_count[static_cast<std::size_t>(Rank(pr | z | (Mask(1) << y)))] == 0)
                        --d;
                }
            }
        return d;
    }
    void Move(std::size_t ri, int x, int y)
    {
        const Mask row = m_rows[ri];
        const Mask c = row & ~(Mask(1) << x);
        const Mask out = m_all & ~row & ~(Mask(1) << y);
        const std::vector<int> cp = Points(c);
        for (int a = 0; a < 5; ++a)
            for (int b = a + 1; b < 5; ++b) {
                const Mask pr = (Mask(1) << cp[a]) | (Mask(1) << cp[b]);
                for (Mask o = out; o; o &= o - 1) {
                    const Mask z = o & (~o + 1);
                    Bump(pr | z | (Mask(1) << x), -1);
                    Bump(pr | z | (Mask(1) << y), +1);
                }
            }
        m_rows[ri] = c | (Mask(1) << y);
    }

    int m_v;
    Mask m_all;
    std::mt19937_64 m_rng;
    std::vector<Mask> m_rows;
    std::vector<bool> m_fixed;
    std::vector<std::uint16_t> m_count;
    std::vector<int> m_pos;
    std::vector<int> m_uncov;
    std::vector<Mask> m_quads;
};

struct Options
{
    int kMin = 8;
    int kMax = 12;
    double cbcSeconds = 30;
    int candidates = 2500;
    double annealSeconds = 60;
    double temp = 0.55;
    bool fixed = false;
    int reduceFrom = 0;  // 0: search at the row count; else start here and take rows away
    int freeze = 0;
    int cyclic = 0;  // whole orbits of the cyclic shift to start from
    std::string start, save, out, cbcDir = ".";
};

// Chooses k rows among the candidates that cover most of the open 4-sets
// (max coverage as an integer program, solved by cbc). Answers the chosen
// candidate indices, empty when cbc failed.
std::vector<std::size_t> SolveCoverage(const std::vector<std::vector<int>>& cover, int nOpen, int k,
                                       const Options& opt, const std::string& tag, int& value)
{
    // k < 0: cover every open 4-set with as few rows as possible
    std::vector<std::vector<std::size_t>> by(static_cast<std::size_t>(nOpen));
    for (std::size_t i = 0; i < cover.size(); ++i)
        for (int q : cover[i])
            by[static_cast<std::size_t>(q)].push_back(i);
    const std::string lp = opt.cbcDir + "/lns_" + tag + ".lp";
    const std::string sol = opt.cbcDir + "/lns_" + tag + ".sol";
    {
        std::ofstream f(lp);
        if (k < 0) {
            f << "Minimize\n obj:";
            for (std::size_t i = 0; i < cover.size(); ++i)
                f << " + x" << i;
            f << "\nSubject To\n";
            for (int q = 0; q < nOpen; ++q) {
                const auto& b = by[static_cast<std::size_t>(q)];
                if (b.empty())
                    return {};
                f << " q" << q << ":";
                for (std::size_t i : b)
                    f << " + x" << i;
                f << " >= 1\n";
            }
            f << "Binary\n";
            for (std::size_t i = 0; i < cover.size(); ++i)
                f << " x" << i << "\n";
            f << "End\n";
        }
    }
    if (k >= 0) {
        std::ofstream f(lp);
        f << "Maximize\n obj:";
        bool any = false;
        for (int q = 0; q < nOpen; ++q)
            if (!by[static_cast<std::size_t>(q)].empty()) {
                f << " + y" << q;
                any = true;
            }
        if (!any)
            f << " 0 x0";
        f << "\nSubject To\n k:";
        for (std::size_t i = 0; i < cover.size(); ++i)
            f << " + x" << i;
        f << " = " << k << "\n";
        for (int q = 0; q < nOpen; ++q) {
            const auto& b = by[static_cast<std::size_t>(q)];
            if (b.empty())
                continue;
            f << " q" << q << ": y" << q;
            for (std::size_t i : b)
                f << " - x" << i;
            f << " <= 0\n";
        }
        f << "Bounds\n";
        for (int q = 0; q < nOpen; ++q)
            if (!by[static_cast<std::size_t>(q)].empty())
                f << " 0 <= y" << q << " <= 1\n";
        f << "Binary\n";
        for (std::size_t i = 0; i < cover.size(); ++i)
            f << " x" << i << "\n";
        f << "End\n";
    }
    std::remove(sol.c_str());
    std::ostringstream cmd;
    cmd << "cbc " << lp << " sec " << opt.cbcSeconds << " threads 1 solve solu " << sol << " > " << opt.cbcDir
        << "/lns_" << tag << ".log 2>&1";
    if (std::system(cmd.str().c_str()) != 0)
        return {};
    std::ifstream in(sol);
    std::string line;
    if (!std::getline(in, line))
        return {};
    const auto ov = line.find("objective value");
    value = ov == std::string::npos ? -1 : static_cast<int>(std::lround(std::atof(line.c_str() + ov + 15)));
    std::vector<std::size_t> chosen;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string idx, name;
        double val = 0;
        ls >> idx >> name >> val;
        if (name.size() > 1 && name[0] == 'x' && val > 0.5)
            chosen.push_back(static_cast<std::size_t>(std::atoi(name.c_str() + 1)));
    }
    return chosen;
}

// One large-neighbourhood step: removes k free rows, re-solves them and keeps
// the result when it is no worse. Answers true when it kept a change.
// With reduce set the rows cover everything and the step re-covers the open
// 4-sets with as few rows as it can (at most k), so the row count may drop.
bool LnsStep(State& st, int k, const Options& opt, const std::string& tag, bool reduce = false)
{
    auto& rng = st.Rng();
    const std::size_t before = st.Uncovered();
    const int v = st.V();
    std::vector<std::size_t> freeRows;
    for (std::size_t i = 0; i < st.Rows().size(); ++i)
        if (!st.IsFixed(i))
            freeRows.push_back(i);
    std::vector<std::size_t> pick;
    const int how = static_cast<int>(rng() % 3);
    if (how == 0 || st.Uncovered() == 0) {
        std::shuffle(freeRows.begin(), freeRows.end(), rng);
    } else if (how == 1) {
        // rows close to uncovered 4-sets first
        std::vector<int> score(st.Rows().size(), 0);
        const auto& un = st.UncoveredList();
        for (int t = 0; t < 6; ++t) {
            const Mask q = st.Quad(un[rng() % un.size()]);
            for (std::size_t i : freeRows)
                if (std::popcount(st.Rows()[i] & q) >= 2)
                    score[i] += 8;
        }
        for (std::size_t i : freeRows)
            score[i] += static_cast<int>(rng() % 8);
        std::sort(freeRows.begin(), freeRows.end(),
                  [&](std::size_t a, std::size_t b) { return score[a] > score[b]; });
    } else {
        // rows meeting a few random indices most
        Mask s = 0;
        while (std::popcount(s) < 4)
            s |= Mask(1) << (rng() % static_cast<unsigned>(v));
        std::vector<int> score(st.Rows().size(), 0);
        for (std::size_t i : freeRows)
            score[i] = std::popcount(st.Rows()[i] & s) * 8 + static_cast<int>(rng() % 8);
        std::sort(freeRows.begin(), freeRows.end(),
                  [&](std::size_t a, std::size_t b) { return score[a] > score[b]; });
    }
    pick.assign(freeRows.begin(),
                freeRows.begin() + std::min<std::size_t>(static_cast<std::size_t>(k), freeRows.size()));
    std::vector<Mask> removed;
    for (std::size_t i : pick) {
        removed.push_back(st.Rows()[i]);
        st.RemoveRow(i);
    }
    // open 4-sets and the candidate rows covering most of them
    const std::vector<int> open = st.UncoveredList();
    std::vector<int> openIndex(static_cast<std::size_t>(g_binom[v][4]), -1);
    for (std::size_t j = 0; j < open.size(); ++j)
        openIndex[static_cast<std::size_t>(open[j])] = static_cast<int>(j);
    static std::vector<std::uint16_t> score6;
    score6.assign(static_cast<std::size_t>(g_binom[v][6]), 0);
    std::vector<Mask> touched;
    const Mask all = (Mask(1) << v) - 1;
    auto touch = [&](Mask s) {
        if (score6[static_cast<std::size_t>(Rank(s))]++ == 0)
            touched.push_back(s);
    };
    for (int r : open) {
        const Mask q = st.Quad(r);
        const std::vector<int> out = Points(all & ~q);
        const int no = static_cast<int>(out.size());
        for (Mask qq = q; qq; qq &= qq - 1) {
            const Mask t = q & ~(qq & (~qq + 1));  // a triple of q
            for (int a = 0; a < no; ++a)
                for (int b = a + 1; b < no; ++b)
                    for (int c = b + 1; c < no; ++c)
                        touch(t | (Mask(1) << out[a]) | (Mask(1) << out[b]) | (Mask(1) << out[c]));
        }
        for (int a = 0; a < no; ++a)
            for (int b = a + 1; b < no; ++b)
                touch(q | (Mask(1) << out[a]) | (Mask(1) << out[b]));
    }
    std::unordered_set<Mask> kept(st.Rows().begin(), st.Rows().end());
    std::vector<std::pair<int, Mask>> ranked;
    for (Mask s : touched)
        if (!kept.count(s))
            ranked.push_back(
                {score6[static_cast<std::size_t>(Rank(s))] * 1024 + static_cast<int>(rng() % 1024), s});
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Mask> cand;
    for (Mask s : removed)
        cand.push_back(s);
    for (const auto& [sc, s] : ranked) {
        if (static_cast<int>(cand.size()) >= opt.candidates)
            break;
        if (std::find(removed.begin(), removed.end(), s) == removed.end())
            cand.push_back(s);
    }
    // coverage lists; drop candidates whose open 4-sets another one covers too
    const std::size_t words = (open.size() + 63) / 64;
    std::vector<std::vector<std::uint64_t>> bits(cand.size(), std::vector<std::uint64_t>(words, 0));
    std::vector<std::vector<int>> cover(cand.size());
    auto covered = [&](Mask row, auto f) { ForEachCovered(row, all, f); };
    for (std::size_t i = 0; i < cand.size(); ++i)
        covered(cand[i], [&](Mask q) {
            const int j = openIndex[static_cast<std::size_t>(Rank(q))];
            if (j >= 0) {
                cover[i].push_back(j);
                bits[i][static_cast<std::size_t>(j) / 64] |= std::uint64_t(1) << (j % 64);
            }
        });
    std::vector<std::size_t> order(cand.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return cover[a].size() > cover[b].size(); });
    std::vector<std::size_t> keep;
    for (std::size_t i : order) {
        bool dominated = false;
        for (std::size_t j : keep) {
            bool sub = true;
            for (std::size_t w = 0; w < words && sub; ++w)
                sub = (bits[i][w] & ~bits[j][w]) == 0;
            if (sub) {
                dominated = true;
                break;
            }
        }
        if (!dominated)
            keep.push_back(i);
    }
    std::vector<std::vector<int>> cov2;
    std::vector<Mask> cand2;
    for (std::size_t i : keep) {
        cov2.push_back(cover[i]);
        cand2.push_back(cand[i]);
    }
    int value = -1;
    const std::vector<std::size_t> chosen = SolveCoverage(
        cov2, static_cast<int>(open.size()), reduce ? -1 : static_cast<int>(pick.size()), opt, tag, value);
    bool ok = reduce ? !chosen.empty() && chosen.size() <= pick.size() : chosen.size() == pick.size();
    if (ok) {
        for (std::size_t n = 0; n < chosen.size(); ++n)
            st.SetRow(pick[n], cand2[chosen[n]]);
        ok = st.Uncovered() <= before;
        if (!ok) {
            for (std::size_t n = 0; n < chosen.size(); ++n)
                st.RemoveRow(pick[n]);
        }
    }
    if (!ok)
        for (std::size_t n = 0; n < pick.size(); ++n)
            st.SetRow(pick[n], removed[n]);
    else if (reduce)
        st.EraseEmptyRows();
    std::fprintf(stderr, "  lns k=%zu open=%zu cand=%zu -> %zu (cbc %d)\n", pick.size(), open.size(),
                 cand2.size(), st.Uncovered(), value);
    return ok;
}

// Venn signature of a few rows: for every non-empty subset S of the rows, how
// many indices lie in exactly the rows of S.
std::vector<int> Venn(const std::vector<Mask>& rows, int v)
{
    std::vector<int> out(std::size_t(1) << rows.size(), 0);
    for (int x = 0; x < v; ++x) {
        std::size_t s = 0;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if ((rows[i] >> x) & 1)
                s |= std::size_t(1) << i;
        ++out[s];
    }
    return out;
}

// Finds rows of the design with the fixed rows' pattern and relabels the
// design so that they read as given; answers the design rows in table order
// or an empty list.
std::vector<Mask> PlaceFixedRows(const std::vector<Mask>& rows, const Target& t)
{
    const std::vector<int> want = Venn(t.fixedRows, t.v);
    const std::size_t f = t.fixedRows.size();
    std::vector<std::size_t> sel(f);
    std::vector<Mask> chosen(f);
    std::vector<Mask> result;
    // backtracking over ordered choices of f distinct rows
    auto rec = [&](auto&& self, std::size_t depth) -> bool {
        if (depth == f) {
            if (Venn(chosen, t.v) != Venn(t.fixedRows, t.v))
                return false;
            // region by region: design index -> new index
            std::vector<int> map(static_cast<std::size_t>(t.v), -1);
            for (std::size_t s = 0; s < want.size(); ++s) {
                std::vector<int> from, to;
                for (int x = 0; x < t.v; ++x) {
                    std::size_t a = 0, b = 0;
                    for (std::size_t i = 0; i < f; ++i) {
                        if ((chosen[i] >> x) & 1)
                            a |= std::size_t(1) << i;
                        if ((t.fixedRows[i] >> x) & 1)
                            b |= std::size_t(1) << i;
                    }
                    if (a == s)
                        from.push_back(x);
                    if (b == s)
                        to.push_back(x);
                }
                for (std::size_t i = 0; i < from.size(); ++i)
                    map[static_cast<std::size_t>(from[i])] = to[i];
            }
            std::vector<Mask> relabelled;
            for (Mask r : rows) {
                Mask m = 0;
                for (int x : Points(r))
                    m |= Mask(1) << map[static_cast<std::size_t>(x)];
                relabelled.push_back(m);
            }
            std::vector<Mask> others;
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (std::find(sel.begin(), sel.end(), i) == sel.end())
                    others.push_back(relabelled[i]);
            auto lexLess = [](Mask a, Mask b) { return Points(a) < Points(b); };
            std::sort(others.begin(), others.end(), lexLess);
            result.assign(static_cast<std::size_t>(t.rows), 0);
            for (std::size_t i = 0; i < f; ++i)
                result[static_cast<std::size_t>(t.fixedPos[i] - 1)] = relabelled[sel[i]];
            std::size_t o = 0;
            for (Mask& r : result)
                if (r == 0)
                    r = others[o++];
            return true;
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (std::find(sel.begin(), sel.begin() + static_cast<long>(depth), i) !=
                sel.begin() + static_cast<long>(depth))
                continue;
            // pairwise intersections must match those of the fixed rows so far
            bool fits = true;
            for (std::size_t j = 0; j < depth && fits; ++j)
                fits =
                    std::popcount(rows[i] & chosen[j]) == std::popcount(t.fixedRows[depth] & t.fixedRows[j]);
            if (!fits)
                continue;
            sel[depth] = i;
            chosen[depth] = rows[i];
            if (self(self, depth + 1))
                return true;
        }
        return false;
    };
    rec(rec, 0);
    return result;
}

bool CheckDesign(const std::vector<Mask>& rows, const Target& t, std::vector<WheelIndexRow>& out)
{
    out.clear();
    for (Mask r : rows) {
        WheelIndexRow w{};
        const std::vector<int> p = Points(r);
        if (p.size() != 6)
            return false;
        for (std::size_t i = 0; i < 6; ++i)
            w[i] = static_cast<std::uint8_t>(p[i] + 1);
        out.push_back(w);
    }
    std::string why;
    if (static_cast<int>(out.size()) != t.rows || !RowsAreWellFormed(t.v, out, &why) ||
        !RowsAreDistinct(out, &why) || !UsesEveryIndex(t.v, out) || !CoversAllPSubsets(t.v, out, 4, 3)) {
        std::fprintf(stderr, "check failed: %s\n", why.c_str());
        return false;
    }
    for (std::size_t i = 0; i < t.fixedRows.size(); ++i)
        if (rows[static_cast<std::size_t>(t.fixedPos[i] - 1)] != t.fixedRows[i])
            return false;
    return true;
}

void SaveRows(const std::string& file, const std::vector<Mask>& rows)
{
    std::ofstream f(file);
    for (Mask r : rows) {
        for (int x : Points(r))
            f << ' ' << x + 1;
        f << '\n';
    }
}

// Rows of six different indices 1..v, one a line; false (with a message)
// when the file cannot be read or holds anything else.
bool LoadRows(const std::string& file, int v, std::vector<Mask>& rows)
{
    rows.clear();
    std::ifstream f(file);
    if (!f) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(f, line)) {
        ++lineNo;
        std::istringstream ls(line);
        Mask m = 0;
        int x, n = 0;
        bool ok = true;
        while (ls >> x) {
            ok = ok && x >= 1 && x <= v && !((m >> (x - 1)) & 1);
            if (ok)
                m |= Mask(1) << (x - 1);
            ++n;
        }
        if (n == 0 && ls.eof())
            continue;  // empty line
        if (!ok || n != 6 || !ls.eof()) {
            std::fprintf(stderr, "%s:%d: not a row of six different indices 1..%d\n", file.c_str(), lineNo,
                         v);
            return false;
        }
        rows.push_back(m);
    }
    return true;
}

Mask Shift(Mask m, int t, int v)  // every index i becomes (i + t) mod v
{
    const Mask all = (Mask(1) << v) - 1;
    return ((m << t) | (m >> (v - t))) & all;
}

// Rows for a start: `orbits` whole orbits of rows under the shift i -> i+1
// (mod v), each of v rows, chosen so that they leave few 4-sets uncovered:
// the best pairs of orbits by an exhaustive search, then for the best of them
// the best further orbits one by one. Ties are broken at random.
std::vector<Mask> CyclicStart(int v, int orbits, std::mt19937_64& rng)
{
    // orbits of 4-sets and of 6-sets; every orbit holds a set with index 0
    std::vector<int> orbit4(static_cast<std::size_t>(g_binom[v][4]), -1);
    std::vector<int> size4;
    const Mask all = (Mask(1) << v) - 1;
    auto canon = [&](Mask m) {
        Mask best = m;
        for (int t = 1; t < v; ++t)
            best = std::min(best, Shift(m, t, v));
        return best;
    };
    std::vector<Mask> reps4;
    for (Mask m = 15; m <= all;) {
        if (orbit4[static_cast<std::size_t>(Rank(m))] < 0) {
            const int id = static_cast<int>(size4.size());
            int n = 0;
            for (int t = 0; t < v; ++t) {
                int& o = orbit4[static_cast<std::size_t>(Rank(Shift(m, t, v)))];
                if (o < 0) {
                    o = id;
                    ++n;
                }
            }
            size4.push_back(n);
        }
        const Mask c = m & (~m + 1), r = m + c;
        m = (((r ^ m) >> 2) / c) | r;
    }
    const std::size_t words = (size4.size() + 63) / 64;
    std::vector<Mask> reps6;
    std::vector<std::vector<std::uint64_t>> cover;
    for (Mask m = 63; m <= all;) {
        if ((m & 1) && canon(m) == m) {
            bool full = true;  // only orbits of v rows
            for (int t = 1; t < v && full; ++t)
                full = Shift(m, t, v) != m;
            if (full) {
                std::vector<std::uint64_t> bits(words, 0);
                const std::vector<int> p = Points(m);
                for (int a = 0; a < 6; ++a)
                    for (int b = a + 1; b < 6; ++b)
                        for (int c = b + 1; c < 6; ++c) {
                            const Mask t3 = (Mask(1) << p[a]) | (Mask(1) << p[b]) | (Mask(1) << p[c]);
                            for (Mask o = all & ~t3; o; o &= o - 1) {
                                const int id = orbit4[static_cast<std::size_t>(Rank(t3 | (o & (~o + 1))))];
                                bits[static_cast<std::size_t>(id) / 64] |= std::uint64_t(1) << (id % 64);
                            }
                        }
                reps6.push_back(m);
                cover.push_back(std::move(bits));
            }
        }
        const Mask c = m & (~m + 1), r = m + c;
        m = (((r ^ m) >> 2) / c) | r;
    }
    auto open = [&](const std::vector<std::uint64_t>& bits) {
        long long n = 0;
        for (std::size_t id = 0; id < size4.size(); ++id)
            if (!((bits[id / 64] >> (id % 64)) & 1))
                n += size4[id];
        return n;
    };
    std::vector<std::size_t> chosen;
    std::vector<std::uint64_t> bits(words, 0);
    if (orbits >= 2) {
        // pairs covering the most orbits of 4-sets (by orbit count), ties at random
        int bestCount = -1;
        std::vector<std::pair<std::size_t, std::size_t>> best;
        for (std::size_t i = 0; i < reps6.size(); ++i)
            for (std::size_t j = i + 1; j < reps6.size(); ++j) {
                int n = 0;
                for (std::size_t w = 0; w < words; ++w)
                    n += std::popcount(cover[i][w] | cover[j][w]);
                if (n > bestCount) {
                    bestCount = n;
                    best.clear();
                }
                if (n == bestCount)
                    best.push_back({i, j});
            }
        const auto [i, j] = best[rng() % best.size()];
        chosen = {i, j};
        for (std::size_t w = 0; w < words; ++w)
            bits[w] = cover[i][w] | cover[j][w];
    }
    while (static_cast<int>(chosen.size()) < orbits) {
        long long bestOpen = -1;
        std::vector<std::size_t> best;
        for (std::size_t k = 0; k < reps6.size(); ++k) {
            if (std::find(chosen.begin(), chosen.end(), k) != chosen.end())
                continue;
            std::vector<std::uint64_t> b = bits;
            for (std::size_t w = 0; w < words; ++w)
                b[w] |= cover[k][w];
            const long long n = open(b);
            if (bestOpen < 0 || n < bestOpen) {
                bestOpen = n;
                best.clear();
            }
            if (n == bestOpen)
                best.push_back(k);
        }
        const std::size_t k = best[rng() % best.size()];
        chosen.push_back(k);
        for (std::size_t w = 0; w < words; ++w)
            bits[w] |= cover[k][w];
    }
    std::vector<Mask> rows;
    for (std::size_t k : chosen)
        for (int t = 0; t < v; ++t)
            rows.push_back(Shift(reps6[k], t, v));
    std::fprintf(stderr, "start: %d orbits of the shift, %zu rows leave %lld 4-sets uncovered\n", orbits,
                 rows.size(), open(bits));
    return rows;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: lnssearch V SEED SECONDS [--k K] [--kmax K] [--cbc S] [--cand M] [--anneal S] "
                     "[--temp T]\n"
                     "           [--reduce R0] [--fixed] [--cyclic N] [--start FILE] [--freeze N] "
                     "[--save FILE]\n"
                     "           [--out FILE] [--cbcdir DIR]\n"
                     "       lnssearch V --place FILE\n");
        return 2;
    }
    InitBinom();
    const int v = std::atoi(argv[1]);
    if (v != 23 && v != 27) {
        std::fprintf(stderr, "V must be 23 or 27\n");
        return 2;
    }
    if (std::string(argv[2]) == "--place") {
        // a design found elsewhere: count what it leaves open, place the
        // fixed rows, check it and print it like a found one
        const Target t = MakeTarget(v);
        std::vector<Mask> rows;
        if (!LoadRows(argv[3], v, rows))
            return 2;
        std::vector<WheelIndexRow> w;
        for (Mask r : rows) {
            WheelIndexRow x{};
            std::size_t i = 0;
            for (int p : Points(r))
                if (i < 6)
                    x[i++] = static_cast<std::uint8_t>(p + 1);
            w.push_back(x);
        }
        std::fprintf(stderr, "%zu rows, %lld uncovered 4-sets\n", rows.size(),
                     CountUncoveredPSubsets(v, w, 4, 3));
        const std::vector<Mask> placed = PlaceFixedRows(rows, t);
        std::vector<WheelIndexRow> out;
        if (placed.empty() || !CheckDesign(placed, t, out)) {
            std::fprintf(stderr,
                         placed.empty() ? "no rows with the fixed rows' pattern\n" : "not a design\n");
            return 1;
        }
        for (const WheelIndexRow& r : out)
            std::printf("    {{%d, %d, %d, %d, %d, %d}},\n", r[0], r[1], r[2], r[3], r[4], r[5]);
        return 0;
    }
    const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    const double seconds = std::atof(argv[3]);
    Options opt;
    for (int i = 4; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--k")
            opt.kMin = std::atoi(next().c_str());
        else if (a == "--kmax")
            opt.kMax = std::atoi(next().c_str());
        else if (a == "--cbc")
            opt.cbcSeconds = std::atof(next().c_str());
        else if (a == "--cand")
            opt.candidates = std::atoi(next().c_str());
        else if (a == "--anneal")
            opt.annealSeconds = std::atof(next().c_str());
        else if (a == "--temp")
            opt.temp = std::atof(next().c_str());
        else if (a == "--fixed")
            opt.fixed = true;
        else if (a == "--reduce")
            opt.reduceFrom = std::atoi(next().c_str());
        else if (a == "--cyclic")
            opt.cyclic = std::atoi(next().c_str());
        else if (a == "--freeze")
            opt.freeze = std::atoi(next().c_str());
        else if (a == "--start")
            opt.start = next();
        else if (a == "--save")
            opt.save = next();
        else if (a == "--out")
            opt.out = next();
        else if (a == "--cbcdir")
            opt.cbcDir = next();
        else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    opt.kMax = std::max(opt.kMax, opt.kMin);
    const Target t = MakeTarget(v);
    const auto start = Clock::now();
    State st(v, seed);
    std::mt19937_64& rng = st.Rng();
    const Mask all = (Mask(1) << v) - 1;
    std::vector<Mask> init;
    if (!opt.start.empty() && !LoadRows(opt.start, v, init))
        return 2;
    if (opt.start.empty() && opt.cyclic > 0)
        init = CyclicStart(v, opt.cyclic, rng);
    if (static_cast<int>(init.size()) > std::max(t.rows, opt.reduceFrom)) {
        std::fprintf(stderr, "%s holds %zu rows, more than %d\n", opt.start.c_str(), init.size(),
                     std::max(t.rows, opt.reduceFrom));
        return 2;
    }
    std::unordered_set<Mask> used;
    if (opt.fixed && opt.start.empty())
        for (Mask f : t.fixedRows) {
            st.AddRow(f, true);
            used.insert(f);
        }
    for (std::size_t i = 0; i < init.size(); ++i) {
        const bool fixed =
            static_cast<int>(i) < opt.freeze ||
            (opt.fixed && std::find(t.fixedRows.begin(), t.fixedRows.end(), init[i]) != t.fixedRows.end());
        if (used.insert(init[i]).second)
            st.AddRow(init[i], fixed);
    }
    const int startRows = std::max(t.rows, opt.reduceFrom);
    if (static_cast<int>(st.Rows().size()) > startRows) {
        std::fprintf(stderr, "the start holds %zu rows, more than %d\n", st.Rows().size(), startRows);
        return 2;
    }
    while (static_cast<int>(st.Rows().size()) < startRows) {
        Mask m = 0;
        while (std::popcount(m) < 6)
            m |= Mask(1) << (rng() % static_cast<unsigned>(v));
        if (used.insert(m).second)
            st.AddRow(m, false);
    }
    (void)all;
    std::vector<Mask> best = st.Rows();
    std::size_t bestCount = st.Uncovered();
    auto note = [&](const char* what) {
        if (st.Uncovered() < bestCount) {
            bestCount = st.Uncovered();
            best = st.Rows();
            if (!opt.save.empty())
                SaveRows(opt.save, best);
        }
        std::fprintf(stderr, "%7.1fs %s uncovered %zu best %zu\n", Since(start), what, st.Uncovered(),
                     bestCount);
    };
    std::vector<Mask> annealBest;
    if (opt.annealSeconds > 0) {
        const auto a0 = Clock::now();
        while (Since(a0) < opt.annealSeconds && st.Uncovered() > 0) {
            st.Anneal(2000000, opt.temp, annealBest);
            st.Reset(annealBest);
            note("anneal");
        }
    }
    const std::string tag = std::to_string(v) + "_" + std::to_string(seed);
    if (opt.reduceFrom > t.rows) {
        // first a full cover with the larger row count, then fewer rows
        while (st.Uncovered() > 0 && Since(start) < seconds) {
            st.Anneal(2000000, opt.temp, annealBest);
            st.Reset(annealBest);
            std::fprintf(stderr, "%7.1fs %zu rows: uncovered %zu\n", Since(start), st.Rows().size(),
                         st.Uncovered());
        }
        std::size_t fewest = st.Uncovered() == 0 ? st.Rows().size() : 0;
        while (st.Uncovered() == 0 && static_cast<int>(st.Rows().size()) > t.rows && Since(start) < seconds) {
            const int k = opt.kMin + static_cast<int>(rng() % static_cast<unsigned>(opt.kMax - opt.kMin + 1));
            LnsStep(st, k, opt, tag, true);
            if (st.Rows().size() < fewest) {
                fewest = st.Rows().size();
                if (!opt.save.empty())
                    SaveRows(opt.save, st.Rows());
            }
            std::fprintf(stderr, "%7.1fs reduce: %zu rows cover everything\n", Since(start),
                         st.Rows().size());
        }
        if (static_cast<int>(st.Rows().size()) != t.rows || st.Uncovered() > 0) {
            std::fprintf(stderr, "no design: fewest rows covering everything %zu\n", fewest);
            return 1;
        }
        best = st.Rows();
        bestCount = 0;
    }
    long long step = 0;
    while (st.Uncovered() > 0 && Since(start) < seconds) {
        const int k = opt.kMin + static_cast<int>(rng() % static_cast<unsigned>(opt.kMax - opt.kMin + 1));
        LnsStep(st, k, opt, tag);
        note("lns");
        if (++step % 5 == 0 && st.Uncovered() > 0) {
            // a short walk at the annealing temperature, back to the best rows if it got worse
            const std::vector<Mask> here = st.Rows();
            const std::size_t c = st.Uncovered();
            st.Anneal(300000, opt.temp, annealBest);
            if (st.Uncovered() > c + 6)
                st.Reset(here);
            note("walk");
        }
    }
    if (bestCount > 0) {
        std::fprintf(stderr, "no design: fewest uncovered 4-sets %zu\n", bestCount);
        return 1;
    }
    const std::vector<Mask> placed = PlaceFixedRows(best, t);
    if (placed.empty()) {
        std::fprintf(stderr, "design found, but no rows with the fixed rows' pattern\n");
        SaveRows(opt.save.empty() ? "found_unplaced.txt" : opt.save + ".unplaced", best);
        return 1;
    }
    std::vector<WheelIndexRow> out;
    if (!CheckDesign(placed, t, out)) {
        std::fprintf(stderr, "internal error: the placed design fails the check\n");
        return 1;
    }
    std::ostringstream text;
    for (const WheelIndexRow& r : out) {
        text << "    {{";
        for (std::size_t i = 0; i < 6; ++i)
            text << (i ? ", " : "") << int(r[i]);
        text << "}},\n";
    }
    if (opt.out.empty())
        std::fputs(text.str().c_str(), stdout);
    else
        std::ofstream(opt.out) << text.str();
    if (!opt.save.empty())
        SaveRows(opt.save, placed);
    std::fprintf(stderr, "design found and checked\n");
    return 0;
}
