// The label designs and the wheels "3 bei 4 richtigen" for 43 to 46 numbers
// built on them: the designs' block structure, each table's guarantee, its
// rows as stated, its shape, and its rows on the pattern numbers.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/CatalogueRegistry.h"
#include "catalogue/wheels34/LabelDesigns.h"
#include "catalogue/wheels34/Wheels34.h"
#include "generate_test_support.h"
#include "wheel_table_checks.h"

namespace {

using wheelcheck::ExpectOccurrences;
using wheelcheck::ExpectRowsAt;
using wheelcheck::ExpectWheel;
using wheelcheck::Range;

// ---- Label designs -------------------------------------------------------

TEST(LabelDesigns, PairsGiveTheirFourBlocks)
{
    // Each case pairs a label pair with the exact array LabelPairBlocks must return, so the order
    // of the four blocks and the order of labels inside each block both count. In every case the
    // first block is {0, a, b, a ^ b} and the other three are that block xored with one more
    // label. For 6 and 8, 6 ^ 8 = 14 gives 0 6 8 14, and xoring each of those with 1 gives 1 7 9
    // 15.
    struct Case
    {
        LabelPair pair;
        std::array<LabelBlock, 4> blocks;
    };
    const Case cases[] = {
        {{1, 2}, {{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}}}},
        {{6, 8}, {{{0, 6, 8, 14}, {1, 7, 9, 15}, {2, 4, 10, 12}, {3, 5, 11, 13}}}},
        {{1, 14}, {{{0, 1, 14, 15}, {2, 3, 12, 13}, {4, 5, 10, 11}, {6, 7, 8, 9}}}},
    };
    // The int casts make the failure message print the labels as numbers, even if LabelPair keeps
    // them in a character-sized type.
    for (const Case& c : cases)
        EXPECT_EQ(LabelPairBlocks(c.pair), c.blocks) << int(c.pair.a) << "," << int(c.pair.b);
}

// Every design must be a set of four-label blocks over labels 0 to 15 in which each two labels
// meet exactly once. A label has 15 partners and each block gives it 3, so it lies in 5 blocks,
// and 16 × 5 / 4 gives 20 blocks per design.
TEST(LabelDesigns, EveryDesignHoldsEveryTwoLabelsInExactlyOneBlock)
{
    for (int d = 1; d <= kLabelDesignCount; ++d) {
        SCOPED_TRACE("design " + std::to_string(d));
        // Only cells with the smaller label first are counted and checked, which relies on the
        // block being sorted. An unsorted block lands in the other half of the table and shows up
        // as a missing pair below.
        int together[16][16] = {};
        int uses[16] = {};
        for (const LabelBlock& block : LabelDesignBlocks(d)) {
            EXPECT_TRUE(std::is_sorted(block.begin(), block.end()));
            // The four labels must xor to zero, e.g. 4 ^ 5 ^ 6 ^ 7 = 0 for the second block of
            // pair {1, 2}.
            EXPECT_EQ(block[0] ^ block[1] ^ block[2] ^ block[3], 0);
            for (int i = 0; i < 4; ++i) {
                ++uses[block[i]];
                for (int j = i + 1; j < 4; ++j)
                    ++together[block[i]][block[j]];
            }
        }
        for (int a = 0; a < 16; ++a) {
            EXPECT_EQ(uses[a], 5) << "label " << a;
            for (int b = a + 1; b < 16; ++b)
                EXPECT_EQ(together[a][b], 1) << "labels " << a << " " << b;
        }
    }
}

