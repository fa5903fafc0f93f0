// designsearch: finds the wheel tables whose rows are free by simulated
// annealing and writes them as C++ data.
//
//   designsearch JOBFILE [--seed S] [--iters N] [--restarts K] [--t0 T] [--t1 T]
//                [--aim P] [--endgame K] [--four C] [--t4 F] [--out FILE]
//
// --iters moves per restart, cooling from temperature t0 to t1; --aim the
// share of moves aimed at an uncovered set; --endgame how many rows the end
// game may replace at once (2 or 3); --four and --t4 (mode turan3): see
// TuranSearch::Run. Progress goes to standard error.
//
// The job file names the table and its constraints, one per line ("#" starts
// a comment):
//   name kWheelSomething        name of the constant written
//   header catalogue/x/X.h      header the written source includes
//   n 14                        indices 1..n
//   rows 24                     row count R
//   p 3 / t 3                   every p of the n indices have t in one row
//   fixed POS a b c d e f       a row that must stand at place POS (1-based)
//   given a b c d e f           a row that must be in the table, anywhere
//   steiner22 K                 given rows: a Steiner system S(3,6,22) on K+1..K+22
//   sixgroups K                 given rows: 48 rows holding every triple of K+1..K+18
//   virtual a b c               a set counted as covering, not written
//   freq I COUNT                index I must occur in exactly COUNT rows
//   freqall COUNT               every index occurs in exactly COUNT rows
//   pairs exact M | cover       every pair in exactly M rows / in some row
//   order lex | colex | none    order of the written rows
//   offset K                    K is added to every written index
//   mode cover | split34 | turan3  split34: see SplitSearch, turan3: TuranSearch
//   parts A B C                 turan3: sizes of the three parts
// The search is deterministic for a given seed. Every result is checked
// with the shared property checker before it is written.

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "catalogue/WheelProperties.h"

