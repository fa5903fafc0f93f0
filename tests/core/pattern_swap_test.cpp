/*
 * Tests SwapSystemNumbers, which trades a loaded lottery system's numbers for newly chosen pattern
 * numbers in two clicks. The first click returns kSwapShown and marks the current numbers. The
 * second click checks the new text, then either rewrites every row, the number text, the name and
 * the title, or refuses with a message and leaves them alone. SwapTest fills the globals as
 * reading a file would, and its Rows reads the rows back for comparison.
 */
#include <gtest/gtest.h>

#include <vector>

#include "generate_test_support.h"

namespace {

// Fixture that sets up a system directly through the globals and reads its rows back.
class SwapTest : public GenerateStateTest
{
protected:
    // A system as Apply leaves it after reading a file.
    static void LoadSystem(const std::vector<std::vector<int>>& rows, const std::string& numbers,
                           const std::string& name)
    {
        g_nRows = static_cast<int>(rows.size());
        EnsureRowCapacity(g_systemRows, g_nRows);
        // Row cells are bytes, so a 256-entry table can mark each value seen. The count of
        // distinct values becomes the system's number count.
        bool seen[256] = {};
        int distinct = 0;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            SystemRow r;
            for (std::size_t c = 0; c < rows[k].size(); ++c) {
                r.num[c] = static_cast<std::uint8_t>(rows[k][c]);
                if (!seen[r.num[c]]) {
                    seen[r.num[c]] = true;
                    ++distinct;
                }
            }
            g_systemRows[k] = r;
        }
        // Rows hold six numbers. A test that needs another width changes g_nNumbersPerRow after
        // loading.
        g_nNumbersPerRow = 6;
        SetSystemNumberCount(distinct);
        g_strSystemNumbers = numbers;
        g_systemName = name;
        g_bSystemLoaded = true;
        g_bCandidatesBuilt = true;
    }

    // Copies seven cells per row, so the unused seventh cell, 0 in these tests, takes part in
    // every comparison.
    static std::vector<std::vector<int>> Rows()
    {
        std::vector<std::vector<int>> out;
        for (int k = 0; k < g_nRows; ++k)
            out.emplace_back(g_systemRows[k].num, g_systemRows[k].num + 7);
        return out;
    }
};

TEST_F(SwapTest, FirstClickShowsSecondClickExchanges)
{
    // Three rows over seven distinct numbers. The part of the name after the underscore is what an
    // exchange rewrites.
    LoadSystem({{3, 7, 11, 19, 23, 31}, {7, 11, 19, 23, 31, 38}, {3, 11, 19, 23, 31, 38}}, "03071119233138",
               "meinsystem_0307");
    std::string shown;
    SetMainTitleSink([&](const std::string& t) { shown = t; });

    SwapResult r = SwapSystemNumbers("");
    EXPECT_EQ(r.code, kSwapShown);
    EXPECT_EQ(r.label, SwapLabel::Numbers);
    EXPECT_EQ(r.labelText, "03071119233138");
    EXPECT_EQ(r.markedNumbers, (std::vector<int>{3, 7, 11, 19, 23, 31, 38}));
    EXPECT_TRUE(g_bCandidatesBuilt) << "the first click changes nothing";

    // New numbers map by position onto the old ones: 3→1, 7→2, 11→4, 19→5, 23→6, 31→8, 38→9. So
    // {3,7,11,19,23,31} becomes {1,2,4,5,6,8}, and the other rows change the same way.
    const std::string text = Choose({1, 2, 4, 5, 6, 8, 9});
    r = SwapSystemNumbers(text);
    EXPECT_EQ(r.code, kSwapExchanged);
    EXPECT_TRUE(r.message.empty());
    EXPECT_EQ(r.label, SwapLabel::Success);
    EXPECT_EQ(r.labelText, "--- Das geladene Lottosystem wurde erfolgreich verändert! ---");
    EXPECT_TRUE(r.resetIcons);
    EXPECT_EQ(Rows(), (std::vector<std::vector<int>>{
                          {1, 2, 4, 5, 6, 8, 0}, {2, 4, 5, 6, 8, 9, 0}, {1, 4, 5, 6, 8, 9, 0}}));
    EXPECT_EQ(g_strSystemNumbers, "01020405060809");
    EXPECT_EQ(g_systemName, "meinsystem_01020405060809");
    EXPECT_EQ(shown, "meinsystem_01020405060809* - KAVO");
    EXPECT_FALSE(g_bCandidatesBuilt);
    EXPECT_EQ(g_nSystemNumbers, 7);
    // After the exchange, g_patternNumbers holds 3 at position 1, and g_swapNewNumbers holds the
    // seventh new number, 9, at index 7.
    EXPECT_EQ(g_patternNumbers[1], 3);
    EXPECT_EQ(g_swapNewNumbers[7], 9);

    // Exchanges can follow one another: the next first click shows the new numbers.
    r = SwapSystemNumbers(text);
    EXPECT_EQ(r.code, kSwapShown);
    EXPECT_EQ(r.labelText, "01020405060809");
}

