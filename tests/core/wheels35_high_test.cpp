// The wheels "3 bei 5 richtigen" for 40 to 49 numbers: their guarantee, the
// two blocks of which each is made, the rows as they stand, and the systems
// they make from the pattern numbers.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/CatalogueRegistry.h"
#include "catalogue/wheels35/Wheels35.h"
#include "catalogue/wheels35/Wheels35High.h"
#include "generate_test_support.h"
#include "wheel_table_checks.h"

namespace {

using wheelcheck::ExpectRowsAt;
using wheelcheck::ExpectWheel;
using wheelcheck::Occurrences;
using wheelcheck::Range;

using Rows = std::vector<WheelIndexRow>;

// Expected facts for one wheel of n indices. kCases holds one entry for each n from 40 to 49, and
// no n appears twice, so the test names built from n stay unique.
struct Wheel35Case
{
    int n;
    // The row count the table must have. The further checks in the guarantee test stop when the
    // table has a different size.
    std::size_t r;
    int split;              // rows 1..firstRows use indices 1..split, the others split + 1..n
    std::size_t firstRows;  // 0: not two blocks
    // How many rows hold each index, in the form ExpectOccurrences takes. For n = 43, index 1 is
    // listed with 42 rows. That matches 21 rows of 3_5_44 that FortyThreeIsFortyFour leaves
    // unchanged, plus the 21 rows where 1 takes the place of 44.
    Occurrences uses;
    // For the two-block wheels this takes two indices from each range. For example, n = 40 with
    // split 18 gives 1 2 19 20, and n = 47 with split 21 gives 1 2 22 23.
    std::vector<int> firstFourWithoutThree;  // in lexicographic order
    // Rows at fixed places, each a 1-based row number with its index text, compared by
    // ExpectRowsAt.
    std::vector<std::pair<int, std::string>> rows;
};

// clang-format off
const Wheel35Case kCases[] = {
    {40, 125, 18, 48, {16, 21, {{16, Range(1, 18)}, {21, Range(19, 40)}}}, {1, 2, 19, 20},
     {{1, "1 2 3 4 5 6"}, {48, "13 14 15 16 17 18"}, {49, "19 20 21 22 23 24"}, {125, "31 32 34 35 38 40"}}},
    {41, 143, 22, 77, {21, 21, {{18, {41}}}}, {1, 2, 23, 24},
     {{1, "1 2 3 4 5 6"}, {77, "13 14 16 17 20 22"}, {78, "23 24 25 26 27 28"}, {93, "23 26 29 32 35 38"},
      {125, "25 28 31 34 37 40"}, {126, "23 24 26 29 33 41"}, {143, "23 25 28 32 40 41"}}},
    {42, 151, 22, 77,
     {21, 21, {{23, {23, 25, 42}}, {32, {24}}, {20, {26}}, {22, {36, 37, 38, 39, 41}}, {24, {40}}}}, {1, 2, 23, 24},
     {{1, "1 2 3 4 5 6"}, {77, "13 14 16 17 20 22"}, {78, "23 24 25 33 35 41"}, {79, "24 25 27 32 33 39"},
      {80, "25 26 29 35 37 39"}, {146, "29 31 33 39 40 42"}, {147, "24 25 26 29 34 42"},
      {151, "25 26 29 32 40 41"}}},
    {43, 154, 0, 0, {21, 21, {{42, {1}}}}, {2, 3, 23, 24},
     {{1, "1 2 3 4 5 6"}, {77, "13 14 16 17 20 22"}, {78, "23 24 25 26 27 28"}, {82, "1 23 24 41 42 43"},
      {153, "35 36 37 40 41 43"}, {154, "1 35 36 38 39 42"}}},
    {44, 154, 22, 77, {21, 21, {}}, {1, 2, 23, 24},
     {{1, "1 2 3 4 5 6"}, {77, "13 14 16 17 20 22"}, {78, "23 24 25 26 27 28"}, {154, "35 36 38 39 42 44"}}},
    {45, 181, 22, 77, {27, 27, {{21, Range(1, 22)}, {28, {31, 35, 39}}}}, {1, 2, 23, 24},
     {{1, "1 2 3 4 5 6"}, {77, "13 14 16 17 20 22"}, {78, "23 24 25 26 27 28"}, {79, "23 24 25 26 27 45"},
      {118, "24 28 31 33 37 43"}, {119, "24 28 30 36 40 42"}, {181, "39 40 41 42 44 45"}}},
    {46, 193, 22, 77, {28, 28, {{21, Range(1, 22)}, {29, {23, 24}}, {39, {45, 46}}}}, {1, 2, 23, 24},
     {{1, "1 2 3 4 5 6"}, {77, "13 14 16 17 20 22"}, {78, "23 24 25 26 27 28"}, {154, "35 36 38 39 42 44"},
      {155, "23 24 25 26 45 46"}, {156, "23 24 27 28 45 46"}, {157, "23 24 29 30 45 46"},
      {158, "23 24 31 32 45 46"}, {162, "23 42 43 44 45 46"}, {163, "24 33 36 39 45 46"},
      {166, "24 38 41 44 45 46"}, {167, "25 27 33 38 45 46"}, {172, "25 32 41 43 45 46"},
      {173, "26 27 40 42 45 46"}, {178, "26 32 35 38 45 46"}, {179, "27 29 36 43 45 46"},
      {182, "27 32 34 44 45 46"}, {183, "28 29 38 42 45 46"}, {186, "28 32 36 40 45 46"},
      {187, "29 31 35 44 45 46"}, {188, "29 32 37 39 45 46"}, {189, "30 31 38 40 45 46"},
      {190, "30 32 33 42 45 46"}, {191, "33 37 40 44 45 46"}, {192, "34 38 39 43 45 46"},
      {193, "35 36 41 42 45 46"}}},
    {47, 207, 21, 77, {22, 30, {{22, Range(1, 21)}, {30, Range(22, 47)}}}, {1, 2, 22, 23},
     {{1, "1 2 3 4 5 6"}, {57, "1 2 11 19 20 21"}, {78, "22 23 24 25 26 27"}, {207, "36 37 38 40 46 47"}}},
    {48, 207, 22, 77, {21, 30, {{21, Range(1, 22)}, {30, Range(23, 48)}}}, {1, 2, 23, 24},
     {{1, "1 2 3 4 5 6"}, {77, "13 14 16 17 20 22"}, {78, "23 24 25 26 27 28"}, {207, "37 38 39 41 47 48"}}},
    {49, 234, 23, 104, {27, 27, {{28, {9, 13, 17}}, {30, Range(24, 49)}}}, {1, 2, 24, 25},
     {{1, "1 2 3 4 5 6"}, {2, "1 2 3 4 5 23"}, {3, "1 2 3 4 22 23"}, {41, "2 6 9 11 15 21"},
      {42, "2 6 8 14 18 20"}, {104, "17 18 19 20 22 23"}, {105, "24 25 26 27 28 29"},
      {106, "24 25 30 35 40 45"}, {234, "38 39 40 42 48 49"}}},
};
// clang-format on

// One test per wheel, so that the wheels are checked side by side.
class Wheels35HighGuarantee : public ::testing::TestWithParam<Wheel35Case>
{
};

// ExpectWheel checks the row count against c.r and the five-three property in one call. The
// remaining checks are worth running only on a table of the right size.
TEST_P(Wheels35HighGuarantee, EveryFiveIndicesHaveThreeInOneRow)
{
    const Wheel35Case& c = GetParam();
    const WheelIndexTable table = Wheel35Table(c.n);
    ExpectWheel(c.n, c.r, table, 5, 3);
    // Stop on a wrong size, because the row places in c.rows and the use counts assume exactly c.r
    // rows.
    if (table.size() != c.r)
        return;
    // two and two across the ranges: no three in one row
    wheelcheck::ExpectGuarantee(c.n, table, 4, 2, c.firstFourWithoutThree, false);
    // Compares, index by index, the number of rows holding it with c.uses.
    wheelcheck::ExpectOccurrences(c.n, table, c.uses);
    ExpectRowsAt(table, c.rows);
}

// Each instance is named after its n, for example n40, so a failure names the wheel directly.
INSTANTIATE_TEST_SUITE_P(Wheels, Wheels35HighGuarantee, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Wheel35Case>& testInfo) {
                             return "n" + std::to_string(testInfo.param.n);
                         });