namespace {

using Mask = std::uint64_t;
using Row = std::array<int, 6>;  // 0-based indices, ascending

// Lex and None both compare with std::array's operator< in RowLess, and Colex compares from the
// largest index down. None also makes ArrangeRows put fixed rows at their places instead of
// sorting all rows.
enum class Order { None, Lex, Colex };

// Holds one job file after ReadJob. Every row index stored here is already inner and 0-based
// (written index minus offset minus 1). CoverSearch keeps a reference to it, so the Job must
// outlive the search.
struct Job
{
    std::string name = "kTable";
    std::string header;
    std::string mode = "cover";
    int n = 0;
    int rows = 0;
    int p = 3;
    int t = 3;
    int offset = 0;
    Order order = Order::None;
    // Place 0 means the row may stand anywhere (given, steiner22, sixgroups); 1..rows is the
    // required written place.
    std::vector<std::pair<int, Row>> fixed;  // place (1-based), row
    // Each virtual set keeps the length its line gave; its indices are converted to inner form.
    std::vector<std::vector<int>> virtualRows;
    // ReadJob fills this with the freqall count (default -1), then applies each freq line over it.
    std::vector<int> freq;  // per index, -1 when free
    // -1 means no exact pair demand.
    int pairsExact = -1;
    bool pairsCover = false;
    int splitA = 0;              // split34: size of the part A
    // Sizes in index order: part 0 is the first parts[0] indices, part 1 the next parts[1], and so
    // on.
    std::array<int, 3> parts{};  // turan3: sizes of the three parts
};

// Builds C(m,k) as a running product. After step i the partial value is C(m-k+i, i), so each
// division is exact; e.g. C(6,3) passes through 4, 10 and 20. It answers 0 when k < 0 or k > m,
// and the rank tables rely on that (C(0,1) = 0).
long long Binom(int m, int k)
{
    if (k < 0 || m < k)
        return 0;
    long long r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (m - k + i) / i;
    return r;
}

// Prints the message and returns false, so bool functions can write "return Fail(...)". main uses
// the comma operator to turn it into an exit code.
bool Fail(const std::string& what)
{
    std::cerr << "designsearch: " << what << "\n";
    return false;
}

// Appends every remaining whitespace-separated token as a non-negative decimal. Any other
// character, including a minus sign, makes it answer false, so a job file cannot hold negative
// values. Tokens appended before a bad one stay in out.
bool ParseInts(std::istringstream& in, std::vector<int>& out)
{
    std::string tok;
    while (in >> tok) {
        int v = 0;
        for (char c : tok) {
            if (c < '0' || c > '9')
                return false;
            v = v * 10 + (c - '0');
        }
        out.push_back(v);
    }
    return true;
}

// A strict order: equal rows give false in both directions. ArrangeRows' sort and the m_less
// counts need that.
bool RowLess(const Row& a, const Row& b, Order order)
{
    if (order == Order::Colex) {
        for (int i = 5; i >= 0; --i)
            if (a[i] != b[i])
                return a[i] < b[i];
        return false;
    }
    return a < b;
}

// One bit per index, so every index must be below 64; ReadJob's bound n ≤ 64 keeps that.
Mask RowMask(const Row& r)
{
    Mask m = 0;
    for (int x : r)
        m |= Mask{1} << x;
    return m;
}

// The Steiner system S(3,6,22) on 1..22 built from the field with four
// elements: 1 and 2 with each of five fours 3-6, ..., 19-22; 1 or 2 with one
// index of each four by levels (a, b, a+b, 2a+b, 3a+b) and a shifted form;
// then every 6-set of 3..22 that meets each of those rows in at most two.
std::vector<Row> SteinerS3622()
{
    // pt(f, level) maps level 0..3 of the f-th group of four to the 0-based index 2 + 4f + level,
    // so the five fours fill indices 2..21; e.g. pt(1, 2) = 8.
    static const int mul[4][4] = {{0, 0, 0, 0}, {0, 1, 2, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}};
    auto pt = [](int four, int level) { return 2 + 4 * four + level; };  // 0-based
    std::vector<Row> rows;
    auto add = [&](std::array<int, 6> r) {
        std::sort(r.begin(), r.end());
        rows.push_back(r);
    };
    // Five rows: indices 0 and 1 together with one whole four.
    for (int f = 0; f < 5; ++f)
        add({0, 1, pt(f, 0), pt(f, 1), pt(f, 2), pt(f, 3)});
    // Sixteen rows through index 0, one for each (a, b); each takes exactly one index from every
    // four.
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            add({0, pt(0, a), pt(1, b), pt(2, a ^ b), pt(3, mul[2][a] ^ b), pt(4, mul[3][a] ^ b)});
    // Sixteen more rows through index 1, built the same way with each level XORed with a constant.
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            add({1, pt(0, a), pt(1, b), pt(2, a ^ b ^ 1), pt(3, mul[2][a] ^ b ^ 3),
                 pt(4, mul[3][a] ^ b ^ 2)});
    // first is 37, the count of constructed rows; only those rows are tested against the
    // candidates below.
    const std::size_t first = rows.size();
    // idx walks every ascending 6-subset of 2..21 in lexicographic order, from {2..7} to {16..21}.
    int idx[6] = {2, 3, 4, 5, 6, 7};
    for (;;) {
        Mask m = 0;
        for (int x : idx)
            m |= Mask{1} << x;
        bool ok = true;
        // A candidate is kept when it shares at most two indices with each of the 37 constructed
        // rows; candidates added earlier in this loop are not compared with it.
        for (std::size_t i = 0; i < first && ok; ++i)
            ok = std::popcount(m & RowMask(rows[i])) <= 2;
        if (ok)
            add({idx[0], idx[1], idx[2], idx[3], idx[4], idx[5]});
        // Next combination: find the rightmost position below its maximum 16 + i, raise it, and
        // reset the positions after it to consecutive values.
        int i = 5;
        while (i >= 0 && idx[i] == 16 + i)
            --i;
        if (i < 0)
            break;
        ++idx[i];
        for (int j = i + 1; j < 6; ++j)
            idx[j] = idx[j - 1] + 1;
    }
    return rows;
}

// A table of 48 rows holding every triple of 18 indices 0..17: six groups of
// three consecutive indices with levels 0, 1, 2; the 15 unions of two groups,
// the three rows of one level, and for each of five pairings of the groups
// and each way to give its three pairs the levels 0, 1, 2 the row that takes
// from both groups of each pair the index at that pair's level.
std::vector<Row> SixGroups18()
{
    std::vector<Row> rows;
    auto add = [&](std::array<int, 6> r) {
        std::sort(r.begin(), r.end());
        rows.push_back(r);
    };
    // Fifteen rows, each the union of groups g and h of three indices.
    for (int g = 0; g < 6; ++g)
        for (int h = g + 1; h < 6; ++h)
            add({3 * g, 3 * g + 1, 3 * g + 2, 3 * h, 3 * h + 1, 3 * h + 2});
    // Three rows, each taking level l from all six groups.
    for (int l = 0; l < 3; ++l)
        add({l, 3 + l, 6 + l, 9 + l, 12 + l, 15 + l});
    // Five pairings of the six groups; each one splits the groups into three disjoint pairs.
    static const int pairings[5][3][2] = {{{0, 1}, {2, 3}, {4, 5}},
                                          {{0, 2}, {1, 4}, {3, 5}},
                                          {{0, 5}, {1, 2}, {3, 4}},
                                          {{0, 3}, {1, 5}, {2, 4}},
                                          {{0, 4}, {1, 3}, {2, 5}}};
    // next_permutation starts from the sorted 0, 1, 2 and runs through all six level orders,
    // giving 5 × 6 = 30 rows; e.g. perm {1,0,2} with the first pairing gives {1,4,6,9,14,17}.
    int perm[3] = {0, 1, 2};
    do {
        for (const auto& pairing : pairings) {
            std::array<int, 6> r{};
            for (int k = 0; k < 3; ++k) {
                r[2 * k] = 3 * pairing[k][0] + perm[k];
                r[2 * k + 1] = 3 * pairing[k][1] + perm[k];
            }
            add(r);
        }
    } while (std::next_permutation(perm, perm + 3));
    return rows;
}

// Reads line by line, keeping fixed rows and freq lines in written indices. It then validates n,
// rows, p and t, and only afterwards converts everything to inner indices, because offset and n
// may appear on any line. It fails at the first unknown key or wrong argument count, naming file
// and line.
bool ReadJob(const std::string& path, Job& job)
{
    std::ifstream f(path);
    if (!f)
        return Fail("cannot read " + path);
    std::string line;
    std::vector<std::pair<int, std::vector<int>>> fixedRaw;
    std::vector<std::pair<int, int>> freqRaw;
    int freqAll = -1;
    int lineNo = 0;
    while (std::getline(f, line)) {
        ++lineNo;
        // Everything after '#' is dropped before tokenizing, so blank and comment-only lines yield
        // no key and are skipped.
        if (auto h = line.find('#'); h != std::string::npos)
            line.erase(h);
        std::istringstream in(line);
        std::string key;
        if (!(in >> key))
            continue;
        std::string word;
        std::vector<int> v;
        const std::string where = path + ":" + std::to_string(lineNo) + ": ";
        // These four keys take one word. An unknown order word gives Order::None. The mode word is
        // stored as written, and main treats anything but split34 and turan3 as cover.
        if (key == "name" || key == "header" || key == "order" || key == "mode") {
            in >> word;
            if (key == "name")
                job.name = word;
            else if (key == "header")
                job.header = word;
            else if (key == "mode")
                job.mode = word;
            else
                job.order = word == "lex" ? Order::Lex : word == "colex" ? Order::Colex : Order::None;
            continue;
        }
        // A word after "pairs" other than cover or exact is accepted and has no effect.
        if (key == "pairs") {
            in >> word;
            if (word == "cover") {
                job.pairsCover = true;
            } else if (word == "exact") {
                if (!ParseInts(in, v) || v.size() != 1)
                    return Fail(where + "pairs exact needs a count");
                job.pairsExact = v[0];
            }
            continue;
        }
        // Every other key takes numbers only, and the exact count of numbers selects the branch;
        // e.g. "given" with five numbers falls through to the error.
        if (!ParseInts(in, v))
            return Fail(where + "not a number");
        if (key == "n" && v.size() == 1)
            job.n = v[0];
        else if (key == "rows" && v.size() == 1)
            job.rows = v[0];
        else if (key == "p" && v.size() == 1)
            job.p = v[0];
        else if (key == "t" && v.size() == 1)
            job.t = v[0];
        else if (key == "offset" && v.size() == 1)
            job.offset = v[0];
        else if (key == "splitA" && v.size() == 1)
            job.splitA = v[0];
        else if (key == "parts" && v.size() == 3)
            job.parts = {v[0], v[1], v[2]};
        else if (key == "given" && v.size() == 6)
            fixedRaw.push_back({0, v});
        else if ((key == "steiner22" || key == "sixgroups") && v.size() == 1) {
            // The built rows are 0-based within their block, and adding 1 + K makes written
            // indices K+1 onward. toInner maps them back: with offset 0 and "steiner22 10" the
            // block lands on inner 10..31.
            for (Row r : key == "steiner22" ? SteinerS3622() : SixGroups18()) {
                std::vector<int> w;
                for (int x : r)
                    w.push_back(x + 1 + v[0]);
                fixedRaw.push_back({0, w});
            }
        } else if (key == "fixed" && v.size() == 7)
            fixedRaw.push_back({v[0], std::vector<int>(v.begin() + 1, v.end())});
        else if (key == "virtual" && !v.empty())
            job.virtualRows.push_back(v);
        else if (key == "freq" && v.size() == 2)
            freqRaw.push_back({v[0], v[1]});
        else if (key == "freqall" && v.size() == 1)
            freqAll = v[0];
        else
            return Fail(where + "cannot read '" + key + "'");
    }
    // Checked after all lines, so key order does not matter. n ≤ 64 keeps every index inside one
    // Mask, and p ≤ 6 keeps a set no larger than a row.
    if (job.n < 6 || job.n > 64 || job.rows < 1 || job.t < 1 || job.p < job.t || job.p > 6)
        return Fail("n, rows, p or t missing or out of range");
    // Indices in the job file are written indices; the search works on 0..n-1.
    auto toInner = [&](int written) { return written - job.offset - 1; };
    // Rows are sorted after conversion, so a job may list a fixed row's indices in any order.
    for (auto& [pos, raw] : fixedRaw) {
        Row r{};
        for (int i = 0; i < 6; ++i)
            r[i] = toInner(raw[i]);
        std::sort(r.begin(), r.end());
        for (int x : r)
            if (x < 0 || x >= job.n)
                return Fail("fixed row outside 1..n");
        // Place 0, from given rows, is allowed; a place past the last row is not.
        if (pos < 0 || pos > job.rows)
            return Fail("fixed row place outside the table");
        job.fixed.push_back({pos, r});
    }
    for (auto& vr : job.virtualRows)
        for (int& x : vr) {
            x = toInner(x);
            if (x < 0 || x >= job.n)
                return Fail("virtual row outside 1..n");
        }
    // Every index starts from freqall, or -1 without it, and then the freq lines are applied. So a
    // freq line wins even when it stands before freqall in the file.
    job.freq.assign(job.n, freqAll);
    for (auto [i, c] : freqRaw) {
        if (toInner(i) < 0 || toInner(i) >= job.n)
            return Fail("freq index outside 1..n");
        job.freq[toInner(i)] = c;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Covering search: R rows, every p-set must meet a row in t indices.

class CoverSearch
{
public:
    // Fills a binomial table up to C(64,6) and the rank-to-mask table for all C(n,p) p-sets, e.g.
    // 364 sets for n 14 and p 3. This is the only work done once per search; Init rebuilds all
    // other state on each restart.
    CoverSearch(const Job& job, std::uint64_t seed) : m_job(job), m_rng(seed)
    {
        const int n = job.n;
        for (int m = 0; m <= 64; ++m)
            for (int k = 0; k <= 6; ++k)
                m_binom[m][k] = Binom(m, k);
        m_nSets = m_binom[n][job.p];
        m_setMask.resize(static_cast<std::size_t>(m_nSets));
        // Unrank every p-set once (colex order).
        std::vector<int> idx(job.p);
        // idx starts at {0, …, p-1}, the first set in lexicographic order.
        for (int i = 0; i < job.p; ++i)
            idx[i] = i;
        for (long long r = 0; r < m_nSets; ++r) {
            Mask m = 0;
            for (int x : idx)
                m |= Mask{1} << x;
            // The enumeration runs lexicographically, but each mask is stored at its colex Rank.
            // m_setMask is therefore indexed by the same rank that ForCovered reports.
            m_setMask[static_cast<std::size_t>(Rank(m))] = m;
            // next combination in lexicographic order
            int i = job.p - 1;
            while (i >= 0 && idx[i] == n - job.p + i)
                --i;
            if (i < 0)
                break;
            ++idx[i];
            for (int j = i + 1; j < job.p; ++j)
                idx[j] = idx[j - 1] + 1;
        }
    }

    // Runs restarts until a table with cost 0 is found. Answers the rows
    // (unordered) or an empty vector.
    std::vector<Row> Run(long long iters, int restarts, double t0, double t1, long long& bestUncovered)
    {
        // bestUncovered is the smallest open-set count at the end of any restart; it stays -1
        // until a restart ends.
        bestUncovered = -1;
        for (int rs = 0; rs < restarts; ++rs) {
            // Each restart starts over from fresh rows; only the generator state carries from one
            // restart to the next.
            Init();
            long long best = m_cost;
            auto lastReport = std::chrono::steady_clock::now();
            for (long long it = 0; it < iters && m_cost > 0; ++it) {
                // Geometric cooling from t0 at the first move toward t1 at the last; e.g. t0 2 and
                // t1 0.15 give about 0.55 halfway.
                const double temp = t0 * std::pow(t1 / t0, double(it) / double(iters));
                Step(temp);
                if (m_cost < best)
                    best = m_cost;
                // Every 4,194,304 moves, including the first, the two-row end game is tried, but
                // only with every side demand met and at most four sets open. Success sets the
                // cost to 0 and leaves the loop.
                if ((it & 0x3FFFFF) == 0 && m_side == 0 && m_uncovered.size() <= 4 && Repair())
                    break;
                // The clock is read only every 65,536 moves, and a progress line is printed at
                // most every two seconds.
                if ((it & 0xFFFF) == 0) {
                    auto now = std::chrono::steady_clock::now();
                    if (now - lastReport > std::chrono::seconds(2)) {
                        lastReport = now;
                        std::cerr << "restart " << rs << " iter " << it << " T " << temp << " cost " << m_cost
                                  << " (uncovered " << m_uncovered.size() << ") best " << best << "\n";
                    }
                }
            }
            // After the moves a wider end game runs: two rows if up to eight sets are open, then
            // three rows if up to three are still open and --endgame allowed depth 3.
            if (m_cost > 0 && m_side == 0 && m_uncovered.size() <= 8)
                Repair(2);
            if (m_cost > 0 && m_side == 0 && m_uncovered.size() <= 3 && m_repairDepth >= 3)
                Repair(3);
            const long long unc = static_cast<long long>(m_uncovered.size());
            if (bestUncovered < 0 || unc < bestUncovered)
                bestUncovered = unc;
            std::cerr << "restart " << rs << " ends with cost " << m_cost << " (uncovered " << unc << ")\n";
            // Rows come back in search order; ArrangeRows sorts or places them afterwards.
            if (m_cost == 0)
                return m_rows;
        }
        return {};
    }

private:
    // Colex rank: sums C(index, position) over the set's indices in ascending order, with
    // positions counted from 1. E.g. {0,2,3} gives C(0,1) + C(2,2) + C(3,3) = 2, matching the
    // colex order {0,1,2}, {0,1,3}, {0,2,3}. Ranks run from 0 to C(n,p) − 1.
    long long Rank(Mask s) const
    {
        long long r = 0;
        int k = 1;
        while (s) {
            r += m_binom[std::countr_zero(s)][k++];
            s &= s - 1;
        }
        return r;
    }

    // Calls f(rank) for every p-set that meets 'members' in at least t.
    template <class F>
    void ForCovered(const int* members, int size, F&& f) const
    {
        // Each p-set meeting 'members' in at least t indices is produced exactly once. It chooses
        // j of the members, with j from t up to min(p, size), and fills the rest from outside.
        // E.g. a row of 6 with n 14, p 4 and t 3 gives 20·8 + 15 = 175 sets.
        const int p = m_job.p, t = m_job.t, n = m_job.n;
        Mask inRow = 0;
        for (int i = 0; i < size; ++i)
            inRow |= Mask{1} << members[i];
        // outside lists the indices not in 'members', in ascending order.
        int outside[64];
        int nOut = 0;
        for (int x = 0; x < n; ++x)
            if (!(inRow >> x & 1))
                outside[nOut++] = x;
        for (int j = t; j <= std::min(p, size); ++j) {
            const int rest = p - j;
            // Too few outside indices to complete a set at this j.
            if (rest > nOut)
                continue;
            // a[] picks positions in members and b[] positions in outside; neither j nor rest
            // exceeds p ≤ 6.
            int a[8], b[8];
            for (int i = 0; i < j; ++i)
                a[i] = i;
            for (;;) {
                Mask ma = 0;
                for (int i = 0; i < j; ++i)
                    ma |= Mask{1} << members[a[i]];
                for (int i = 0; i < rest; ++i)
                    b[i] = i;
                for (;;) {
                    Mask m = ma;
                    for (int i = 0; i < rest; ++i)
                        m |= Mask{1} << outside[b[i]];
                    f(Rank(m));
                    // Advances b to the next combination of outside positions; with rest 0 the
                    // inner loop runs once.
                    int i = rest - 1;
                    while (i >= 0 && b[i] == nOut - rest + i)
                        --i;
                    if (i < 0)
                        break;
                    ++b[i];
                    for (int k = i + 1; k < rest; ++k)
                        b[k] = b[k - 1] + 1;
                }
                // Advances a to the next j-subset of members.
                int i = j - 1;
                while (i >= 0 && a[i] == size - j + i)
                    --i;
                if (i < 0)
                    break;
                ++a[i];
                for (int k = i + 1; k < j; ++k)
                    a[k] = a[k - 1] + 1;
            }
        }
    }

    // m_cnt counts the rows and virtual sets covering a set. On its first cover the set leaves
    // m_uncovered: the last entry moves into its slot and m_uncPos is updated, so removal costs
    // O(1).
    void AddCover(long long s)
    {
        if (m_cnt[s]++ == 0) {
            const int pos = m_uncPos[s];
            const long long last = m_uncovered.back();
            m_uncovered[pos] = last;
            m_uncPos[last] = pos;
            m_uncovered.pop_back();
            m_uncPos[s] = -1;
        }
    }
    // When the last cover leaves, the set is appended and its position is recorded.
    void RemoveCover(long long s)
    {
        if (--m_cnt[s] == 0) {
            m_uncPos[s] = static_cast<int>(m_uncovered.size());
            m_uncovered.push_back(s);
        }
    }
    // sign chooses whether every set the row covers gains or loses one count.
    void AddRow(const Row& r, int sign)
    {
        if (sign > 0)
            ForCovered(r.data(), 6, [&](long long s) { AddCover(s); });
        else
            ForCovered(r.data(), 6, [&](long long s) { RemoveCover(s); });
    }

    // Row 'from' becomes 'from' with x replaced by y: only the sets that meet
    // the row in exactly t indices with x (or y) among them change.
    void MoveCover(const Row& from, int x, int y)
    {
        // The general path removes the whole old row and adds the new one; the shortcut below is
        // taken only for t 3 with p 3 or 4.
        if (m_job.t != 3 || m_job.p > 4 || m_job.p < 3) {
            Row to = from;
            for (int& v : to)
                if (v == x)
                    v = y;
            AddRow(from, -1);
            AddRow(to, +1);
            return;
        }
        // rest holds the five indices the row keeps.
        int rest[5], k = 0;
        for (int v : from)
            if (v != x)
                rest[k++] = v;
        // around is the row's indices plus y; the fourth index z of a changed 4-set must lie
        // outside both rows.
        const Mask around = RowMask(from) | Mask{1} << y;
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j) {
                const Mask two = Mask{1} << rest[i] | Mask{1} << rest[j];
                // With p 3 only two kinds of set change: {two kept, x} loses this row and {two
                // kept, y} gains it. The 10 pairs of kept indices give 10 removals and 10
                // additions.
                if (m_job.p == 3) {
                    RemoveCover(Rank(two | Mask{1} << x));
                    AddCover(Rank(two | Mask{1} << y));
                    continue;
                }
                // With p 4 the changed sets are {two kept, x, z} and {two kept, y, z} for each z
                // outside the row and y. Sets with three kept indices are covered by both rows and
                // keep their count.
                for (int z = 0; z < m_job.n; ++z) {
                    if (around >> z & 1)
                        continue;
                    const Mask base = two | Mask{1} << z;
                    RemoveCover(Rank(base | Mask{1} << x));
                    AddCover(Rank(base | Mask{1} << y));
                }
            }
    }

    // Penalty for one unordered pair that stands in c rows. With an exact demand it is the
    // distance from that count; for a pair-cover job it is 1 when the pair is in no row; otherwise
    // 0.
    long long PairPenalty(int c) const
    {
        if (m_job.pairsExact >= 0)
            return std::abs(c - m_job.pairsExact);
        if (m_job.pairsCover)
            return c == 0 ? 1 : 0;
        return 0;
    }
    // Distance of index x's row count from its demand; a free index (-1) costs nothing.
    long long FreqPenalty(int x) const { return m_job.freq[x] < 0 ? 0 : std::abs(m_freq[x] - m_job.freq[x]); }

    // Packs the six sorted indices into 8 bits each, 48 bits in all, so equal rows give equal
    // keys.
    static std::uint64_t Key(const Row& r)
    {
        std::uint64_t k = 0;
        for (int x : r)
            k = k << 8 | static_cast<std::uint64_t>(x);
        return k;
    }

    // Cost terms other than coverage, for a change of row r from 'from' to 'to'.
    long long SideDelta(int r, const Row& from, const Row& to, int x, int y)
    {
        // Updates m_freq, m_pair, m_less and m_keys as it goes. It must run once per change, and
        // only the reverse change undoes it.
        long long d = 0;
        // frequencies
        d -= FreqPenalty(x) + FreqPenalty(y);
        --m_freq[x];
        ++m_freq[y];
        d += FreqPenalty(x) + FreqPenalty(y);
        // pairs
        if (m_job.pairsExact >= 0 || m_job.pairsCover) {
            // Pair counts change only between x or y and the five other indices of 'to' (y itself
            // is skipped). m_pair stores both orders, so each side is adjusted.
            for (int s : to) {
                if (s == y)
                    continue;
                int& cx = m_pair[x * 64 + s];
                int& cy = m_pair[y * 64 + s];
                d -= PairPenalty(cx) + PairPenalty(cy);
                --cx;
                --m_pair[s * 64 + x];
                ++cy;
                ++m_pair[s * 64 + y];
                d += PairPenalty(cx) + PairPenalty(cy);
            }
        }
        // places of the fixed rows in the final order
        if (m_job.order != Order::None) {
            // m_less[j] is the number of rows ordered before fixed row j, and it should equal
            // place − 1. A change shifts it by one when 'to' or 'from' falls before that row.
            for (std::size_t j = 0; j < m_job.fixed.size(); ++j) {
                if (m_job.fixed[j].first == 0)
                    continue;
                const Row& fr = m_job.fixed[j].second;
                const int want = m_job.fixed[j].first - 1;
                d -= std::abs(m_less[j] - want);
                m_less[j] += int(RowLess(to, fr, m_job.order)) - int(RowLess(from, fr, m_job.order));
                d += std::abs(m_less[j] - want);
            }
        }
        // equal rows
        {
            // Equal rows cost c(c−1) for a key with c copies. Leaving a key with a copies lowers
            // the cost by 2(a−1); joining a key with b copies raises it by 2b. E.g. three copies
            // cost 6 and two cost 2.
            int& a = m_keys[Key(from)];
            d -= 2 * (a - 1);
            --a;
            int& b = m_keys[Key(to)];
            d += 2 * b;
            ++b;
        }
        (void)r;
        return d;
    }

    // Resets every count to "nothing covered" and places the fixed rows first, then fills the free
    // rows. It then adds virtual sets and rows to the counts and totals the cost from scratch.
    void Init()
    {
        const Job& job = m_job;
        const int n = job.n;
        m_cnt.assign(static_cast<std::size_t>(m_nSets), 0);
        m_uncovered.resize(static_cast<std::size_t>(m_nSets));
        m_uncPos.resize(static_cast<std::size_t>(m_nSets));
        for (long long s = 0; s < m_nSets; ++s) {
            m_uncovered[s] = s;
            m_uncPos[s] = static_cast<int>(s);
        }
        m_rows.assign(job.rows, Row{});
        m_isFixed.assign(job.rows, false);
        m_free.clear();
        // Fixed rows take the first places of m_rows whatever their place number; ArrangeRows and
        // the m_less cost handle their written place. They are never listed in m_free, so no move
        // touches them.
        for (std::size_t j = 0; j < job.fixed.size(); ++j) {
            m_rows[j] = job.fixed[j].second;
            m_isFixed[j] = true;
        }
        // With every frequency given, fill the free rows so that they hold, and
        // let the search keep them (swap moves).
        std::vector<int> remaining(job.freq);
        for (const auto& f : job.fixed)
            for (int x : f.second)
                --remaining[x];
        long long need = 0;
        m_swapMode = true;
        for (int x = 0; x < n; ++x) {
            m_swapMode = m_swapMode && remaining[x] >= 0;
            need += remaining[x];
        }
        // Swap mode needs every index demanded and the demands to fill the free rows exactly; e.g.
        // 18 free rows need remaining counts adding to 108.
        m_swapMode = m_swapMode && need == 6LL * (job.rows - static_cast<long long>(job.fixed.size()));
        for (int r = static_cast<int>(job.fixed.size()); m_swapMode && r < job.rows; ++r) {
            std::vector<int> order(n);
            for (int i = 0; i < n; ++i)
                order[i] = i;
            std::shuffle(order.begin(), order.end(), m_rng);
            // Each row takes the six indices with the most remaining demand, with ties broken by
            // the shuffle. If one of them has nothing left, the fill has failed and swap mode is
            // dropped.
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int b) { return remaining[a] > remaining[b]; });
            for (int i = 0; i < 6; ++i) {
                if (remaining[order[i]] <= 0)
                    m_swapMode = false;
                --remaining[order[i]];
                m_rows[r][i] = order[i];
            }
            std::sort(m_rows[r].begin(), m_rows[r].end());
            m_free.push_back(r);
        }
        // A failed fill discards its entries in m_free, and the loop below refills every free row
        // at random.
        if (!m_swapMode)
            m_free.clear();
        for (int r = static_cast<int>(job.fixed.size()); !m_swapMode && r < job.rows; ++r) {
            std::vector<int> all(n);
            for (int i = 0; i < n; ++i)
                all[i] = i;
            // Partial Fisher–Yates shuffle: six distinct indices drawn from 0..n−1.
            for (int i = 0; i < 6; ++i)
                std::swap(all[i], all[i + m_rng() % (n - i)]);
            std::copy(all.begin(), all.begin() + 6, m_rows[r].begin());
            std::sort(m_rows[r].begin(), m_rows[r].end());
            m_free.push_back(r);
        }
        // Virtual sets count in m_cnt like rows but never change, so the sets they cover never
        // open.
        for (const auto& vr : job.virtualRows)
            ForCovered(vr.data(), static_cast<int>(vr.size()), [&](long long s) { AddCover(s); });
        for (const Row& r : m_rows)
            AddRow(r, +1);
        m_freq.assign(n, 0);
        m_pair.assign(64 * 64, 0);
        m_keys.clear();
        // m_pair counts each ordered pair, so a row adds 30 entries; the total below reads only a
        // < b.
        for (const Row& r : m_rows) {
            for (int a : r) {
                ++m_freq[a];
                for (int b : r)
                    if (a != b)
                        ++m_pair[a * 64 + b];
            }
            ++m_keys[Key(r)];
        }
        m_less.assign(job.fixed.size(), 0);
        for (std::size_t j = 0; j < job.fixed.size(); ++j)
            for (const Row& r : m_rows)
                m_less[j] += RowLess(r, job.fixed[j].second, job.order);
        // total cost
        long long side = 0;
        for (int x = 0; x < n; ++x)
            side += FreqPenalty(x);
        if (job.pairsExact >= 0 || job.pairsCover)
            for (int a = 0; a < n; ++a)
                for (int b = a + 1; b < n; ++b)
                    side += PairPenalty(m_pair[a * 64 + b]);
        if (job.order != Order::None)
            for (std::size_t j = 0; j < job.fixed.size(); ++j)
                if (job.fixed[j].first > 0)
                    side += std::abs(m_less[j] - (job.fixed[j].first - 1));
        // c(c−1) for c copies of one row, the same measure SideDelta changes.
        for (auto& [k, c] : m_keys)
            side += c * (c - 1);
        m_side = side;
        // The cost is open sets plus side cost; a table is found when it reaches 0.
        m_cost = static_cast<long long>(m_uncovered.size()) + m_side;
    }