TEST_F(SwapTest, NameWithoutUnderscoreBecomesTheNumbers)
{
    // When the name has no underscore, the whole name becomes the new number text.
    LoadSystem({{1, 2, 3, 4, 5, 6}}, "010203040506", "test.iiv");
    SwapSystemNumbers("");
    ASSERT_EQ(SwapSystemNumbers("111213141516").code, kSwapExchanged);
    EXPECT_EQ(g_systemName, "111213141516");
}

TEST_F(SwapTest, NumbersAreExchangedAtOnceNotInChains)
{
    // 1→2 and 2→1 are applied together, so the row still reads {1,2,...}. In the second system,
    // 5→9 and 9→12 turn {5,9} into {9,12}; applied one after the other, 5 would end at 12.
    LoadSystem({{1, 2, 10, 11, 12, 13}}, "0102", "a_0102");
    SwapSystemNumbers("");
    ASSERT_EQ(SwapSystemNumbers("0201").code, kSwapExchanged);
    EXPECT_EQ(Rows()[0], (std::vector<int>{1, 2, 10, 11, 12, 13, 0}));

    LoadSystem({{5, 9, 20, 21, 22, 23}}, "0509", "b_0509");
    SwapSystemNumbers("");
    ASSERT_EQ(SwapSystemNumbers("0912").code, kSwapExchanged);
    EXPECT_EQ(Rows()[0], (std::vector<int>{9, 12, 20, 21, 22, 23, 0}));
    EXPECT_EQ(g_strSystemNumbers, "0912");
}

// Neither a numbers text without a loaded system nor the loaded flag without a row width starts a
// swap, and the showing state stays 0.
TEST_F(SwapTest, NoSystemDoesNothing)
{
    g_strSystemNumbers = "0102";
    EXPECT_EQ(SwapSystemNumbers("").code, kSwapNothing);
    g_bSystemLoaded = true;  // but no numbers per row
    EXPECT_EQ(SwapSystemNumbers("").code, kSwapNothing);
    EXPECT_EQ(g_bSwapShowing, 0);
}

TEST_F(SwapTest, SevenNumberRowsAreRefusedWithoutChangingTheState)
{
    // A row width of seven is refused with the label kept and the icons reset, and the showing
    // state stays at 1.
    LoadSystem({{1, 2, 3, 4, 5, 6}}, "010203040506", "x_01");
    SwapSystemNumbers("");
    g_nNumbersPerRow = 7;
    const SwapResult r = SwapSystemNumbers("");
    EXPECT_EQ(r.code, kSwapRefused);
    EXPECT_EQ(r.message,
              "Fehler: Derzeit werden nur 6 Zahlen pro Spielreihe unterstützt!\r\nDie Operation wurde "
              "abgebrochen!");
    EXPECT_EQ(r.label, SwapLabel::Keep);
    EXPECT_TRUE(r.resetIcons);
    EXPECT_EQ(g_bSwapShowing, 1);
}

TEST_F(SwapTest, NoNumbersTextOfALoadedFile)
{
    // An empty numbers text is refused on the first click. The ruler text goes back on the label,
    // and the showing state stays 0.
    LoadSystem({{1, 2, 3, 4, 5, 6}}, "", "Voll07_01");
    const SwapResult r = SwapSystemNumbers("");
    EXPECT_EQ(r.code, kSwapRefused);
    EXPECT_EQ(r.message,
              "Fehler: Kein _geladenes_ Lottosystem vorhanden!\r\nDie Operation wurde abgebrochen!");
    EXPECT_EQ(r.label, SwapLabel::Ruler);
    EXPECT_EQ(r.labelText, kPatternRulerText);
    EXPECT_EQ(g_bSwapShowing, 0);
}

