// The wheels "3 bei 5 richtigen" for 20 to 39 numbers: their guarantee, their
// two classes, the rows they share with each other and with the found
// stretches, the rules of the constructed parts, and their rows on the
// pattern numbers.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/CatalogueRegistry.h"
#include "catalogue/wheels35/Wheel35Stretches.h"
#include "catalogue/wheels35/Wheels35.h"
#include "generate_test_support.h"
#include "wheel_table_checks.h"

namespace {

using wheelcheck::ExpectOccurrences;
using wheelcheck::ExpectRowsAt;
using wheelcheck::ExpectWheel;
using wheelcheck::Occurrences;
using wheelcheck::Range;
using wheelcheck::RowsHolding;
using wheelcheck::RowText;

using Rows = std::vector<WheelIndexRow>;

// Label used in traces and messages, for example 3_5_20.
std::string Name(int n)
{
    return "3_5_" + std::to_string(n);
}

// Rows first..last (1-based) of a table.
Rows RowsOf(WheelIndexTable table, std::size_t first, std::size_t last)
{
    // Returns rows first..last, 1-based and inclusive. An out-of-range or reversed request gives
    // an empty result, and callers assert against it so that a bad range cannot pass as an equal
    // comparison of two empties.
    if (first < 1 || last > table.size() || first > last)
        return {};
    return Rows(table.begin() + static_cast<std::ptrdiff_t>(first - 1),
                table.begin() + static_cast<std::ptrdiff_t>(last));
}

// Adds k to every index of a copy. A negative k lowers the indices, and the uint8_t cast wraps
// instead of going below zero.
Rows Shifted(Rows rows, int k)
{
    for (auto& row : rows)
        for (auto& index : row)
            index = static_cast<std::uint8_t>(index + k);
    return rows;
}

bool Holds(const WheelIndexRow& row, int index)
{
    return std::find(row.begin(), row.end(), index) != row.end();
}

// How many rows hold at least three of the given indices.
int RowsWithThreeOf(WheelIndexTable table, const std::vector<int>& set)
{
    // A row counts when it holds three or more members of set. The set must hold distinct indices,
    // or one index would be counted twice.
    return static_cast<int>(std::count_if(table.begin(), table.end(), [&](const WheelIndexRow& row) {
        return std::count_if(set.begin(), set.end(), [&](int i) { return Holds(row, i); }) >= 3;
    }));
}

// Appends b to a copy of a. For example, Range(1, 18) followed by 19 24 26 27 29 gives the indices
// of 3_5_35 listed with 16 rows.
std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---------------------------------------------------------------------------
// The guarantee and the counts of each table

struct TableFacts
{
    int n;
    std::size_t r;
    // For n = 20 this is 249 of the C(20,3) = 1140 triples.
    long long triples;             // index triples that lie in some row
    // A four-subset with no row holding three of its indices, which shows the wheel does not give
    // three for every four.
    std::vector<int> fourWithout;  // four indices no row meets in three
    Occurrences uses;              // rows per index
};

// The classes filled with found rows (in 3_5_29 to 3_5_31, 3_5_34, 3_5_35,
// 3_5_38 and 3_5_39) use each index in as many rows as listed below; which
// indices occur once more than the others follows from the rows found.

// clang-format off
const TableFacts kFacts[] = {
    {20, 18, 249, {1, 2, 3, 4}, {6, 6, {{4, {4, 6, 10, 12, 16, 18}}}}},
    {21, 21, 285, {1, 2, 11, 12}, {6, 6, {}}},
    {22, 22, 330, {1, 2, 3, 4}, {6, 6, {}}},
    {23, 26, 385, {1, 2, 3, 4}, {7, 7, {{6, {2, 4, 6, 9, 11, 13, 16, 18, 20, 22, 23}}, {8, {3, 7, 10, 14, 17, 21}}}}},
    {24, 30, 440, {1, 2, 13, 14}, {7, 7, {{9, {3, 9, 15, 21}}, {8, {5, 6, 17, 18}}}}},
    {25, 36, 529, {1, 2, 15, 16}, {6, 6, {{13, {1, 2}}, {11, {3, 4, 5, 6}}, {10, Range(7, 14)}}}},
    {26, 40, 584, {1, 2, 15, 16}, {7, 7, {{13, {1, 2}}, {11, {3, 4, 5, 6}}, {10, Range(7, 14)}, {9, {17, 23}}, {8, {19, 20}}}}},
    {27, 46, 675, {1, 2, 16, 17}, {12, 12, {{13, {1, 2, 3, 7, 10, 13}}, {9, {18, 24}}, {8, {20, 21}}, {7, {16, 17, 19, 22, 23, 25, 26, 27}}}}},
    {28, 49, 746, {1, 2, 15, 16}, {10, 10, {{11, {1, 3, 5, 7, 8, 9, 10, 15, 17, 19, 21, 22, 23, 24}}}}},
    {29, 55, 837, {1, 2, 15, 16}, {10, 10, {{11, {1, 3, 5, 7, 8, 9, 10}}, {12, {15, 16, 17, 18, 19, 21, 23, 24, 25, 27, 28, 29}}, {13, {20, 22, 26}}}}},
    {30, 61, 928, {1, 2, 16, 17}, {12, 12, {{13, {6, 8, 12, 21, 23, 27}}}}},
    {31, 69, 1015, {1, 2, 16, 17}, {14, 14, {{13, {1, 2, 3, 7, 10, 13}}, {12, {4, 5, 6, 8, 9, 11, 12, 14, 15}}, {15, {18, 19, 21, 24}}}}},
    {32, 73, 1180, {1, 2, 15, 16}, {16, 16, {{13, {1, 2}}, {11, {3, 4, 5, 6}}, {10, Range(7, 14)}}}},
    {33, 79, 1271, {1, 2, 16, 17}, {16, 16, {{13, {1, 2, 3, 7, 10, 13}}, {12, {4, 5, 6, 8, 9, 11, 12, 14, 15}}}}},
    {34, 86, 1376, {1, 2, 17, 18}, {16, 16, {{15, {3, 4, 6, 9}}, {14, {1, 2, 5, 7, 8, 10, 11, 12, 13, 14, 15, 16}}}}},
    {35, 92, 1496, {1, 2, 19, 20}, {15, 15, {{16, Concat(Range(1, 18), {19, 24, 26, 27, 29})}, {17, {21, 33}}}}},
    {36, 96, 1632, {1, 2, 19, 20}, {16, 16, {}}},
    {37, 108, 1995, {1, 2, 23, 24}, {12, 12, {{21, Range(1, 22)}, {13, {23, 24, 25, 29, 32, 35}}}}},
    {38, 115, 2100, {1, 2, 23, 24}, {14, 14, {{21, Range(1, 22)}, {15, {25, 26, 28, 31}}}}},
    {39, 121, 2220, {1, 2, 23, 24}, {15, 15, {{21, Range(1, 22)}, {17, {25, 37}}, {16, {23, 28, 30, 31, 33}}}}},
};
// clang-format on

TEST(Wheels35Low, EveryFiveIndicesHaveThreeInOneRow)
{
    // Each wheel is checked for its size, the five-three property, its triple count, its
    // four-subset without three, and its uses per index.
    for (const TableFacts& f : kFacts) {
        SCOPED_TRACE(Name(f.n));
        const WheelIndexTable table = Wheel35Table(f.n);
        ExpectWheel(f.n, f.r, table, 5, 3);
        // A size mismatch has already been reported, and the counts below assume the expected
        // table.
        if (table.size() != f.r)
            continue;
        // C(n,3) is computed in long long. For n = 20 it is 20·19·18/6 = 1140, so the uncovered
        // triples must number 1140 − 249 = 891.
        const long long all = static_cast<long long>(f.n) * (f.n - 1) * (f.n - 2) / 6;
        EXPECT_EQ(all - CountUncoveredPSubsets(f.n, table, 3, 3), f.triples);
        // Neither every triple nor "3 bei 4".
        EXPECT_EQ(RowsWithThreeOf(table, f.fourWithout), 0) << wheelcheck::SubsetText(f.fourWithout);
        ExpectOccurrences(f.n, table, f.uses);
    }
}

// Only the tested values are covered: a negative, zero, six and 19 give an empty table.
TEST(Wheels35Low, OtherNumberCountsHaveNoTableHere)
{
    for (const int n : {-1, 0, 6, 19})
        EXPECT_TRUE(Wheel35Table(n).empty()) << n;
}

// Walks every catalogue entry and checks only the Wheel35 entries with at most 39 numbers, so each
// of them must be available and have as many table rows as it states.
TEST(Wheels35Low, EntriesAreAvailable)
{
    for (const CatalogueEntry& e : CatalogueEntries())
        if (e.kind == CatalogueKind::Wheel35 && e.numberCount <= 39) {
            EXPECT_TRUE(e.IsAvailable()) << e.namePrefix;
            EXPECT_EQ(e.Table().size(), static_cast<std::size_t>(e.rowCount)) << e.namePrefix;
        }
}

// ---------------------------------------------------------------------------
// Two classes

struct ClassSplit
{
    int n;
    // The listed indices must be distinct and within 1..n, since they index a vector of size n +
    // 1.
    std::vector<int> firstClass;                      // the other indices form the second class
    std::vector<std::pair<int, int>> firstClassRows;  // 1-based ranges; the other rows lie in the second
    // A joining row takes three indices of each class. For example, row 8 of 3_5_28, 1 5 9 15 19
    // 23, has 1 5 9 from 1..14 and 15 19 23 from the second class.
    int joiningRow;                                   // 0 when every row lies within one class
};

// clang-format off
const ClassSplit kSplits[] = {
    {20, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20}, {{1, 5}, {8, 10}, {13, 15}}, 0},
    {21, Range(1, 10), {{1, 10}}, 0},
    {22, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21}, {{1, 1}, {3, 3}, {5, 5}, {7, 7}, {9, 9}, {11, 11}, {13, 13}, {15, 15}, {17, 17}, {19, 19}, {21, 21}}, 0},
    {23, {1, 3, 5, 7, 8, 10, 12, 14, 15, 17, 19, 21}, {{1, 1}, {3, 3}, {5, 6}, {8, 8}, {10, 10}, {12, 13}, {15, 15}, {17, 17}, {19, 20}, {22, 22}, {24, 24}, {26, 26}}, 0},
    {24, Range(1, 12), {{1, 15}}, 0},
    {25, Range(1, 14), {{1, 25}}, 0},
    {26, Range(1, 14), {{1, 25}}, 0},
    {27, Range(1, 15), {{1, 31}}, 0},
    {28, Range(1, 14), {{1, 7}, {9, 25}}, 8},
    {29, Range(1, 14), {{1, 7}, {9, 25}}, 8},
    {30, Range(1, 15), {{1, 29}, {31, 31}}, 30},
    {31, Range(1, 15), {{1, 31}}, 0},
    {32, Range(1, 14), {{1, 25}}, 0},
    {33, Range(1, 15), {{1, 31}}, 0},
    {34, Range(1, 16), {{1, 38}}, 0},
    {35, Range(1, 18), {{1, 48}}, 0},
    {36, Range(1, 18), {{1, 48}}, 0},
    {37, Range(1, 22), {{1, 77}}, 0},
    {38, Range(1, 22), {{1, 77}}, 0},
    {39, Range(1, 22), {{1, 77}}, 0},
};
// clang-format on