    // One annealing move. Change applies a move at once. A rejected move is undone by the reverse
    // changes in reverse order, so every incremental count returns to its former state.
    void Step(double temp)
    {
        // Every row is fixed, so nothing can move.
        if (m_free.empty())
            return;
        const int n = m_job.n;
        int r = -1, x = -1, y = -1;
        // With probability m_aim the move aims at a random open set. A free row holding t − 1 of
        // its indices trades one index outside the set for one inside, so that row then covers the
        // set.
        if (!m_uncovered.empty() && std::uniform_real_distribution<double>(0, 1)(m_rng) < m_aim) {
            const Mask u = m_setMask[m_uncovered[m_rng() % m_uncovered.size()]];
            // a free row that holds t-1 of the set
            int cand = 0;
            // Reservoir choice: the cand-th match replaces the pick with probability 1/cand, so
            // each matching row is equally likely.
            for (int fr : m_free) {
                if (std::popcount(RowMask(m_rows[fr]) & u) == m_job.t - 1 && m_rng() % ++cand == 0)
                    r = fr;
            }
            if (r >= 0) {
                const Mask rm = RowMask(m_rows[r]);
                Mask ins = u & ~rm, outs = rm & ~u;
                if (ins && outs) {
                    y = PickBit(ins);
                    x = PickBit(outs);
                } else {
                    r = -1;
                }
            }
        }
        // Plain move: a random index of a random free row is replaced by a random index not in the
        // row.
        if (r < 0) {
            r = m_free[m_rng() % m_free.size()];
            x = m_rows[r][m_rng() % 6];
            const Mask rm = RowMask(m_rows[r]);
            do {
                y = static_cast<int>(m_rng() % n);
            } while (rm >> y & 1);
        }
        int r2 = -1;
        // In swap mode three moves in four are paired. Another free row that holds y but not x
        // gives y back for x, so every frequency stays as filled. Without such a row the move is
        // dropped.
        if (m_swapMode && (m_rng() % 4) != 0) {
            // keep every frequency: another row gives y for x
            int cand = 0;
            for (int fr : m_free) {
                if (fr == r)
                    continue;
                const Mask fm = RowMask(m_rows[fr]);
                if ((fm >> y & 1) && !(fm >> x & 1) && m_rng() % ++cand == 0)
                    r2 = fr;
            }
            if (r2 < 0)
                return;
        }
        long long delta = Change(r, x, y);
        if (r2 >= 0)
            delta += Change(r2, y, x);
        // Metropolis rule: any move that does not raise the cost is accepted. A rise of delta is
        // accepted with probability exp(−delta / temp), e.g. about 0.14 for delta 2 at temp 1.
        if (delta <= 0 ||
            std::uniform_real_distribution<double>(0, 1)(m_rng) < std::exp(-double(delta) / temp)) {
            // Only an accepted move updates m_cost; Change has already moved m_side.
            m_cost += delta;
            return;
        }
        if (r2 >= 0)
            Change(r2, x, y);
        Change(r, y, x);
    }

