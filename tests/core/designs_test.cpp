// Proofs of the tables found by tools/designsearch: each table is checked for
// its guarantee, row count, order, fixed rows and index use, and where a stretch
// recurs in several wheels, the wheels built from it are checked too.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "catalogue/WheelProperties.h"
#include "catalogue/wheels34/FoundWheels34.h"
#include "catalogue/wheels35/Wheel35Stretches.h"

namespace {

using Rows = std::vector<WheelIndexRow>;

// The rows with k added to every index (k may be negative).
Rows Shift(WheelIndexTable rows, int k)
{
    // Each row is copied and k is added to every entry, narrowed to std::uint8_t. For example,
    // Shift(kWheel35Stretch11, -10) maps indices 11 to 21 onto 1 to 11, and Shift(s, 14) lifts a
    // 14-index stretch onto 15 to 28.
    Rows out;
    for (WheelIndexRow r : rows) {
        for (auto& v : r)
            v = static_cast<std::uint8_t>(v + k);
        out.push_back(r);
    }
    return out;
}

Rows Slice(WheelIndexTable rows, std::size_t first, std::size_t last)  // 1-based, inclusive
{
    // The 1-based first becomes the begin offset first - 1 and last becomes the end offset, so
    // Slice(s, 8, 24) yields the 17 rows at positions 7 to 23; first must be at least 1.
    return Rows(rows.begin() + static_cast<std::ptrdiff_t>(first - 1),
                rows.begin() + static_cast<std::ptrdiff_t>(last));
}

Rows Concat(std::initializer_list<Rows> parts)
{
    // Parts are appended in the order given, which fixes the positions that the tests below check
    // with w[i].
    Rows out;
    for (const Rows& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Number of index triples that lie in some row.
long long CoveredTriples(int n, WheelIndexTable rows)
{
    // C(n, 3) is computed in long long before dividing, so n = 21 gives 21 * 20 * 19 / 6 = 1330,
    // from which the uncovered triples are subtracted.
    const long long all = static_cast<long long>(n) * (n - 1) * (n - 2) / 6;
    return all - CountUncoveredPSubsets(n, rows, 3, 3);
}

// Whether some row holds at least t of the given indices.
bool SomeRowHolds(WheelIndexTable rows, std::vector<int> set, int t)
{
    for (const auto& r : rows) {
        int hits = 0;
        // Each element of set adds at most one hit per row, however often it occurs there.
        for (int v : set)
            hits += std::count(r.begin(), r.end(), v) > 0;
        if (hits >= t)
            return true;
    }
    return false;
}

bool AllDistinct(WheelIndexTable rows)
{
    // Sorting a copy makes equal rows neighbours, so adjacent_find finds any duplicate; an empty
    // table counts as distinct.
    Rows sorted(rows.begin(), rows.end());
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

// Frequency table from a list of (index, count) exceptions and a default.
std::vector<int> Frequencies(int n, int usual, std::initializer_list<std::pair<int, int>> others)
{
    // Slot 0 is forced to 0 and index i lives at slot i, the layout that IndexOccurrences results
    // are compared against. For example, Frequencies(14, 10, {{3, 11}}) gives 15 entries, with 11
    // at slot 3 and 10 at slots 1, 2 and 4 to 14.
    std::vector<int> f(static_cast<std::size_t>(n) + 1, usual);
    f[0] = 0;
    for (auto [i, c] : others)
        f[static_cast<std::size_t>(i)] = c;
    return f;
}

}  // namespace

// ---------------------------------------------------------------------------
// Stretches of the "3 bei 5 richtigen" wheels

TEST(Wheel35Stretches, TenIndicesOf3_5_21)
{
    const auto& s = kWheel35Stretch10;
    ASSERT_TRUE(RowsAreWellFormed(10, s));
    EXPECT_TRUE(CoversAllPSubsets(10, s, 3, 3));
    EXPECT_TRUE(AllDistinct(s));
    // Ten indices each used six times make 60 entries, so the stretch has ten rows of six.
    EXPECT_EQ(IndexOccurrences(10, s), Frequencies(10, 6, {}));
    EXPECT_EQ(s[0], (WheelIndexRow{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(s[1], (WheelIndexRow{1, 2, 7, 8, 9, 10}));
    EXPECT_EQ(s[2], (WheelIndexRow{3, 4, 5, 7, 8, 9}));
    EXPECT_EQ(s[9], (WheelIndexRow{2, 4, 5, 6, 7, 10}));
}

TEST(Wheel35Stretches, ElevenIndicesOf3_5_21PairEveryPairThreeTimes)
{
    // The stretch uses indices 11 to 21, so it is shifted down by 10 for checks on 1 to n, and the
    // message adds 10 back. Three meetings for each of the 55 pairs take 165 pair slots, and a row
    // of six holds 15 pairs, which matches 11 rows.
    const Rows s = Shift(kWheel35Stretch11, -10);
    ASSERT_TRUE(RowsAreWellFormed(11, s));
    EXPECT_TRUE(CoversAllPSubsets(11, s, 3, 3));
    EXPECT_TRUE(AllDistinct(s));
    for (int a = 1; a <= 11; ++a)
        for (int b = a + 1; b <= 11; ++b) {
            int together = 0;
            for (const auto& r : s)
                together += std::count(r.begin(), r.end(), a) && std::count(r.begin(), r.end(), b);
            EXPECT_EQ(together, 3) << a + 10 << " and " << b + 10;
        }
    EXPECT_EQ(kWheel35Stretch11[0], (WheelIndexRow{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(kWheel35Stretch11[1], (WheelIndexRow{14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(kWheel35Stretch11[10], (WheelIndexRow{11, 12, 15, 17, 19, 21}));
}

TEST(Wheel35Stretches, Wheel3_5_21FromItsTwoStretches)
{
    // The two stretches use disjoint indices, so no row mixes them. A row thus holds at most two
    // of 1, 2, 11, 12, and the covered triples are exactly C(10, 3) + C(11, 3) = 120 + 165 = 285.
    const Rows w = Concat({Slice(kWheel35Stretch10, 1, 10), Slice(kWheel35Stretch11, 1, 11)});
    ASSERT_EQ(w.size(), 21u);
    EXPECT_TRUE(CoversAllPSubsets(21, w, 5, 3));
    EXPECT_FALSE(SomeRowHolds(w, {1, 2, 11, 12}, 3));
    EXPECT_EQ(CoveredTriples(21, w), 285);
    EXPECT_EQ(IndexOccurrences(21, w), Frequencies(21, 6, {}));
}

TEST(Wheel35Stretches, FourteenIndicesBesideTheJoiningRow)
{
    const auto& s = kWheel35Stretch14;
    ASSERT_TRUE(RowsAreWellFormed(14, s));
    EXPECT_TRUE(RowsStrictlyAscending(s));
    // Only the triple that the joining row gives is missing.
    std::vector<int> first;
    EXPECT_FALSE(CoversAllPSubsets(14, s, 3, 3, &first));
    EXPECT_EQ(first, (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(CountUncoveredPSubsets(14, s, 3, 3), 1);
    // Four indices occur eleven times and ten indices ten times, making 44 + 100 = 144 entries, so
    // there are 24 rows, the count that Slice(s, 8, 24) below relies on.
    EXPECT_EQ(IndexOccurrences(14, s), Frequencies(14, 10, {{3, 11}, {7, 11}, {8, 11}, {10, 11}}));
}

TEST(Wheel35Stretches, Wheel3_5_28FromTheFourteenStretch)
{
    // The join row holds 1 5 9, the triple missing from the stretch, and 15 19 23, the same triple
    // lifted by 14 and missing from Shift(s, 14).
    const WheelIndexRow join = {1, 5, 9, 15, 19, 23};
    const auto& s = kWheel35Stretch14;
    // The join row goes after row 7 so the order stays ascending, since w[6] starts 1 4 and w[8]
    // starts 1 5 10; this gives 7 + 1 + 17 + 24 = 49 rows.
    const Rows w = Concat({Slice(s, 1, 7), {join}, Slice(s, 8, 24), Shift(s, 14)});
    ASSERT_EQ(w.size(), 49u);
    ASSERT_TRUE(RowsAreWellFormed(28, w));
    EXPECT_TRUE(RowsStrictlyAscending(w));
    EXPECT_TRUE(CoversAllPSubsets(28, w, 5, 3));
    EXPECT_FALSE(SomeRowHolds(w, {1, 2, 15, 16}, 3));
    // Each half covers 364 - 1 of its own triples, and the join row's 20 triples add the two
    // missing ones plus 18 that mix halves, so 363 + 363 + 20 = 746.
    EXPECT_EQ(CoveredTriples(28, w), 746);
    std::vector<int> want = Frequencies(28, 10, {});
    // Indices 3, 7, 8 and 10 occur eleven times within the stretch, and 1, 5 and 9 reach eleven
    // through the join row; the same holds for each index lifted by 14.
    for (int i : {1, 3, 5, 7, 8, 9, 10})
        want[i] = want[i + 14] = 11;
    EXPECT_EQ(IndexOccurrences(28, w), want);
    // Telling rows at their places.
    EXPECT_EQ(w[0], (WheelIndexRow{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(w[1], (WheelIndexRow{1, 2, 3, 7, 8, 9}));
    EXPECT_EQ(w[2], (WheelIndexRow{1, 2, 3, 7, 10, 11}));
    EXPECT_EQ(w[6], (WheelIndexRow{1, 4, 8, 9, 13, 14}));
    EXPECT_EQ(w[8], (WheelIndexRow{1, 5, 10, 11, 13, 14}));
    EXPECT_EQ(w[24], (WheelIndexRow{6, 7, 8, 10, 12, 14}));
    EXPECT_EQ(w[25], (WheelIndexRow{15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(w[48], (WheelIndexRow{20, 21, 22, 24, 26, 28}));
}

TEST(Wheel35Stretches, FifteenIndicesBesideTheJoiningRow)
{
    // Shifting by -14 maps the stretch's indices 15 to 29 onto 1 to 15, so 6 8 14 here is 20 22 28
    // there.
    const Rows s = Shift(kWheel35Stretch15, -14);
    ASSERT_TRUE(RowsAreWellFormed(15, s));
    EXPECT_TRUE(RowsStrictlyAscending(s));
    // Only the triple that the joining row gives (20 22 28) is missing.
    std::vector<int> first;
    EXPECT_FALSE(CoversAllPSubsets(15, s, 3, 3, &first));
    EXPECT_EQ(first, (std::vector<int>{6, 8, 14}));
    EXPECT_EQ(CountUncoveredPSubsets(15, s, 3, 3), 1);
}

TEST(Wheel35Stretches, Wheels3_5_29And3_5_30FromTheFifteenStretch)
{
    const auto& s14 = kWheel35Stretch14;
    const auto& s15 = kWheel35Stretch15;
    // kWheel35Stretch15 is used unshifted on 15 to 29 beside kWheel35Stretch14 on 1 to 14, and one
    // join row supplies both missing triples. This gives 7 + 1 + 17 + 30 = 55 rows and 363 + 454 +
    // 20 = 837 covered triples.
    const Rows w29 = Concat(
        {Slice(s14, 1, 7), {WheelIndexRow{1, 5, 9, 20, 22, 28}}, Slice(s14, 8, 24), Slice(s15, 1, 30)});
    ASSERT_EQ(w29.size(), 55u);
    ASSERT_TRUE(RowsAreWellFormed(29, w29));
    EXPECT_TRUE(RowsStrictlyAscending(w29));
    EXPECT_TRUE(CoversAllPSubsets(29, w29, 5, 3));
    EXPECT_FALSE(SomeRowHolds(w29, {1, 2, 15, 16}, 3));
    EXPECT_EQ(CoveredTriples(29, w29), 837);
    EXPECT_EQ(w29[7], (WheelIndexRow{1, 5, 9, 20, 22, 28}));
    EXPECT_EQ(w29[25], (WheelIndexRow{15, 16, 17, 23, 24, 28}));
    EXPECT_EQ(w29[54], (WheelIndexRow{21, 22, 24, 27, 28, 29}));

    const Rows low = Shift(s15, -14);
    // Both halves are the 15-index stretch, on 1 to 15 and on 16 to 30, and the join row is 6 8 14
    // with its lift by 15. It is placed before the last lower row to keep the order, giving 29 + 1
    // + 1 + 30 = 61 rows and 454 + 454 + 20 = 928 covered triples.
    const Rows w30 = Concat(
        {Slice(low, 1, 29), {WheelIndexRow{6, 8, 14, 21, 23, 29}}, Slice(low, 30, 30), Shift(low, 15)});
    ASSERT_EQ(w30.size(), 61u);
    ASSERT_TRUE(RowsAreWellFormed(30, w30));
    EXPECT_TRUE(RowsStrictlyAscending(w30));
    EXPECT_TRUE(CoversAllPSubsets(30, w30, 5, 3));
    EXPECT_FALSE(SomeRowHolds(w30, {1, 2, 16, 17}, 3));
    EXPECT_EQ(CoveredTriples(30, w30), 928);
    EXPECT_EQ(w30[0], (WheelIndexRow{1, 2, 3, 9, 10, 14}));
    EXPECT_EQ(w30[1], (WheelIndexRow{1, 2, 4, 7, 11, 13}));
    EXPECT_EQ(w30[2], (WheelIndexRow{1, 2, 5, 6, 9, 10}));
    EXPECT_EQ(w30[28], (WheelIndexRow{6, 8, 9, 10, 11, 13}));
    EXPECT_EQ(w30[30], (WheelIndexRow{7, 8, 10, 13, 14, 15}));
    EXPECT_EQ(w30[31], (WheelIndexRow{16, 17, 18, 24, 25, 29}));
    EXPECT_EQ(w30[60], (WheelIndexRow{22, 23, 25, 28, 29, 30}));
}

TEST(Wheel35Stretches, SixteenIndicesOf3_5_31)
{
    // Shifting by -15 maps 16 to 31 onto 1 to 16, while Shift by 7 places the same rows on 23 to
    // 38.
    const Rows s = Shift(kWheel35Stretch16, -15);
    ASSERT_TRUE(RowsAreWellFormed(16, s));
    EXPECT_TRUE(RowsStrictlyAscending(s));
    EXPECT_TRUE(CoversAllPSubsets(16, s, 3, 3));
    // Telling rows of 3_5_31 (rows 32, 69), 3_5_34 (rows 1 to 3, 38) and 3_5_38 (rows 79, 115).
    EXPECT_EQ(kWheel35Stretch16[0], (WheelIndexRow{16, 17, 18, 19, 20, 21}));
    EXPECT_EQ(kWheel35Stretch16[37], (WheelIndexRow{23, 24, 25, 26, 28, 30}));
    EXPECT_EQ(s[0], (WheelIndexRow{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(s[1], (WheelIndexRow{1, 2, 6, 9, 13, 14}));
    EXPECT_EQ(s[2], (WheelIndexRow{1, 2, 7, 8, 9, 10}));
    EXPECT_EQ(s[37], (WheelIndexRow{8, 9, 10, 11, 13, 15}));
    const Rows in38 = Shift(kWheel35Stretch16, 7);
    EXPECT_EQ(in38[1], (WheelIndexRow{23, 24, 28, 31, 35, 36}));
    EXPECT_EQ(in38[37], (WheelIndexRow{30, 31, 32, 33, 35, 37}));
}

TEST(Wheel35Stretches, SeventeenIndicesOf3_5_35InColexOrder)
{
    const Rows s = Shift(kWheel35Stretch17, -18);
    ASSERT_TRUE(RowsAreWellFormed(17, s));
    EXPECT_TRUE(RowsStrictlyAscendingColex(s));
    EXPECT_TRUE(CoversAllPSubsets(17, s, 3, 3));
    // Telling rows of 3_5_35 (rows 49, 50, 92) and 3_5_39 (rows 78, 79, 106, 107, 121).
    const auto& k = kWheel35Stretch17;
    EXPECT_EQ(k[0], (WheelIndexRow{19, 22, 24, 25, 27, 28}));
    // k[1] follows k[0] although it is lexicographically smaller, because colex order compares
    // from the largest index, and 28 < 29.
    EXPECT_EQ(k[1], (WheelIndexRow{19, 20, 21, 26, 28, 29}));
    EXPECT_EQ(k[43], (WheelIndexRow{22, 25, 26, 33, 34, 35}));
    const Rows in39 = Shift(k, 4);
    EXPECT_EQ(in39[0], (WheelIndexRow{23, 26, 28, 29, 31, 32}));
    EXPECT_EQ(in39[1], (WheelIndexRow{23, 24, 25, 30, 32, 33}));
    EXPECT_EQ(in39[28], (WheelIndexRow{28, 29, 35, 36, 37, 38}));
    EXPECT_EQ(in39[29], (WheelIndexRow{24, 27, 28, 29, 33, 39}));
    EXPECT_EQ(in39[43], (WheelIndexRow{26, 29, 30, 37, 38, 39}));
}

// ---------------------------------------------------------------------------
// Wheels "3 bei 4 richtigen"

namespace {

// n is the index count, rows is the table, and r is the row count the table must have.
struct Wheel34Case
{
    int n;
    WheelIndexTable rows;
    std::size_t r;
};

void CheckWheel34(const Wheel34Case& c)
{
    // SCOPED_TRACE names the wheel in each failure, since every case runs through this function.
    // An ASSERT here ends only this call, so the loop still checks the next case.
    SCOPED_TRACE("3_4_" + std::to_string(c.n));
    ASSERT_EQ(c.rows.size(), c.r);
    std::string why;
    ASSERT_TRUE(RowsAreWellFormed(c.n, c.rows, &why)) << why;
    EXPECT_TRUE(RowsStrictlyAscending(c.rows));
    EXPECT_TRUE(EveryPairSharesRow(c.n, c.rows));
    const auto freq = IndexOccurrences(c.n, c.rows);
    // Slot 0 is skipped because it belongs to no index; a minimum above 0 means each index from 1
    // to n occurs in some row.
    EXPECT_GT(*std::min_element(freq.begin() + 1, freq.end()), 0);
    std::vector<int> first;
    // Every set of four indices must have three of them in one row; on failure, first holds a
    // four-index set that breaks this.
    EXPECT_TRUE(CoversAllPSubsets(c.n, c.rows, 4, 3, &first))
        << "four indices without three in a row: " << ::testing::PrintToString(first);
    // Not every triple lies in a row.
    EXPECT_GT(CountUncoveredPSubsets(c.n, c.rows, 3, 3), 0);
}

}  // namespace

TEST(FoundWheels34, GuaranteeOrderAndPairs)
{
    for (const Wheel34Case& c : {Wheel34Case{36, kWheel3_4_36, 239}, Wheel34Case{37, kWheel3_4_37, 263},
                                 Wheel34Case{38, kWheel3_4_38, 288}, Wheel34Case{39, kWheel3_4_39, 308},
                                 Wheel34Case{40, kWheel3_4_40, 326}, Wheel34Case{41, kWheel3_4_41, 353},
                                 Wheel34Case{42, kWheel3_4_42, 372}})
        CheckWheel34(c);
}
