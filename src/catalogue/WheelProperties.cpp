/*
 * Checks properties of catalogued index tables: whether rows are well formed and distinct, and how
 * often indices and t-subsets occur. It also checks whether every p-subset of 1..n holds some
 * t-subset covered by a row. Each t-subset becomes a bit mask over 0..n-1 and gets a colex rank
 * from the shared Ranker. Per-subset counts and covered flags therefore live in flat vectors of
 * C(n, t) entries. ForEachSubset enumerates both the t-subsets of each row and all p-subsets. The
 * public checks reject invalid parameters and malformed rows first, so ranks stay inside those
 * vectors.
 */
#include "catalogue/WheelProperties.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <span>

#include "system/NextCombination.h"

namespace {

using Mask = std::uint64_t;

// Index of a t-subset (given as a bit mask over 0..n-1) in the table of all
// t-subsets: the colex rank, sum of C(position, k) over its members.
struct Ranker
{
    // binom[m][k] holds C(m, k) for m up to 64 and k up to 6, filled by Pascal's rule. Row 0 is 1
    // for k = 0 and 0 otherwise, which seeds every later row.
    long long binom[65][7] = {};
    Ranker()
    {
        for (int m = 0; m <= 64; ++m) {
            binom[m][0] = 1;
            for (int k = 1; k <= 6; ++k)
                binom[m][k] = m == 0 ? 0 : binom[m - 1][k - 1] + binom[m - 1][k];
        }
    }
    long long Rank(Mask subset) const
    {
        long long r = 0;
        int k = 1;
        while (subset) {
            const int pos = std::countr_zero(subset);
            // Adds C(pos, k) for the k-th smallest member, counting k from 1. For example, {0, 2,
            // 3} gives 0 + 1 + 1 = 2, after {0,1,2} at 0 and {0,1,3} at 1.
            r += binom[pos][k++];
            subset &= subset - 1;
        }
        return r;
    }
};

const Ranker& TheRanker()
{
    static const Ranker ranker;
    return ranker;
}

// Calls f(mask) for every k-subset of the bits of 'from', in ascending
// lexicographic order of their members; stops when f answers false.
template <class F>
bool ForEachSubset(const int* members, int count, int k, F&& f)
{
    // idx holds k positions into members, so k can be at most 8. If k is greater than count, f is
    // never called and the answer is true. The answer is false only when f stopped the walk.
    int idx[8];
    if (k > count)
        return true;
    for (int i = 0; i < k; ++i)
        idx[i] = i;
    for (;;) {
        Mask m = 0;
        for (int i = 0; i < k; ++i)
            m |= Mask{1} << members[idx[i]];
        if (!f(m, idx))
            return false;
        if (!NextCombination(std::span<int>(idx, static_cast<std::size_t>(k)), count - 1))
            return true;
    }
}

// For every t-subset, how many rows hold it.
std::vector<int> TSubsetRowCounts(int n, WheelIndexTable rows, int t)
{
    const Ranker& R = TheRanker();
    // Callers validate the parameters and rows first, so every row[i] - 1 lies in 0..n-1 and every
    // rank falls inside the C(n, t) counts.
    std::vector<int> counts(static_cast<std::size_t>(R.binom[n][t]), 0);
    for (const auto& row : rows) {
        int members[6];
        for (int i = 0; i < 6; ++i)
            members[i] = row[i] - 1;
        ForEachSubset(members, 6, t, [&](Mask m, const int*) {
            ++counts[static_cast<std::size_t>(R.Rank(m))];
            return true;
        });
    }
    return counts;
}

// Marks every t-subset that lies in some row.
std::vector<bool> CoveredTSubsets(int n, WheelIndexTable rows, int t)
{
    const Ranker& R = TheRanker();
    std::vector<bool> covered(static_cast<std::size_t>(R.binom[n][t]), false);
    for (const auto& row : rows) {
        int members[6];
        for (int i = 0; i < 6; ++i)
            members[i] = row[i] - 1;
        ForEachSubset(members, 6, t, [&](Mask m, const int*) {
            covered[static_cast<std::size_t>(R.Rank(m))] = true;
            return true;
        });
    }
    return covered;
}

bool ParametersValid(int n, int p, int t)
{
    // p is capped at 8 by the eight-slot idx and members arrays, and n at 64 by the 64-bit mask.
    return n >= 1 && n <= 64 && t >= 1 && t <= 6 && p >= t && p <= n && p <= 8;
}

// Walks every p-subset in lexicographic order; calls onUncovered for those
// that hold no covered t-subset, stopping when it answers false.
template <class F>
void WalkUncovered(int n, WheelIndexTable rows, int p, int t, F&& onUncovered)
{
    const Ranker& R = TheRanker();
    const auto covered = CoveredTSubsets(n, rows, t);
    int all[64];
    for (int i = 0; i < n; ++i)
        all[i] = i;
    ForEachSubset(all, n, p, [&](Mask subset, const int* idx) {
        int members[8];
        for (int i = 0; i < p; ++i)
            members[i] = all[idx[i]];
        // The inner walk answers false at the first covered t-subset, so hit means this p-subset
        // already holds one. Only p-subsets holding none reach onUncovered. The cost is C(n, p)
        // outer subsets times up to C(p, t) lookups each.
        const bool hit = !ForEachSubset(
            members, p, t, [&](Mask m, const int*) { return !covered[static_cast<std::size_t>(R.Rank(m))]; });
        if (hit)
            return true;
        return onUncovered(subset);
    });
}

}  // namespace