    // Turns row r into 'to' point by point; answers the change of the cost.
    long long SetRow(int r, const Row& to)
    {
        // Pairs the lowest leaving index with the lowest arriving one, and so on. Both rows hold
        // six distinct indices, so the two masks hold equally many bits. m_cost is not touched;
        // the caller adds the answer.
        const Mask from = RowMask(m_rows[r]), want = RowMask(to);
        Mask out = from & ~want, in = want & ~from;
        long long d = 0;
        while (out) {
            d += Change(r, std::countr_zero(out), std::countr_zero(in));
            out &= out - 1;
            in &= in - 1;
        }
        return d;
    }

    // Every row that holds 'base' and 'need' further indices.
    void RowsAround(std::vector<Mask>& out, Mask base, int need) const
    {
        // pool holds the indices outside base. Every need-subset of it is added to base, in
        // lexicographic order of positions.
        int pool[64], pb = 0;
        for (int x = 0; x < m_job.n; ++x)
            if (!(base >> x & 1))
                pool[pb++] = x;
        // need 0 yields base alone, and a need larger than the pool yields nothing.
        if (need < 0 || need > pb)
            return;
        int idx[8];
        for (int a = 0; a < need; ++a)
            idx[a] = a;
        for (;;) {
            Mask m = base;
            for (int a = 0; a < need; ++a)
                m |= Mask{1} << pool[idx[a]];
            out.push_back(m);
            int a = need - 1;
            while (a >= 0 && idx[a] == pb - need + a)
                --a;
            if (a < 0)
                break;
            ++idx[a];
            for (int b = a + 1; b < need; ++b)
                idx[b] = idx[b - 1] + 1;
        }
    }

    // A row covers a set when they share at least t indices.
    bool Covers(Mask row, Mask set) const { return std::popcount(row & set) >= m_job.t; }

    // Puts new rows into the removed places 'places' from 'depth' on so that
    // every set in 'left' is covered; answers whether the cost became 0.
    bool Refill(const std::vector<int>& places, std::size_t depth, const std::vector<Mask>& left)
    {
        // Success needs every set covered. Places not reached keep their old rows, and the whole
        // cost, including side terms changed by the refilled rows, must be 0.
        if (left.empty() || depth == places.size()) {
            if (!left.empty())
                return false;
            // the places not refilled keep their old rows
            return m_cost + m_pending == 0;
        }
        const int r = places[depth];
        std::vector<Mask> cands;
        // Last place: only possible when t equals p, because then the row must contain every
        // remaining set whole. The union of those sets must fit in six indices, and the candidates
        // are all rows containing it.
        if (depth + 1 == places.size()) {
            Mask need = 0;
            for (Mask sm : left)
                need |= sm;
            if (m_job.t != m_job.p || std::popcount(need) > 6)
                return false;
            RowsAround(cands, need, 6 - std::popcount(need));
        } else {
            // Other places: the row must cover left[0], so the candidates are all rows holding
            // some t of its indices, duplicates removed. E.g. p 4 and t 3 give four bases.
            int fm[8], fk = 0;
            for (Mask m = left[0]; m; m &= m - 1)
                fm[fk++] = std::countr_zero(m);
            for (int a = 0; a < (1 << fk); ++a) {
                if (std::popcount(unsigned(a)) != m_job.t)
                    continue;
                Mask base = 0;
                for (int b = 0; b < fk; ++b)
                    if (a >> b & 1)
                        base |= Mask{1} << fm[b];
                RowsAround(cands, base, 6 - m_job.t);
            }
            std::sort(cands.begin(), cands.end());
            cands.erase(std::unique(cands.begin(), cands.end()), cands.end());
        }
        std::vector<Mask> rest;
        for (Mask c : cands) {
            rest.clear();
            for (Mask sm : left)
                if (!Covers(c, sm))
                    rest.push_back(sm);
            // With exactly one place left after this one, that last row must contain the union of
            // what stays open. A union of more than six indices prunes this candidate.
            if (depth + 1 < places.size() && !rest.empty()) {
                // quick bound: the remaining rows must be able to hold the rest
                Mask need = 0;
                for (Mask sm : rest)
                    need |= sm;
                if (depth + 2 == places.size() && std::popcount(need) > 6)
                    continue;
            }
            Row nr{};
            int k = 0;
            for (Mask m = c; m; m &= m - 1)
                nr[k++] = std::countr_zero(m);
            const Row old = m_rows[r];
            // The candidate is applied for real, so counts and side cost stay exact. m_pending
            // collects the cost change of the rows set so far on this path.
            const long long d = SetRow(r, nr);
            m_pending += d;
            // On success the pending change enters m_cost. Otherwise the old row is restored point
            // by point and the next candidate is tried.
            if (Refill(places, depth + 1, rest)) {
                m_cost += m_pending;
                m_pending = 0;
                return true;
            }
            m_pending -= d;
            SetRow(r, old);
        }
        return false;
    }

    // End game: for every k free rows, looks for k other rows that leave
    // nothing uncovered and keep every other demand. Answers whether the cost
    // is then 0.
    bool Repair(int k = 2)
    {
        // With fewer free rows than k there is no choice to try.
        const int nf = static_cast<int>(m_free.size());
        if (nf < k)
            return false;
        // pick walks every k-subset of positions in m_free, in lexicographic order.
        std::vector<int> pick(k);
        for (int i = 0; i < k; ++i)
            pick[i] = i;
        std::vector<Mask> left;
        for (;;) {
            std::vector<int> places;
            std::vector<Mask> masks;
            for (int i : pick) {
                places.push_back(m_free[i]);
                masks.push_back(RowMask(m_rows[m_free[i]]));
            }
            // left collects every open set, plus every set that only the picked rows cover, i.e.
            // the sets that would open once those rows were removed.
            left.clear();
            for (long long u : m_uncovered)
                left.push_back(m_setMask[u]);
            for (int i = 0; i < k; ++i) {
                int members[6], c = 0;
                for (Mask m = masks[i]; m; m &= m - 1)
                    members[c++] = std::countr_zero(m);
                // A set covered by several picked rows is seen once per row. firstHere keeps only
                // the visit from the lowest picked row covering it. m_cnt == own means no other
                // row or virtual set covers it.
                ForCovered(members, 6, [&](long long sidx) {
                    const Mask sm = m_setMask[sidx];
                    int own = 0;
                    bool firstHere = true;
                    for (int j = 0; j < k; ++j)
                        if (Covers(masks[j], sm)) {
                            ++own;
                            if (j < i)
                                firstHere = false;
                        }
                    if (firstHere && m_cnt[sidx] == own)
                        left.push_back(sm);
                });
            }
            // Only picks leaving at most 60 sets are searched. After a failure Refill has already
            // restored the rows and counts.
            if (left.size() <= 60) {
                m_pending = 0;
                if (Refill(places, 0, left)) {
                    std::cerr << "end game: " << k << " rows replaced\n";
                    return true;
                }
            }
            int i = k - 1;
            while (i >= 0 && pick[i] == nf - k + i)
                --i;
            if (i < 0)
                break;
            ++pick[i];
            for (int j = i + 1; j < k; ++j)
                pick[j] = pick[j - 1] + 1;
        }
        return false;
    }

    // Replaces x by y in row r, answers the change of the cost.
    long long Change(int r, int x, int y)
    {
        // Applies x → y to row r at once: coverage through MoveCover, side counts through
        // SideDelta, then m_rows and m_side. It answers the change in open sets plus side cost,
        // and the caller owns m_cost. Callers pass a y not in the row.
        const Row from = m_rows[r];
        Row to = from;
        for (int& v : to)
            if (v == x)
                v = y;
        // Sorted again because y may belong at another position; every Row stays ascending.
        std::sort(to.begin(), to.end());
        const long long uncBefore = static_cast<long long>(m_uncovered.size());
        MoveCover(from, x, y);
        const long long dSide = SideDelta(r, from, to, x, y);
        m_rows[r] = to;
        m_side += dSide;
        return static_cast<long long>(m_uncovered.size()) - uncBefore + dSide;
    }

    // Uniform choice among the set bits: drops k lowest set bits and answers the next. m must be
    // nonzero, since its bit count is the divisor.
    int PickBit(Mask m)
    {
        const int c = std::popcount(m);
        int k = static_cast<int>(m_rng() % c);
        while (k--)
            m &= m - 1;
        return std::countr_zero(m);
    }

    // Reference to the caller's job, which must outlive the search.
    const Job& m_job;
    std::mt19937_64 m_rng;
    // m_binom[m][k] = C(m,k) for m ≤ 64 and k ≤ 6, read by Rank.
    long long m_binom[65][7] = {};
    long long m_nSets = 0;
    // Mask of every p-set, indexed by its colex rank.
    std::vector<Mask> m_setMask;
    // For each set rank, how many rows and virtual sets cover it.
    std::vector<int> m_cnt;
    // Ranks of the open sets in no particular order; its size is the coverage part of the cost.
    std::vector<long long> m_uncovered;
    // Position of each open set in m_uncovered; -1 once covered.
    std::vector<int> m_uncPos;
    std::vector<Row> m_rows;
    std::vector<bool> m_isFixed;
    // Row positions that moves and the end game may change: every row after the fixed ones.
    std::vector<int> m_free;
    std::vector<int> m_freq;
    // Row counts of ordered pairs at a*64 + b; the table is kept symmetric.
    std::vector<int> m_pair;
    // For each fixed row, the number of rows ordered before it under the job's order.
    std::vector<int> m_less;
    // Number of rows with each row key.
    std::unordered_map<std::uint64_t, int> m_keys;
    // Frequency, pair, place and equal-row cost together, kept current by every Change.
    long long m_side = 0;
    // Open sets plus m_side, as of the last accepted move.
    long long m_cost = 0;
    // True when the free rows were filled to meet every frequency exactly; most moves are then
    // paired swaps.
    bool m_swapMode = false;
    // Cost change of rows applied during one Refill search and not yet added to m_cost.
    long long m_pending = 0;

public:
    double m_aim = 0.5;     // share of moves aimed at an uncovered set
    int m_repairDepth = 2;  // rows the end game may replace at once
};