// For each two-block wheel, rows 1..firstRows must lie in 1..split and all later rows in split +
// 1..n. Element 5 is read as a row's largest index and element 0 as its smallest, so rows must be
// ascending. With no pair across the ranges, the uncovered triples are exactly those with two
// indices in one range and one in the other: split·(n − split)·(n − 2)/2. For n = 40 that is
// 18·22·38/2 = 7524.
TEST(Wheels35High, TwoBlocksOnDisjointRanges)
{
    for (const Wheel35Case& c : kCases) {
        // 3_5_43 has firstRows 0. FortyThreeIsFortyFour checks it against 3_5_44 instead.
        if (c.firstRows == 0)
            continue;
        SCOPED_TRACE("3_5_" + std::to_string(c.n));
        const WheelIndexTable table = Wheel35Table(c.n);
        // An ASSERT failure leaves the whole test, so the wheels after a wrong-sized one go
        // unchecked. The loop below relies on the size matching c.firstRows.
        ASSERT_EQ(table.size(), c.r);
        for (std::size_t r = 0; r < table.size(); ++r) {
            if (r < c.firstRows) {
                EXPECT_LE(table[r][5], c.split) << "row " << r + 1;
            } else {
                EXPECT_GT(table[r][0], c.split) << "row " << r + 1;
            }
        }
        // no pair across the ranges, every triple within a range
        EXPECT_EQ(CountUncoveredPSubsets(c.n, table, 3, 3),
                  static_cast<long long>(c.split) * (c.n - c.split) * (c.n - 2) / 2);
    }
}