// Triples of the class (ascending) that no row holds.
std::vector<std::array<int, 3>> UncoveredWithin(const Rows& rows, const std::vector<int>& cls)
{
    // Stores each row's 20 triples in position order. They match the sorted class triples only
    // because table rows are ascending.
    std::set<std::array<int, 3>> covered;
    for (const auto& row : rows)
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b)
                for (int c = b + 1; c < 6; ++c)
                    covered.insert({row[a], row[b], row[c]});
    // Sorted, so each candidate triple is built ascending, like the stored ones.
    std::vector<int> sorted = cls;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::array<int, 3>> missing;
    for (std::size_t a = 0; a < sorted.size(); ++a)
        for (std::size_t b = a + 1; b < sorted.size(); ++b)
            for (std::size_t c = b + 1; c < sorted.size(); ++c)
                if (!covered.count({sorted[a], sorted[b], sorted[c]}))
                    missing.push_back({sorted[a], sorted[b], sorted[c]});
    return missing;
}

// Every row lies within its class, and the rows of each class (with the
// joining row's triple) hold every triple of the class; the joining row takes
// three indices of each class.
TEST(Wheels35Low, RowsOfEachClassHoldEveryTripleOfIt)
{
    // Splits each wheel's rows by class, checks which rows lie where, and then checks that each
    // class's rows hold all of its triples.
    for (const ClassSplit& s : kSplits) {
        SCOPED_TRACE(Name(s.n));
        const WheelIndexTable table = Wheel35Table(s.n);
        ASSERT_FALSE(table.empty());
        // Indexed directly by indices 1..n; slot 0 stays unused.
        std::vector<bool> inFirst(static_cast<std::size_t>(s.n) + 1, false);
        for (const int i : s.firstClass)
            inFirst[static_cast<std::size_t>(i)] = true;
        std::vector<int> second;
        for (int i = 1; i <= s.n; ++i)
            if (!inFirst[static_cast<std::size_t>(i)])
                second.push_back(i);
        Rows firstRows, secondRows;
        for (int r = 1; r <= static_cast<int>(table.size()); ++r) {
            const WheelIndexRow& row = table[static_cast<std::size_t>(r - 1)];
            const int firstCount = static_cast<int>(std::count_if(
                row.begin(), row.end(), [&](int i) { return inFirst[static_cast<std::size_t>(i)]; }));
            // The joining row goes into both row lists. Its one triple from each class has to be
            // counted for that class's cover.
            if (r == s.joiningRow) {
                EXPECT_EQ(firstCount, 3) << "joining row " << r;
                firstRows.push_back(row);
                secondRows.push_back(row);
                continue;
            }
            // Whether the 1-based row r falls inside one of the listed first-class ranges.
            const bool wanted =
                std::any_of(s.firstClassRows.begin(), s.firstClassRows.end(),
                            [&](auto range) { return range.first <= r && r <= range.second; });
            // Apart from the joining row, a row lies wholly in one class: six first-class indices
            // inside the listed ranges, none outside them.
            EXPECT_EQ(firstCount, wanted ? 6 : 0) << "row " << r << ": " << RowText(row);
            (wanted ? firstRows : secondRows).push_back(row);
        }
        EXPECT_TRUE(UncoveredWithin(firstRows, s.firstClass).empty());
        EXPECT_TRUE(UncoveredWithin(secondRows, second).empty());
        if (s.joiningRow) {
            // Without the joining row exactly its two triples are missing.
            Rows rest(table.begin(), table.end());
            // joiningRow is 1-based, hence the − 1 when erasing from the copy.
            rest.erase(rest.begin() + s.joiningRow - 1);
            EXPECT_EQ(UncoveredWithin(rest, s.firstClass).size(), 1u);
            EXPECT_EQ(UncoveredWithin(rest, second).size(), 1u);
        }
    }
}