// ---------------------------------------------------------------------------
// Split search for "3 if 4" tables of n = a + 22 indices.
//
// The last 22 indices B carry a Steiner system S(3,6,22) (77 rows) and fall
// into 11 pairs (a+1, a+2), (a+3, a+4), ... The other R - 77 rows each join
// four indices of A = 1..a with one pair of B. Four indices then have three
// in one row when:
//   4 in B, 3 in B + 1 in A: a Steiner row holds three of B;
//   4 in A, 3 in A + 1 in B: every triple of A lies in a joining row;
//   2 in A + 2 in B: the two A indices stand in a joining row with the pair of
//   one of the two B indices. So each pair of A must be joined with all pairs
//   of B but at most one.
// Only the joining rows are searched: a far smaller problem than the whole.

class SplitSearch
{
public:
    // Eleven pairs of B. SplitTable writes class c as the 0-based pair a + 2c, a + 2c + 1.
    static constexpr int kClasses = 11;

    // m_a is the size of A (n − 22) and m_m the number of joining rows (R − 77). Pair and triple
    // numbers are built once. main has already checked 4 ≤ a ≤ 30, which fits the 32-wide tables.
    SplitSearch(const Job& job, std::uint64_t seed) : m_a(job.n - 22), m_m(job.rows - 77), m_rng(seed)
    {
        // Pairs are numbered in lexicographic order; m_pairA and m_pairB map a number back to its
        // two indices.
        for (int i = 0; i < m_a; ++i)
            for (int j = i + 1; j < m_a; ++j)
                m_pairIdx[i][j] = m_pairIdx[j][i] = m_nPairs++;
        for (int i = 0; i < m_a; ++i)
            for (int j = i + 1; j < m_a; ++j) {
                m_pairA[m_pairIdx[i][j]] = i;
                m_pairB[m_pairIdx[i][j]] = j;
            }
        m_nTriples = static_cast<int>(Binom(m_a, 3));
        // m_binom3 feeds TripleIdx's colex rank of a triple.
        for (int i = 0; i < 32; ++i)
            for (int k = 1; k <= 3; ++k)
                m_binom3[i][k] = static_cast<int>(Binom(i, k));
    }

    // Answers the joining rows as (4-set mask over A, class), or empty.
    std::vector<std::pair<std::uint32_t, int>> Run(long long iters, int restarts, double t0, double t1,
                                                   long long& bestCost)
    {
        // bestCost is the lowest end cost over all restarts; it stays -1 until one ends.
        bestCost = -1;
        for (int rs = 0; rs < restarts; ++rs) {
            Init();
            long long best = m_cost;
            auto lastReport = std::chrono::steady_clock::now();
            for (long long it = 0; it < iters && m_cost > 0; ++it) {
                const double temp = t0 * std::pow(t1 / t0, double(it) / double(iters));
                Step(temp);
                best = std::min(best, m_cost);
                // The clock is read every 1,048,576 moves, and a line is printed at most every
                // five seconds.
                if ((it & 0xFFFFF) == 0) {
                    auto now = std::chrono::steady_clock::now();
                    if (now - lastReport > std::chrono::seconds(5)) {
                        lastReport = now;
                        std::cerr << "restart " << rs << " iter " << it << " T " << temp << " cost " << m_cost
                                  << " best " << best << "\n";
                    }
                }
            }
            if (bestCost < 0 || m_cost < bestCost)
                bestCost = m_cost;
            std::cerr << "restart " << rs << " ends with cost " << m_cost << " (best on the way " << best
                      << ")\n";
            // Rows are answered as (A-mask, class) pairs; SplitTable turns them into a full table.
            if (m_cost == 0)
                return m_rows;
        }
        return {};
    }

private:
    // Colex rank of a 3-bit mask: C(i,1) + C(j,2) + C(k,3) for its ascending indices. E.g. {0,1,2}
    // gives 0 and {0,1,3} gives 1.
    int TripleIdx(std::uint32_t tri) const
    {
        const int i = std::countr_zero(tri);
        tri &= tri - 1;
        const int j = std::countr_zero(tri);
        tri &= tri - 1;
        return m_binom3[i][1] + m_binom3[j][2] + m_binom3[std::countr_zero(tri)][3];
    }

    // A move aimed at a pair of A that misses two or more classes, or at a
    // triple of A in no row. Answers false when it finds none.
    bool Targeted(int& r, std::uint32_t& q2, int& c2)
    {
        std::uint32_t want = 0;  // the indices to bring together
        int cls = -1;
        int seen = 0;
        // Half the time a pair of A that misses two or more classes is picked uniformly by
        // reservoir choice, then a class it misses.
        if (m_rng() & 1) {
            for (int pi = 0; pi < m_nPairs; ++pi)
                if (m_pcls[pi] < kClasses - 1 && m_rng() % ++seen == 0)
                    want = (1u << m_pairA[pi]) | (1u << m_pairB[pi]);
            if (!want)
                return false;
            // Recovers the pair number from the lowest and the highest bit of want.
            const int pi = m_pairIdx[std::countr_zero(want)][31 - std::countl_zero(want)];
            int cand = 0;
            for (int cc = 0; cc < kClasses; ++cc)
                if (m_pc[pi][cc] == 0 && m_rng() % ++cand == 0)
                    cls = cc;
        } else {
            // Otherwise a triple of A that lies in no joining row is picked uniformly among all
            // such triples.
            for (int i = 0; i < m_a && true; ++i)
                for (int j = i + 1; j < m_a; ++j)
                    for (int k = j + 1; k < m_a; ++k) {
                        const std::uint32_t t = (1u << i) | (1u << j) | (1u << k);
                        if (m_tc[TripleIdx(t)] == 0 && m_rng() % ++seen == 0)
                            want = t;
                    }
            if (!want)
                return false;
        }
        // Looks for a row holding all of want but one index, in the chosen class when a pair is
        // aimed at. Swapping one of its other indices for the missing one puts the pair into that
        // class or the triple into a row. need is 1 for a pair, 2 for a triple.
        const int need = std::popcount(want) - 1;
        int cand = 0;
        r = -1;
        for (int i = 0; i < m_m; ++i) {
            const auto [q, c] = m_rows[i];
            if ((cls < 0 || c == cls) && std::popcount(q & want) == need && m_rng() % ++cand == 0)
                r = i;
        }
        if (r < 0)
            return false;
        // y comes from want and is not in q, x is one of q's indices outside want, and the class
        // stays.
        const auto [q, c] = m_rows[r];
        const int y = PickBit(want & ~q);
        const int x = PickBit(q & ~want);
        q2 = (q & ~(1u << x)) | (1u << y);
        c2 = c;
        return true;
    }

    // A pair of A needs at least ten of the eleven classes, and each further missing class costs
    // 1; e.g. 8 classes cost 2.
    long long PairPen(int covered) const { return std::max(0, kClasses - covered - 1); }

    // Adds (sign +1) or removes (-1) a joining row; answers the cost change.
    long long Apply(std::uint32_t q, int c, int sign)
    {
        // Four cost terms: each (index, class) with no row costs 1; each pair of A short of ten
        // classes costs per PairPen; each triple of A in no row costs 1; c copies of one (mask,
        // class) row cost c(c−1). The counts change at once, and the answer is the cost change.
        long long d = 0;
        int pts[4], k = 0;
        for (std::uint32_t m = q; m; m &= m - 1)
            pts[k++] = std::countr_zero(m);
        for (int i = 0; i < 4; ++i) {
            // m_inc[i][c] counts rows of class c holding index i; going from 0 to 1 removes a cost
            // of 1.
            int& inc = m_inc[pts[i]][c];
            if (sign > 0 && inc++ == 0)
                --d;
            if (sign < 0 && --inc == 0)
                ++d;
            for (int j = i + 1; j < 4; ++j) {
                const int pi = m_pairIdx[pts[i]][pts[j]];
                // m_pc[pair][class] counts rows, and m_pcls[pair] counts classes with at least one
                // such row; only the latter feeds PairPen.
                int& pc = m_pc[pi][c];
                if (sign > 0 && pc++ == 0) {
                    d -= PairPen(m_pcls[pi]);
                    ++m_pcls[pi];
                    d += PairPen(m_pcls[pi]);
                }
                if (sign < 0 && --pc == 0) {
                    d -= PairPen(m_pcls[pi]);
                    --m_pcls[pi];
                    d += PairPen(m_pcls[pi]);
                }
            }
        }
        for (int i = 0; i < 4; ++i) {
            // The four triples of the 4-set, each made by leaving out one index.
            const std::uint32_t tri = q & ~(1u << pts[i]);
            int& tc = m_tc[TripleIdx(tri)];
            if (sign > 0 && tc++ == 0)
                --d;
            if (sign < 0 && --tc == 0)
                ++d;
        }
        // Classes stay below 16, so the class fits in the low 4 bits beside the shifted mask.
        int& kc = m_keys[std::uint64_t(q) << 4 | std::uint64_t(c)];
        if (sign > 0)
            d += 2 * kc++;
        else
            d -= 2 * --kc;
        return d;
    }

    // Starts from the empty cost, with every pair missing ten classes, every triple open and every
    // (index, class) unused. Apply then subtracts as random rows are added.
    void Init()
    {
        m_pc.assign(m_nPairs, std::array<int, kClasses>{});
        m_pcls.assign(m_nPairs, 0);
        m_tc.assign(m_nTriples, 0);
        m_inc.assign(m_a, std::array<int, kClasses>{});
        m_keys.clear();
        // E.g. a 8 gives 28·10 + 56 + 88 = 424 before any row.
        m_cost = static_cast<long long>(m_nPairs) * (kClasses - 1) + m_nTriples + m_a * kClasses;
        m_rows.clear();
        for (int r = 0; r < m_m; ++r) {
            std::uint32_t q = 0;
            // A random 4-set of A, drawn until four distinct indices are in. Classes go
            // round-robin as r mod 11.
            while (std::popcount(q) < 4)
                q |= 1u << (m_rng() % m_a);
            const int c = r % kClasses;
            m_rows.push_back({q, c});
            m_cost += Apply(q, c, +1);
        }
    }

    // Uniform choice among the set bits of a nonzero mask, as in CoverSearch.
    int PickBit(std::uint32_t m)
    {
        int k = static_cast<int>(m_rng() % std::popcount(m));
        while (k--)
            m &= m - 1;
        return std::countr_zero(m);
    }

    // Picks a random row and a move. Kind 0 (one in eight) takes a random other class. Kind 1
    // takes a class where one of the row's pairs is missing. The other kinds swap an index.
    void Step(double temp)
    {
        int r = static_cast<int>(m_rng() % m_m);
        std::uint32_t q2 = m_rows[r].first;
        int c2 = m_rows[r].second;
        const int kind = static_cast<int>(m_rng() % 8);
        // Targeted runs only for kind 7 and only while the cost is below 64; when it answers true,
        // its r, q2 and c2 are the move.
        const bool aimed = kind == 7 && m_cost < 64 && Targeted(r, q2, c2);
        const auto [q, c] = m_rows[r];
        if (aimed) {
            // q2, c2 chosen
        } else if (kind == 0) {
            // Draws from the ten other classes by skipping c.
            c2 = static_cast<int>(m_rng() % (kClasses - 1));
            if (c2 >= c)
                ++c2;
        } else if (kind == 1) {
            // move the row to a class where one of its pairs is missing
            int pts[4], k = 0;
            for (std::uint32_t m = q; m; m &= m - 1)
                pts[k++] = std::countr_zero(m);
            const int i = static_cast<int>(m_rng() % 4);
            int j = static_cast<int>(m_rng() % 3);
            if (j >= i)
                ++j;
            const int pi = m_pairIdx[pts[i]][pts[j]];
            int cand = 0;
            for (int cc = 0; cc < kClasses; ++cc)
                if (m_pc[pi][cc] == 0 && m_rng() % ++cand == 0)
                    c2 = cc;
            // That pair has a row in every class, so there is nothing to do.
            if (c2 == c)
                return;
        } else {
            const int x = PickBit(q);
            // y comes from the indices of A not in q.
            const int y = PickBit(((1u << m_a) - 1) & ~q);
            q2 = (q & ~(1u << x)) | (1u << y);
        }
        // The old row is taken out and the new one put in. A rejected move reverses both steps in
        // the opposite order, restoring every count.
        long long d = Apply(q, c, -1);
        d += Apply(q2, c2, +1);
        if (d <= 0 || std::uniform_real_distribution<double>(0, 1)(m_rng) < std::exp(-double(d) / temp)) {
            m_rows[r] = {q2, c2};
            m_cost += d;
            return;
        }
        Apply(q2, c2, -1);
        Apply(q, c, +1);
    }

