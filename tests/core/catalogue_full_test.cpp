/*
 * Checks FullSystemTable, which lists every 6-subset of the positions 1 to n as a row, and checks
 * full systems applied through ApplyCatalogueSystem, where each position stands for the chosen
 * number at that place in the pattern text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "catalogue/FullSystems.h"
#include "catalogue/WheelProperties.h"
#include "generate_test_support.h"

namespace {

// Computes n choose 6 step by step; after step k, r equals C(n - 6 + k, k), so each division is
// exact. For n = 7, r runs 2, 3, 4, 5, 6, 7.
long long Choose6(int n)
{
    long long r = 1;
    for (int k = 1; k <= 6; ++k)
        r = r * (n - 6 + k) / k;
    return r;
}

TEST(FullSystems, AllSixSubsetsInLexicographicOrder)
{
    for (int n = kSmallestFullSystem; n <= kLargestFullSystem; ++n) {
        const WheelIndexTable t = FullSystemTable(n);
        ASSERT_EQ(static_cast<long long>(t.size()), Choose6(n)) << n;
        EXPECT_TRUE(RowsAreWellFormed(n, t)) << n;
        EXPECT_EQ(t.front(), (WheelIndexRow{1, 2, 3, 4, 5, 6})) << n;
        const auto m = static_cast<std::uint8_t>(n);
        EXPECT_EQ(t.back(), (WheelIndexRow{static_cast<std::uint8_t>(m - 5), static_cast<std::uint8_t>(m - 4),
                                           static_cast<std::uint8_t>(m - 3), static_cast<std::uint8_t>(m - 2),
                                           static_cast<std::uint8_t>(m - 1), m}))
            << n;
        // Strictly increasing, hence every subset once.
        EXPECT_TRUE(std::adjacent_find(t.begin(), t.end(), std::greater_equal<WheelIndexRow>()) == t.end())
            << n;
    }
    // 6 and 17 give empty tables.
    EXPECT_TRUE(FullSystemTable(6).empty());
    EXPECT_TRUE(FullSystemTable(17).empty());
    // Both calls return the same storage, so the table is built once and then reused.
    EXPECT_EQ(FullSystemTable(16).data(), FullSystemTable(16).data()) << "built once";
}

TEST(FullSystems, SevenNumbersLeaveOutOnePositionEach)
{
    const WheelIndexTable t = FullSystemTable(7);
    ASSERT_EQ(t.size(), 7u);
    for (int r = 1; r <= 7; ++r) {
        // In lexicographic order, row r leaves out position 8 - r: row 1 drops 7 and row 7 drops
        // 1.
        const int left = 8 - r;
        EXPECT_EQ(std::count(t[r - 1].begin(), t[r - 1].end(), left), 0) << "row " << r;
    }
}

using FullSystemApplyTest = GenerateStateTest;

TEST_F(FullSystemApplyTest, SevenNumbersInChosenOrder)
{
    const std::string text = Choose({40, 2, 33, 7, 19, 25, 11});
    ASSERT_EQ(ApplyCatalogueSystem(1156, text, true).code, kCatalogueApplied);
    EXPECT_EQ(g_nRows, 7);
    EXPECT_EQ(g_systemName, "Voll07_40023307192511");
    // Rows take positions of the chosen order 40 2 33 7 19 25 11 and are then sorted: row 2 drops
    // position 6, which holds 25, and keeps 2 7 11 19 33 40.
    const SystemRow row1{{2, 7, 19, 25, 33, 40, 0}};  // positions 1 to 6
    const SystemRow row2{{2, 7, 11, 19, 33, 40, 0}};  // positions 1 2 3 4 5 7
    const SystemRow row7{{2, 7, 11, 19, 25, 33, 0}};  // positions 2 to 7
    EXPECT_EQ(g_systemRows[0], row1);
    EXPECT_EQ(g_systemRows[1], row2);
    EXPECT_EQ(g_systemRows[6], row7);
}

TEST_F(FullSystemApplyTest, SixteenNumbersMake8008DistinctRows)
{
    // C(16, 6) = 8008 rows; the name is Voll16_ plus 32 digits, 39 characters.
    const std::string text = Choose({49, 1, 17, 23, 8, 30, 44, 12, 5, 38, 27, 19, 41, 3, 35, 10});
    ASSERT_EQ(ApplyCatalogueSystem(1145, text, true).code, kCatalogueApplied);
    ASSERT_EQ(g_nRows, 8008);
    EXPECT_EQ(g_nSystemNumbers, 16);
    EXPECT_EQ(g_systemName.size(), 39u);
    EXPECT_EQ(GetMainTitle(), g_systemName + "* - KAVO");
    // The set drops duplicates, so 8008 entries means every row is distinct.
    std::set<std::vector<int>> rows;
    for (int k = 0; k < g_nRows; ++k) {
        const SystemRow& r = g_systemRows[static_cast<std::size_t>(k)];
        std::vector<int> v(r.num, r.num + 6);
        ASSERT_TRUE(std::is_sorted(v.begin(), v.end()));
        ASSERT_TRUE(std::adjacent_find(v.begin(), v.end()) == v.end());
        rows.insert(v);
    }
    EXPECT_EQ(rows.size(), 8008u);
}

}  // namespace