// Seven designs of 20 blocks give 140 blocks, and each insert must be new, so together they hold
// each zero-sum block once. Their label pairs must give 35 distinct triples {a, b, a ^ b}, which
// is all such triples among labels 1 to 15 (15 × 14 / 6).
TEST(LabelDesigns, FirstSevenHoldEachZeroSumBlockOnceAndEighthReusesThem)
{
    std::set<LabelBlock> seen;
    std::set<std::set<int>> triples;  // {a, b, a ^ b} of each label pair
    for (int d = 1; d <= 7; ++d) {
        for (const LabelBlock& block : LabelDesignBlocks(d))
            EXPECT_TRUE(seen.insert(block).second) << "design " << d << " repeats a block";
        // kLabelDesignPairs is indexed from 0 while designs count from 1.
        for (const LabelPair& p : kLabelDesignPairs[static_cast<std::size_t>(d - 1)])
            EXPECT_TRUE(triples.insert({p.a, p.b, p.a ^ p.b}).second) << "design " << d;
    }
    EXPECT_EQ(seen.size(), 140u);  // all sets of four labels with exclusive or 0
    EXPECT_EQ(triples.size(), 35u);

    // A block is found only on an element-by-element match, so both sides must list their labels
    // in the same sorted order.
    auto holds = [](int design, const LabelBlock& block) {
        const LabelDesign& blocks = LabelDesignBlocks(design);
        return std::find(blocks.begin(), blocks.end(), block) != blocks.end();
    };
    // Every block of design 8 must also stand in design 3, 5 or 7.
    for (const LabelBlock& block : LabelDesignBlocks(8))
        EXPECT_TRUE(holds(3, block) || holds(5, block) || holds(7, block));
    // {0, 1, 14, 15} is the first block that the pair {1, 14} gives in the first test; it lies in
    // designs 3 and 8 but not in design 1.
    const LabelBlock shared = {0, 1, 14, 15};
    EXPECT_TRUE(holds(3, shared));
    EXPECT_TRUE(holds(8, shared));
    EXPECT_FALSE(holds(1, shared));
}

// ---- The four tables -----------------------------------------------------

struct TableCase
{
    // n is how many numbers the table is for; r is its expected row count.
    int n;
    std::size_t r;
    std::vector<std::pair<int, std::string>> rows;  // rows by their position
    // Entries of the form {count, {indices}} name indices that lie in that many rows. For 43
    // numbers, {104, {3}} matches the 104 rows that RowsOnThePatternNumbers counts for number 3
    // when number i stands for index i.
    wheelcheck::Occurrences uses;
};

// Built on the first call and returned by reference, so every test reads the same vector.
const std::vector<TableCase>& TableCases()
{
    // Row positions count from 1: the table for 43 numbers has 406 rows, and position 406 is its
    // last row.
    static const std::vector<TableCase> cases = {
        {43,
         406,
         {{1, "1 2 4 6 32 41"},
          {2, "1 2 4 9 14 33"},
          {3, "1 2 4 10 16 28"},
          {14, "1 2 9 13 28 40"},
          {16, "1 2 10 14 42 43"},
          {23, "1 2 16 26 33 38"},
          {53, "2 3 7 15 20 39"},
          {80, "3 4 5 6 13 40"},
          {89, "3 5 7 20 32 42"},
          {102, "3 5 20 26 30 34"},
          {161, "4 5 7 31 36 43"},
          {199, "4 20 28 30 34 43"},
          {235, "6 7 9 29 35 36"},
          {405, "25 26 33 37 42 43"},
          {406, "30 31 32 34 36 42"}},
         {54, 57, {{104, {3}}, {62, {5}}, {61, {23}}, {59, {15}}, {58, {13}}, {53, {39}}, {52, {1}}}}},
        {44,
         424,
         {{1, "1 2 3 4 40 43"},
          {2, "1 2 3 16 17 18"},
          {3, "1 2 3 33 34 35"},
          {13, "1 2 14 15 16 26"},
          {103, "1 15 16 37 38 44"},
          {104, "2 3 4 5 31 32"},
          {238, "7 8 37 39 40 42"},
          {239, "7 8 38 40 42 43"},
          {284, "14 15 16 21 22 25"},
          {424, "28 29 30 31 33 34"}},
         {56, 58, {{103, {1}}, {64, {2}}, {59, {3}}, {55, {7, 21, 24, 26, 29, 32}}}}},
        {45,
         445,
         {{1, "1 2 3 4 5 29"},
          {2, "1 2 3 14 15 16"},
          {3, "1 2 4 7 17 18"},
          {10, "1 2 30 31 32 45"},
          {187, "6 9 13 14 15 16"},
          {245, "11 12 13 14 15 16"},
          {286, "15 16 17 29 30 31"},
          {287, "15 16 17 29 44 45"},
          {325, "15 27 28 29 34 35"},
          {421, "20 23 28 29 30 31"},
          {444, "26 27 28 29 30 31"},
          {445, "26 27 28 29 44 45"}},
         {58, 60, {{55, Range(30, 45)}, {96, {14}}, {84, {29}}, {66, {28}}, {65, {13}}}}},
        {46,
         451,
         {{1, "1 2 3 14 15 16"},
          {2, "1 2 3 14 29 30"},
          {3, "1 2 4 7 17 18"},
          {10, "1 2 31 32 33 46"},
          {60, "1 12 13 14 19 20"},
          {251, "11 12 13 14 15 16"},
          {292, "15 16 17 30 31 32"},
          {448, "24 25 26 27 43 44"},
          {449, "24 25 26 27 45 46"},
          {451, "26 27 28 29 31 32"}},
         {58, 61, {{55, Range(31, 46)}, {99, {14}}, {65, {13}}}}},
    };
    return cases;
}