    // Size of A, n − 22.
    int m_a;
    // Number of joining rows, R − 77.
    int m_m;
    std::mt19937_64 m_rng;
    // Pair number for both orders of two A indices.
    int m_pairIdx[32][32] = {};
    int m_nPairs = 0;
    int m_nTriples = 0;
    // Lower and higher index of each pair number; 512 exceeds C(30,2) = 435.
    int m_pairA[512] = {};
    int m_pairB[512] = {};
    int m_binom3[33][4] = {};
    // Rows of each class holding each pair.
    std::vector<std::array<int, kClasses>> m_pc;
    // Number of classes in which each pair has a row.
    std::vector<int> m_pcls;
    // Rows holding each triple, indexed by TripleIdx.
    std::vector<int> m_tc;
    // Rows of each class holding each A index.
    std::vector<std::array<int, kClasses>> m_inc;
    // Copies of each (mask, class) row.
    std::unordered_map<std::uint64_t, int> m_keys;
    // Joining rows as (4-bit mask over A, class).
    std::vector<std::pair<std::uint32_t, int>> m_rows;
    long long m_cost = 0;
};

// The whole table of a split search: joining rows and Steiner rows, 0-based.
std::vector<Row> SplitTable(int a, const std::vector<std::pair<std::uint32_t, int>>& joins)
{
    // Joining rows come first, then the Steiner rows; ArrangeRows reorders them later.
    std::vector<Row> rows;
    for (auto [q, c] : joins) {
        Row r{};
        int k = 0;
        for (std::uint32_t m = q; m; m &= m - 1)
            r[k++] = std::countr_zero(m);
        // Class c becomes the pair a + 2c, a + 2c + 1; e.g. a 8 and class 3 give indices 14 and
        // 15.
        r[4] = a + 2 * c;
        r[5] = a + 2 * c + 1;
        std::sort(r.begin(), r.end());
        rows.push_back(r);
    }
    // Steiner rows are shifted by a to lie on a..a+21.
    for (Row r : SteinerS3622()) {
        for (int& x : r)
            x += a;
        rows.push_back(r);
    }
    return rows;
}

// ---------------------------------------------------------------------------
// Three-part search ("mode turan3", p 4, t 3)
//
// The indices fall into three consecutive parts P0, P1, P2 (job line
// "parts a b c"). A 4-set fails only when none of its four triples lies in a
// row, so it suffices that the rows hold every triple of a set whose
// complement contains no complete 4-set. The search covers the triples inside
// a part and those with two indices in Pi and one in P(i+1 mod 3); the others
// (one index per part, or two in Pi and one in P(i-1)) may stay free, and no
// four indices have all their triples among those. Whenever the search comes
// close, it also tests the 4-sets themselves, since rows hold free triples too.

class TuranSearch
{
public:
    // Records each index's part from the sizes as consecutive runs. It marks target triples in an
    // n³ table indexed by Key, which always sorts, so only sorted keys are set or read.
    TuranSearch(const Job& job, std::uint64_t seed) : m_n(job.n), m_r(job.rows), m_rng(seed)
    {
        int k = 0;
        for (int p = 0; p < 3; ++p)
            for (int i = 0; i < job.parts[p]; ++i)
                m_part[k++] = p;
        const int n = m_n;
        m_target.assign(std::size_t(n) * n * n, 0);
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c < n; ++c)
                    if (IsTarget(a, b, c))
                        m_target[Key(a, b, c)] = 1;
    }

    // Below fourAt uncovered triples (0: never) the search goes on with the
    // uncovered 4-sets as its cost, at fourScale times the temperature.
    std::vector<Row> Run(long long iters, int restarts, double t0, double t1, double aim, long long fourAt,
                         double fourScale, long long& bestCost)
    {
        bestCost = -1;
        // bestRows keeps the rows with the fewest open target triples seen in any restart.
        std::vector<Row> bestRows;
        long long bestAll = -1;
        for (int rs = 0; rs < restarts; ++rs) {
            // The first restart and every even one start from random rows; odd ones restart from
            // bestRows.
            if (bestRows.empty() || rs % 2 == 0)
                Init(nullptr);
            else
                Init(&bestRows);
            long long best = Cost();
            long long best4 = -1;
            auto lastReport = std::chrono::steady_clock::now();
            for (long long it = 0; it < iters; ++it) {
                const double temp = t0 * std::pow(t1 / t0, double(it) / double(iters));
                // Once open target triples drop to fourAt, the cost switches to open 4-sets for
                // the rest of this restart; m_four stays set until the next Init.
                if (!m_four && fourAt > 0 && Cost() <= fourAt) {
                    EnterFour();
                    std::cerr << "restart " << rs << " iter " << it << ": 4-set cost from here, "
                              << m_unc4.size() << " 4-sets open\n";
                }
                if (m_four) {
                    // In four mode moves run at fourScale times the current temperature and are
                    // judged by StepFour.
                    Step(temp * fourScale, aim);
                    const long long c4 = static_cast<long long>(m_unc4.size());
                    // No open 4-set left: every 4-set has a triple in some row, which is the job's
                    // demand.
                    if (c4 == 0)
                        return m_rows;
                    if (best4 < 0 || c4 < best4)
                        best4 = c4;
                    if ((it & 0xFFFFF) == 0) {
                        auto now = std::chrono::steady_clock::now();
                        if (now - lastReport > std::chrono::seconds(10)) {
                            lastReport = now;
                            std::cerr << "restart " << rs << " iter " << it << " T " << temp * fourScale
                                      << " open 4-sets " << c4 << " best " << best4 << " (triples " << Cost()
                                      << ")\n";
                        }
                    }
                    continue;
                }
                Step(temp, aim);
                const long long c = Cost();
                if (c < best) {
                    best = c;
                    if (bestAll < 0 || c < bestAll) {
                        bestAll = c;
                        bestRows = m_rows;
                    }
                    // A new best at or below 200 open target triples triggers the full 4-set test,
                    // since rows also hold non-target triples that may cover every 4-set.
                    if (c <= 200 && FoursCovered())
                        return m_rows;
                }
                if ((it & 0xFFFFF) == 0) {
                    auto now = std::chrono::steady_clock::now();
                    if (now - lastReport > std::chrono::seconds(10)) {
                        lastReport = now;
                        std::cerr << "restart " << rs << " iter " << it << " T " << temp << " cost " << c
                                  << " best " << best << "\n";
                    }
                }
            }
            // bestCost is the lowest triple cost reached in any restart; 4-set progress is only
            // printed.
            if (bestCost < 0 || best < bestCost)
                bestCost = best;
            std::cerr << "restart " << rs << " ends with cost " << Cost() << " (best on the way " << best
                      << ", fewest open 4-sets " << best4 << ")\n";
        }
        return {};
    }