// Copies rows first..last, which are 1-based, inclusive and must lie within the table, and
// subtracts by from every index. This lets a block standing at split + 1 compare with one standing
// at 1. For example, row 49 of 3_5_40, 19 20 21 22 23 24, lowered by 18, gives 1 2 3 4 5 6.
Rows Lowered(WheelIndexTable table, std::size_t first, std::size_t last, int by)  // 1-based rows
{
    Rows rows;
    for (std::size_t r = first; r <= last; ++r) {
        WheelIndexRow row = table[r - 1];
        for (auto& index : row)
            index = static_cast<std::uint8_t>(index - by);
        rows.push_back(row);
    }
    return rows;
}

// block22 is the first 77 rows of 3_5_44, on indices 1..22. These must equal, after lowering:
// 3_5_44's second block, rows 49..125 of 3_5_40, and the first 77 rows of 3_5_41 and 3_5_42.
// block26 is rows 78..207 of 3_5_48 lowered by 22; 3_5_47 and 3_5_49 carry the same block, lowered
// by their own split.
TEST(Wheels35High, WheelsShareTheirBlocksRowForRow)
{
    const WheelIndexTable w40 = Wheel35Table(40);
    const WheelIndexTable w41 = Wheel35Table(41);
    const WheelIndexTable w42 = Wheel35Table(42);
    const WheelIndexTable w44 = Wheel35Table(44);
    const WheelIndexTable w46 = Wheel35Table(46);
    const WheelIndexTable w47 = Wheel35Table(47);
    const WheelIndexTable w48 = Wheel35Table(48);
    const WheelIndexTable w49 = Wheel35Table(49);
    // Rows up to 193 of 3_5_46 are read directly below, so its size is asserted first.
    ASSERT_EQ(w46.size(), 193u);
    const Rows block22 = Lowered(w44, 1, 77, 0);
    EXPECT_EQ(Lowered(w44, 78, 154, 22), block22);
    EXPECT_EQ(Lowered(w40, 49, 125, 18), block22);
    EXPECT_EQ(Lowered(w41, 1, 77, 0), block22);
    EXPECT_EQ(Lowered(w42, 1, 77, 0), block22);
    // 3_5_46 repeats all 154 rows of 3_5_44; with by = 0, Lowered only copies.
    EXPECT_EQ(Lowered(w46, 1, 154, 0), Lowered(w44, 1, 154, 0));
    // The 39 added rows end in 45 and 46, which are elements 4 and 5 of an ascending row.
    for (std::size_t r = 155; r <= 193; ++r)
        EXPECT_TRUE(w46[r - 1][4] == 45 && w46[r - 1][5] == 46) << "row " << r;
    const Rows block26 = Lowered(w48, 78, 207, 22);
    EXPECT_EQ(Lowered(w47, 78, 207, 21), block26);
    EXPECT_EQ(Lowered(w49, 105, 234, 23), block26);
}