// ---------------------------------------------------------------------------
// Rows that recur

struct Recurrence
{
    int n;
    std::size_t first;  // rows first..last of the table ...
    std::size_t last;
    int sourceN;  // ... are rows from sourceFirst on of this table (0: of 'stretch')
    WheelIndexTable stretch;
    std::size_t sourceFirst;
    int shift;  // plus this
};

// Each entry takes last − first + 1 rows of the source from sourceFirst on, adds shift, and
// compares them with the table's rows first..last. For example, 3_5_24 rows 16..30 are its own
// rows 1..15 plus 12, so 1 2 3 4 5 6 reappears as row 16, 13 14 15 16 17 18. Row 1 of 3_5_30, 1 2
// 3 9 10 14, is row 26 of 3_5_29, 15 16 17 23 24 28, less 14.
TEST(Wheels35Low, RecurringRowsAreTheSameRowsShifted)
{
    // clang-format off
    const Recurrence recurrences[] = {
        {21, 1, 10, 0, kWheel35Stretch10, 1, 0},
        {21, 11, 21, 0, kWheel35Stretch11, 1, 0},
        {24, 16, 30, 24, {}, 1, 12},
        {25, 26, 36, 21, {}, 11, 4},
        {26, 1, 25, 25, {}, 1, 0},
        {26, 26, 40, 24, {}, 1, 14},
        {27, 32, 46, 26, {}, 26, 1},
        {28, 1, 7, 0, kWheel35Stretch14, 1, 0},
        {28, 9, 25, 0, kWheel35Stretch14, 8, 0},
        {28, 26, 32, 28, {}, 1, 14},
        {28, 33, 49, 28, {}, 9, 14},
        {29, 1, 7, 28, {}, 1, 0},
        {29, 9, 25, 28, {}, 9, 0},
        {29, 26, 55, 0, kWheel35Stretch15, 1, 0},
        {30, 1, 29, 29, {}, 26, -14},
        {30, 31, 31, 29, {}, 55, -14},
        {30, 32, 61, 29, {}, 26, 1},
        {31, 1, 31, 27, {}, 1, 0},
        {31, 32, 69, 0, kWheel35Stretch16, 1, 0},
        {32, 1, 25, 25, {}, 1, 0},
        {33, 1, 31, 27, {}, 1, 0},
        {33, 32, 79, 32, {}, 26, 1},
        {34, 1, 38, 31, {}, 32, -15},
        {34, 39, 86, 32, {}, 26, 2},
        {35, 49, 92, 0, kWheel35Stretch17, 1, 0},
        {36, 1, 48, 32, {}, 26, -14},
        {36, 49, 96, 36, {}, 1, 18},
        {37, 78, 108, 27, {}, 1, 22},
        {38, 1, 77, 37, {}, 1, 0},
        {38, 78, 115, 34, {}, 1, 22},
        {39, 1, 77, 37, {}, 1, 0},
        {39, 78, 121, 35, {}, 49, 4},
    };
    // clang-format on
    for (const Recurrence& c : recurrences) {
        SCOPED_TRACE(Name(c.n) + " rows " + std::to_string(c.first) + " to " + std::to_string(c.last));
        // When sourceN is 0, the entry's stretch table is the source.
        const WheelIndexTable source = c.sourceN ? Wheel35Table(c.sourceN) : c.stretch;
        // The source range has the same length as the target range.
        const Rows from = RowsOf(source, c.sourceFirst, c.sourceFirst + (c.last - c.first));
        // An empty source range means the source is shorter than the entry claims. The ASSERT
        // stops the test at that entry and leaves the later entries unchecked.
        ASSERT_FALSE(from.empty());
        EXPECT_EQ(RowsOf(Wheel35Table(c.n), c.first, c.last), Shifted(from, c.shift));
    }
}

// ---------------------------------------------------------------------------
// Rows at their places and the order of stretches