private:
    // Sorts a, b, c with three compare-swaps and packs them base n, so every order of one triple
    // gives one key; e.g. n 14 and {2,5,9} give (2·14 + 5)·14 + 9 = 471.
    std::size_t Key(int a, int b, int c) const
    {
        if (a > b)
            std::swap(a, b);
        if (b > c)
            std::swap(b, c);
        if (a > b)
            std::swap(a, b);
        return (std::size_t(a) * m_n + b) * m_n + c;
    }

    // Parts 0, 0, 1 make a target; parts 0, 0, 2 and parts 0, 1, 2 do not.
    bool IsTarget(int a, int b, int c) const
    {
        const int pa = m_part[a], pb = m_part[b], pc = m_part[c];
        if (pa == pb && pb == pc)
            return true;
        int two, one;
        if (pa == pb)
            two = pa, one = pc;
        else if (pa == pc)
            two = pa, one = pb;
        else if (pb == pc)
            two = pb, one = pa;
        else
            return false;
        return one == (two + 1) % 3;
    }

    // Number of open target triples.
    long long Cost() const { return static_cast<long long>(m_unc.size()); }

    // MarkUnc and UnmarkUnc keep m_unc and m_uncPos in step: appending records the position, and
    // removal moves the last key into the gap.
    void MarkUnc(std::size_t key)
    {
        m_uncPos[key] = static_cast<int>(m_unc.size());
        m_unc.push_back(key);
    }
    void UnmarkUnc(std::size_t key)
    {
        const int p = m_uncPos[key];
        m_uncPos[m_unc.back()] = p;
        m_unc[p] = m_unc.back();
        m_unc.pop_back();
        m_uncPos[key] = -1;
    }

    // Only target triples enter or leave m_unc, but m_cnt counts every triple, so non-target
    // triples still count in the 4-set tests.
    void AddTriple(std::size_t key)
    {
        if (++m_cnt[key] == 1 && m_target[key])
            UnmarkUnc(key);
    }
    void RemoveTriple(std::size_t key)
    {
        if (--m_cnt[key] == 0 && m_target[key])
            MarkUnc(key);
    }

    // For each pair, m_pairRows holds one entry per row that contains the pair; PairRemove erases
    // one entry of r by swapping in the last.
    void PairAdd(int a, int b, int r) { m_pairRows[Pair(a, b)].push_back(r); }
    void PairRemove(int a, int b, int r)
    {
        auto& v = m_pairRows[Pair(a, b)];
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i] == r) {
                v[i] = v.back();
                v.pop_back();
                return;
            }
    }
    // Key of an unordered pair: smaller·n + larger.
    std::size_t Pair(int a, int b) const
    {
        return a < b ? std::size_t(a) * m_n + b : std::size_t(b) * m_n + a;
    }

    // Adds or removes a row's 15 pairs and 20 triples in the incidence counts.
    void PlaceRow(int r, const Row& row, int sign)
    {
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j) {
                if (sign > 0)
                    PairAdd(row[i], row[j], r);
                else
                    PairRemove(row[i], row[j], r);
                for (int k = j + 1; k < 6; ++k) {
                    if (sign > 0)
                        AddTriple(Key(row[i], row[j], row[k]));
                    else
                        RemoveTriple(Key(row[i], row[j], row[k]));
                }
            }
    }

    // Clears all counts and marks every target triple open. It then places rows, either copied
    // from 'from' or drawn at random, never two with the same mask.
    void Init(const std::vector<Row>* from)
    {
        const std::size_t n3 = std::size_t(m_n) * m_n * m_n;
        m_cnt.assign(n3, 0);
        m_uncPos.assign(n3, -1);
        m_unc.clear();
        for (std::size_t k = 0; k < n3; ++k)
            if (m_target[k])
                MarkUnc(k);
        m_pairRows.assign(std::size_t(m_n) * m_n, {});
        m_four = false;
        m_unc4.clear();
        m_unc4Pos.clear();
        m_masks.clear();
        m_rows.clear();
        for (int r = 0; r < m_r; ++r) {
            Row row{};
            if (from) {
                row = (*from)[r];
            } else {
                // Random row: four distinct indices of a random part p and two of part p+1 mod 3,
                // drawn by rejection from all n indices. The whole draw repeats if the mask is
                // already in use.
                do {
                    Mask m = 0;
                    // mostly four indices of one part and two of the next
                    const int p = static_cast<int>(m_rng() % 3);
                    int need[3] = {0, 0, 0};
                    need[p] = 4;
                    need[(p + 1) % 3] = 2;
                    for (int q = 0; q < 3; ++q)
                        while (need[q] > 0) {
                            const int x = static_cast<int>(m_rng() % m_n);
                            if (m_part[x] == q && !(m & (Mask{1} << x))) {
                                m |= Mask{1} << x;
                                --need[q];
                            }
                        }
                    int k = 0;
                    for (Mask w = m; w; w &= w - 1)
                        row[k++] = std::countr_zero(w);
                } while (m_masks.count(RowMask(row)));
            }
            m_masks.insert(RowMask(row));
            m_rows.push_back(row);
            PlaceRow(r, row, +1);
        }
    }

    // Cost change when x in row r is replaced by y.
    long long Delta(const Row& row, int x, int y) const
    {
        // o holds the five indices that stay in the row.
        int o[5], k = 0;
        for (int v : row)
            if (v != x)
                o[k++] = v;
        // Only triples with x or y and two staying indices change. A target triple with x loses
        // its only row and opens (+1); a target triple with y and no row yet closes (−1).
        long long d = 0;
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j) {
                const std::size_t kx = Key(x, o[i], o[j]);
                if (m_target[kx] && m_cnt[kx] == 1)
                    ++d;
                const std::size_t ky = Key(y, o[i], o[j]);
                if (m_target[ky] && m_cnt[ky] == 0)
                    --d;
            }
        return d;
    }

    void Step(double temp, double aim)
    {
        int r = -1, x = -1, y = -1;
        // An aimed move needs something open: a target triple in triple mode, a 4-set in four
        // mode.
        const bool haveAim = m_four ? !m_unc4.empty() : !m_unc.empty();
        if (haveAim && std::uniform_real_distribution<double>(0, 1)(m_rng) < aim) {
            int t[3];
            if (m_four) {
                // a triple of an open 4-set
                const Mask m = m_unc4[m_rng() % m_unc4.size()];
                // Any three indices of an open 4-set form a triple with no row.
                const int skip = static_cast<int>(m_rng() % 4);
                int k = 0, i = 0;
                for (Mask w = m; w; w &= w - 1, ++i)
                    if (i != skip)
                        t[k++] = std::countr_zero(w);
            } else {
                const std::size_t key = m_unc[m_rng() % m_unc.size()];
                // Decodes the sorted key (a·n + b)·n + c back into its three indices.
                t[0] = int(key / (std::size_t(m_n) * m_n));
                t[1] = int(key / m_n % m_n);
                t[2] = int(key % m_n);
            }
            // One index of the triple becomes y, and the other two, p and q, are meant to end up
            // in one row with it.
            const int s = static_cast<int>(m_rng() % 3);
            const int p = t[(s + 1) % 3], q = t[(s + 2) % 3];
            const auto& list = m_pairRows[Pair(p, q)];
            y = t[s];
            // No row holds p and q, so a random row not holding y gives up a random index.
            // Otherwise a row holding p and q gives up one of its other four indices and then
            // holds the whole triple.
            if (list.empty()) {
                r = static_cast<int>(m_rng() % m_r);
                if (RowMask(m_rows[r]) & (Mask{1} << y))
                    return;
                x = m_rows[r][m_rng() % 6];
            } else {
                r = list[m_rng() % list.size()];
                const Row& row = m_rows[r];
                int c[4], k = 0;
                for (int v : row)
                    if (v != p && v != q)
                        c[k++] = v;
                x = c[m_rng() % 4];
            }
        } else {
            r = static_cast<int>(m_rng() % m_r);
            x = m_rows[r][m_rng() % 6];
            y = static_cast<int>(m_rng() % m_n);
        }
        const Row& row = m_rows[r];
        const Mask old = RowMask(row);
        // Replacing an index by one already in the row is skipped.
        if (old & (Mask{1} << y))
            return;
        if (m_four) {
            StepFour(r, x, y, temp);
            return;
        }
        const long long d = Delta(row, x, y);
        if (d > 0 && std::uniform_real_distribution<double>(0, 1)(m_rng) >= std::exp(-double(d) / temp))
            return;
        const Mask nm = (old & ~(Mask{1} << x)) | (Mask{1} << y);
        // A move that would make the row equal to another row is dropped, keeping m_masks at one
        // mask per row.
        if (m_masks.count(nm))
            return;
        Row next{};
        int k = 0;
        for (Mask w = nm; w; w &= w - 1)
            next[k++] = std::countr_zero(w);
        // The old row leaves the counts and the mask set first, then the new row enters.
        PlaceRow(r, row, -1);
        m_masks.erase(old);
        m_rows[r] = next;
        m_masks.insert(nm);
        PlaceRow(r, next, +1);
    }

    // A 4-set is open when none of its four triples lies in any row, target or not.
    bool Open4(Mask m) const
    {
        int v[4], k = 0;
        for (Mask w = m; w; w &= w - 1)
            v[k++] = std::countr_zero(w);
        return !m_cnt[Key(v[0], v[1], v[2])] && !m_cnt[Key(v[0], v[1], v[3])] &&
               !m_cnt[Key(v[0], v[2], v[3])] && !m_cnt[Key(v[1], v[2], v[3])];
    }

    // Keeps the m_unc4 list and the m_unc4Pos map from mask to position consistent. Adding an open
    // set that is already listed, or removing one that is not, does nothing.
    void SetOpen4(Mask m, bool open)
    {
        auto it = m_unc4Pos.find(m);
        if (open && it == m_unc4Pos.end()) {
            m_unc4Pos.emplace(m, static_cast<int>(m_unc4.size()));
            m_unc4.push_back(m);
        } else if (!open && it != m_unc4Pos.end()) {
            const int p = it->second;
            m_unc4Pos.erase(it);
            if (p != static_cast<int>(m_unc4.size()) - 1) {
                m_unc4[p] = m_unc4.back();
                m_unc4Pos[m_unc4[p]] = p;
            }
            m_unc4.pop_back();
        }
    }

    // Builds the open 4-set list from scratch: for each triple in no row, every larger fourth
    // index whose other three triples are also in no row.
    void EnterFour()
    {
        m_four = true;
        m_unc4.clear();
        m_unc4Pos.clear();
        const int n = m_n;
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c < n; ++c) {
                    // A covered {a, b, c} closes every 4-set that contains it, so those are
                    // skipped at once.
                    if (m_cnt[Key(a, b, c)])
                        continue;
                    for (int d = c + 1; d < n; ++d)
                        if (!m_cnt[Key(a, b, d)] && !m_cnt[Key(a, c, d)] && !m_cnt[Key(b, c, d)])
                            SetOpen4((Mask{1} << a) | (Mask{1} << b) | (Mask{1} << c) | (Mask{1} << d), true);
                }
    }

    // One move judged by the open 4-sets: x in row r replaced by y. Only
    // triples inside the row and y change their counts, so a 4-set with an
    // index outside them changes state only through its one triple inside.
    void StepFour(int r, int x, int y, double temp)
    {
        // A copy, because m_rows[r] is rewritten below.
        const Row row = m_rows[r];
        const Mask old = RowMask(row);
        const Mask nm = (old & ~(Mask{1} << x)) | (Mask{1} << y);
        if (m_masks.count(nm))
            return;
        // all holds the seven indices of the old row plus y.
        const Mask all = old | nm;
        int o[5], k = 0;
        for (int v : row)
            if (v != x)
                o[k++] = v;
        // m_cross collects triples with x that lose their last row (+1: 4-sets through them may
        // open) and triples with y that gain their first (−1: they may close).
        m_cross.clear();
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j) {
                if (m_cnt[Key(x, o[i], o[j])] == 1)
                    m_cross.push_back({x, o[i], o[j], +1});
                if (m_cnt[Key(y, o[i], o[j])] == 0)
                    m_cross.push_back({y, o[i], o[j], -1});
            }
        long long d = 0;
        // A 4-set made of a changing triple and an index v outside 'all' has its other three
        // triples through v, and those keep their counts. It changes state exactly when those
        // three are empty.
        for (const auto& c : m_cross)
            for (int v = 0; v < m_n; ++v)
                if (!(all & (Mask{1} << v)) && !m_cnt[Key(c[0], c[1], v)] && !m_cnt[Key(c[0], c[2], v)] &&
                    !m_cnt[Key(c[1], c[2], v)])
                    d += c[3];
        // 4-sets inside the row and y: before and after
        int pts[7], np = 0;
        for (Mask w = all; w; w &= w - 1)
            pts[np++] = std::countr_zero(w);
        // after() answers a triple's count once the move is done: minus 1 if the old row holds it,
        // plus 1 if the new row does. A triple of three staying indices keeps its count.
        auto after = [&](int a, int b, int c) {
            const Mask t = (Mask{1} << a) | (Mask{1} << b) | (Mask{1} << c);
            return m_cnt[Key(a, b, c)] - ((t & old) == t) + ((t & nm) == t);
        };
        // Every 4-set within the seven indices, C(7,4) = 35 of them, is compared before and after.
        for (int a = 0; a < np; ++a)
            for (int b = a + 1; b < np; ++b)
                for (int c = b + 1; c < np; ++c)
                    for (int e = c + 1; e < np; ++e) {
                        const int A = pts[a], B = pts[b], C = pts[c], E = pts[e];
                        const bool before = !m_cnt[Key(A, B, C)] && !m_cnt[Key(A, B, E)] &&
                                            !m_cnt[Key(A, C, E)] && !m_cnt[Key(B, C, E)];
                        const bool now =
                            !after(A, B, C) && !after(A, B, E) && !after(A, C, E) && !after(B, C, E);
                        d += int(now) - int(before);
                    }
        if (d > 0 && std::uniform_real_distribution<double>(0, 1)(m_rng) >= std::exp(-double(d) / temp))
            return;
        // accepted: the open 4-sets outside first, while the counts are old
        for (const auto& c : m_cross)
            for (int v = 0; v < m_n; ++v)
                if (!(all & (Mask{1} << v)) && !m_cnt[Key(c[0], c[1], v)] && !m_cnt[Key(c[0], c[2], v)] &&
                    !m_cnt[Key(c[1], c[2], v)])
                    SetOpen4((Mask{1} << c[0]) | (Mask{1} << c[1]) | (Mask{1} << c[2]) | (Mask{1} << v),
                             c[3] > 0);
        Row next{};
        k = 0;
        for (Mask w = nm; w; w &= w - 1)
            next[k++] = std::countr_zero(w);
        // Counts, masks and the stored row then move to the new row.
        PlaceRow(r, row, -1);
        PlaceRow(r, next, +1);
        m_masks.erase(old);
        m_masks.insert(nm);
        m_rows[r] = next;
        // The inside 4-sets are re-evaluated against the new counts.
        for (int a = 0; a < np; ++a)
            for (int b = a + 1; b < np; ++b)
                for (int c = b + 1; c < np; ++c)
                    for (int e = c + 1; e < np; ++e) {
                        const Mask m = (Mask{1} << pts[a]) | (Mask{1} << pts[b]) | (Mask{1} << pts[c]) |
                                       (Mask{1} << pts[e]);
                        SetOpen4(m, Open4(m));
                    }
    }

    // True when every 4-set has a triple in some row.
    bool FoursCovered() const
    {
        // Full scan that stops at the first 4-set none of whose triples lies in a row; a covered
        // leading triple skips all its extensions.
        const int n = m_n;
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c < n; ++c) {
                    if (m_cnt[Key(a, b, c)])
                        continue;
                    for (int d = c + 1; d < n; ++d)
                        if (!m_cnt[Key(a, b, d)] && !m_cnt[Key(a, c, d)] && !m_cnt[Key(b, c, d)])
                            return false;
                }
        return true;
    }

    int m_n;
    int m_r;
    std::mt19937_64 m_rng;
    // Part number 0..2 of each index.
    int m_part[64] = {};
    // 1 for target triples, by sorted key.
    std::vector<std::uint8_t> m_target;
    // Rows holding each triple, by key.
    std::vector<int> m_cnt;
    // Position of each open target in m_unc; -1 otherwise.
    std::vector<int> m_uncPos;
    // Keys of the open target triples.
    std::vector<std::size_t> m_unc;
    // Rows holding each pair, by Pair key.
    std::vector<std::vector<int>> m_pairRows;
    // Masks of all current rows, one per row.
    std::unordered_set<Mask> m_masks;
    std::vector<Row> m_rows;
    // Set by EnterFour; from then on moves go through StepFour.
    bool m_four = false;
    // Open 4-sets, kept only in four mode.
    std::vector<Mask> m_unc4;
    std::unordered_map<Mask, int> m_unc4Pos;
    std::vector<std::array<int, 4>> m_cross;  // changing triple, +1 losing / -1 gaining its row
};