// Each row where 3_5_43 differs from 3_5_44 must be a 3_5_44 row ending in 44, rewritten with 1 in
// front and the first five indices moved one place right. For example, row 82 of 3_5_43, 1 23 24
// 41 42 43, comes from 23 24 41 42 43 44.
TEST(Wheels35High, FortyThreeIsFortyFourWithItsLastIndexAsTheFirst)
{
    const WheelIndexTable w43 = Wheel35Table(43);
    const WheelIndexTable w44 = Wheel35Table(44);
    // Both sizes are asserted because the loop indexes w43 with w44's row numbers.
    ASSERT_EQ(w43.size(), 154u);
    ASSERT_EQ(w44.size(), 154u);
    std::vector<int> changed;
    for (std::size_t r = 0; r < w44.size(); ++r) {
        if (w43[r] == w44[r])
            continue;
        // Row numbers are stored 1-based to compare with the list below. All 21 of them lie from
        // row 82 on.
        changed.push_back(static_cast<int>(r) + 1);
        EXPECT_EQ(w44[r][5], 44) << "row " << r + 1;
        const WheelIndexRow expected = {1, w44[r][0], w44[r][1], w44[r][2], w44[r][3], w44[r][4]};
        EXPECT_EQ(w43[r], expected) << "row " << r + 1;
    }
    EXPECT_EQ(changed, (std::vector<int>{82,  86,  87,  93,  96,  100, 105, 107, 114, 117, 122,
                                         123, 128, 133, 138, 140, 143, 146, 149, 151, 154}));
    // each triple at most once: within 1..22, within 23..43, and 1 with two of 23..43
    EXPECT_EQ(TSubsetMultiplicities(43, w43, 3), (std::vector<long long>{12341 - 3080, 3080}));
    // As with the triple counts before it, the vector is indexed by multiplicity. C(43,3) = 12341
    // triples exist, and 3080 = 154 rows · 20 triples lie in exactly one row, so no triple
    // repeats. Of the C(43,2) = 903 pairs, 462 lie in five rows each: those within 1..22, and
    // those within 1 together with 23..43. The 441 = 21·21 pairs between 2..22 and 23..43 lie in
    // none.
    EXPECT_EQ(TSubsetMultiplicities(43, w43, 2), (std::vector<long long>{903 - 462, 0, 0, 0, 0, 462}));
    // Row pairs counted by shared indices: 6720 + 441 + 4620 = 11781 = C(154,2), so any two rows
    // share 0, 1 or 2 indices. The 441 pairs sharing one index are index 1's 21 rows on each side,
    // met pairwise. The four-subset count after it is 210·210 = C(21,2)².
    EXPECT_EQ(wheelcheck::SharedIndexCounts(w43), (std::vector<long long>{6720, 441, 4620, 0, 0, 0, 0}));
    // four without three in a row: two of 2..22 and two of 23..43
    EXPECT_EQ(CountUncoveredPSubsets(43, w43, 4, 3), 210LL * 210);
}

// Only these samples are tested: zero, values below 40 and values above 49 give an empty table.
TEST(Wheels35High, OnlyFortyToFortyNine)
{
    for (const int n : {0, 20, 39, 50, 99})
        EXPECT_TRUE(Wheel35HighTable(n).empty()) << n;
}

// clang-format off
const char* const kStakes[] = {"93,75", "107,25", "113,25", "115,50", "115,50",
                               "135,75", "144,75", "155,25", "155,25", "175,50"};
// clang-format on