TEST(Wheels35Low, TellingRowsStandAtTheirPlaces)
{
    // clang-format off
    const std::vector<std::pair<int, std::vector<std::pair<int, std::string>>>> rows = {
        {20, {{1, "1 3 5 7 9 11"}, {6, "2 4 6 8 14 18"}, {8, "1 9 11 13 15 20"}, {18, "4 6 10 12 16 18"}}},
        {21, {{1, "1 2 3 4 5 6"}, {2, "1 2 7 8 9 10"}, {3, "3 4 5 7 8 9"}, {10, "2 4 5 6 7 10"}, {11, "11 12 13 14 15 16"},
              {12, "14 15 16 17 18 19"}, {21, "11 12 15 17 19 21"}}},
        {22, {{1, "1 3 5 7 9 11"}, {2, "2 4 6 8 10 12"}, {3, "1 3 5 13 15 17"}, {11, "1 9 11 13 15 21"},
              {12, "2 10 12 14 16 22"}, {21, "1 3 11 17 19 21"}, {22, "2 4 12 18 20 22"}}},
        {23, {{1, "1 3 5 7 10 14"}, {2, "2 4 6 9 11 13"}, {3, "8 10 12 14 17 21"}, {5, "3 7 15 17 19 21"},
              {6, "1 3 10 12 15 17"}, {7, "2 9 11 18 20 22"}, {26, "3 5 12 14 15 21"}}},
        {24, {{1, "1 2 3 4 5 6"}, {2, "1 2 7 8 9 10"}, {3, "3 4 7 8 11 12"}, {5, "1 2 3 9 11 12"}, {6, "1 4 5 7 10 11"},
              {8, "3 5 6 7 8 9"}, {15, "3 4 5 6 9 10"}, {16, "13 14 15 16 17 18"}, {30, "15 16 17 18 21 22"}}},
        {25, {{1, "1 2 3 4 5 6"}, {2, "1 2 3 4 7 13"}, {3, "1 2 3 4 8 14"}, {4, "1 2 3 4 9 11"}, {5, "1 2 3 4 10 12"},
              {6, "1 2 5 6 7 11"}, {7, "1 2 5 6 8 12"}, {8, "1 2 5 6 9 13"}, {9, "1 2 5 6 10 14"}, {10, "1 2 7 8 9 10"},
              {25, "5 6 9 10 11 12"}, {26, "15 16 17 18 19 20"}, {36, "15 16 19 21 23 25"}}},
        {26, {{1, "1 2 3 4 5 6"}, {11, "1 2 11 12 13 14"}, {25, "5 6 9 10 11 12"}, {26, "15 16 17 18 19 20"},
              {30, "15 16 17 23 25 26"}, {40, "17 18 19 20 23 24"}}},
        {27, {{1, "1 2 3 4 5 6"}, {2, "1 2 3 7 10 13"}, {3, "1 2 3 8 11 14"}, {4, "1 2 3 9 12 15"}, {5, "4 5 6 7 8 9"},
              {6, "4 5 6 10 11 12"}, {7, "4 5 6 13 14 15"}, {8, "4 7 8 9 11 14"}, {9, "4 7 8 9 12 15"},
              {10, "5 8 10 11 12 14"}, {11, "5 9 10 11 12 15"}, {12, "6 8 11 13 14 15"}, {13, "6 9 12 13 14 15"},
              {14, "1 4 7 10 12 14"}, {22, "1 6 10 13 14 15"}, {23, "2 3 4 7 8 9"}, {31, "2 3 6 9 11 13"},
              {32, "16 17 18 19 20 21"}, {46, "18 19 20 21 24 25"}}},
        {28, {{1, "1 2 3 4 5 6"}, {2, "1 2 3 7 8 9"}, {3, "1 2 3 7 10 11"}, {7, "1 4 8 9 13 14"}, {8, "1 5 9 15 19 23"},
              {9, "1 5 10 11 13 14"}, {25, "6 7 8 10 12 14"}, {26, "15 16 17 18 19 20"}, {49, "20 21 22 24 26 28"}}},
        {29, {{1, "1 2 3 4 5 6"}, {8, "1 5 9 20 22 28"}, {25, "6 7 8 10 12 14"}, {26, "15 16 17 23 24 28"},
              {55, "21 22 24 27 28 29"}}},
        {30, {{1, "1 2 3 9 10 14"}, {2, "1 2 4 7 11 13"}, {3, "1 2 5 6 9 10"}, {29, "6 8 9 10 11 13"},
              {30, "6 8 14 21 23 29"}, {31, "7 8 10 13 14 15"}, {32, "16 17 18 24 25 29"}, {61, "22 23 25 28 29 30"}}},
        {31, {{1, "1 2 3 4 5 6"}, {31, "2 3 6 9 11 13"}, {32, "16 17 18 19 20 21"}, {69, "23 24 25 26 28 30"}}},
        {32, {{1, "1 2 3 4 5 6"}, {25, "5 6 9 10 11 12"}, {26, "15 16 17 18 19 20"}, {40, "27 28 29 30 31 32"},
              {41, "15 18 21 24 27 30"}, {42, "15 18 22 25 29 32"}, {57, "16 19 22 25 28 31"}, {73, "17 20 23 26 29 32"}}},
        {33, {{1, "1 2 3 4 5 6"}, {31, "2 3 6 9 11 13"}, {32, "16 17 18 19 20 21"}, {47, "16 19 22 25 28 31"},
              {79, "18 21 24 27 30 33"}}},
        {34, {{1, "1 2 3 4 5 6"}, {2, "1 2 6 9 13 14"}, {3, "1 2 7 8 9 10"}, {38, "8 9 10 11 13 15"},
              {39, "17 18 19 20 21 22"}, {53, "29 30 31 32 33 34"}, {54, "17 20 23 26 29 32"}, {86, "19 22 25 28 31 34"}}},
        {35, {{1, "1 2 3 4 5 6"}, {2, "1 2 7 10 13 16"}, {3, "1 2 8 11 15 18"}, {5, "1 3 4 7 8 9"},
              {35, "3 6 9 12 15 18"}, {37, "4 5 8 11 14 17"}, {48, "13 14 15 16 17 18"}, {49, "19 22 24 25 27 28"},
              {50, "19 20 21 26 28 29"}, {92, "22 25 26 33 34 35"}}},
        {36, {{1, "1 2 3 4 5 6"}, {15, "13 14 15 16 17 18"}, {16, "1 4 7 10 13 16"}, {17, "1 4 8 11 15 18"},
              {48, "3 6 9 12 15 18"}, {49, "19 20 21 22 23 24"}, {96, "21 24 27 30 33 36"}}},
        {37, {{1, "1 2 3 4 5 6"}, {2, "1 2 7 8 9 10"}, {3, "1 2 11 12 13 14"}, {6, "1 3 7 11 15 19"},
              {10, "1 4 7 12 17 22"}, {22, "2 3 7 12 18 21"}, {38, "3 4 7 8 13 14"}, {77, "13 14 16 17 20 22"},
              {78, "23 24 25 26 27 28"}, {108, "24 25 28 31 33 35"}}},
        {38, {{1, "1 2 3 4 5 6"}, {39, "3 4 9 10 11 12"}, {77, "13 14 16 17 20 22"}, {78, "23 24 25 26 27 28"},
              {79, "23 24 28 31 35 36"}, {115, "30 31 32 33 35 37"}}},
        {39, {{1, "1 2 3 4 5 6"}, {77, "13 14 16 17 20 22"}, {78, "23 26 28 29 31 32"}, {79, "23 24 25 30 32 33"},
              {106, "28 29 35 36 37 38"}, {107, "24 27 28 29 33 39"}, {121, "26 29 30 37 38 39"}}},
    };
    // clang-format on
    for (const auto& [n, expected] : rows) {
        // Compares each listed row of each wheel at its 1-based place.
        SCOPED_TRACE(Name(n));
        ExpectRowsAt(Wheel35Table(n), expected);
    }
}

// Each stretch must stand in strict order. colex selects the colex helper instead of the plain
// one.
TEST(Wheels35Low, OrderedStretchesStandInOrder)
{
    struct Ordered
    {
        int n;
        std::size_t first;
        std::size_t last;
        bool colex;
    };
    const Ordered cases[] = {
        {27, 1, 13, false},  {27, 14, 31, false}, {28, 1, 49, false},  {29, 1, 55, false}, {30, 1, 61, false},
        {31, 32, 69, false}, {32, 41, 73, false}, {34, 1, 38, false},  {35, 1, 48, false}, {35, 49, 92, true},
        {37, 1, 77, false},  {38, 1, 115, false}, {39, 78, 121, true},
    };
    for (const Ordered& c : cases) {
        SCOPED_TRACE(Name(c.n) + " rows " + std::to_string(c.first) + " to " + std::to_string(c.last));
        const Rows rows = RowsOf(Wheel35Table(c.n), c.first, c.last);
        // RowsOf returns no rows for a range past the table's end, so the size is asserted before
        // the order check.
        ASSERT_EQ(rows.size(), c.last - c.first + 1);
        EXPECT_TRUE(c.colex ? RowsStrictlyAscendingColex(rows) : RowsStrictlyAscending(rows));
    }
}

// ---------------------------------------------------------------------------
// The rules of the built parts

// Eleven indices in eleven rows, every two of them in exactly three rows.
TEST(Wheels35Low, ElevenIndicesPairEveryTwoInThreeRows)
{
    // Each of the C(11,2) = 55 pairs of a class must lie in exactly three rows of the whole table.
    // Eleven rows inside the class hold 11·15 = 165 = 55·3 pairs, exactly that many.
    const std::vector<int> odd = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21};
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {20, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20}},
        {21, Range(11, 21)},
        {22, odd},
        {22, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}},
        {23, {2, 4, 6, 9, 11, 13, 16, 18, 20, 22, 23}},
        {25, Range(15, 25)},
    };
    for (const auto& [n, cls] : cases) {
        SCOPED_TRACE(Name(n) + " on " + wheelcheck::SubsetText(cls));
        const WheelIndexTable table = Wheel35Table(n);
        for (std::size_t a = 0; a < cls.size(); ++a)
            for (std::size_t b = a + 1; b < cls.size(); ++b)
                EXPECT_EQ(RowsHolding(table, {cls[a], cls[b]}), 3) << cls[a] << " and " << cls[b];
    }
}