// ---------------------------------------------------------------------------
// Output

// Puts the rows into their written order: sorted by the job's order, or with
// the fixed rows at their places and the others in lexicographic order.
bool ArrangeRows(const Job& job, std::vector<Row> rows, std::vector<Row>& out)
{
    // out starts as job.rows blank rows; the sorted branch replaces it with the rows in full.
    out.assign(job.rows, Row{});
    if (job.order != Order::None) {
        std::sort(rows.begin(), rows.end(),
                  [&](const Row& a, const Row& b) { return RowLess(a, b, job.order); });
        out = rows;
    } else {
        // Fixed rows with a place are written there first. One copy of each is then struck from
        // the found rows, and the rest fill the remaining places in lexicographic order.
        std::vector<bool> placed(job.rows, false);
        std::vector<Row> rest;
        std::vector<Row> fixedRows;
        for (auto& [pos, r] : job.fixed) {
            if (pos == 0)
                continue;
            out[pos - 1] = r;
            placed[pos - 1] = true;
            fixedRows.push_back(r);
        }
        for (const Row& r : rows) {
            // Only one matching row is struck per fixed row.
            auto it = std::find(fixedRows.begin(), fixedRows.end(), r);
            if (it != fixedRows.end())
                fixedRows.erase(it);
            else
                rest.push_back(r);
        }
        std::sort(rest.begin(), rest.end());
        std::size_t k = 0;
        for (int i = 0; i < job.rows; ++i)
            if (!placed[i])
                out[i] = rest[k++];
    }
    // With a sorted order a fixed row may land elsewhere, and then the job fails here.
    for (auto& [pos, r] : job.fixed)
        if (pos > 0 && out[pos - 1] != r)
            return Fail("a fixed row is not at its place");
    return true;
}

bool Verify(const Job& job, const std::vector<Row>& rows)
{
    // Rows become 1-based table rows without the offset, the form the shared checker takes.
    std::vector<WheelIndexRow> table;
    for (const Row& r : rows) {
        WheelIndexRow w{};
        for (int i = 0; i < 6; ++i)
            w[i] = static_cast<std::uint8_t>(r[i] + 1);
        table.push_back(w);
    }
    std::string why;
    // Reports the checker's own reason when the table is malformed.
    if (!RowsAreWellFormed(job.n, table, &why))
        return Fail("malformed: " + why);
    if (job.order == Order::Lex && !RowsStrictlyAscending(table))
        return Fail("rows not in strictly ascending order");
    if (job.order == Order::Colex && !RowsStrictlyAscendingColex(table))
        return Fail("rows not in strictly ascending colexicographic order");
    // Direct pairwise test for equal rows.
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i] == rows[j])
                return Fail("two rows are alike");
    if ((job.pairsCover || job.mode == "split34" || job.mode == "turan3") &&
        !EveryPairSharesRow(job.n, table))
        return Fail("some pair shares no row");
    // The counts are read at 1..n. Each index must occur at least once, and each demanded count
    // must match exactly.
    const std::vector<int> freq = IndexOccurrences(job.n, table);
    for (int i = 1; i <= job.n; ++i)
        if (freq[i] == 0 || (job.freq[i - 1] >= 0 && freq[i] != job.freq[i - 1]))
            return Fail("index " + std::to_string(i) + " occurs " + std::to_string(freq[i]) + " times");
    // The checker sees only the table, so it is consulted only when no virtual sets exist.
    if (job.virtualRows.empty()) {
        const long long unc = CountUncoveredPSubsets(job.n, table, job.p, job.t);
        if (unc != 0)
            return Fail("checker finds " + std::to_string(unc) + " uncovered sets");
    }
    // A plain second check that also counts the virtual sets.
    std::vector<Mask> covers;
    for (const Row& r : rows)
        covers.push_back(RowMask(r));
    for (const auto& vr : job.virtualRows) {
        Mask m = 0;
        for (int x : vr)
            m |= Mask{1} << x;
        covers.push_back(m);
    }
    std::vector<int> idx(job.p);
    for (int i = 0; i < job.p; ++i)
        idx[i] = i;
    // Brute force over every p-set in lexicographic order; the first set meeting no row or virtual
    // set in t indices fails the job.
    for (;;) {
        Mask s = 0;
        for (int x : idx)
            s |= Mask{1} << x;
        bool hit = false;
        for (Mask c : covers)
            if (std::popcount(c & s) >= job.t) {
                hit = true;
                break;
            }
        if (!hit)
            return Fail("a " + std::to_string(job.p) + "-set is not covered");
        int i = job.p - 1;
        while (i >= 0 && idx[i] == job.n - job.p + i)
            --i;
        if (i < 0)
            break;
        ++idx[i];
        for (int j = i + 1; j < job.p; ++j)
            idx[j] = idx[j - 1] + 1;
    }
    return true;
}

bool Write(const Job& job, const std::vector<Row>& rows, const std::string& outPath, const std::string& how)
{
    // Builds the whole source text in memory, then writes it to standard output for "" or "-",
    // else to the file.
    std::ostringstream o;
    o << "// " << job.name << ": " << job.rows << " rows found by tools/designsearch\n// (" << how << ").\n"
      << "// Generated data; rerun the tool to rebuild it.\n\n";
    if (!job.header.empty())
        o << "#include \"" << job.header << "\"\n\n";
    o << "const std::array<WheelIndexRow, " << job.rows << "> " << job.name << " = {{\n";
    for (const Row& r : rows) {
        o << "    {";
        for (int i = 0; i < 6; ++i)
            o << (i ? ", " : "") << r[i] + 1 + job.offset;
        o << "},\n";
    }
    o << "}};\n";
    if (outPath.empty() || outPath == "-") {
        std::cout << o.str();
        return true;
    }
    std::ofstream f(outPath, std::ios::binary);
    f << o.str();
    // A failed stream is reported, and Fail makes the answer false.
    return static_cast<bool>(f) || Fail("cannot write " + outPath);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: designsearch JOBFILE [--seed S] [--iters N] [--restarts K] [--out FILE]\n";
        return 2;
    }
    // Options after the job file come in name-value pairs; a trailing name without a value is
    // ignored, and std::stoi and its relatives throw on a non-numeric value.
    std::string jobPath = argv[1], outPath;
    std::uint64_t seed = 1;
    long long iters = 20'000'000;
    int restarts = 20;
    double t0 = 2.0, t1 = 0.15;
    double aim = 0.5;
    int repairDepth = 2;
    long long fourAt = 0;
    double fourScale = 4.0;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--seed")
            seed = std::stoull(v);
        else if (a == "--iters")
            iters = std::stoll(v);
        else if (a == "--restarts")
            restarts = std::stoi(v);
        else if (a == "--endgame")
            repairDepth = std::stoi(v);
        else if (a == "--four")
            fourAt = std::stoll(v);
        else if (a == "--t4")
            fourScale = std::stod(v);
        else if (a == "--aim")
            aim = std::stod(v);
        else if (a == "--t0")
            t0 = std::stod(v);
        else if (a == "--t1")
            t1 = std::stod(v);
        else if (a == "--out")
            outPath = v;
        else {
            std::cerr << "unknown option " << a << "\n";
            return 2;
        }
    }
    Job job;
    if (!ReadJob(jobPath, job))
        return 2;
    long long bestUnc = -1;
    std::vector<Row> rows;
    if (job.mode == "split34") {
        // a = n − 22 must lie between 4 and 30, so that A fits SplitSearch's 32-wide tables and a
        // random 4-set of A exists.
        if (job.n - 22 < 4 || job.n - 22 > 30 || job.rows <= 77 || job.p != 4 || job.t != 3)
            return Fail("split34 needs p 4, t 3, 26 <= n <= 52 and more than 77 rows"), 2;
        // Each pair of A must meet 10 of the 11 pairs of B; a joining row serves
        // six pairs of A with one pair of B.
        const long long a = job.n - 22;
        // E.g. a 8 has 28 pairs needing 280 pair-class meetings, so R − 77 must be at least 47,
        // i.e. R ≥ 124.
        if (6LL * (job.rows - 77) < 10 * a * (a - 1) / 2)
            return Fail("split34 cannot reach this row count: too few joining rows"), 1;
        SplitSearch search(job, seed);
        const auto joins = search.Run(iters, restarts, t0, t1, bestUnc);
        if (!joins.empty())
            rows = SplitTable(job.n - 22, joins);
    } else if (job.mode == "turan3") {
        // Each part needs at least three indices, and the parts must add up to n.
        if (job.p != 4 || job.t != 3 || job.parts[0] + job.parts[1] + job.parts[2] != job.n ||
            *std::min_element(job.parts.begin(), job.parts.end()) < 3)
            return Fail("turan3 needs p 4, t 3 and three parts of at least 3 adding up to n"), 2;
        TuranSearch search(job, seed);
        rows = search.Run(iters, restarts, t0, t1, aim, fourAt, fourScale, bestUnc);
    } else {
        // Every other mode word runs the covering search.
        CoverSearch search(job, seed);
        search.m_aim = aim;
        search.m_repairDepth = repairDepth;
        rows = search.Run(iters, restarts, t0, t1, bestUnc);
    }
    // bestUnc is the best end-of-restart cost of whichever search ran.
    if (rows.empty()) {
        std::cerr << "no table found; fewest uncovered sets at the end of a restart: " << bestUnc << "\n";
        return 1;
    }
    std::vector<Row> ordered;
    // Ordering and checking come before writing, so a table that fails a check is never written;
    // the exit code is then 1.
    if (!ArrangeRows(job, rows, ordered) || !Verify(job, ordered))
        return 1;
    std::ostringstream how;
    // find_last_of answers npos when there is no slash, and npos + 1 wraps to 0, keeping the whole
    // path.
    how << "job " << jobPath.substr(jobPath.find_last_of('/') + 1) << " --seed " << seed << " --iters "
        << iters << " --restarts " << restarts << " --t0 " << t0 << " --t1 " << t1;
    // Only the options that affect this mode are recorded in the written header.
    if (job.mode != "split34")
        how << " --aim " << aim;
    if (job.mode != "split34" && job.mode != "turan3")
        how << " --endgame " << repairDepth;
    if (job.mode == "turan3" && fourAt > 0)
        how << " --four " << fourAt << " --t4 " << fourScale;
    // Exit 0 on success; usage and job errors give 2, and search or check failures give 1.
    return Write(job, ordered, outPath, how.str()) ? 0 : 1;
}
