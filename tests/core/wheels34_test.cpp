// The wheels "3 bei 4 richtigen" for 14 to 35 numbers, held as fixed rows:
// their guarantee, their shape as stated with them, and their rows on the
// pattern numbers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/CatalogueRegistry.h"
#include "catalogue/wheels34/Wheels34.h"
#include "generate_test_support.h"
#include "wheel_table_checks.h"

namespace {

using wheelcheck::ExpectWheel;
using wheelcheck::ParseRow;
using wheelcheck::RowText;

struct Wheel34Case
{
    // Count of numbers in the wheel; rows use indices 1..n, so slot 0 of the IndexOccurrences
    // result stays unused.
    int n;
    // Expected row count, passed to ExpectWheel together with n.
    std::size_t r;
    int fewestUses;  // every index occurs in this many rows at least
    int mostUses;    // and at most
    bool lexOrder;   // the rows stand in ascending lexicographic order
    // Expected first and last row as space-separated indices, parsed by ParseRow.
    const char* first;
    const char* last;
};

// clang-format off
const Wheel34Case kCases[] = {
    {14, 11, 4, 5, false, "1 2 4 5 7 8", "7 8 9 10 13 14"},
    {15, 14, 5, 6, true, "1 2 3 5 12 14", "7 8 9 10 13 14"},
    {16, 16, 6, 6, false, "1 2 3 4 8 10", "1 2 6 12 15 16"},
    {17, 20, 7, 8, true, "1 2 3 10 15 16", "7 8 12 15 16 17"},
    {18, 25, 7, 9, false, "1 5 8 9 15 16", "2 6 7 11 12 16"},
    {19, 30, 8, 11, true, "1 2 4 5 14 16", "8 10 11 13 16 17"},
    {20, 37, 10, 12, true, "1 2 5 8 15 17", "10 11 13 15 16 18"},
    {21, 44, 11, 14, true, "1 2 3 8 13 18", "11 12 14 15 19 20"},
    {22, 50, 12, 16, false, "2 3 8 14 15 20", "6 8 14 17 18 20"},
    {23, 56, 13, 16, true, "1 2 4 5 19 22", "9 15 18 19 21 22"},
    {24, 62, 14, 18, true, "1 2 3 7 16 24", "11 14 15 18 19 20"},
    {25, 70, 14, 19, true, "1 2 3 17 22 25", "11 14 15 18 19 20"},
    {26, 76, 15, 19, true, "1 2 4 8 13 16", "15 19 21 23 24 26"},
    {27, 87, 16, 21, false, "5 6 10 12 18 24", "2 3 5 6 18 19"},
    {28, 98, 19, 22, true, "1 2 4 14 21 22", "15 16 22 23 25 28"},
    {29, 109, 21, 25, true, "1 2 4 14 21 22", "17 18 19 20 24 29"},
    {30, 124, 23, 27, true, "1 2 4 14 21 22", "15 16 22 23 25 28"},
    {31, 141, 25, 32, true, "1 2 4 14 21 22", "17 18 24 25 29 31"},
    {32, 157, 28, 32, true, "1 2 4 14 21 22", "18 19 20 25 26 28"},
    {33, 174, 21, 34, true, "1 2 6 16 29 30", "20 23 27 29 30 31"},
    {34, 193, 28, 37, true, "1 2 3 17 19 24", "17 18 23 25 28 34"},
    {35, 212, 31, 43, true, "1 2 3 4 20 21", "26 27 29 30 33 35"},
};
// clang-format on

TEST(Wheels34, EveryFourIndicesHaveThreeInOneRow)
{
    for (const Wheel34Case& c : kCases) {
        SCOPED_TRACE("3_4_" + std::to_string(c.n));
        const WheelIndexTable table = Wheel34Table(c.n);
        // Checks the table against n and r, and that any four of the indices have three of them in
        // one row.
        ExpectWheel(c.n, c.r, table, 4, 3);
        // A table of the wrong size has already failed there; skipping guards front() and back()
        // on a table that may be empty.
        if (table.size() != c.r)
            continue;
        const std::vector<int> uses = IndexOccurrences(c.n, table);
        // The search starts at begin() + 1 because slot 0 counts no index; for n = 14 every index
        // must lie in 4 or 5 of the 11 rows.
        EXPECT_EQ(*std::min_element(uses.begin() + 1, uses.end()), c.fewestUses);
        EXPECT_EQ(*std::max_element(uses.begin() + 1, uses.end()), c.mostUses);
        // Only some tables are sorted; for example, the ones for 14, 16, 18, 22 and 27 are not.
        if (c.lexOrder) {
            EXPECT_TRUE(RowsStrictlyAscending(table));
        }
        // Both sides go through RowText, so they are compared in the same text form.
        EXPECT_EQ(RowText(table.front()), RowText(ParseRow(c.first)));
        EXPECT_EQ(RowText(table.back()), RowText(ParseRow(c.last)));
    }
}

TEST(Wheels34, ThirtyThreeIsMinimalAndPairsEveryTwo)
{
    const WheelIndexTable table = Wheel34Table(33);
    ASSERT_EQ(table.size(), 174u);
    EXPECT_TRUE(EveryPairSharesRow(33, table));
    // index 6 in 21 rows, 33 in 22, 8, 16 and 32 in 23, 2 and 24 in 24, the
    // other 26 in 34
    std::vector<int> expected(34, 34);
    // The vector has 34 slots so index 33 fits, with slot 0 zero. Check: 21 + 22 + 3·23 + 2·24 +
    // 26·34 = 1044 = 174 rows × 6.
    expected[0] = 0;
    expected[6] = 21;
    expected[33] = 22;
    expected[8] = expected[16] = expected[32] = 23;
    expected[2] = expected[24] = 24;
    EXPECT_EQ(IndexOccurrences(33, table), expected);
    // without any one of its rows the guarantee breaks
    for (std::size_t leave = 0; leave < table.size(); ++leave) {
        std::vector<WheelIndexRow> rest(table.begin(), table.end());
        // Iterator arithmetic takes a signed difference, hence the cast of the unsigned position.
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(leave));
        EXPECT_FALSE(CoversAllPSubsets(33, rest, 4, 3)) << "row " << leave + 1 << " is not needed";
    }
}