// Row classA[k] of 3_5_20, with 20 renamed 21, must be row 2k + 1 of 3_5_22, and row 2k + 2 must
// be that row plus one. For k = 5, row 8, 1 9 11 13 15 20, becomes row 11, 1 9 11 13 15 21, and
// row 12 must be 2 10 12 14 16 22.
TEST(Wheels35Low, Wheel22FollowsFromWheel20)
{
    const WheelIndexTable w20 = Wheel35Table(20);
    const WheelIndexTable w22 = Wheel35Table(22);
    // The loop reads w22 up to row 22, so its size is asserted first.
    ASSERT_EQ(w22.size(), 22u);
    const int classA[] = {1, 2, 3, 4, 5, 8, 9, 10, 13, 14, 15};
    for (std::size_t k = 0; k < 11; ++k) {
        WheelIndexRow odd = w20[static_cast<std::size_t>(classA[k] - 1)];
        std::replace(odd.begin(), odd.end(), std::uint8_t{20}, std::uint8_t{21});
        EXPECT_EQ(RowText(w22[2 * k]), RowText(odd)) << "row " << 2 * k + 1;
        EXPECT_EQ(w22[2 * k + 1], Shifted({w22[2 * k]}, 1).front()) << "row " << 2 * k + 2;
    }
}

// A set of four rows on three groups of four: each group is split into two
// pairs (given as group 1 pair 1, group 1 pair 2, group 2 pair 1, ...), every
// row takes one pair of each group, and every two pairs of different groups
// share exactly one row.
void ExpectSetOfFour(WheelIndexTable table, const std::array<int, 4>& places,
                     const std::array<int, 12>& splits)
{
    // pair(g, w) is pair w (0 or 1) of group g, read from splits[4g + 2w] and the entry after it.
    const auto pair = [&](std::size_t group, std::size_t which) {
        return std::array<int, 2>{splits[4 * group + 2 * which], splits[4 * group + 2 * which + 1]};
    };
    // Three group pairs times four pair choices give 12 checks. Four rows, each meeting three of
    // these combinations, cover 12, so a count of exactly one each leaves no overlap and no gap.
    for (std::size_t g = 0; g < 3; ++g)
        for (std::size_t h = g + 1; h < 3; ++h)
            for (std::size_t i = 0; i < 2; ++i)
                for (std::size_t j = 0; j < 2; ++j) {
                    const auto p = pair(g, i);
                    const auto q = pair(h, j);
                    int together = 0;
                    for (const int place : places) {
                        const WheelIndexRow& row = table[static_cast<std::size_t>(place - 1)];
                        // The bool adds 1 when the row holds both pairs.
                        together +=
                            Holds(row, p[0]) && Holds(row, p[1]) && Holds(row, q[0]) && Holds(row, q[1]);
                    }
                    EXPECT_EQ(together, 1) << p[0] << " " << p[1] << " with " << q[0] << " " << q[1];
                }
}

TEST(Wheels35Low, SetsOfFourOfWheels23And24)
{
    const WheelIndexTable w23 = Wheel35Table(23);
    ASSERT_EQ(w23.size(), 26u);
    // Each call names the four row places and the twelve indices of three groups split into pairs.
    ExpectSetOfFour(w23, {6, 8, 10, 12}, {1, 3, 5, 7, 8, 14, 10, 12, 15, 17, 19, 21});
    ExpectSetOfFour(w23, {13, 15, 17, 19}, {1, 5, 3, 7, 8, 12, 10, 14, 15, 19, 17, 21});
    ExpectSetOfFour(w23, {20, 22, 24, 26}, {1, 7, 3, 5, 8, 10, 12, 14, 15, 21, 17, 19});
    // Class B: the odd rows of 3_5_22 with 1 3 5 ... 21 renamed.
    const WheelIndexTable w22 = Wheel35Table(22);
    const int classB[] = {2, 4, 6, 9, 11, 13, 16, 18, 20, 22, 23};
    const int placesB[] = {2, 4, 7, 9, 11, 14, 16, 18, 21, 23, 25};
    // Each odd index i of 3_5_22 is renamed classB[(i − 1)/2]. For example, row 1, 1 3 5 7 9 11,
    // becomes 2 4 6 9 11 13, which is row 2 of 3_5_23.
    for (std::size_t k = 0; k < 11; ++k) {
        // w22[2k] is row 2k + 1, one of the 3_5_22 rows on odd indices, which the division above
        // expects.
        WheelIndexRow renamed = w22[2 * k];
        for (auto& index : renamed)
            index = static_cast<std::uint8_t>(classB[(index - 1) / 2]);
        EXPECT_EQ(RowText(w23[static_cast<std::size_t>(placesB[k] - 1)]), RowText(renamed))
            << "row " << placesB[k];
    }

    const WheelIndexTable w24 = Wheel35Table(24);
    ASSERT_EQ(w24.size(), 30u);
    // The same rule holds on 3_5_24, with the three groups 1..4, 5..8 and 9..12 split differently
    // in each set.
    ExpectSetOfFour(w24, {1, 2, 3, 4}, {1, 2, 11, 12, 3, 4, 9, 10, 5, 6, 7, 8});
    ExpectSetOfFour(w24, {6, 7, 13, 14}, {1, 11, 2, 12, 3, 9, 4, 10, 5, 7, 6, 8});
    ExpectSetOfFour(w24, {9, 10, 11, 12}, {1, 12, 2, 11, 3, 10, 4, 9, 5, 8, 6, 7});
}

// 3_5_25 rows 10 to 25: a pair of 1..6 with the two halves of a split of
// 7..14; the fourteen halves hold every triple of 7..14 exactly once.
TEST(Wheels35Low, Wheel25HalvesFormASteinerSystemOnEight)
{
    const WheelIndexTable w25 = Wheel35Table(25);
    ASSERT_EQ(w25.size(), 36u);
    // The leading pair of each of the eight row pairs; 1 2 leads two of them.
    const std::array<std::array<int, 2>, 8> pairs = {
        {{1, 2}, {1, 2}, {3, 4}, {3, 5}, {3, 6}, {4, 5}, {4, 6}, {5, 6}}};
    std::set<std::array<int, 4>> halves;
    for (std::size_t k = 0; k < 8; ++k) {
        // Rows 10 + 2k and 11 + 2k, 0-based 9 + 2k and 10 + 2k, share their leading pair and split
        // 7..14 between their remaining four indices.
        const WheelIndexRow& a = w25[9 + 2 * k];
        const WheelIndexRow& b = w25[10 + 2 * k];
        EXPECT_EQ(a[0], pairs[k][0]);
        EXPECT_EQ(a[1], pairs[k][1]);
        EXPECT_EQ(b[0], pairs[k][0]);
        EXPECT_EQ(b[1], pairs[k][1]);
        std::set<int> split(a.begin() + 2, a.end());
        split.insert(b.begin() + 2, b.end());
        EXPECT_EQ(split, std::set<int>({7, 8, 9, 10, 11, 12, 13, 14})) << "rows " << 10 + 2 * k;
        for (const WheelIndexRow& r : {a, b})
            halves.insert({r[2], r[3], r[4], r[5]});
    }
    // Two of the 16 halves must coincide, leaving exactly 14 for the triple count below.
    ASSERT_EQ(halves.size(), 14u);
    std::set<std::array<int, 3>> triples;
    for (const auto& h : halves)
        for (std::size_t x = 0; x < 4; ++x)
            for (std::size_t y = x + 1; y < 4; ++y)
                for (std::size_t z = y + 1; z < 4; ++z)
                    triples.insert({h[x], h[y], h[z]});
    EXPECT_EQ(triples.size(), 56u);  // all C(8,3) triples from 14 * 4: none twice
}

