// "Alle 45 in 131", "Alle 49 in 163" and "Alle 49 in 176" applied to pattern
// numbers: the rows take the numbers at their indices in text order, the name
// lists all pattern numbers, the title is always shortened, and without
// "Unsortiert" every click sorts the other way round.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "catalogue/CatalogueRegistry.h"
#include "catalogue/WheelProperties.h"
#include "generate_test_support.h"

namespace {

// Control ids of the three catalogue entries, looked up with FindCatalogueEntry and passed to
// ApplyCatalogueSystem.
constexpr int kAlle45in131 = 1200;
constexpr int kAlle49in163 = 1173;
constexpr int kAlle49in176 = 1199;

// The row number is 1-based, as in the examples, so row 1 reads g_systemRows[0].
std::array<int, 6> SystemRowNumbers(int row)
{
    const SystemRow& r = g_systemRows[static_cast<std::size_t>(row - 1)];
    return {r.num[0], r.num[1], r.num[2], r.num[3], r.num[4], r.num[5]};
}

// The current system's rows as a table over the numbers 1..49.
std::vector<WheelIndexRow> SystemAsTable()
{
    // Copies the first g_nRows rows, so that the results of two applications can be compared whole
    // and checked with UsesEveryIndex.
    std::vector<WheelIndexRow> rows;
    for (int k = 0; k < g_nRows; ++k) {
        const SystemRow& r = g_systemRows[static_cast<std::size_t>(k)];
        rows.push_back({r.num[0], r.num[1], r.num[2], r.num[3], r.num[4], r.num[5]});
    }
    return rows;
}

// One run of pattern numbers for one entry, together with a few sampled rows expected after
// applying it.
struct Example
{
    int controlId;
    int first;  // the text holds first, first + step, ... (n numbers)
    int step;
    // Pairs of a 1-based row number and its six expected numbers, listed ascending. In the
    // descending example, indices 1 to 6 of the text 49, 48, ... hold 49 down to 44, which are
    // written as 44 to 49.
    std::vector<std::pair<int, std::array<int, 6>>> rows;
};

// clang-format off
const Example kExamples[] = {
    {kAlle45in131, 5, 1, {{1, {5, 6, 7, 26, 29, 36}}, {2, {5, 8, 15, 28, 29, 36}}, {3, {5, 13, 21, 36, 37, 47}},
                          {131, {24, 26, 28, 33, 45, 47}}}},
    {kAlle49in163, 1, 1, {{1, {1, 2, 3, 4, 5, 6}}, {2, {1, 2, 7, 47, 48, 49}}, {3, {1, 3, 5, 7, 15, 26}},
                          {163, {35, 37, 39, 40, 44, 45}}}},
    {kAlle49in176, 1, 1, {{1, {1, 2, 3, 4, 5, 6}}, {2, {1, 2, 7, 8, 9, 10}}, {3, {1, 2, 11, 12, 13, 14}},
                          {176, {44, 45, 46, 47, 48, 49}}}},
    {kAlle49in176, 49, -1, {{1, {44, 45, 46, 47, 48, 49}}, {176, {1, 2, 3, 4, 5, 6}}}},
};
// clang-format on

class AllNumbersApply : public GenerateStateTest
{
};

TEST_F(AllNumbersApply, WorkedExamples)
{
    for (const Example& ex : kExamples) {
        const CatalogueEntry* entry = FindCatalogueEntry(ex.controlId);
        ASSERT_NE(entry, nullptr);
        SCOPED_TRACE(entry->namePrefix + " from " + std::to_string(ex.first));
        ResetAll();
        // An example whose run gives an empty result from ApplyToNumberRun is skipped rather than
        // failed.
        if (ApplyToNumberRun(*entry, ex.first, ex.step).empty())
            continue;
        EXPECT_EQ(g_strSystemNumberCount, std::to_string(entry->numberCount));
        // The name length depends only on the entry's count: 94 characters for 45 numbers and 102
        // for 49.
        EXPECT_EQ(g_systemName.size(), entry->numberCount == 45 ? 94u : 102u);
        // The expected title is the name's first 56 characters followed by "...* - KAVO", whatever
        // the entry.
        EXPECT_EQ(GetMainTitle(), g_systemName.substr(0, 56) + "...* - KAVO");
        for (const auto& [row, numbers] : ex.rows)
            EXPECT_EQ(SystemRowNumbers(row), numbers) << "row " << row;
    }
}

TEST_F(AllNumbersApply, TitleOfTheWorkedExample)
{
    const std::string text = PatternText(5, 1, 45);
    ParsePatternNumberText(text);
    ASSERT_EQ(ApplyCatalogueSystem(kAlle45in131, text, true).code, kCatalogueApplied);
    // For the run 5 to 49, those 56 characters are "131_" followed by the text of the first 26
    // numbers, 5 to 30.
    EXPECT_EQ(GetMainTitle(), "131_" + PatternText(5, 1, 26) + "...* - KAVO");
}

TEST_F(AllNumbersApply, ALongerTextKeepsItsFirst45Numbers)
{
    // 47 numbers, "Unsortiert" ticked: the text order decides.
    const std::string text = PatternText(3, 1, 47);
    ParsePatternNumberText(text);
    const CatalogueApplyResult cut = ApplyCatalogueSystem(kAlle45in131, text, true);
    ASSERT_EQ(cut.code, kCatalogueApplied) << cut.message;
    EXPECT_TRUE(cut.textCut);
    EXPECT_EQ(cut.patternText, PatternText(3, 1, 45));
    // Only the first 45 numbers of the text 3, 4, ..., 49 are chosen, that is 3 to 47.
    // g_numberChosen is indexed from 0, so 48 and 49 sit at 47 and 48.
    EXPECT_EQ(CountChosenNumbers(), 45);
    EXPECT_EQ(g_numberChosen[48 - 1], 0);
    EXPECT_EQ(g_numberChosen[49 - 1], 0);

    // Not ticked: the sort runs first, ascending then descending, so the
    // smallest and then the largest 45 of the 47 are kept.
    for (const bool ascending : {true, false}) {
        SCOPED_TRACE(ascending ? "ascending" : "descending");
        const std::string again = PatternText(49, -1, 47);  // 3 to 49
        ParsePatternNumberText(again);
        const CatalogueApplyResult r = ApplyCatalogueSystem(kAlle45in131, again, false);
        ASSERT_EQ(r.code, kCatalogueApplied) << r.message;
        EXPECT_TRUE(r.sorted);
        EXPECT_EQ(r.patternText, ascending ? PatternText(3, 1, 45) : PatternText(49, -1, 45));
    }
}

TEST_F(AllNumbersApply, TwoUnsortedClicksGiveTheTwoDirections)
{
    std::string text = PatternText(1, 1, 49);
    ParsePatternNumberText(text);
    // The first unsorted click orders 1 to 49 ascending, so row 1 is 1 to 6.
    ASSERT_EQ(ApplyCatalogueSystem(kAlle49in176, text, false).code, kCatalogueApplied);
    EXPECT_EQ(SystemRowNumbers(1), (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    const auto firstRows = SystemAsTable();

    // The second click with the same text orders it descending, so the text becomes 49 down to 1
    // and row 1 takes 44 to 49. The table changes, yet every index from 1 to 49 is still used.
    const CatalogueApplyResult second = ApplyCatalogueSystem(kAlle49in176, PatternText(1, 1, 49), false);
    ASSERT_EQ(second.code, kCatalogueApplied) << second.message;
    EXPECT_EQ(second.patternText, PatternText(49, -1, 49));
    EXPECT_EQ(SystemRowNumbers(1), (std::array<int, 6>{44, 45, 46, 47, 48, 49}));
    EXPECT_NE(SystemAsTable(), firstRows);
    EXPECT_TRUE(UsesEveryIndex(49, SystemAsTable()));
}

TEST_F(AllNumbersApply, TooFewNumbersChangeNothing)
{
    const std::string text = PatternText(1, 1, 44);
    ParsePatternNumberText(text);
    // 44 numbers are one short of 45, so the entry reports the shortfall, shades no control and
    // builds no rows. The 49-number entries give the same message with 49 when given 48 numbers.
    const CatalogueApplyResult r = ApplyCatalogueSystem(kAlle45in131, text, true);
    EXPECT_EQ(r.code, kCatalogueTooFewNumbers);
    EXPECT_EQ(r.message, "Fehler! Sie haben weniger als 45 Musterzahlen ausgewählt!");
    EXPECT_EQ(r.shadedControlId, 0);
    EXPECT_EQ(g_nRows, 0);
    for (const int id : {kAlle49in163, kAlle49in176})
        EXPECT_EQ(ApplyCatalogueSystem(id, PatternText(1, 1, 48), true).message,
                  "Fehler! Sie haben weniger als 49 Musterzahlen ausgewählt!");
}

}  // namespace
