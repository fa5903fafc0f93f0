/*
 * Tests how applying a catalogue system turns the chosen pattern numbers into system rows. The
 * tests read and set the globals that ApplyCatalogueSystem works on: the chosen numbers,
 * g_systemRows, g_nRows, the system name and the title. As the expected names show, Choose yields
 * the pattern text as two-digit pairs in the order given. Each test applies one entry, by control
 * id or by a CatalogueEntry, then checks the result code and message, the rows built and the state
 * left behind. Refusals are compared with a snapshot of an earlier applied system, so a refused
 * click must leave rows, name and title untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "catalogue/CatalogueRegistry.h"
#include "generate_test_support.h"
#include "system/SortRowNumbers.h"

namespace {

// Control ids of catalogue buttons; the expected names show which system each applies, e.g. 1130
// gives names starting VEW609_.
constexpr int kVew609 = 1130;
constexpr int kVew622 = 1147;
constexpr int kVew626 = 1148;
constexpr int kVoll07 = 1156;
constexpr int kVoll10 = 1139;

// Copies all seven slots of row k, including the last one that ExpectRowsSound requires to be 0,
// so rows compare against brace lists and print on failure.
std::vector<int> Row(int k)
{
    const SystemRow& r = g_systemRows[static_cast<std::size_t>(k)];
    return {r.num[0], r.num[1], r.num[2], r.num[3], r.num[4], r.num[5], r.num[6]};
}

// Every valid row holds six distinct ascending numbers 1 to 49 and a 0.
void ExpectRowsSound()
{
    // Only the first g_nRows rows count: g_systemRows can be longer than the current system, as
    // ScratchAndSystemRowsGrowButNeverShrink shows with 211 slots for 12 rows.
    for (int k = 0; k < g_nRows; ++k) {
        const SystemRow& r = g_systemRows[static_cast<std::size_t>(k)];
        for (int c = 0; c < 6; ++c) {
            EXPECT_GE(r.num[c], 1) << "row " << k;
            EXPECT_LE(r.num[c], 49) << "row " << k;
            if (c > 0) {
                // Strictly ascending also rules out the same number twice in a row.
                EXPECT_LT(r.num[c - 1], r.num[c]) << "row " << k;
            }
        }
        EXPECT_EQ(r.num[6], 0) << "row " << k;
    }
}

// Fixture that keeps a snapshot of an earlier applied system, so refusal tests can prove the
// globals were not touched.
class CatalogueApplyTest : public GenerateStateTest
{
protected:
    // A generated system to see that a refused click leaves it alone.
    void ApplyEarlierSystem()
    {
        const std::string text = Choose({1, 2, 3, 4, 5, 6, 7});
        // Voll07 with 1 to 7 gives a known 7-row system named Voll07_01020304050607, which
        // ExpectEarlierSystemKept checks.
        ASSERT_EQ(ApplyCatalogueSystem(kVoll07, text, true).code, kCatalogueApplied);
        std::string scratch = text;
        // Deselecting works on a copy, so text keeps the pairs that were applied.
        DeselectAllNumbers(scratch);
        // Only the first g_nRows rows are copied; slots past them are not part of the system.
        earlierRows_ = std::vector<SystemRow>(g_systemRows.begin(), g_systemRows.begin() + g_nRows);
        earlierTitle_ = GetMainTitle();
    }

    void ExpectEarlierSystemKept()
    {
        EXPECT_EQ(g_systemName, "Voll07_01020304050607");
        EXPECT_EQ(g_nRows, 7);
        EXPECT_EQ(g_nSystemNumbers, 7);
        EXPECT_EQ(GetMainTitle(), earlierTitle_);
        // std::equal walks only the seven saved rows, so g_systemRows may stay longer than that.
        EXPECT_TRUE(std::equal(earlierRows_.begin(), earlierRows_.end(), g_systemRows.begin()));
    }

    std::vector<SystemRow> earlierRows_;
    std::string earlierTitle_;
};

TEST_F(CatalogueApplyTest, Vew609PublishesNamedSortedSystem)
{
    // Stale state from earlier work: applying must clear the candidates flag but keep the file
    // numbers and the expanded rows, as the checks below show.
    g_strSystemNumbers = "0102030405";  // numbers of a file read earlier
    g_expandedRows.assign(3, SystemRow{{9, 9, 9, 9, 9, 9, 9}});
    g_bCandidatesBuilt = true;
    std::string shown;
    // The sink receives each title as it is set, so the test sees the name together with the
    // trailing star and suffix.
    SetMainTitleSink([&](const std::string& t) { shown = t; });

    // Ascending choice makes position p the p-th listed number, so rows can be read off positions:
    // position 1 is 3 and position 9 is 45.
    const std::string text = Choose({3, 7, 12, 18, 22, 29, 33, 41, 45});
    const CatalogueApplyResult r = ApplyCatalogueSystem(kVew609, text, true);

    EXPECT_EQ(r.code, kCatalogueApplied);
    EXPECT_TRUE(r.message.empty());
    EXPECT_EQ(r.patternText, text);
    EXPECT_FALSE(r.sorted);
    EXPECT_FALSE(r.textCut);
    EXPECT_EQ(r.shadedControlId, kVew609);
    EXPECT_TRUE(g_bSystemLoaded);
    EXPECT_EQ(g_nNumbersPerRow, 6);
    // VEW 609 spreads the 9 numbers over 12 rows of 6, each with a seventh slot of 0.
    EXPECT_EQ(g_nRows, 12);
    EXPECT_EQ(g_nSystemNumbers, 9);
    EXPECT_EQ(g_strSystemNumberCount, "9");
    EXPECT_FALSE(g_bCandidatesBuilt);
    EXPECT_EQ(g_systemName, "VEW609_030712182229334145");
    // The shown title is the system name, a star and a fixed suffix;
    // LongNamesAreShortenedInTheTitle covers names too long to show whole.
    EXPECT_EQ(shown, "VEW609_030712182229334145* - KAVO");
    EXPECT_EQ(g_strSystemNumbers, "0102030405");
    EXPECT_EQ(g_expandedRows.size(), 3u);
    EXPECT_EQ(Row(0), (std::vector<int>{3, 7, 12, 18, 22, 29, 0}));     // positions 1 2 3 4 5 6
    EXPECT_EQ(Row(11), (std::vector<int>{12, 18, 22, 29, 33, 41, 0}));  // positions 3 4 5 6 7 8
    ExpectRowsSound();
}

TEST_F(CatalogueApplyTest, RowsAreSortedWhateverTheOrderOfThePatternNumbers)
{
    // The name keeps the chosen order while each row is sorted: row 0 takes positions 1 to 6, here
    // 45, 3, 29, 12, 7, 41, and holds them as 3, 7, 12, 29, 41, 45.
    const std::string text = Choose({45, 3, 29, 12, 7, 41, 18, 33, 22});
    ASSERT_EQ(ApplyCatalogueSystem(kVew609, text, true).code, kCatalogueApplied);
    EXPECT_EQ(g_systemName, "VEW609_450329120741183322");
    EXPECT_EQ(Row(0), (std::vector<int>{3, 7, 12, 29, 41, 45, 0}));
    ExpectRowsSound();
}

TEST_F(CatalogueApplyTest, TooFewNumbersIsRefusedAndChangesNothing)
{
    ApplyEarlierSystem();
    // Eight pairs and a pending digit: the odd 17 characters are cut to 16, which gives 8 numbers,
    // one short of the 9 VEW 609 needs.
    const std::string text = Choose({3, 7, 12, 18, 22, 29, 33, 41}) + "4";  // 17 characters
    const CatalogueApplyResult r = ApplyCatalogueSystem(kVew609, text, true);
    EXPECT_EQ(r.code, kCatalogueTooFewNumbers);
    EXPECT_EQ(r.message, "Fehler! Sie haben weniger als 9 Musterzahlen ausgewählt!");
    EXPECT_EQ(r.patternText, text);
    // A refused apply shades no button, reported as id 0.
    EXPECT_EQ(r.shadedControlId, 0);
    ExpectEarlierSystemKept();
}

TEST_F(CatalogueApplyTest, LongerTextIsCutToTheFirstNumbersInChosenOrder)
{
    // Twelve numbers for a 9-number system: only the first 18 characters, 40 2 33 7 19 25 11 48
    // 30, are used, and the numbers after them, 5, 6 and 9, end up unchosen.
    const std::string text = Choose({40, 2, 33, 7, 19, 25, 11, 48, 30, 5, 6, 9});
    const CatalogueApplyResult r = ApplyCatalogueSystem(kVew609, text, true);
    ASSERT_EQ(r.code, kCatalogueApplied);
    EXPECT_TRUE(r.textCut);
    EXPECT_EQ(r.patternText, text.substr(0, 18));
    EXPECT_EQ(CountChosenNumbers(), 9);
    // g_numberChosen is indexed from 0, so number n sits at n - 1.
    EXPECT_FALSE(g_numberChosen[5 - 1] || g_numberChosen[6 - 1] || g_numberChosen[9 - 1]);
    EXPECT_EQ(g_systemName, "VEW609_" + text.substr(0, 18));
}

TEST_F(CatalogueApplyTest, PendingLastDigitIsCutAway)
{
    const std::string text = Choose({1, 2, 3, 4, 5, 6, 7, 8, 9}) + "1";
    // ParsePatternNumberText leaves an odd text as it is, waiting for the second digit; only the
    // apply drops that last digit.
    ASSERT_EQ(ParsePatternNumberText(text).text, text);  // odd: waits
    const CatalogueApplyResult r = ApplyCatalogueSystem(kVew609, text, true);
    EXPECT_EQ(r.code, kCatalogueApplied);
    EXPECT_EQ(r.patternText, "010203040506070809");
}

TEST_F(CatalogueApplyTest, SortedClicksAlternateDirection)
{
    // With the third argument false the numbers are sorted before the text is cut: the first click
    // sorts all 12 ascending, 2 5 6 7 9 11 19 25 30 33 40 48, and keeps the first nine. The second
    // click feeds those nine back and sorts them descending, so row 0, positions 1 to 6, takes 30
    // 25 19 11 9 7 and stores them as 7 9 11 19 25 30.
    const std::string text = Choose({40, 2, 33, 7, 19, 25, 11, 48, 30, 5, 6, 9});
    CatalogueApplyResult r = ApplyCatalogueSystem(kVew609, text, false);
    ASSERT_EQ(r.code, kCatalogueApplied);
    EXPECT_TRUE(r.sorted);
    EXPECT_EQ(SortButtonIconId(), kSortIconAscending);
    EXPECT_EQ(g_systemName, "VEW609_020506070911192530");
    EXPECT_EQ(Row(0), (std::vector<int>{2, 5, 6, 7, 9, 11, 0}));

    r = ApplyCatalogueSystem(kVew609, r.patternText, false);
    ASSERT_EQ(r.code, kCatalogueApplied);
    EXPECT_EQ(SortButtonIconId(), kSortIconDescending);
    EXPECT_EQ(g_systemName, "VEW609_302519110907060502");
    EXPECT_EQ(Row(0), (std::vector<int>{7, 9, 11, 19, 25, 30, 0}));
}

TEST_F(CatalogueApplyTest, RefusalAfterSortKeepsTheSortedText)
{
    ApplyEarlierSystem();
    // Chosen as 8 then 3; the sort still runs, so the returned text is 0308 although the apply is
    // refused for too few numbers.
    const std::string text = Choose({8, 3});
    const CatalogueApplyResult r = ApplyCatalogueSystem(kVew609, text, false);
    EXPECT_EQ(r.code, kCatalogueTooFewNumbers);
    EXPECT_TRUE(r.sorted);
    EXPECT_EQ(r.patternText, "0308");
    ExpectEarlierSystemKept();
}

// One invalid pattern text; name becomes the suffix of the generated test.
struct BadTextCase
{
    const char* name;
    std::string text;
};

// Texts that cannot come from clicks on the grid, only from a pending digit
// or a paste, and must never turn into rows.
class CatalogueBadTextTest : public CatalogueApplyTest, public ::testing::WithParamInterface<BadTextCase>
{
};

TEST_P(CatalogueBadTextTest, IsRefusedAndChangesNothing)
{
    ApplyEarlierSystem();
    // Numbers 1 to 8 are chosen first so the check below proves a bad text leaves g_patternNumbers
    // as they were.
    Choose({1, 2, 3, 4, 5, 6, 7, 8});
    const std::vector<int> patternBefore = g_patternNumbers;
    const std::string text = GetParam().text;
    const CatalogueApplyResult r = ApplyCatalogueSystem(kVew609, text, true);
    EXPECT_EQ(r.code, kCatalogueInvalidNumbers);
    // rfind from position 0 can only match at the start, so this checks that the message begins
    // with the error prefix.
    EXPECT_EQ(r.message.rfind("Fehler! ", 0), 0u) << r.message;
    EXPECT_NE(r.message.find("Die Operation wurde abgebrochen!"), std::string::npos);
    EXPECT_EQ(r.patternText, text);
    EXPECT_EQ(r.shadedControlId, 0);
    EXPECT_EQ(g_patternNumbers, patternBefore);
    ExpectEarlierSystemKept();
}

// Each text has at least 18 characters, so nine pairs are read and fail on content, not count: a
// 00, 08 twice, a 50, or pairs shifted by an inserted digit.
INSTANTIATE_TEST_SUITE_P(Cases, CatalogueBadTextTest,
                         ::testing::Values(BadTextCase{"ZeroPair", "010002030405060708"},
                                           BadTextCase{"ZeroPairInLongerText", "01000203040506070809"},
                                           BadTextCase{"NumberTwice", "01020304050607080801"},
                                           BadTextCase{"NumberAbove49", "010203040506070850"},
                                           // a 1 inserted in the middle: the pairs read 01 twice, then 70
                                           BadTextCase{"InsertedDigit", "0102030405060170809"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(CatalogueApplyTest, MessageNamesTheFaultyPair)
{
    // The 00 is the second pair, so the message names it with position 2; the lines of the message
    // are joined by CR LF.
    const CatalogueApplyResult zero = ApplyCatalogueSystem(kVew609, "010002030405060708", true);
    EXPECT_EQ(zero.message,
              "Fehler! Die ersten 9 Musterzahlen sind nicht 9 verschiedene Zahlen von 01 bis 49:\r\n\"00\" "
              "an Stelle 2 "
              "ist keine gültige Musterzahl!\r\nDie Operation wurde abgebrochen!");
    // Pairs 01 to 08 and then 01 again: the ninth pair repeats the first.
    const CatalogueApplyResult twice = ApplyCatalogueSystem(kVew609, "010203040506070801", true);
    EXPECT_NE(twice.message.find("Die Zahl 01 kommt mehrfach vor!"), std::string::npos) << twice.message;
}

// A text of odd length is cut to the first 2n characters whatever is chosen:
// nothing (pasted in one go), its numbers (typed key by key), or numbers the
// text no longer shows in step (a digit typed before the last click).
TEST_F(CatalogueApplyTest, TextOfOddLengthIsCutWhateverIsChosen)
{
    struct Case
    {
        const char* label;
        std::string text;
        std::vector<int> chosen;  // the numbers chosen when the button is clicked
        std::string used;
    };
    // In the out-of-step case the cut to 18 characters makes the ninth number 10, even though 9
    // was the last click.
    const Case cases[] = {
        {"pasted", "0102030405060708091", {}, "010203040506070809"},
        {"typed", "0102030405060708091", {1, 2, 3, 4, 5, 6, 7, 8, 9}, "010203040506070809"},
        // 1 to 8 chosen, a 1 typed, then 9 clicked: the ninth pair reads 10
        {"out of step", "0102030405060708109", {1, 2, 3, 4, 5, 6, 7, 8, 9}, "010203040506070810"},
    };
    for (const Case& c : cases) {
        // Each case starts with nothing chosen, so choices do not carry into the next case.
        ResetAll();
        std::string scratch;
        // The toggles build their own scratch text; only c.text is applied, which lets the chosen
        // set and the text differ.
        for (const int n : c.chosen)
            ToggleNumber(n, scratch);
        const CatalogueApplyResult r = ApplyCatalogueSystem(kVew609, c.text, true);
        EXPECT_EQ(r.code, kCatalogueApplied) << c.label << ": " << r.message;
        EXPECT_TRUE(r.textCut) << c.label;
        EXPECT_EQ(r.patternText, c.used) << c.label;
        EXPECT_EQ(g_systemName, "VEW609_" + c.used) << c.label;
        // After the apply exactly nine numbers are chosen in every case, even when the clicks and
        // the used text disagree.
        EXPECT_EQ(CountChosenNumbers(), 9) << c.label;
        ExpectRowsSound();
    }
}

TEST(SortRowNumbers, SortsSixPlacesAsSignedBytesAndKeepsTheSeventh)
{
    // The seventh slot, 44, is left out of the sort and stays last.
    SystemRow row{{49, 5, 17, 1, 33, 2, 44}};
    SortRowNumbers(row);
    EXPECT_EQ(row, (SystemRow{{1, 2, 5, 17, 33, 49, 44}}));
    SystemRow wide{{3, 200, 1, 2, 5, 4, 0}};  // 200 compares as -56
    SortRowNumbers(wide);
    EXPECT_EQ(wide, (SystemRow{{200, 1, 2, 3, 4, 5, 0}}));
}

TEST_F(CatalogueApplyTest, EntryWithoutTableIsNeverApplied)
{
    ApplyEarlierSystem();
    // A hand-built entry with no table source is not available, so the apply refuses it before any
    // sorting, as sorted false and an untouched sort toggle show.
    CatalogueEntry missing;
    missing.controlId = 4711;
    missing.namePrefix = "X_";
    missing.numberCount = 9;
    missing.rowCount = 5;
    const std::string text = Choose({1, 2, 3, 4, 5, 6, 7, 8, 9});
    const CatalogueApplyResult r = ApplyCatalogueSystem(missing, text, false);
    EXPECT_EQ(r.code, kCatalogueNotAvailable);
    EXPECT_FALSE(r.sorted);
    EXPECT_EQ(g_nSortToggle, 0);
    ExpectEarlierSystemKept();
    // 1080 is not a registry id, so applying by that id is refused the same way.
    EXPECT_EQ(ApplyCatalogueSystem(1080, text, false).code, kCatalogueNotAvailable);
}

TEST_F(CatalogueApplyTest, ScratchAndSystemRowsGrowButNeverShrink)
{
    std::string text = Choose({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Voll10 with 10 numbers gives 210 rows; the row vectors then hold 211 slots.
    ASSERT_EQ(ApplyCatalogueSystem(kVoll10, text, true).code, kCatalogueApplied);
    EXPECT_EQ(g_wheelRows.size(), 211u);
    EXPECT_EQ(g_systemRows.size(), 211u);
    // A smaller system after it reuses that storage: 12 rows in use, sizes unchanged, and only the
    // first nine chosen numbers name it.
    ASSERT_EQ(ApplyCatalogueSystem(kVew609, text, true).code, kCatalogueApplied);
    EXPECT_EQ(g_nRows, 12);
    EXPECT_EQ(g_wheelRows.size(), 211u);
    EXPECT_EQ(g_systemRows.size(), 211u);
    EXPECT_EQ(g_systemName, "VEW609_010203040506070809");
}

TEST_F(CatalogueApplyTest, LongNamesAreShortenedInTheTitle)
{
    // Toggling 1 to 26 builds a text of 26 pairs.
    std::string text;
    for (int n = 1; n <= 26; ++n)
        ToggleNumber(n, text);
    ASSERT_EQ(ApplyCatalogueSystem(kVew626, text, true).code, kCatalogueApplied);
    // VEW626_ is 7 characters plus 26 pairs, 59 in all; the title shows the first 56 followed by
    // an ellipsis.
    EXPECT_EQ(g_systemName.size(), 59u);
    EXPECT_EQ(g_nRows, 130);
    EXPECT_EQ(GetMainTitle(), g_systemName.substr(0, 56) + "...* - KAVO");
    // VEW622_ uses the first 22 numbers: 7 + 44 = 51 characters, short enough to be shown whole.
    ASSERT_EQ(ApplyCatalogueSystem(kVew622, text, true).code, kCatalogueApplied);
    EXPECT_EQ(g_systemName.size(), 51u);
    EXPECT_EQ(GetMainTitle(), g_systemName + "* - KAVO");
}

TEST_F(CatalogueApplyTest, EveryAvailableEntryBuildsSoundRowsFromAllItsNumbers)
{
    std::string text;
    // Toggled from 49 down, so an entry of n numbers gets 49 down to 50 - n in that order.
    for (int n = 49; n >= 1; --n)
        ToggleNumber(n, text);
    for (const CatalogueEntry& e : CatalogueEntries()) {
        if (!e.IsAvailable())
            continue;
        const CatalogueApplyResult r = ApplyCatalogueSystem(e, text, true);
        ASSERT_EQ(r.code, kCatalogueApplied) << e.namePrefix;
        EXPECT_EQ(g_nRows, e.rowCount) << e.namePrefix;
        // Prefix plus two digits per number, e.g. Voll07_ gives 7 + 14 = 21.
        EXPECT_EQ(g_systemName.size(), e.namePrefix.size() + 2 * e.numberCount) << e.namePrefix;
        ExpectRowsSound();
        // Marks every number found in any row; only indexes 1 to 49 are counted, and that count
        // must equal n, so every chosen number lands in some row.
        bool used[50] = {};
        for (int k = 0; k < g_nRows; ++k)
            for (int c = 0; c < 6; ++c)
                used[g_systemRows[static_cast<std::size_t>(k)].num[c]] = true;
        EXPECT_EQ(std::count(used + 1, used + 50, true), e.numberCount) << e.namePrefix;
        // Each click keeps only the first n numbers chosen; choose all again.
        text.clear();
        // Clears the chosen flags directly before toggling all 49 numbers again.
        std::fill(std::begin(g_numberChosen), std::end(g_numberChosen), 0);
        for (int n = 49; n >= 1; --n)
            ToggleNumber(n, text);
    }
}

}  // namespace