// 3_5_27 rows 1 to 31 on the groups 1 2 3, 4 5 6, ... and the columns
// 7 10 13, 8 11 14, 9 12 15.
TEST(Wheels35Low, Wheel27JoinsGroupsAndColumns)
{
    const WheelIndexTable w27 = Wheel35Table(27);
    ASSERT_EQ(w27.size(), 46u);
    // Gives the column 0, 1 or 2 of an index from 7 on, as (index − 7) % 3. Indices below 7 get
    // −1, so they never count as column 0.
    const auto column = [](int index) { return index >= 7 ? (index - 7) % 3 : -1; };
    // Rows 1..4 each hold 1 2 3. The two counts after show that the pairs 1 2 and 1 3 occur in no
    // other row.
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(RowsHolding(RowsOf(w27, r, r), {1, 2, 3}), 1) << "row " << r;
    EXPECT_EQ(RowsHolding(w27, {1, 2}), 4);
    EXPECT_EQ(RowsHolding(w27, {1, 3}), 4);
    // Rows 14..22 start with 1, then 4, 4, 4, 5, 5, 5, 6, 6, 6. Among their last four indices they
    // hold two of column 0; for example, row 22, 1 6 10 13 14 15, has 10 and 13.
    for (int r = 14; r <= 22; ++r) {
        const WheelIndexRow& row = w27[static_cast<std::size_t>(r - 1)];
        SCOPED_TRACE("row " + std::to_string(r) + ": " + RowText(row));
        EXPECT_EQ(row[0], 1);
        EXPECT_EQ(row[1], 4 + (r - 14) / 3);
        EXPECT_EQ(std::count_if(row.begin() + 2, row.end(), [&](int i) { return column(i) == 0; }), 2);
    }
    // Nine rows of three pairs give 27 pairs, the same as the 3·3·3 pairs across the columns, so
    // requiring each to be new makes every cross-column pair occur once.
    std::set<std::pair<int, int>> pairs;
    // Rows 23..31 start 2 3, then 4, 5 or 6 in runs of three, and end with one index from each
    // column.
    for (int r = 23; r <= 31; ++r) {
        const WheelIndexRow& row = w27[static_cast<std::size_t>(r - 1)];
        SCOPED_TRACE("row " + std::to_string(r) + ": " + RowText(row));
        EXPECT_EQ(row[0], 2);
        EXPECT_EQ(row[1], 3);
        EXPECT_EQ(row[2], 4 + (r - 23) / 3);
        std::set<int> columns = {column(row[3]), column(row[4]), column(row[5])};
        EXPECT_EQ(columns, std::set<int>({0, 1, 2}));
        for (int x = 3; x < 6; ++x)
            for (int y = x + 1; y < 6; ++y)
                EXPECT_TRUE(pairs.insert({row[x], row[y]}).second) << row[x] << " and " << row[y] << " twice";
    }
    EXPECT_EQ(pairs.size(), 27u);  // every two indices of different columns
}

using Groups = std::array<std::array<int, 3>, 6>;

// 48 rows on six groups of three (indices listed by level 0, 1, 2): the 15
// unions of two groups, the three rows of one level, and for each of the
// five pairings of the groups and each way to give its pairs the levels 0, 1
// and 2, the row taking each pair's level from both its groups.
void ExpectSixGroupRows(const Rows& rows, const Groups& groups)
{
    // Expects 48 = 15 unions + 3 same-level rows + 30 further rows: one for each pairing (5) and
    // level order (3! = 6).
    ASSERT_EQ(rows.size(), 48u);
    using Pairing = std::set<std::set<int>>;
    // Each of the 15 pairs of groups appears in exactly one of these five pairings.
    const std::set<Pairing> pairings = {
        {{0, 1}, {2, 3}, {4, 5}}, {{0, 2}, {1, 4}, {3, 5}}, {{0, 5}, {1, 2}, {3, 4}},
        {{0, 3}, {1, 5}, {2, 4}}, {{0, 4}, {1, 3}, {2, 5}},
    };
    std::set<std::set<int>> unions;
    int sameLevel = 0;
    std::set<WheelIndexRow> across;
    for (const WheelIndexRow& row : rows) {
        // Levels of the row's indices, gathered per group; indices outside the groups are ignored.
        std::array<std::vector<int>, 6> levelsByGroup;
        for (const int index : row)
            for (int g = 0; g < 6; ++g)
                for (int l = 0; l < 3; ++l)
                    if (groups[static_cast<std::size_t>(g)][static_cast<std::size_t>(l)] == index)
                        levelsByGroup[static_cast<std::size_t>(g)].push_back(l);
        std::set<int> whole;
        bool oneEach = true;
        for (int g = 0; g < 6; ++g) {
            const std::size_t taken = levelsByGroup[static_cast<std::size_t>(g)].size();
            if (taken == 3)
                whole.insert(g);
            oneEach = oneEach && taken == 1;
        }
        // A row with three indices from each of two groups is a union, and the same union must not
        // appear twice.
        if (whole.size() == 2) {
            EXPECT_TRUE(unions.insert(whole).second) << RowText(row);
            continue;
        }
        // Any other row must take exactly one index from each group; otherwise the test stops.
        ASSERT_TRUE(oneEach) << RowText(row);
        across.insert(row);
        std::array<std::set<int>, 3> byLevel;
        for (int g = 0; g < 6; ++g)
            byLevel[static_cast<std::size_t>(levelsByGroup[static_cast<std::size_t>(g)][0])].insert(g);
        // All six groups at one level: this is one of the three same-level rows.
        if (byLevel[0].size() == 6 || byLevel[1].size() == 6 || byLevel[2].size() == 6) {
            ++sameLevel;
            continue;
        }
        // The groups at each level form the pairing. It can match one of the five only when each
        // level takes exactly two groups.
        const Pairing pairing(byLevel.begin(), byLevel.end());
        EXPECT_TRUE(pairings.count(pairing)) << RowText(row);
    }
    EXPECT_EQ(unions.size(), 15u);
    EXPECT_EQ(sameLevel, 3);
    // across is a set, so a repeated cross row leaves it short of 33.
    EXPECT_EQ(across.size(), 33u);
}

TEST(Wheels35Low, SixGroupsOfThree)
{
    const WheelIndexTable w32 = Wheel35Table(32);
    ASSERT_EQ(w32.size(), 73u);
    Groups consecutive{};
    for (std::size_t g = 0; g < 6; ++g)
        consecutive[g] = {15 + 3 * static_cast<int>(g), 16 + 3 * static_cast<int>(g),
                          17 + 3 * static_cast<int>(g)};
    // Groups A..F are 15-17, 18-20, ..., 30-32, each listed by level in ascending order.
    ExpectSixGroupRows(RowsOf(w32, 26, 73), consecutive);
    // The unions come first, AB, AC, ..., EF.
    int r = 26;
    // r runs on from 26 with b, so the 15 unions fill rows 26..40 in the order AB, AC, ..., EF.
    // For example, row 40 is 27 28 29 30 31 32.
    for (std::size_t a = 0; a < 6; ++a)
        for (std::size_t b = a + 1; b < 6; ++b, ++r) {
            std::set<int> u(consecutive[a].begin(), consecutive[a].end());
            u.insert(consecutive[b].begin(), consecutive[b].end());
            const WheelIndexRow& row = w32[static_cast<std::size_t>(r - 1)];
            EXPECT_EQ(std::set<int>(row.begin(), row.end()), u) << "row " << r;
        }

    // 3_5_35: the same rule on other groups, all 48 rows in ascending order.
    const WheelIndexTable w35 = Wheel35Table(35);
    ASSERT_EQ(w35.size(), 92u);
    // Groups are listed by level: 1, 4, 3 makes 4 the level-1 index and 3 the level-2 index of the
    // first group.
    const Groups other = {{{1, 4, 3}, {2, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14, 15}, {16, 17, 18}}};
    const Rows first48 = RowsOf(w35, 1, 48);
    ExpectSixGroupRows(first48, other);
    std::vector<int> unionRows;
    for (int k = 1; k <= 48; ++k) {
        const WheelIndexRow& row = first48[static_cast<std::size_t>(k - 1)];
        for (std::size_t a = 0; a < 6; ++a)
            for (std::size_t b = a + 1; b < 6; ++b) {
                std::set<int> u(other[a].begin(), other[a].end());
                u.insert(other[b].begin(), other[b].end());
                if (u == std::set<int>(row.begin(), row.end()))
                    unionRows.push_back(k);
            }
    }
    // Row 1, 1 2 3 4 5 6, is the union of the first two groups, and row 48, 13..18, the union of
    // the last two.
    EXPECT_EQ(unionRows, (std::vector<int>{1, 5, 6, 7, 8, 25, 26, 27, 28, 43, 44, 45, 46, 47, 48}));
    // These are the three same-level rows: row 2 takes every level-0 index, row 37 every level-1
    // index and row 35 every level-2 index.
    ExpectRowsAt(w35, {{2, "1 2 7 10 13 16"}, {37, "4 5 8 11 14 17"}, {35, "3 6 9 12 15 18"}});
}

