#include <gtest/gtest.h>

#include "catalogue/WheelProperties.h"

namespace {
// The seven rows of a known 3-if-3 wheel on 9 indices would be longer to state;
// the full system of 7 indices (all 7 six-subsets) covers everything.
const WheelIndexRow kFull7[] = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 6, 7},
                                {1, 2, 3, 5, 6, 7}, {1, 2, 4, 5, 6, 7}, {1, 3, 4, 5, 6, 7},
                                {2, 3, 4, 5, 6, 7}};
const WheelIndexRow kTwoRows[] = {{1, 2, 3, 4, 5, 6}, {4, 5, 6, 7, 8, 9}};
}  // namespace

TEST(WheelProperties, WellFormedRows)
{
    std::string why;
    EXPECT_TRUE(RowsAreWellFormed(7, kFull7));
    const WheelIndexRow bad[] = {{1, 2, 3, 4, 6, 5}};
    EXPECT_FALSE(RowsAreWellFormed(7, bad, &why));
    EXPECT_EQ(why, "row 1 place 6 holds 5");
    const WheelIndexRow outOfRange[] = {{1, 2, 3, 4, 5, 8}};
    EXPECT_FALSE(RowsAreWellFormed(7, outOfRange));
}

TEST(WheelProperties, CoverageAndFirstUncoveredSubset)
{
    EXPECT_TRUE(CoversAllPSubsets(7, kFull7, 3));
    EXPECT_EQ(CountUncoveredPSubsets(7, kFull7, 3), 0);
    // On 9 indices two rows miss triples such as {1,2,7}; the first one in
    // lexicographic order is {1,2,7}.
    std::vector<int> first;
    EXPECT_FALSE(CoversAllPSubsets(9, kTwoRows, 3, 3, &first));
    EXPECT_EQ(first, (std::vector<int>{1, 2, 7}));
    // 84 triples in all; 20 + 20 - 1 lie in a row.
    EXPECT_EQ(CountUncoveredPSubsets(9, kTwoRows, 3), 84 - 39);
    // Every 5 of the 9 indices have 3 in one of the two rows (pigeonhole).
    EXPECT_TRUE(CoversAllPSubsets(9, kTwoRows, 5));
    // But not every 4: {1,2,7,8} has two in each row.
    EXPECT_FALSE(CoversAllPSubsets(9, kTwoRows, 4, 3, &first));
    EXPECT_EQ(first, (std::vector<int>{1, 2, 7, 8}));
}

TEST(WheelProperties, DistinctRowsAndUsedIndices)
{
    std::string why;
    EXPECT_TRUE(RowsAreDistinct(kFull7));
    const WheelIndexRow repeated[] = {{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6}};
    EXPECT_FALSE(RowsAreDistinct(repeated, &why));
    EXPECT_EQ(why, "row 3 repeats row 1");

    EXPECT_TRUE(UsesEveryIndex(9, kTwoRows));
    EXPECT_FALSE(UsesEveryIndex(10, kTwoRows));
    EXPECT_EQ(IndexOccurrences(9, kTwoRows), (std::vector<int>{0, 1, 1, 1, 2, 2, 2, 1, 1, 1}));
    // Every index of the full system of 7 lies in six of its seven rows.
    EXPECT_EQ(IndexOccurrences(7, kFull7), (std::vector<int>{0, 6, 6, 6, 6, 6, 6, 6}));
}

TEST(WheelProperties, SubsetMultiplicitiesAndOwnSubsets)
{
    // Two rows sharing 4-5-6: of the 84 triples of 1..9, 45 lie in no row,
    // 38 in one and {4,5,6} in both.
    EXPECT_EQ(TSubsetMultiplicities(9, kTwoRows, 3), (std::vector<long long>{45, 38, 1}));
    // Pairs: 36 in all, 3 in both rows (inside 4-5-6), 24 in one.
    EXPECT_EQ(TSubsetMultiplicities(9, kTwoRows, 2), (std::vector<long long>{9, 24, 3}));
    EXPECT_EQ(OwnTSubsetCounts(9, kTwoRows, 3), (std::vector<int>{19, 19}));
    // In the full system of 7 every triple lies in C(4,3) = 4 rows, so no row
    // holds a triple of its own.
    EXPECT_EQ(TSubsetMultiplicities(7, kFull7, 3), (std::vector<long long>{0, 0, 0, 0, 35}));
    EXPECT_EQ(OwnTSubsetCounts(7, kFull7, 3), (std::vector<int>(7, 0)));
    EXPECT_TRUE(TSubsetMultiplicities(7, kTwoRows, 3).empty());  // index 8 and 9 out of range
}

TEST(WheelProperties, OrderPairsAndFrequencies)
{
    EXPECT_TRUE(RowsStrictlyAscending(kFull7));
    // 1-2-3-4-5-7 comes after 1-2-3-4-6-7 in no order by the largest index: both
    // end in 7, then 5 < 6, so the full system is ascending both ways.
    EXPECT_TRUE(RowsStrictlyAscendingColex(kFull7));
    const WheelIndexRow twice[] = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}};
    EXPECT_FALSE(RowsStrictlyAscending(twice));
    EXPECT_FALSE(RowsStrictlyAscendingColex(twice));
    // Colex: by the largest index first.
    const WheelIndexRow colex[] = {{1, 2, 3, 4, 5, 9}, {1, 2, 3, 4, 6, 9}, {1, 2, 3, 4, 5, 10}};
    EXPECT_TRUE(RowsStrictlyAscendingColex(colex));
    EXPECT_FALSE(RowsStrictlyAscending(colex));

    EXPECT_TRUE(EveryPairSharesRow(7, kFull7));
    EXPECT_FALSE(EveryPairSharesRow(9, kTwoRows));  // 1 and 7 never meet
    const WheelIndexRow one[] = {{1, 2, 3, 4, 5, 6}};
    EXPECT_TRUE(EveryPairSharesRow(6, one));
    EXPECT_FALSE(EveryPairSharesRow(7, one));  // 7 is in no row

    EXPECT_EQ(IndexOccurrences(9, kTwoRows), (std::vector<int>{0, 1, 1, 1, 2, 2, 2, 1, 1, 1}));
}