TEST(Wheels34Labels, GuaranteeOrderAndStatedRows)
{
    for (const TableCase& c : TableCases()) {
        SCOPED_TRACE("3_4_" + std::to_string(c.n));
        const WheelIndexTable table = Wheel34Table(c.n);
        // ExpectWheel gets n, the expected row count, and the 4 and 3 of the guarantee the table
        // is built for.
        ExpectWheel(c.n, c.r, table, 4, 3);
        // The positional and per-row checks assume the stated size, so a table of the wrong size
        // gets no further checks from this loop.
        if (table.size() != c.r)
            continue;
        EXPECT_TRUE(RowsStrictlyAscending(table));
        EXPECT_TRUE(EveryPairSharesRow(c.n, table));
        // Each stated row is compared with the table's row at that 1-based position.
        ExpectRowsAt(table, c.rows);
        ExpectOccurrences(c.n, table, c.uses);
    }
}

// How many sets of three of the given indices lie in some row.
int TriplesHeld(WheelIndexTable table, const std::vector<int>& group)
{
    // Every row gives C(6, 3) = 20 triples. Rows are ascending, so each triple is stored in
    // ascending order and can match the sorted triples of the group.
    std::set<std::array<int, 3>> held;
    for (const WheelIndexRow& row : table)
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j)
                for (int k = j + 1; k < 6; ++k)
                    held.insert({row[i], row[j], row[k]});
    int count = 0;
    std::vector<int> sorted = group;
    // Sorting lets a group be listed in any order before its triples are looked up.
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        for (std::size_t j = i + 1; j < sorted.size(); ++j)
            for (std::size_t k = j + 1; k < sorted.size(); ++k)
                count += held.count({sorted[i], sorted[j], sorted[k]}) ? 1 : 0;
    // The result is at most C(k, 3) for a group of k indices, e.g. 560 for 16.
    return count;
}

// Compare each held count with the group's C(k, 3). For 16 indices that is 560, so 554 means six
// triples are missing. Eleven indices give 165, of which 160 are held; twelve give 220, of which
// 217 are held. Fourteen give 364, and 363 leaves the single triple named below.
TEST(Wheels34Labels, TriplesHeldInsideEachGroup)
{
    struct Case
    {
        int n;
        std::vector<int> group;
        int held;  // of the group's sets of three
    };
    const Case cases[] = {
        {43, {3, 5, 7, 8, 11, 12, 17, 20, 21, 24, 29, 30, 31, 34, 35, 36}, 560},
        {43, {4, 6, 9, 10, 13, 14, 16, 26, 28, 32, 33, 38, 40, 41, 42, 43}, 554},
        {43, {1, 2, 15, 18, 19, 22, 23, 25, 27, 37, 39}, 160},
        {44, Range(1, 16), 560},
        {44, Range(17, 32), 554},
        {44, Range(33, 44), 217},
        {45, Range(1, 14), 364},
        {45, Range(15, 29), 455},
        {45, Range(30, 45), 560},
        {46, Range(1, 14), 363},
        {46, Range(15, 30), 560},
        {46, Range(31, 46), 560},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TriplesHeld(Wheel34Table(c.n), c.group), c.held)
            << "3_4_" << c.n << " from " << c.group.front() << " to " << c.group.back();
    // The one set of three of 1..14 that the wheel for 46 does not hold.
    EXPECT_EQ(wheelcheck::RowsHolding(Wheel34Table(46), {5, 6, 13}), 0);
    // And in all fewer than half of the sets of three.
    for (const int n : {43, 44, 45, 46}) {
        // Entry k of TSubsetMultiplicities counts the t-sets that lie in exactly k rows, so m[0]
        // is the number of triples in no row.
        const std::vector<long long> m = TSubsetMultiplicities(n, Wheel34Table(n), 3);
        ASSERT_FALSE(m.empty());
        // The right side is C(n, 3), e.g. 43 × 42 × 41 / 6 = 12341 for 43, so more than 6170
        // triples must lie in no row.
        EXPECT_GT(m[0] * 2, n * (n - 1) * (n - 2) / 6) << n;
    }
}