// 3_5_37 rows 1 to 77: a Steiner system S(3,6,22) on the indices 1, 2 and the
// five fours 3-6, 7-10, 11-14, 15-18, 19-22.
TEST(Wheels35Low, SteinerSystemOnTwentyTwo)
{
    const Rows s = RowsOf(Wheel35Table(37), 1, 77);
    ASSERT_EQ(s.size(), 77u);
    // Counts by multiplicity: all C(22,3) = 1540 triples lie in exactly one row, and, on the next
    // line, all C(22,2) = 231 pairs lie in exactly five.
    EXPECT_EQ(TSubsetMultiplicities(22, s, 3), (std::vector<long long>{0, 1540}));
    EXPECT_EQ(TSubsetMultiplicities(22, s, 2), (std::vector<long long>{0, 0, 0, 0, 0, 231}));
    const auto shared = wheelcheck::SharedIndexCounts(s);
    // Any two rows share 0 or 2 indices.
    EXPECT_EQ(shared[1] + shared[3] + shared[4] + shared[5] + shared[6], 0);

    // Meaningful for indices 3..22: 3..6 form four 0 at levels 0..3, and 19..22 form four 4.
    const auto four = [](int index) { return (index - 3) / 4; };  // 0..4
    const auto level = [](int index) { return (index - 3) % 4; };
    // Row r of rows 1..5 is 1 2 followed by the whole of four r − 1; for example, row 1 is 1 2 3 4
    // 5 6.
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(
            RowText(s[static_cast<std::size_t>(r - 1)]),
            RowText(wheelcheck::ParseRow("1 2 " + wheelcheck::SubsetText(Range(4 * r - 1, 4 * r + 2)))));
    // Rows 6 to 21 with 1, rows 22 to 37 with 2: one index of each four, the
    // levels of the first two fours running through all 16 pairs in order.
    for (int r = 6; r <= 37; ++r) {
        const WheelIndexRow& row = s[static_cast<std::size_t>(r - 1)];
        SCOPED_TRACE("row " + std::to_string(r) + ": " + RowText(row));
        EXPECT_EQ(row[0], r <= 21 ? 1 : 2);
        for (int k = 1; k < 6; ++k)
            EXPECT_EQ(four(row[static_cast<std::size_t>(k)]), k - 1);
        // step runs through 0..15 twice. For example, row 9 gives step 3, so row[1] has level 0
        // and row[2] level 3, which are indices 3 and 10.
        const int step = (r - 6) % 16;
        EXPECT_EQ(level(row[1]), step / 4);
        EXPECT_EQ(level(row[2]), step % 4);
    }
    // Rows 38 to 77: two indices from each of three fours, four rows per
    // choice of the fours; within a chosen four the levels are 0 and d or the
    // other two, d fixed by the three fours, and an odd number of the three
    // take the other two.
    const std::vector<std::pair<std::array<int, 3>, std::array<int, 3>>> differences = {
        {{0, 1, 2}, {1, 1, 1}}, {{0, 1, 3}, {2, 3, 3}}, {{0, 1, 4}, {3, 2, 2}}, {{0, 2, 3}, {3, 2, 2}},
        {{0, 2, 4}, {2, 3, 3}}, {{0, 3, 4}, {1, 1, 1}}, {{1, 2, 3}, {2, 3, 1}}, {{1, 2, 4}, {3, 2, 1}},
        {{1, 3, 4}, {1, 2, 3}}, {{2, 3, 4}, {1, 3, 2}},
    };
    // low ^ high equals d both for the levels 0 and d and for the other two levels, since 1 ^ 2 ^
    // 3 = 0. For example, d = 1 allows 0 1 or 2 3.
    std::map<std::array<int, 3>, int> rowsPerChoice;
    for (int r = 38; r <= 77; ++r) {
        const WheelIndexRow& row = s[static_cast<std::size_t>(r - 1)];
        SCOPED_TRACE("row " + std::to_string(r) + ": " + RowText(row));
        // Neither 1 nor 2 appears in these rows, because each ascending row starts at 3 or above.
        ASSERT_GE(row[0], 3);
        std::array<int, 3> fours{};
        for (std::size_t k = 0; k < 3; ++k) {
            // Elements 0-1, 2-3 and 4-5 must each lie within one four.
            ASSERT_EQ(four(row[2 * k]), four(row[2 * k + 1]));
            fours[k] = four(row[2 * k]);
        }
        ++rowsPerChoice[fours];
        const auto it = std::find_if(differences.begin(), differences.end(),
                                     [&](const auto& d) { return d.first == fours; });
        ASSERT_NE(it, differences.end());
        int others = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const int low = level(row[2 * k]);
            const int high = level(row[2 * k + 1]);
            EXPECT_EQ(low ^ high, it->second[k]) << "four " << fours[k] + 1;
            // Rows are ascending, so when the lower level is not 0, the row took the other two
            // levels of that four.
            others += low != 0;
        }
        EXPECT_EQ(others % 2, 1);
    }
    // The C(5,3) = 10 choices, with four rows each, fill the 40 rows 38..77.
    EXPECT_EQ(rowsPerChoice.size(), 10u);
    for (const auto& [fours, count] : rowsPerChoice)
        EXPECT_EQ(count, 4);
}

// ---------------------------------------------------------------------------
// Applying the wheels to pattern numbers

class Wheel35LowApply : public GenerateStateTest
{
};

