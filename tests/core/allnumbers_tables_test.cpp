// The tables of "Alle 45 in 131", "Alle 49 in 163" and "Alle 49 in 176": the
// three-in-six guarantee and nothing more, the two groups that give it, and
// the rows every such table holds at fixed places.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "catalogue/AllNumbersTables.h"
#include "catalogue/WheelProperties.h"

namespace {

using Row = std::array<int, 6>;

// One table's expected shape: r rows over n indices, rows at known 1-based places, and the
// 22-index Steiner group with the inclusive table-row ranges its rows fill.
struct TableCase
{
    int r;
    int n;
    std::vector<std::pair<int, Row>> fixedRows;    // table row, its indices
    std::vector<int> steinerGroup;                 // the 22 indices of the Steiner part
    std::vector<std::pair<int, int>> steinerRows;  // its table rows, inclusive ranges
};

// Returns the indices first to last inclusive, and an empty list when first is greater than last.
std::vector<int> Range(int first, int last)
{
    std::vector<int> v;
    for (int i = first; i <= last; ++i)
        v.push_back(i);
    return v;
}

std::vector<TableCase> Cases()
{
    // 9, 10 and 23, plus the 19 indices 28 to 46, make up the 22 indices of the Steiner part.
    std::vector<int> steiner163 = {9, 10, 23};
    for (int i = 28; i <= 46; ++i)
        steiner163.push_back(i);
    // The Steiner ranges add up to 77 rows in each case: 37 + 21 + 16 + 3 for 131, 37 + 40 for
    // 163, and 77 for 176.
    return {
        {131,
         45,
         {{1, {1, 2, 3, 22, 25, 32}},
          {2, {1, 4, 11, 24, 25, 32}},
          {3, {1, 9, 17, 32, 33, 43}},
          {131, {20, 22, 24, 29, 41, 43}}},
         {5, 6, 8, 10, 12, 13, 15, 16, 18, 19, 21, 23, 26, 27, 30, 31, 37, 38, 39, 42, 44, 45},
         {{16, 52}, {72, 92}, {103, 118}, {125, 127}}},
        {163,
         49,
         {{1, {1, 2, 3, 4, 5, 6}},
          {2, {1, 2, 7, 47, 48, 49}},
          {3, {1, 3, 5, 7, 15, 26}},
          {163, {35, 37, 39, 40, 44, 45}}},
         steiner163,
         {{81, 117}, {124, 163}}},
        {176,
         49,
         {{1, {1, 2, 3, 4, 5, 6}},
          {2, {1, 2, 7, 8, 9, 10}},
          {3, {1, 2, 11, 12, 13, 14}},
          {176, {44, 45, 46, 47, 48, 49}}},
         Range(1, 22),
         {{1, 77}}},
    };
}

bool InRanges(const std::vector<std::pair<int, int>>& ranges, int row)
{
    // True when the 1-based row lies within any inclusive pair; an empty list holds no row.
    return std::any_of(ranges.begin(), ranges.end(),
                       [row](const std::pair<int, int>& g) { return row >= g.first && row <= g.second; });
}

// The rows inside one group, in the group's own indices 1..size (ascending,
// as the group is), in table order.
std::vector<WheelIndexRow> LocalRows(WheelIndexTable table, const std::vector<int>& group)
{
    std::vector<WheelIndexRow> out;
    for (const WheelIndexRow& row : table) {
        WheelIndexRow local{};
        int inside = 0;
        for (std::size_t i = 0; i < 6; ++i) {
            // An index becomes its 1-based place in the group, so index 23 becomes 3 in the 163
            // group. An index outside the group gets group.size() + 1, but its row is dropped
            // because inside stays below 6.
            const auto it = std::find(group.begin(), group.end(), row[i]);
            inside += it != group.end();
            local[i] = static_cast<std::uint8_t>(it - group.begin() + 1);
        }
        if (inside == 6)
            out.push_back(local);
    }
    return out;
}

TEST(AllNumbersTables, AreSoundAndHoldTheFixedRows)
{
    for (const TableCase& c : Cases()) {
        SCOPED_TRACE(c.r);
        // The table is looked up by its row count; a count without a table, such as 130, gives an
        // empty one.
        const WheelIndexTable t = AllNumbersTable(c.r);
        ASSERT_EQ(t.size(), static_cast<std::size_t>(c.r));
        std::string why;
        ASSERT_TRUE(RowsAreWellFormed(c.n, t, &why)) << why;
        EXPECT_TRUE(RowsAreDistinct(t, &why)) << why;
        EXPECT_TRUE(UsesEveryIndex(c.n, t));
        for (const auto& [place, indices] : c.fixedRows) {
            // Places are 1-based, so place 1 is the table's first row.
            const WheelIndexRow& row = t[static_cast<std::size_t>(place - 1)];
            EXPECT_EQ(Row({row[0], row[1], row[2], row[3], row[4], row[5]}), indices) << "row " << place;
        }
    }
    EXPECT_TRUE(AllNumbersTable(130).empty());
}

TEST(AllNumbersTables, SplitIntoASteinerSystemAndAFourGivesThreePart)
{
    for (const TableCase& c : Cases()) {
        SCOPED_TRACE(c.r);
        const WheelIndexTable t = AllNumbersTable(c.r);
        ASSERT_EQ(t.size(), static_cast<std::size_t>(c.r));
        std::vector<int> other;
        for (int i = 1; i <= c.n; ++i)
            if (std::find(c.steinerGroup.begin(), c.steinerGroup.end(), i) == c.steinerGroup.end())
                other.push_back(i);
        // no row mixes the groups, and the Steiner rows stand where listed
        for (std::size_t r = 0; r < t.size(); ++r) {
            const int inSteiner = static_cast<int>(std::count_if(t[r].begin(), t[r].end(), [&](int i) {
                return std::find(c.steinerGroup.begin(), c.steinerGroup.end(), i) != c.steinerGroup.end();
            }));
            // A row holds 6 Steiner indices exactly when it lies in a listed range and 0
            // otherwise, so no row mixes the two groups.
            EXPECT_EQ(inSteiner, InRanges(c.steinerRows, static_cast<int>(r) + 1) ? 6 : 0) << "row " << r + 1;
        }
        const auto steiner = LocalRows(t, c.steinerGroup);
        ASSERT_EQ(steiner.size(), 77u);
        // The 77 rows each hold C(6, 3) = 20 triples, 1540 in all, which equals C(22, 3). The
        // expected {0, 1540} fits every triple of the group lying in exactly one row.
        EXPECT_EQ(TSubsetMultiplicities(22, steiner, 3), (std::vector<long long>{0, 1540}));
        const auto rest = LocalRows(t, other);
        // With the check above, every row lies wholly in one group, so the other group owns the
        // remaining R - 77 rows.
        EXPECT_EQ(rest.size() + 77, t.size());
        std::vector<int> first;
        // Any four indices of the other group meet one of its rows in three.
        EXPECT_TRUE(CoversAllPSubsets(static_cast<int>(other.size()), rest, 4, 3, &first))
            << "four indices without three in a row: " << ::testing::PrintToString(first);
    }
}

TEST(AllNumbersTables, GuaranteeThreeOfSixAndNoMore)
{
    for (const TableCase& c : Cases()) {
        SCOPED_TRACE(c.r);
        const WheelIndexTable t = AllNumbersTable(c.r);
        std::vector<int> first;
        // Over the whole table, any six indices meet some row in three, helped by the Steiner part
        // for six indices drawn there.
        EXPECT_TRUE(CoversAllPSubsets(c.n, t, 6, 3, &first))
            << "six indices without three in a row: " << ::testing::PrintToString(first);
        // some five indices meet every row in at most two, and some six in at
        // most three
        EXPECT_FALSE(CoversAllPSubsets(c.n, t, 5, 3));
        EXPECT_FALSE(CoversAllPSubsets(c.n, t, 6, 4));
    }
}

}  // namespace