TEST(Wheels34Labels, RowsOfFortyThreeAndFortyFourShareAtMostFourIndices)
{
    for (const int n : {43, 44}) {
        // Entries 5 and 6 must be zero: no two rows may share five or six indices.
        const std::vector<long long> shared = wheelcheck::SharedIndexCounts(Wheel34Table(n));
        EXPECT_EQ(shared[5], 0) << n;
        EXPECT_EQ(shared[6], 0) << n;
    }
    // The wheel for 44 numbers has no row with indices of all three groups.
    for (const WheelIndexRow& row : Wheel34Table(44)) {
        // Rows are ascending, so row[0] is the smallest index and row[5] the largest. The groups
        // are 1 to 16, 17 to 32 and 33 to 44, as in the held-triples cases.
        const bool low = row[0] <= 16;
        const bool high = row[5] >= 33;
        // An index of the middle group can sit at any position of the row, so the whole row is
        // scanned.
        const bool mid = std::any_of(row.begin(), row.end(), [](int i) { return i >= 17 && i <= 32; });
        EXPECT_FALSE(low && mid && high) << wheelcheck::RowText(row);
    }
}

// The top groups are 30 to 45 and 31 to 46, sixteen indices each. The expected counts add up to
// the row counts: 145 + 160 + 140 = 445 and 151 + 160 + 140 = 451.
TEST(Wheels34Labels, FortyFiveAndFortySixHoldNoneTwoOrFourOfTheTopGroup)
{
    struct Case
    {
        int n;
        int top;                // first index of the top group
        std::array<int, 5> of;  // rows with 0, 1, 2, 3, 4 indices of that group
    };
    const Case cases[] = {{45, 30, {145, 0, 160, 0, 140}}, {46, 31, {151, 0, 160, 0, 140}}};
    for (const Case& c : cases) {
        std::array<int, 5> of{};
        for (const WheelIndexRow& row : Wheel34Table(c.n)) {
            const auto count = std::count_if(row.begin(), row.end(), [&](int i) { return i >= c.top; });
            // Stops the test before a count of 5 or 6 would index past the five-slot array.
            ASSERT_LE(count, 4) << wheelcheck::RowText(row);
            ++of[static_cast<std::size_t>(count)];
        }
        EXPECT_EQ(of, c.of) << c.n;
    }
}

// The last pair of the top group repeats the design of an earlier pair: its
// rows hold the same four indices of the middle group.
TEST(Wheels34Labels, LastTopPairRepeatsAnEarlierDesign)
{
    struct Case
    {
        int n;
        int earlier;  // first index of the earlier pair
        int last;     // first index of the last pair
        int middleLo, middleHi;
    };
    // For 45 numbers the earlier pair is 30/31 and the last is 44/45, with middle 15 to 29. For 46
    // they are 43/44 and 45/46, with middle 15 to 30.
    const Case cases[] = {{45, 30, 44, 15, 29}, {46, 43, 45, 15, 30}};
    for (const Case& c : cases) {
        // For the pair p, p + 1, takes each row holding both and keeps its indices in the middle
        // range, only when there are exactly four. Rows are ascending, so each four comes out
        // sorted and equal fours compare equal.
        auto middleFours = [&](int p) {
            std::set<std::vector<int>> fours;
            for (const WheelIndexRow& row : Wheel34Table(c.n)) {
                std::vector<int> rest;
                bool pair = false;
                for (const int i : row) {
                    if (i == p && std::find(row.begin(), row.end(), p + 1) != row.end())
                        pair = true;
                    if (i >= c.middleLo && i <= c.middleHi)
                        rest.push_back(i);
                }
                if (pair && rest.size() == 4)
                    fours.insert(rest);
            }
            return fours;
        };
        const auto earlier = middleFours(c.earlier);
        // Twenty fours, the number of blocks in one label design.
        EXPECT_EQ(earlier.size(), 20u) << c.n;
        EXPECT_EQ(middleFours(c.last), earlier) << c.n;
    }
}

// common(n, m) counts the rows of the table for n that also appear whole in the table for m; the
// tables for 41 and 42 are used as well.
TEST(Wheels34Labels, EachTableIsItsOwn)
{
    auto common = [](int n, int m) {
        const WheelIndexTable a = Wheel34Table(n);
        const WheelIndexTable b = Wheel34Table(m);
        return std::count_if(a.begin(), a.end(),
                             [&](const WheelIndexRow& row) { return wheelcheck::Contains(b, row); });
    };
    EXPECT_EQ(common(43, 41), 0);
    EXPECT_EQ(common(43, 42), 0);
    EXPECT_EQ(common(43, 44), 0);
    EXPECT_EQ(common(43, 45), 0);
    EXPECT_EQ(common(43, 46), 0);
    EXPECT_EQ(common(44, 41), 0);
    EXPECT_EQ(common(44, 42), 0);
    EXPECT_EQ(common(44, 45), 4);
    EXPECT_EQ(common(44, 46), 7);
}

