// The placement of the free designs inside the all-numbers tables: which
// table indices the design indices stand for, which table rows the design
// rows fill, and where the fixed rows of the tables land in the designs.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "catalogue/AllNumbersDesigns.h"
#include "catalogue/WheelProperties.h"

namespace {

using Row = std::array<int, 6>;

struct FixedTableRow
{
    int tableRow;
    Row indices;
};

struct GroupCase
{
    const char* name;
    int n;          // indices of the whole table
    int tableRows;  // R
    std::span<const std::uint8_t> group;
    std::span<const AllNumbersRowRange> groupRows;
    std::vector<int> steinerGroup;              // the other 22 indices
    std::vector<FixedTableRow> fixedRows;       // fixed rows inside the group
    std::vector<std::pair<int, Row>> expected;  // design row and its indices
};

std::vector<GroupCase> Cases()
{
    std::vector<int> steiner163 = {9, 10, 23};
    for (int i = 28; i <= 46; ++i)
        steiner163.push_back(i);
    return {
        {"131",
         45,
         131,
         kAllNumbers131Group,
         kAllNumbers131GroupRows,
         {5, 6, 8, 10, 12, 13, 15, 16, 18, 19, 21, 23, 26, 27, 30, 31, 37, 38, 39, 42, 44, 45},
         {{1, {1, 2, 3, 22, 25, 32}},
          {2, {1, 4, 11, 24, 25, 32}},
          {3, {1, 9, 17, 32, 33, 43}},
          {131, {20, 22, 24, 29, 41, 43}}},
         {{1, {1, 2, 3, 11, 13, 16}},
          {2, {1, 4, 7, 12, 13, 16}},
          {3, {1, 6, 9, 16, 17, 23}},
          {54, {10, 11, 12, 15, 22, 23}}}},
        {"163",
         49,
         163,
         kAllNumbers163Group,
         kAllNumbers163GroupRows,
         steiner163,
         {{1, {1, 2, 3, 4, 5, 6}}, {2, {1, 2, 7, 47, 48, 49}}, {3, {1, 3, 5, 7, 15, 26}}},
         {{1, {1, 2, 3, 4, 5, 6}}, {2, {1, 2, 7, 25, 26, 27}}, {3, {1, 3, 5, 7, 13, 23}}}},
    };
}

// The design row that fills the given table row, or 0 when the table row
// belongs to the Steiner part.
int DesignRowOf(std::span<const AllNumbersRowRange> ranges, int tableRow)
{
    int before = 0;
    for (const AllNumbersRowRange& r : ranges) {
        if (tableRow >= r.first && tableRow <= r.last)
            return before + tableRow - r.first + 1;
        before += r.last - r.first + 1;
    }
    return 0;
}

TEST(AllNumbersDesignPlacement, GroupIsTheComplementOfTheSteinerGroup)
{
    for (const GroupCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.steinerGroup.size(), 22u);
        EXPECT_EQ(static_cast<int>(c.group.size()), c.n - 22);
        EXPECT_TRUE(std::is_sorted(c.group.begin(), c.group.end()));
        std::vector<int> all(c.group.begin(), c.group.end());
        all.insert(all.end(), c.steinerGroup.begin(), c.steinerGroup.end());
        std::sort(all.begin(), all.end());
        std::vector<int> expected(static_cast<std::size_t>(c.n));
        for (int i = 0; i < c.n; ++i)
            expected[static_cast<std::size_t>(i)] = i + 1;
        EXPECT_EQ(all, expected);
    }
}

TEST(AllNumbersDesignPlacement, RowRangesLeaveExactlyTheSteinerRows)
{
    for (const GroupCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        int inGroup = 0, last = 0;
        for (const AllNumbersRowRange& r : c.groupRows) {
            EXPECT_GT(r.first, last);
            EXPECT_LE(r.first, r.last);
            last = r.last;
            inGroup += r.last - r.first + 1;
        }
        EXPECT_LE(last, c.tableRows);
        EXPECT_EQ(c.tableRows - inGroup, 77);  // the Steiner system S(3,6,22)
        EXPECT_EQ(inGroup, c.n == 45 ? 54 : 86);
    }
}

TEST(AllNumbersDesignPlacement, FixedTableRowsLandOnTheFixedDesignRows)
{
    for (const GroupCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.fixedRows.size(), c.expected.size());
        for (std::size_t i = 0; i < c.fixedRows.size(); ++i) {
            const FixedTableRow& f = c.fixedRows[i];
            EXPECT_EQ(DesignRowOf(c.groupRows, f.tableRow), c.expected[i].first);
            Row local{};
            for (std::size_t k = 0; k < 6; ++k) {
                auto it = std::find(c.group.begin(), c.group.end(), f.indices[k]);
                ASSERT_NE(it, c.group.end()) << "index " << f.indices[k] << " outside the group";
                local[k] = static_cast<int>(it - c.group.begin()) + 1;
            }
            EXPECT_EQ(local, c.expected[i].second);
        }
    }
}

struct DesignCase
{
    const char* name;  // table whose group the design fills
    int n;
    WheelIndexTable rows;
    std::size_t r;
};

const DesignCase kDesigns[] = {
    {"131", 23, kAllNumbersDesign23, 54},
    {"163", 27, kAllNumbersDesign27, 86},
};

TEST(AllNumbersDesigns, EveryFourOfTheirIndicesHaveThreeInOneRow)
{
    for (const DesignCase& d : kDesigns) {
        SCOPED_TRACE(d.name);
        ASSERT_EQ(d.rows.size(), d.r);
        std::string why;
        ASSERT_TRUE(RowsAreWellFormed(d.n, d.rows, &why)) << why;
        EXPECT_TRUE(RowsAreDistinct(d.rows, &why)) << why;
        EXPECT_TRUE(UsesEveryIndex(d.n, d.rows));
        std::vector<int> first;
        EXPECT_TRUE(CoversAllPSubsets(d.n, d.rows, 4, 3, &first))
            << "four indices without three in a row: " << ::testing::PrintToString(first);
        // Not every triple lies in a row: the design gives nothing for three
        // drawn numbers, and six drawn numbers need the Steiner part besides it.
        EXPECT_GT(CountUncoveredPSubsets(d.n, d.rows, 3, 3), 0);
    }
}

TEST(AllNumbersDesigns, HoldTheFixedRowsAtTheirPlaces)
{
    const auto cases = Cases();
    for (const DesignCase& d : kDesigns) {
        SCOPED_TRACE(d.name);
        const auto it = std::find_if(cases.begin(), cases.end(),
                                     [&](const GroupCase& c) { return std::string(c.name) == d.name; });
        ASSERT_NE(it, cases.end());
        for (const auto& [designRow, indices] : it->expected) {
            const WheelIndexRow& row = d.rows[static_cast<std::size_t>(designRow - 1)];
            EXPECT_EQ(Row({row[0], row[1], row[2], row[3], row[4], row[5]}), indices)
                << "design row " << designRow;
        }
    }
}

}  // namespace
