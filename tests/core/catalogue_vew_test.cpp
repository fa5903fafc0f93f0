/*
 * Checks the VEW tables as designs on positions. Each table must have the stated row count and
 * well-formed rows without repeats, with every position and every pair lying in the same number of
 * rows, and hit guarantees that hold exactly. RowMasks turns rows into bit masks, and
 * ContainmentRange counts, for each k-subset of positions, how many masks hold it whole. A last
 * test applies VEW 609 to ascending numbers and compares the rows with the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <set>
#include <vector>

#include "catalogue/VewTables.h"
#include "catalogue/WheelProperties.h"
#include "generate_test_support.h"

namespace {

using Mask = std::uint32_t;

// Bit p - 1 stands for position p, so row {1, 2, 3, 4, 5, 6} becomes 63; 32 bits cover the largest
// table here, 26 positions.
std::vector<Mask> RowMasks(WheelIndexTable t)
{
    std::vector<Mask> out;
    for (const auto& row : t) {
        Mask m = 0;
        for (const auto p : row)
            m |= Mask{1} << (p - 1);
        out.push_back(m);
    }
    return out;
}

// For every k-subset of the positions 1 to n: how many rows hold it whole.
// Answers the smallest and the largest such count.
std::pair<int, int> ContainmentRange(int n, const std::vector<Mask>& rows, int k)
{
    // lo starts far above any possible count, so the first subset sets it.
    int lo = 1 << 30;
    int hi = 0;
    // idx holds the subset as 0-based positions, matching bit i of RowMasks for position i + 1; it
    // starts with the first k.
    std::vector<int> idx(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        idx[i] = i;
    for (;;) {
        Mask s = 0;
        for (const int i : idx)
            s |= Mask{1} << i;
        const int c =
            static_cast<int>(std::count_if(rows.begin(), rows.end(), [s](Mask r) { return (r & s) == s; }));
        lo = std::min(lo, c);
        hi = std::max(hi, c);
        // Next subset in lexicographic order: find the rightmost index below its highest value n -
        // k + i, bump it and reset the ones after it; when none is left, all C(n, k) subsets were
        // seen. For n = 4, k = 2: {0,1}, {0,2}, {0,3}, {1,2}, {1,3}, {2,3}.
        int i = k - 1;
        while (i >= 0 && idx[i] == n - k + i)
            --i;
        if (i < 0)
            break;
        ++idx[i];
        for (int j = i + 1; j < k; ++j)
            idx[j] = idx[j - 1] + 1;
    }
    return {lo, hi};
}

struct VewCase
{
    int code;
    int n;
    int r;
    // perPosition and perPair are the fixed numbers of rows that hold one position or one pair;
    // for 609, 12 rows of 6 give 72 slots over 9 positions = 8, and 12 rows of 15 pairs give 180
    // over 36 pairs = 5.
    int perPosition;
    int perPair;
    int guarantee[4];  // least hits in one row when k = 3, 4, 5, 6 drawn numbers are system numbers
};

const VewCase kVew[] = {
    {609, 9, 12, 8, 5, {3, 4, 4, 5}},     {610, 10, 30, 18, 10, {3, 4, 4, 5}},
    {612, 12, 22, 11, 5, {3, 3, 4, 4}},   {616, 16, 112, 42, 14, {3, 3, 4, 4}},
    {622, 22, 77, 21, 5, {3, 3, 3, 3}},   {626, 26, 130, 30, 6, {3, 3, 3, 3}},
    {710, 10, 15, 9, 5, {3, 3, 4, 4}},    {711, 11, 66, 36, 18, {3, 4, 4, 5}},
    {712, 12, 132, 66, 30, {3, 4, 5, 5}},
};

class VewTableTest : public ::testing::TestWithParam<VewCase>
{
};

TEST_P(VewTableTest, BalancedWellFormedRowsWithoutRepeats)
{
    const VewCase& c = GetParam();
    const WheelIndexTable t = VewTable(c.code);
    ASSERT_EQ(static_cast<int>(t.size()), c.r);
    std::string why;
    EXPECT_TRUE(RowsAreWellFormed(c.n, t, &why)) << why;
    const auto rows = RowMasks(t);
    EXPECT_EQ(std::set<Mask>(rows.begin(), rows.end()).size(), rows.size());
    EXPECT_EQ(ContainmentRange(c.n, rows, 1), std::make_pair(c.perPosition, c.perPosition));
    EXPECT_EQ(ContainmentRange(c.n, rows, 2), std::make_pair(c.perPair, c.perPair));
}

TEST_P(VewTableTest, GuaranteesAreExact)
{
    const VewCase& c = GetParam();
    const WheelIndexTable t = VewTable(c.code);
    for (int k = 3; k <= 6; ++k) {
        const int g = c.guarantee[k - 3];
        // The stated guarantee must hold, and one more must fail unless the guarantee already
        // equals k, which cannot be exceeded.
        EXPECT_TRUE(CoversAllPSubsets(c.n, t, k, g)) << "k = " << k;
        if (g < k) {
            EXPECT_FALSE(CoversAllPSubsets(c.n, t, k, g + 1)) << "k = " << k << " is better than stated";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, VewTableTest, ::testing::ValuesIn(kVew),
                         [](const auto& testInfo) { return "VEW" + std::to_string(testInfo.param.code); });

TEST(VewTables, DesignProperties)
{
    const auto range = [](int code, int n, int k) {
        return ContainmentRange(n, RowMasks(VewTable(code)), k);
    };
    // A range of (2, 3) means every triple lies in 2 or 3 rows; 622 and 626 put each triple in
    // exactly one row, and 712 each 5-subset.
    EXPECT_EQ(range(609, 9, 3), std::make_pair(2, 3));
    EXPECT_EQ(range(609, 9, 4), std::make_pair(1, 2));
    EXPECT_EQ(range(610, 10, 3), std::make_pair(5, 5));
    EXPECT_EQ(range(612, 12, 3), std::make_pair(2, 2));
    EXPECT_EQ(range(616, 16, 3), std::make_pair(4, 4));
    EXPECT_EQ(range(622, 22, 3), std::make_pair(1, 1));
    EXPECT_EQ(range(626, 26, 3), std::make_pair(1, 1));
    EXPECT_EQ(range(710, 10, 3), std::make_pair(2, 3));
    EXPECT_EQ(range(711, 11, 4), std::make_pair(3, 3));
    EXPECT_EQ(range(712, 12, 5), std::make_pair(1, 1));
    // Code 700 has no table.
    EXPECT_TRUE(VewTable(700).empty());
}

TEST(VewTables, ComplementsOf711FormSteinerSystemAndOf712AreRows)
{
    // Each 711 row holds 6 of 11 positions, so its complement is a 5-position block.
    const Mask all11 = (Mask{1} << 11) - 1;
    std::vector<Mask> missing;
    for (const Mask m : RowMasks(VewTable(711)))
        missing.push_back(all11 & ~m);
    // Every four positions lie in exactly one of the five-position blocks.
    int quadruples = 0;
    // Walks all 2048 masks of 11 bits and keeps those with 4 bits set: C(11, 4) = 330, matching 66
    // blocks times 5 quadruples each.
    for (Mask s = 0; s <= all11; ++s) {
        if (std::popcount(s) != 4)
            continue;
        ++quadruples;
        EXPECT_EQ(std::count_if(missing.begin(), missing.end(), [s](Mask b) { return (b & s) == s; }), 1)
            << s;
    }
    EXPECT_EQ(quadruples, 330);

    const Mask all12 = (Mask{1} << 12) - 1;
    const auto rows = RowMasks(VewTable(712));
    const std::set<Mask> set712(rows.begin(), rows.end());
    // The complement of every 712 row within 12 positions must itself be a row.
    for (const Mask m : rows)
        EXPECT_TRUE(set712.count(all12 & ~m)) << m;
}

using VewApplyTest = GenerateStateTest;

TEST_F(VewApplyTest, AscendingNumbersGiveTheTableItself)
{
    // With 1 to 9 chosen in order, each number equals its position, so the rows must equal the
    // table entries.
    const std::string text = Choose({1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_EQ(ApplyCatalogueSystem(1130, text, true).code, kCatalogueApplied);
    EXPECT_EQ(g_systemName, "VEW609_010203040506070809");
    const WheelIndexTable t = VewTable(609);
    ASSERT_EQ(g_nRows, 12);
    for (int k = 0; k < 12; ++k)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(g_systemRows[k].num[c], t[k][c]) << "row " << k;
}

}  // namespace