bool RowsAreWellFormed(int n, WheelIndexTable rows, std::string* why)
{
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int i = 0; i < 6; ++i) {
            const int v = rows[r][i];
            const bool ok = v >= 1 && v <= n && (i == 0 || rows[r][i - 1] < v);
            // Each row must be strictly ascending inside 1..n, so duplicate values and unsorted
            // rows both fail. why gets the 1-based row and place of the first bad value.
            if (!ok) {
                if (why)
                    *why = "row " + std::to_string(r + 1) + " place " + std::to_string(i + 1) + " holds " +
                           std::to_string(v);
                return false;
            }
        }
    }
    return true;
}

bool CoversAllPSubsets(int n, WheelIndexTable rows, int p, int t, std::vector<int>* firstUncovered)
{
    // A false result also comes from invalid parameters or malformed rows, so false alone does not
    // prove that an uncovered p-subset exists.
    if (!ParametersValid(n, p, t) || !RowsAreWellFormed(n, rows))
        return false;
    bool ok = true;
    WalkUncovered(n, rows, p, t, [&](Mask subset) {
        ok = false;
        if (firstUncovered) {
            // Only the first uncovered p-subset in lexicographic order is stored, as ascending
            // 1-based indices; the walk stops there. If there is none, firstUncovered is left
            // untouched.
            firstUncovered->clear();
            for (int i = 0; i < n; ++i)
                if (subset >> i & 1)
                    firstUncovered->push_back(i + 1);
        }
        return false;
    });
    return ok;
}

long long CountUncoveredPSubsets(int n, WheelIndexTable rows, int p, int t)
{
    // -1 marks invalid parameters or malformed rows, keeping them apart from a real count of 0.
    if (!ParametersValid(n, p, t) || !RowsAreWellFormed(n, rows))
        return -1;
    long long count = 0;
    WalkUncovered(n, rows, p, t, [&](Mask) {
        ++count;
        return true;
    });
    return count;
}

bool RowsAreDistinct(WheelIndexTable rows, std::string* why)
{
    std::map<WheelIndexRow, std::size_t> seen;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        WheelIndexRow key = rows[r];
        // Sorting a copy makes a row with the same six indices in a different order count as a
        // repeat. why names the later row and the earlier row it repeats, both 1-based.
        std::sort(key.begin(), key.end());
        const auto [it, inserted] = seen.emplace(key, r);
        if (!inserted) {
            if (why)
                *why = "row " + std::to_string(r + 1) + " repeats row " + std::to_string(it->second + 1);
            return false;
        }
    }
    return true;
}

