/*
 * Tests the pattern-number box, with each test in a GenerateStateTest fixture. ToggleNumber
 * handles clicks, ParsePatternNumberText handles typed or pasted text, and SortPatternNumbers
 * reorders it. Each returned text is checked against the chosen flags in g_numberChosen and
 * against g_patternNumbers, whose first stored position is index 1. Choose sets up chosen numbers
 * and returns their text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "generate_test_support.h"

namespace {

// Reads g_numberChosen, where index 0 stands for number 1, in ascending order, so results compare
// as sorted lists whatever the text order.
std::vector<int> ChosenNumbers()
{
    std::vector<int> out;
    for (int n = 1; n <= 49; ++n)
        if (g_numberChosen[n - 1])
            out.push_back(n);
    return out;
}

using PatternNumbersTest = GenerateStateTest;

TEST_F(PatternNumbersTest, ClickAppendsAndSecondClickRemoves)
{
    // A sentinel at position 1 shows that a click changes only the text and the chosen flags,
    // never g_patternNumbers.
    g_patternNumbers[1] = 33;
    std::string text;
    EXPECT_TRUE(ToggleNumber(7, text));
    EXPECT_EQ(text, "07");
    EXPECT_EQ(CountChosenNumbers(), 1);
    EXPECT_STREQ(ChosenCountWord(CountChosenNumbers()), "Zahl");
    EXPECT_EQ(g_patternNumbers[1], 33) << "a click does not parse";
    EXPECT_FALSE(ToggleNumber(7, text));
    EXPECT_EQ(text, "");
    EXPECT_STREQ(ChosenCountWord(CountChosenNumbers()), "Zahlen");
}

TEST_F(PatternNumbersTest, ReleaseRemovesOnlyPairsAtEvenPositions)
{
    Choose({7});
    // A release removes a pair only where it starts at an even index. Here "07" starts at index 1,
    // so releasing 7 leaves "107" as it is.
    std::string text = "107";  // a pending 1 put the pair out of step
    ToggleNumber(7, text);
    EXPECT_EQ(text, "107");
    ToggleNumber(5, text);
    EXPECT_EQ(text, "10705");
    ToggleNumber(5, text);
    EXPECT_EQ(text, "10705") << "05 begins at position 3";
    // Starting from "10705": 10 is not chosen, so it is appended to give "1070510". Releasing it
    // then removes only the "10" at index 0, because the one at index 5 is odd, leaving "70510".
    ToggleNumber(10, text);  // chosen: appended
    ToggleNumber(10, text);  // released: "10" at position 0 goes, "10" at position 5 does not
    EXPECT_EQ(text, "70510");
}

// One parse: the typed text, the text left in the box, the chosen numbers in ascending order, and
// whether the caret moves to the end.
struct ParseCase
{
    const char* typed;
    const char* text;
    std::vector<int> chosen;
    bool caretToEnd;
};

class PatternParseTest : public GenerateStateTest, public ::testing::WithParamInterface<ParseCase>
{
};

TEST_P(PatternParseTest, TypedOrPastedIntoEmptyBox)
{
    const ParseCase& c = GetParam();
    const PatternParseResult r = ParsePatternNumberText(c.typed);
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(ChosenNumbers(), c.chosen);
    EXPECT_EQ(r.caretToEnd, c.caretToEnd);
}

// Non-digits are removed, and a first digit above 4 cannot begin a number from 1 to 49, so it is
// dropped. Each complete pair toggles its number. In these cases, text left with an odd length
// chooses nothing, as with "152". The caret stays put only for "0" and "".
INSTANTIATE_TEST_SUITE_P(
    Cases, PatternParseTest,
    ::testing::Values(ParseCase{"5", "", {}, true},               // first digit above 4 goes at once
                      ParseCase{"0", "0", {}, false},             // waits for its second digit
                      ParseCase{"07", "07", {7}, true},           //
                      ParseCase{"00", "", {}, true},              // the pair 00 vanishes
                      ParseCase{"a0b5", "05", {5}, true},         // non-digits go first
                      ParseCase{"5612", "12", {12}, true},        // 5, then 6 removed
                      ParseCase{"1562", "152", {}, true},         // 6 removed, the odd rest waits
                      ParseCase{"0707", "", {}, true},            // a number given twice ends released
                      ParseCase{"070707", "07", {7}, true},       // three times: chosen again
                      ParseCase{"4512", "4512", {12, 45}, true},  //
                      ParseCase{"", "", {}, false}));

// The pair 00 is dropped from the text but still uses position 1. So the old 33 there survives,
// and 5 and 12 land at positions 2 and 3.
TEST_F(PatternNumbersTest, PastedTextWithZeroPairKeepsThatPosition)
{
    g_patternNumbers[1] = 33;
    const PatternParseResult r = ParsePatternNumberText("000512");
    EXPECT_EQ(r.text, "0512");
    EXPECT_EQ(g_patternNumbers[1], 33);
    EXPECT_EQ(g_patternNumbers[2], 5);
    EXPECT_EQ(g_patternNumbers[3], 12);
    EXPECT_EQ(ChosenNumbers(), (std::vector<int>{5, 12}));
}

TEST_F(PatternNumbersTest, TypingTheChosenNumberAgainReleasesIt)
{
    std::string text = Choose({7});
    // Adding one digit leaves odd-length text, and 7 stays chosen. The even text "0707" toggles 7
    // on and then off, leaving nothing chosen.
    ASSERT_EQ(ParsePatternNumberText(text + "0").text, "070");
    EXPECT_EQ(ChosenNumbers(), (std::vector<int>{7}));
    EXPECT_EQ(ParsePatternNumberText("0707").text, "");
    EXPECT_TRUE(ChosenNumbers().empty());
}

TEST_F(PatternNumbersTest, EvenTextReplacesEarlierChoice)
{
    Choose({3, 4, 5});
    const PatternParseResult r = ParsePatternNumberText("4807");
    EXPECT_EQ(r.text, "4807");
    EXPECT_EQ(ChosenNumbers(), (std::vector<int>{7, 48}));
    EXPECT_EQ(g_patternNumbers[1], 48);
    EXPECT_EQ(g_patternNumbers[2], 7);
}

// Writing 49 down to 1 fills positions 1 to 49 of a 50-slot array. The extra pair "01" is neither
// stored nor toggled, slot 0 keeps its -1, and the returned text is cut to 98 characters.
TEST_F(PatternNumbersTest, NothingIsStoredPastPosition49)
{
    std::string text;
    for (int n = 49; n >= 1; --n)
        text += PatternPair(n);
    text += "01";  // a 50th pair
    g_patternNumbers.assign(50, -1);
    const PatternParseResult r = ParsePatternNumberText(text);
    ASSERT_EQ(g_patternNumbers.size(), 50u);
    EXPECT_EQ(g_patternNumbers[0], -1);
    EXPECT_EQ(g_patternNumbers[1], 49);
    EXPECT_EQ(g_patternNumbers[49], 1);
    EXPECT_EQ(CountChosenNumbers(), 49) << "the pair past the 49th is dropped, not toggled";
    EXPECT_EQ(r.text, text.substr(0, 98));
}

// Each call flips the direction: first ascending to "0512", then descending back to "1205". The
// icon the result reports tracks the order just used, while the set of chosen numbers stays the
// same.
TEST_F(PatternNumbersTest, SortAlternatesAndRebuildsText)
{
    const std::string text = Choose({12, 5});
    ASSERT_EQ(text, "1205");
    EXPECT_EQ(SortButtonIconId(), kSortIconDescending);

    PatternSortResult s = SortPatternNumbers();
    EXPECT_EQ(s.text, "0512");
    EXPECT_EQ(s.iconId, kSortIconAscending);
    EXPECT_EQ(g_patternNumbers[1], 5);
    EXPECT_EQ(g_patternNumbers[2], 12);

    s = SortPatternNumbers();
    EXPECT_EQ(s.text, "1205");
    EXPECT_EQ(s.iconId, kSortIconDescending);
    EXPECT_EQ(g_patternNumbers[1], 12);
    EXPECT_EQ(g_patternNumbers[2], 5);
    EXPECT_EQ(ChosenNumbers(), (std::vector<int>{5, 12}));
}

TEST_F(PatternNumbersTest, SortWithNothingChosenStillFlipsDirection)
{
    EXPECT_EQ(SortPatternNumbers().text, "");
    EXPECT_EQ(g_nSortToggle, 1);
    EXPECT_EQ(SortButtonIconId(), kSortIconAscending);
}

// "051" holds a pending 1. The sort rebuilds the text from the stored positions only, so the lone
// digit is lost.
TEST_F(PatternNumbersTest, SortDropsPendingDigit)
{
    std::string text = Choose({5});
    text += "1";
    ASSERT_EQ(ParsePatternNumberText(text).text, "051");
    EXPECT_EQ(SortPatternNumbers().text, "05");
}

}  // namespace