TEST_F(SwapTest, WrongCountIsRefusedAndNextClickShowsAgain)
{
    // Two new numbers for six system numbers are refused, and the rows stay as they were. The next
    // click starts over with kSwapShown.
    LoadSystem({{1, 2, 3, 4, 5, 6}}, "010203040506", "x_01");
    SwapSystemNumbers("");
    const SwapResult r = SwapSystemNumbers("1112");
    EXPECT_EQ(r.code, kSwapRefused);
    EXPECT_EQ(
        r.message,
        "Die Anzahl der ausgewählten Musterzahlen \r\nentspricht nicht der Anzahl der Systemzahlen! \r\nDie "
        "Operation wurde abgebrochen!");
    EXPECT_EQ(r.label, SwapLabel::Ruler);
    EXPECT_TRUE(r.resetIcons);
    EXPECT_EQ(Rows()[0], (std::vector<int>{1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(SwapSystemNumbers("").code, kSwapShown);
}

TEST_F(SwapTest, FirstClickMarksOnlyGridNumbers)
{
    // The 50 in the row is left out, so only numbers from 1 to 49 are marked on the grid.
    LoadSystem({{3, 50, 4, 5, 6, 7}}, "035004050607", "x_03");
    EXPECT_EQ(SwapSystemNumbers("").markedNumbers, (std::vector<int>{3, 4, 5, 6, 7}));
}

// The parameter's name, which also names the test, and the new number text given to the second
// click.
struct CollisionCase
{
    const char* name;
    const char* newText;
};

// A file with the numbers 3 and 7 was applied, then a full system of 1 to 9
// generated: the exchange works on the file's numbers in the new rows, where
// 1, 2, 4, 5, 6, 8 and 9 stay. New numbers among those, or twice the same
// number, would leave rows with a number twice.
class SwapCollisionTest : public SwapTest, public ::testing::WithParamInterface<CollisionCase>
{
};

// Applying catalogue entry 1138 over nine chosen numbers builds rows over 1..9, while the numbers
// text is "0307". Only 3 and 7 are exchanged, and each case must leave the rows, text, name, title
// and candidates flag as they were.
TEST_P(SwapCollisionTest, IsRefusedAndChangesNothing)
{
    g_strSystemNumbers = "0307";
    const std::string text = Choose({1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_EQ(ApplyCatalogueSystem(1138, text, true).code, kCatalogueApplied);
    const auto rowsBefore = Rows();
    const std::string nameBefore = g_systemName;
    const std::string titleBefore = GetMainTitle();
    g_bCandidatesBuilt = true;

    SwapSystemNumbers("");
    const SwapResult r = SwapSystemNumbers(GetParam().newText);
    EXPECT_EQ(r.code, kSwapRefused);
    EXPECT_EQ(r.message.rfind("Fehler! ", 0), 0u) << r.message;
    EXPECT_NE(r.message.find("Die Operation wurde abgebrochen!"), std::string::npos);
    EXPECT_EQ(r.label, SwapLabel::Ruler);
    EXPECT_TRUE(r.resetIcons);
    EXPECT_EQ(Rows(), rowsBefore);
    EXPECT_EQ(g_strSystemNumbers, "0307");
    EXPECT_EQ(g_systemName, nameBefore);
    EXPECT_EQ(GetMainTitle(), titleBefore);
    EXPECT_TRUE(g_bCandidatesBuilt);
    EXPECT_EQ(g_nSystemNumbers, 9);
}

// With old numbers 3 and 7: "0410" maps 3 onto 4, which stays in the rows. "0908" maps both onto
// numbers that stay. "1010" repeats one new number. "1000" and "1050" hold numbers outside 1..49.
INSTANTIATE_TEST_SUITE_P(Cases, SwapCollisionTest,
                         ::testing::Values(CollisionCase{"NewNumberStaysInRows", "0410"},
                                           CollisionCase{"BothStay", "0908"},
                                           CollisionCase{"SameNewNumberTwice", "1010"},
                                           CollisionCase{"ZeroPair", "1000"},
                                           CollisionCase{"AboveFortyNine", "1050"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// 3→10 and 7→3 together: 3 is free once its own cells move to 10, so no row repeats a number. The
// rows stay in ascending order with no 7 left, the count stays 9, and the name's tail becomes
// "1003".
TEST_F(SwapCollisionTest, FreeNumbersAreExchangedAndTheCountStaysTrue)
{
    g_strSystemNumbers = "0307";
    const std::string text = Choose({1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_EQ(ApplyCatalogueSystem(1138, text, true).code, kCatalogueApplied);
    SwapSystemNumbers("");
    // 7 becomes 3 while 3 itself goes to 10: no clash.
    ASSERT_EQ(SwapSystemNumbers("1003").code, kSwapExchanged);
    EXPECT_EQ(g_systemName, "Voll09_1003");
    EXPECT_EQ(g_nSystemNumbers, 9);
    EXPECT_EQ(g_strSystemNumberCount, "9");
    bool used[50] = {};
    for (const auto& row : Rows()) {
        for (int c = 0; c < 6; ++c) {
            EXPECT_NE(row[c], 7);
            used[row[c]] = true;
            if (c > 0) {
                EXPECT_LT(row[c - 1], row[c]);
            }
        }
    }
    EXPECT_TRUE(used[10] && used[3]);
}

}  // namespace