// For 3_5_20 counting down from 49, index k is the number 50 − k. Row 1, indices 1 3 5 7 9 11,
// therefore becomes 39 41 43 45 47 49 when sorted.
TEST_F(Wheel35LowApply, FirstAndLastRowsOnThePatternNumbers)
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
    // clang-format off
    const Example examples[] = {
        {20, 1, 1, "1 3 5 7 9 11", "4 6 10 12 16 18", "3_5_20_0102030405060708091011121314151617181920* - KAVO"},
        {20, 49, -1, "39 41 43 45 47 49", "32 34 38 40 44 46", nullptr},
        {21, 1, 1, "1 2 3 4 5 6", "11 12 15 17 19 21", nullptr},
        {22, 1, 1, "1 3 5 7 9 11", "2 4 12 18 20 22", nullptr},
        {23, 1, 1, "1 3 5 7 10 14", "3 5 12 14 15 21", nullptr},
        {23, 49, -1, "36 40 43 45 47 49", "29 35 36 38 45 47", nullptr},
        {24, 1, 1, "1 2 3 4 5 6", "15 16 17 18 21 22", nullptr},
        {25, 1, 1, "1 2 3 4 5 6", "15 16 19 21 23 25",
         "3_5_25_01020304050607080910111213141516171819202122232425* - KAVO"},
        {26, 1, 1, "1 2 3 4 5 6", "17 18 19 20 23 24",
         "3_5_26_0102030405060708091011121314151617181920212223242...* - KAVO"},
        {27, 1, 1, "1 2 3 4 5 6", "18 19 20 21 24 25", nullptr},
        {28, 1, 1, "1 2 3 4 5 6", "20 21 22 24 26 28", nullptr},
        {29, 1, 1, "1 2 3 4 5 6", "21 22 24 27 28 29", nullptr},
        {30, 1, 1, "1 2 3 9 10 14", "22 23 25 28 29 30", nullptr},
        {30, 10, 1, "10 11 12 18 19 23", "31 32 34 37 38 39", nullptr},
        {31, 1, 1, "1 2 3 4 5 6", "23 24 25 26 28 30", nullptr},
        {32, 1, 1, "1 2 3 4 5 6", "17 20 23 26 29 32", nullptr},
        {33, 1, 1, "1 2 3 4 5 6", "18 21 24 27 30 33", nullptr},
        {34, 1, 1, "1 2 3 4 5 6", "19 22 25 28 31 34", nullptr},
        {35, 1, 1, "1 2 3 4 5 6", "22 25 26 33 34 35", nullptr},
        {35, 49, -1, "44 45 46 47 48 49", "15 16 17 24 25 28", nullptr},
        {36, 1, 1, "1 2 3 4 5 6", "21 24 27 30 33 36", nullptr},
        {37, 1, 1, "1 2 3 4 5 6", "24 25 28 31 33 35", nullptr},
        {37, 11, 1, "11 12 13 14 15 16", "34 35 38 41 43 45", nullptr},
        {38, 1, 1, "1 2 3 4 5 6", "30 31 32 33 35 37", nullptr},
        {39, 1, 1, "1 2 3 4 5 6", "26 29 30 37 38 39", nullptr},
        {39, 49, -1, "44 45 46 47 48 49", "11 12 13 20 21 24",
         "3_5_39_4948474645444342414039383736353433323130292827262...* - KAVO"},
    };
    // clang-format on
    for (const Example& ex : examples) {
        SCOPED_TRACE(Name(ex.n) + " from " + std::to_string(ex.first) + " step " + std::to_string(ex.step));
        ResetAll();
        // The entry is looked up by n, and the ASSERT stops the test before a null entry is
        // dereferenced.
        const CatalogueEntry* entry = Wheel35(ex.n);
        ASSERT_NE(entry, nullptr);
        // When ApplyToNumberRun returns an empty result, this example's checks are skipped.
        if (ApplyToNumberRun(*entry, ex.first, ex.step).empty())
            continue;
        EXPECT_EQ(SystemRowText(1), ex.firstRow);
        // g_nRows gives the place of the last row written.
        EXPECT_EQ(SystemRowText(g_nRows), ex.lastRow);
        if (ex.title) {
            EXPECT_EQ(GetMainTitle(), ex.title);
        }
    }
}

// Index k stands for the k-th number of the text, whatever its value; each
// row is then sorted by value.
TEST_F(Wheel35LowApply, IndicesFollowTheTextOrder)
{
    const CatalogueEntry* entry = Wheel35(20);
    ASSERT_NE(entry, nullptr);
    const std::string text =
        Pairs({7, 42, 13, 1, 33, 25, 49, 18, 2, 40, 11, 36, 27, 5, 44, 20, 9, 30, 16, 38});
    ParsePatternNumberText(text);
    ASSERT_EQ(ApplyCatalogueSystem(*entry, text, true).code, kCatalogueApplied);
    // Indices 1 3 5 7 9 11 are the numbers 7 13 33 49 2 11, shown sorted.
    EXPECT_EQ(SystemRowText(1), "2 7 11 13 33 49");    // p1 p3 p5 p7 p9 p11
    EXPECT_EQ(SystemRowText(18), "1 20 25 30 36 40");  // p4 p6 p10 p12 p16 p18
    // The slot num[6], after the six numbers, stays 0 in each of the 18 rows.
    for (int k = 0; k < 18; ++k)
        EXPECT_EQ(g_systemRows[static_cast<std::size_t>(k)].num[6], 0) << "row " << k + 1;
}

// With "Unsortiert" clear every click sorts first, ascending and descending
// by turns.
TEST_F(Wheel35LowApply, TwoSortingClicksGiveBothDirections)
{
    const CatalogueEntry* entry = Wheel35(20);
    ASSERT_NE(entry, nullptr);
    const std::string text = PatternText(24, -1, 20);  // 24 down to 5
    ParsePatternNumberText(text);
    // With false, the first apply returns the text reordered to 5..24 and builds the rows on it,
    // so row 1 reads 5 7 9 11 13 15.
    const CatalogueApplyResult first = ApplyCatalogueSystem(*entry, text, false);
    ASSERT_EQ(first.code, kCatalogueApplied) << first.message;
    EXPECT_EQ(first.patternText, PatternText(5, 1, 20));
    EXPECT_EQ(SystemRowText(1), "5 7 9 11 13 15");
    // Feeding the ascending text back turns it into 24..5, and row 1 now maps to 24 22 20 18 16
    // 14.
    const CatalogueApplyResult second = ApplyCatalogueSystem(*entry, first.patternText, false);
    ASSERT_EQ(second.code, kCatalogueApplied) << second.message;
    EXPECT_EQ(second.patternText, PatternText(24, -1, 20));
    EXPECT_EQ(SystemRowText(1), "14 16 18 20 22 24");
}

// A smaller wheel after a larger one: the row count follows the new wheel.
TEST_F(Wheel35LowApply, SmallerWheelAfterTheLargest)
{
    // A 39-number text applied first to 3_5_39 and then to 3_5_20 must leave only the 20-wheel's
    // rows and number count.
    const CatalogueEntry* w39 = Wheel35(39);
    const CatalogueEntry* w20 = Wheel35(20);
    ASSERT_NE(w39, nullptr);
    ASSERT_NE(w20, nullptr);
    std::string text = PatternText(1, 1, 39);
    ParsePatternNumberText(text);
    ASSERT_EQ(ApplyCatalogueSystem(*w39, text, true).code, kCatalogueApplied);
    EXPECT_EQ(g_nRows, 121);
    const CatalogueApplyResult result = ApplyCatalogueSystem(*w20, text, true);
    ASSERT_EQ(result.code, kCatalogueApplied) << result.message;
    // The 39-number text is longer than the 20-wheel needs, so it is cut.
    EXPECT_TRUE(result.textCut);
    EXPECT_EQ(result.shadedControlId, 1248);
    // The row count drops from 121 to 18, so no row of the earlier wheel may stay counted.
    EXPECT_EQ(g_nRows, 18);
    EXPECT_EQ(g_nSystemNumbers, 20);
    EXPECT_EQ(SystemRowText(1), "1 3 5 7 9 11");
    EXPECT_EQ(SystemRowText(18), "4 6 10 12 16 18");
}

}  // namespace