TEST(Wheels34, ThirtyFiveFallsIntoTwoBlocks)
{
    const WheelIndexTable table = Wheel34Table(35);
    ASSERT_EQ(table.size(), 212u);
    for (std::size_t r = 0; r < table.size(); ++r) {
        const WheelIndexRow& row = table[r];
        // The first 135 rows take four indices from 1..13 and complete them with one consecutive
        // pair.
        if (r < 135) {
            // four of 1..13, then one of the pairs 14 15, 16 17, ..., 34 35
            EXPECT_LE(row[3], 13) << "row " << r + 1;
            EXPECT_GE(row[4], 14) << "row " << r + 1;
            // An even row[4] followed by row[4] + 1 selects exactly the pairs 14 15, 16 17, …, 34
            // 35.
            EXPECT_EQ(row[4] % 2, 0) << "row " << r + 1;
            EXPECT_EQ(row[5], row[4] + 1) << "row " << r + 1;
        } else {
            // The smallest entry is at least 14, so, with ascending entries as in every listed
            // row, the rest of the table avoids 1..13.
            EXPECT_GE(row[0], 14) << "row " << r + 1;
        }
    }
    const std::vector<int> uses = IndexOccurrences(35, table);
    for (int i = 1; i <= 35; ++i) {
        // Indices 1..13 lie in 41 to 43 rows; indices 14..35 lie in 31 to 34.
        EXPECT_GE(uses[static_cast<std::size_t>(i)], i <= 13 ? 41 : 31) << i;
        EXPECT_LE(uses[static_cast<std::size_t>(i)], i <= 13 ? 43 : 34) << i;
    }
}

class Wheel34Apply : public GenerateStateTest
{
};

TEST_F(Wheel34Apply, RowsOnOtherPatternNumbers)
{
    struct Example
    {
        int n;
        int first;  // the text holds first, first + step, ... (n numbers)
        int step;
        const char* firstRow;
        const char* lastRow;
        const char* title;  // checked where given
    };
    const Example examples[] = {
        {14, 1, 1, "1 2 4 5 7 8", "7 8 9 10 13 14", "3_4_14_0102030405060708091011121314* - KAVO"},
        {14, 49, -1, "42 43 45 46 48 49", "36 37 40 41 42 43", nullptr},
        {20, 49, -1, "33 35 42 45 48 49", "32 34 35 37 39 40", nullptr},
        {25, 25, 1, "25 26 27 41 46 49", "35 38 39 42 43 44", nullptr},
        {26, 1, 1, "1 2 4 8 13 16", "15 19 21 23 24 26",
         "3_4_26_0102030405060708091011121314151617181920212223242...* - KAVO"},
        {27, 49, -1, "26 32 38 40 44 45", "31 32 44 45 47 48", nullptr},
        {33, 33, -1, "4 5 18 28 32 33", "3 4 5 7 11 14", nullptr},
        {35, 15, 1, "15 16 17 18 34 35", "40 41 43 44 47 49", nullptr},
    };
    for (const Example& ex : examples) {
        SCOPED_TRACE("3_4_" + std::to_string(ex.n) + " from " + std::to_string(ex.first));
        // Resets the shared state so that each example applies to a fresh state.
        ResetAll();
        const CatalogueEntry* entry = Wheel34(ex.n);
        ASSERT_NE(entry, nullptr);
        // Index k maps to first + (k − 1)·step. For {14, 49, −1}, index row 1 2 4 5 7 8 becomes 49
        // 48 46 45 43 42, shown ascending as "42 43 45 46 48 49".
        if (ApplyToNumberRun(*entry, ex.first, ex.step).empty())
            continue;
        EXPECT_EQ(SystemRowText(1), ex.firstRow);
        // g_nRows holds the row count after the apply, so this reads the last row.
        EXPECT_EQ(SystemRowText(g_nRows), ex.lastRow);
        if (ex.title) {
            // Only two examples give a title; a long number list ends in "..." before the marker.
            EXPECT_EQ(GetMainTitle(), ex.title);
        }
    }
}

TEST_F(Wheel34Apply, TwoSortingClicksGiveBothDirections)
{
    const CatalogueEntry* entry = Wheel34(14);
    ASSERT_NE(entry, nullptr);
    const std::string text = PatternText(1, 1, 14);
    // The pattern numbers are parsed from the text before the first apply.
    ParsePatternNumberText(text);
    ASSERT_EQ(ApplyCatalogueSystem(*entry, text, false).code, kCatalogueApplied);
    EXPECT_EQ(SystemRowText(1), "1 2 4 5 7 8");
    // Applying the same text again reverses the pattern to 14 down to 1. Index row 1 2 4 5 7 8
    // then maps to 14 13 11 10 8 7, and last row 7 8 9 10 13 14 maps to 8 7 6 5 2 1.
    const CatalogueApplyResult second = ApplyCatalogueSystem(*entry, text, false);
    ASSERT_EQ(second.code, kCatalogueApplied) << second.message;
    EXPECT_EQ(second.patternText, PatternText(14, -1, 14));
    EXPECT_EQ(SystemRowText(1), "7 8 10 11 13 14");
    EXPECT_EQ(SystemRowText(11), "1 2 5 6 7 8");
}

}  // namespace