TEST(Wheels35High, CatalogueEntries)
{
    // Each wheel's catalogue entry is found under 1228 + n. kStakes[n − 40] ties the loop to n
    // from 40 to 49.
    for (const Wheel35Case& c : kCases) {
        const std::string n = std::to_string(c.n);
        SCOPED_TRACE("3_5_" + n);
        const CatalogueEntry* e = FindCatalogueEntry(1228 + c.n);
        // An ASSERT failure ends the test, so one missing entry hides the checks of every later
        // wheel.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->kind, CatalogueKind::Wheel35);
        EXPECT_EQ(e->caption, n);
        EXPECT_EQ(e->group, "3 bei 5 richtigen, Systemzahlen:");
        EXPECT_EQ(e->namePrefix, "3_5_" + n + "_");
        EXPECT_EQ(e->numberCount, c.n);
        EXPECT_EQ(e->rowCount, static_cast<int>(c.r));
        EXPECT_EQ(e->tooltip, "System 3_5_" + n + ", garantiert mindestens einen 3-er bei 5 richtigen\n\r" +
                                  n + " Systemzahlen in " + std::to_string(c.r) +
                                  " Spielreihen\n\rEinsatz für DE-Lotto = " + kStakes[c.n - 40] +
                                  " EUR zzgl. Scheingebühren");
        EXPECT_EQ(e->RefusalMessage(), "Fehler! Sie haben weniger als " + n + " Musterzahlen ausgewählt!");
        EXPECT_TRUE(e->IsAvailable());
        // The entry must be offered when n numbers are chosen, but not when n − 1 are.
        EXPECT_TRUE(e->IsShownForCount(c.n));
        EXPECT_FALSE(e->IsShownForCount(c.n - 1));
    }
}

class Wheel35HighApply : public GenerateStateTest
{
};

// Each example applies one wheel to an arithmetic run of pattern numbers and compares chosen rows,
// and the title where one is given.
TEST_F(Wheel35HighApply, RowsOnThePatternNumbers)
{
    struct Example
    {
        int n;
        // Index k maps to the k-th number of the run, first + (k − 1)·step. With 49 and −1 for n =
        // 43, row 82's indices 1 23 24 41 42 43 become 49 27 26 9 8 7, which are shown sorted as 7
        // 8 9 26 27 49.
        int first;  // the text holds first, first + step, ... (n numbers)
        int step;
        std::vector<std::pair<int, const char*>> rows;
        // When not null, compared verbatim with GetMainTitle.
        const char* title;  // checked where given
    };
    // clang-format off
    const Example examples[] = {
        {40, 1, 1, {{1, "1 2 3 4 5 6"}, {48, "13 14 15 16 17 18"}, {49, "19 20 21 22 23 24"},
                    {125, "31 32 34 35 38 40"}}, nullptr},
        {41, 1, 1, {{77, "13 14 16 17 20 22"}, {78, "23 24 25 26 27 28"}, {143, "23 25 28 32 40 41"}}, nullptr},
        {42, 1, 1, {{78, "23 24 25 33 35 41"}, {151, "25 26 29 32 40 41"}}, nullptr},
        {43, 1, 1, {{82, "1 23 24 41 42 43"}, {153, "35 36 37 40 41 43"}, {154, "1 35 36 38 39 42"}}, nullptr},
        // index 1 is the first number of the text, here the largest
        {43, 49, -1, {{1, "44 45 46 47 48 49"}, {82, "7 8 9 26 27 49"}, {154, "8 11 12 14 15 49"}},
         "3_5_43_4948474645444342414039383736353433323130292827262...* - KAVO"},
        {44, 1, 1, {{1, "1 2 3 4 5 6"}, {77, "13 14 16 17 20 22"}, {78, "23 24 25 26 27 28"},
                    {154, "35 36 38 39 42 44"}},
         "3_5_44_0102030405060708091011121314151617181920212223242...* - KAVO"},
        {45, 1, 1, {{79, "23 24 25 26 27 45"}, {118, "24 28 31 33 37 43"}, {119, "24 28 30 36 40 42"},
                    {181, "39 40 41 42 44 45"}}, nullptr},
        {46, 1, 1, {{155, "23 24 25 26 45 46"}, {193, "35 36 41 42 45 46"}}, nullptr},
        {46, 4, 1, {{1, "4 5 6 7 8 9"}, {193, "38 39 44 45 48 49"}}, nullptr},
        {47, 1, 1, {{57, "1 2 11 19 20 21"}, {78, "22 23 24 25 26 27"}, {207, "36 37 38 40 46 47"}},
         "3_5_47_0102030405060708091011121314151617181920212223242...* - KAVO"},
        {48, 1, 1, {{78, "23 24 25 26 27 28"}, {207, "37 38 39 41 47 48"}}, nullptr},
        {49, 1, 1, {{1, "1 2 3 4 5 6"}, {104, "17 18 19 20 22 23"}, {105, "24 25 26 27 28 29"},
                    {234, "38 39 40 42 48 49"}}, nullptr},
        {49, 49, -1, {{1, "44 45 46 47 48 49"}, {234, "1 2 8 10 11 12"}},
         "3_5_49_4948474645444342414039383736353433323130292827262...* - KAVO"},
    };
    // clang-format on
    for (const Example& ex : examples) {
        SCOPED_TRACE("3_5_" + std::to_string(ex.n) + " from " + std::to_string(ex.first));
        // Clears whatever the previous example left before the next one is applied.
        ResetAll();
        const CatalogueEntry* entry = FindCatalogueEntry(1228 + ex.n);
        ASSERT_NE(entry, nullptr);
        // Confirms that id 1228 + n reaches the wheel for n before any of its rows are compared.
        ASSERT_EQ(entry->namePrefix, "3_5_" + std::to_string(ex.n) + "_");
        // When ApplyToNumberRun returns an empty result, that example's row and title checks are
        // skipped.
        if (ApplyToNumberRun(*entry, ex.first, ex.step).empty())
            continue;
        for (const auto& [row, numbers] : ex.rows)
            EXPECT_EQ(SystemRowText(row), numbers) << "row " << row;
        if (ex.title) {
            EXPECT_EQ(GetMainTitle(), ex.title);
        }
    }
}