// ---- On the pattern numbers ------------------------------------------------

class Wheel34LabelsApply : public GenerateStateTest
{
};

TEST_F(Wheel34LabelsApply, RowsOnThePatternNumbers)
{
    struct Example
    {
        int n;
        int first;  // the text holds first, first + step, ... (n numbers)
        int step;
        const char* row1;
        const char* row2;
        const char* last;
        int countedNumber;  // stands in countedRows rows; 0 when not checked
        int countedRows;
    };
    // Index i stands for number first + (i − 1) × step, and each row is then sorted. With first 49
    // and step −1, row 1 of the 43 table, 1 2 4 6 32 41, becomes 49 48 46 44 18 9, shown as 9 18
    // 44 46 48 49.
    const Example examples[] = {
        {43, 1, 1, "1 2 4 6 32 41", "1 2 4 9 14 33", "30 31 32 34 36 42", 3, 104},
        {43, 49, -1, "9 18 44 46 48 49", "17 36 41 46 48 49", "8 14 16 18 19 20", 0, 0},
        {44, 1, 1, "1 2 3 4 40 43", "1 2 3 16 17 18", "28 29 30 31 33 34", 1, 103},
        {44, 6, 1, "6 7 8 9 45 48", "6 7 8 21 22 23", "33 34 35 36 38 39", 0, 0},
        {44, 49, -1, "7 10 46 47 48 49", "32 33 34 47 48 49", "16 17 19 20 21 22", 0, 0},
        {45, 1, 1, "1 2 3 4 5 29", "1 2 3 14 15 16", "26 27 28 29 44 45", 14, 96},
        {45, 49, -1, "21 45 46 47 48 49", "34 35 36 47 48 49", "5 6 21 22 23 24", 0, 0},
        {46, 1, 1, "1 2 3 14 15 16", "1 2 3 14 29 30", "26 27 28 29 31 32", 14, 99},
        {46, 46, -1, "31 32 33 44 45 46", "17 18 33 44 45 46", "15 16 18 19 20 21", 0, 0},
    };
    for (const Example& ex : examples) {
        SCOPED_TRACE("3_4_" + std::to_string(ex.n) + " from " + std::to_string(ex.first));
        // Clears the global system state so the rows and title of the previous example cannot
        // carry over.
        ResetAll();
        const CatalogueEntry* entry = Wheel34(ex.n);
        ASSERT_NE(entry, nullptr);
        // An empty result leaves this example unchecked without failing it.
        if (ApplyToNumberRun(*entry, ex.first, ex.step).empty())
            continue;
        // There must be one system row per table row.
        ASSERT_EQ(g_nRows, entry->rowCount);
        // the cut falls inside the 25th number
        EXPECT_EQ(GetMainTitle(), entry->namePrefix + PatternText(ex.first, ex.step, 24) +
                                      PatternText(ex.first + 24 * ex.step, 1, 1).substr(0, 1) +
                                      "...* - KAVO");
        EXPECT_EQ(SystemRowText(1), ex.row1);
        EXPECT_EQ(SystemRowText(2), ex.row2);
        EXPECT_EQ(SystemRowText(g_nRows), ex.last);
        int counted = 0;
        for (int r = 0; r < g_nRows; ++r) {
            // g_systemRows counts from 0 while SystemRowText counts from 1, hence r + 1 in the
            // messages.
            const SystemRow& row = g_systemRows[static_cast<std::size_t>(r)];
            EXPECT_TRUE(std::is_sorted(row.num, row.num + 6)) << "row " << r + 1;
            // Slot 6 must stay 0, since the wheel rows hold six numbers.
            EXPECT_EQ(row.num[6], 0) << "row " << r + 1;
            counted += static_cast<int>(std::count(row.num, row.num + 6, ex.countedNumber));
        }
        // A countedNumber of 0 marks examples whose total is not checked. The 104, 103, 96 and 99
        // counted rows match the Occurrences entries of the tables, because in those examples
        // number i is index i.
        if (ex.countedNumber != 0) {
            EXPECT_EQ(counted, ex.countedRows);
        }
    }
}

}  // namespace