bool UsesEveryIndex(int n, WheelIndexTable rows)
{
    const auto occurrences = IndexOccurrences(n, rows);
    // Slot 0 is unused, so the check starts at begin() + 1. An n below 1 answers false.
    return n >= 1 && std::all_of(occurrences.begin() + 1, occurrences.end(), [](int c) { return c > 0; });
}

std::vector<int> IndexOccurrences(int n, WheelIndexTable rows)
{
    // Slot k counts the rows holding index k. Values outside 1..n are skipped, and an n below 0
    // gives a single unused slot.
    std::vector<int> occurrences(static_cast<std::size_t>(std::max(n, 0) + 1), 0);
    for (const auto& row : rows)
        for (const auto index : row)
            if (index >= 1 && index <= n)
                ++occurrences[index];
    return occurrences;
}

std::vector<long long> TSubsetMultiplicities(int n, WheelIndexTable rows, int t)
{
    if (!ParametersValid(n, t, t) || !RowsAreWellFormed(n, rows))
        return {};
    std::vector<long long> histogram;
    // histogram[c] counts the t-subsets held by exactly c rows, and the vector grows to the
    // largest count. For example, the 77 rows of an S(3,6,22) with t = 3 give {0, 1540}: each of
    // the C(22, 3) triples appears once.
    for (const int count : TSubsetRowCounts(n, rows, t)) {
        if (static_cast<std::size_t>(count) >= histogram.size())
            histogram.resize(static_cast<std::size_t>(count) + 1, 0);
        ++histogram[static_cast<std::size_t>(count)];
    }
    return histogram;
}

std::vector<int> OwnTSubsetCounts(int n, WheelIndexTable rows, int t)
{
    if (!ParametersValid(n, t, t) || !RowsAreWellFormed(n, rows))
        return {};
    const Ranker& R = TheRanker();
    const auto counts = TSubsetRowCounts(n, rows, t);
    std::vector<int> own;
    own.reserve(rows.size());
    for (const auto& row : rows) {
        int members[6];
        for (int i = 0; i < 6; ++i)
            members[i] = row[i] - 1;
        int alone = 0;
        ForEachSubset(members, 6, t, [&](Mask m, const int*) {
            // A t-subset counts for a row only when that row is the only one holding it. The
            // result has one entry per row, in table order.
            alone += counts[static_cast<std::size_t>(R.Rank(m))] == 1;
            return true;
        });
        own.push_back(alone);
    }
    return own;
}

bool RowsStrictlyAscending(WheelIndexTable rows)
{
    // Uses the array's strict lexicographic <, so two equal neighbouring rows fail.
    for (std::size_t r = 1; r < rows.size(); ++r)
        if (!(rows[r - 1] < rows[r]))
            return false;
    return true;
}

bool RowsStrictlyAscendingColex(WheelIndexTable rows)
{
    auto less = [](const WheelIndexRow& a, const WheelIndexRow& b) {
        // Compares from the last place down, which gives colex order.
        for (int i = 5; i >= 0; --i)
            if (a[i] != b[i])
                return a[i] < b[i];
        return false;
    };
    for (std::size_t r = 1; r < rows.size(); ++r)
        if (!less(rows[r - 1], rows[r]))
            return false;
    return true;
}

bool EveryPairSharesRow(int n, WheelIndexTable rows)
{
    if (n < 1 || n > 64)
        return false;
    // partners[a] has bit b - 1 set when a and b share a row. The bit for a paired with itself is
    // also set but never tested, and values outside 1..n are skipped.
    std::vector<Mask> partners(static_cast<std::size_t>(n) + 1, 0);
    for (const auto& row : rows)
        for (int a : row)
            for (int b : row)
                if (a >= 1 && a <= n && b >= 1 && b <= n)
                    partners[a] |= Mask{1} << (b - 1);
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
            if (a != b && !(partners[a] >> (b - 1) & 1))
                return false;
    return true;
}