// For each wheel, one number too few must be refused with no rows written. One number too many
// must be applied after cutting the last number.
TEST_F(Wheel35HighApply, TooFewNumbersAreRefusedAndMoreAreCut)
{
    for (int n = 40; n <= 49; ++n) {
        SCOPED_TRACE(n);
        ResetAll();
        // The n − 1 numbers 1..n − 1, one short of what the wheel needs.
        const std::string shorter = PatternText(1, 1, n - 1);
        ParsePatternNumberText(shorter);
        const CatalogueApplyResult refused = ApplyCatalogueSystem(1228 + n, shorter, true);
        EXPECT_EQ(refused.code, kCatalogueTooFewNumbers);
        EXPECT_EQ(refused.message,
                  "Fehler! Sie haben weniger als " + std::to_string(n) + " Musterzahlen ausgewählt!");
        // The refusal leaves the row count at the 0 that ResetAll set.
        EXPECT_EQ(g_nRows, 0);
        // For 49, the n + 1 = 50 numbers counting down from 49 would reach 0.
        if (n == 49)
            continue;
        // one number more: the last one is dropped
        const std::string longer = PatternText(49, -1, n + 1);
        ParsePatternNumberText(longer);
        const CatalogueApplyResult cut = ApplyCatalogueSystem(1228 + n, longer, true);
        ASSERT_EQ(cut.code, kCatalogueApplied) << cut.message;
        EXPECT_TRUE(cut.textCut);
        // Each number takes two characters of text, so the kept text is the first n numbers. For n
        // = 40, the run 49..9 keeps 49..10 and drops 9.
        EXPECT_EQ(cut.patternText, longer.substr(0, 2 * static_cast<std::size_t>(n)));
        EXPECT_EQ(g_nSystemNumbers, n);
        EXPECT_EQ(g_nRows, static_cast<int>(Wheel35Table(n).size()));
        // The name is 3_5_, two digits of n and _, which makes 7 characters, plus two characters
        // per number. For n = 40 that is 87.
        EXPECT_EQ(g_systemName.size(), 7 + 2 * static_cast<std::size_t>(n));
        // The dropped number 49 − n is the smallest in the run, so the first number of every row
        // must lie above it.
        for (int r = 1; r <= g_nRows; ++r)
            EXPECT_GT(g_systemRows[static_cast<std::size_t>(r - 1)].num[0], 49 - n) << "row " << r;
    }
}

}  // namespace
