/*
 * Tests checking a hand-entered draw against a system's rows. ValidateEnteredDraw refuses a bad
 * draw first. WinText and ClassifyRow judge one row. RunWinCheck goes over all rows, counting
 * winners and building each listed row's label, numbers, win text and cell marks, and reports
 * progress through AnalysisCallbacks. Row stores each number as a byte, while the draw keeps whole
 * ints.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/EnteredDrawCheck.h"
#include "sysfile_test_util.h"

namespace {

// Six drawn numbers, then the bonus number in place seven.
const EnteredDraw kDraw = {1, 2, 3, 4, 5, 6, 7};

TEST(EnteredDrawCheck, ValidationInItsOrder)
{
    struct Case
    {
        EnteredDraw draw;
        int expected;
        const char* why;
    };
    // Places are looked at in order. At each place a 0 refuses with kDrawNotEntered before the
    // place is compared with every later place. So {5, 0, 5, ...} is a repeat found at Z1, while
    // {1, 2, 0, 3, 3, ...} stops at the empty Z3. Values compare as whole ints with no range
    // check.
    const std::vector<Case> cases = {
        {{1, 2, 3, 4, 5, 6, 7}, kDrawValid, "a plain draw"},
        {{0, 0, 0, 0, 0, 0, 0}, kDrawNotEntered, "nothing entered"},
        {{1, 2, 3, 4, 5, 6, 0}, kDrawNotEntered, "only the bonus number missing"},
        {{1, 2, 3, 4, 5, 0, 7}, kDrawNotEntered, "only Z6 missing"},
        {{1, 9, 3, 4, 9, 6, 7}, kDrawRepeated, "Z2 equal to Z5"},
        {{7, 2, 3, 4, 5, 6, 7}, kDrawRepeated, "ZZ equal to Z1"},
        {{1, 2, 3, 4, 5, 7, 7}, kDrawRepeated, "ZZ equal to Z6"},
        {{5, 5, 0, 0, 0, 0, 7}, kDrawRepeated, "a repeat found before the empty Z3"},
        {{1, 2, 0, 3, 3, 6, 7}, kDrawNotEntered, "the empty Z3 found before the repeat of Z4"},
        {{50, 2, 3, 4, 5, 6, 7}, kDrawValid, "a number above 49 is no refusal"},
        {{257, 2, 3, 4, 5, 6, 1}, kDrawValid, "257 is not 1"},
        {{256, 2, 3, 4, 5, 6, 7}, kDrawValid, "256 is entered"},
        {{1, 2, 3, 4, 5, 6, 263}, kDrawValid, "263 is not 7"},
        {{-1, 2, 3, 4, 5, 6, 7}, kDrawValid, "a negative number is entered"},
        {{50, 2, 3, 4, 5, 6, 99}, kDrawValid, "no range check"},
        {{0, 2, 2, 4, 5, 6, 7}, kDrawNotEntered, "Z1 is looked at first"},
        {{5, 5, 3, 0, 1, 6, 7}, kDrawRepeated, "the equal pair comes before the 0"},
        {{5, 0, 5, 4, 1, 6, 7}, kDrawRepeated, "Z1 equal to Z3 past the empty Z2"},
        {{1, 2, 3, 4, 5, 6, 1}, kDrawRepeated, "ZZ equal to Z1, found last"},
        {{1, 2, 3, 4, 5, 6, 6}, kDrawRepeated, "ZZ equal to Z6"},
        {{1, 2, 3, 9, 5, 9, 7}, kDrawRepeated, "Z4 equal to Z6"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValidateEnteredDraw(c.draw), c.expected) << c.why;
    }
    // Each refusal code has its message; a valid draw has none, so the caller can test for a null
    // pointer.
    EXPECT_STREQ(DrawValidationText(kDrawNotEntered), "Keine Gewinnzahlen eingegeben?!");
    EXPECT_STREQ(DrawValidationText(kDrawRepeated), "Die Gewinnzahlen gleich oder falsch eingegeben.");
    EXPECT_EQ(DrawValidationText(kDrawValid), nullptr);
}

TEST(EnteredDrawCheck, WinTexts)
{
    struct Case
    {
        SystemRow row;
        EnteredDraw draw;
        const char* text;
    };
    // One or two hits give an empty text. From three hits the text starts with the count, lists
    // the hit numbers in the order the draw was entered, and ends with "+ZZ:" and the bonus number
    // when the row holds it.
    const std::vector<Case> cases = {
        {Row({1, 2, 3, 4, 5, 7}), kDraw, "5:    1    2    3    4    5  +ZZ:   7"},
        {Row({3, 12, 17, 25, 40, 44}), kDraw, ""},
        {Row({2, 4, 6, 12, 13, 14}), kDraw, "3:    2    4    6  "},
        {Row({1, 2, 3, 4, 5, 6}), kDraw, "6:    1    2    3    4    5    6  "},
        {Row({1, 2, 3, 4, 12, 7}), kDraw, "4:    1    2    3    4  +ZZ:   7"},
        // The hits in the order the numbers were entered.
        {Row({1, 2, 3, 10, 11, 12}), {6, 5, 4, 3, 2, 1, 7}, "3:    3    2    1  "},
        {Row({10, 20, 30, 40, 41, 9}), {40, 30, 20, 48, 47, 46, 9}, "3:  40  30  20  +ZZ:   9"},
        // Whole ints: 257 does not hit 1, 263 is not the bonus number 7.
        {Row({1, 2, 3, 4, 5, 7}), {257, 2, 3, 4, 5, 6, 263}, "4:    2    3    4    5  "},
        // The seventh place is not part of a six-number row.
        {Row({1, 2, 10, 11, 12, 13, 3}), kDraw, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WinText(c.row, c.draw), c.text) << c.text;
    }
    // ClassifyRow gives the hit count and the bonus flag apart: 1 to 4 hit, and 7 is the bonus
    // number.
    EXPECT_EQ(ClassifyRow(Row({1, 2, 3, 4, 12, 7}), kDraw).hits, 4);
    EXPECT_TRUE(ClassifyRow(Row({1, 2, 3, 4, 12, 7}), kDraw).bBonus);
}

TEST(EnteredDrawCheck, ListsWinningRowsWithTheirMarks)
{
    const std::vector<SystemRow> rows = {
        Row({3, 12, 17, 25, 40, 44}),  // 1 hit
        Row({1, 2, 3, 4, 12, 7}),      // 4 + ZZ
        Row({1, 2, 3, 4, 12, 7}),      // the same row again
        Row({2, 4, 6, 12, 13, 14}),    // 3
    };
    WinCheckResult r;
    // The arguments are the rows, the seven-number flag, the draw, empty callbacks and the result
    // to fill.
    ASSERT_EQ(RunWinCheck(rows, false, kDraw, {}, r), kAnalysisOk);
    EXPECT_EQ(r.nRows, 4);
    // The repeated row counts twice, so 3 of the 4 rows win.
    EXPECT_EQ(r.nWinning, 3);
    ASSERT_EQ(r.listed.size(), 3u);
    // listed keeps the zero-based row index, while the label counts from 1, as "Reihe     2" for
    // index 1 shows.
    EXPECT_EQ(r.listed[0].index, 1);
    EXPECT_EQ(r.listed[1].index, 2);
    EXPECT_EQ(r.listed[2].index, 3);

    // texts[0] is the label, texts[1] to texts[6] hold the row's numbers (12 is the fifth), and
    // texts[7] holds the win text.
    const WinCheckRow& w = r.listed[0];
    EXPECT_EQ(w.texts[0], "Reihe     2");
    EXPECT_EQ(w.texts[5], "12");
    EXPECT_EQ(w.texts[7], "4:    1    2    3    4  +ZZ:   7");
    using M = DrawCellMark;
    // One mark per cell: a drawn number is kHit, the bonus number 7 in the sixth cell is kBonus,
    // and the rest are kPlain.
    EXPECT_EQ(w.marks, (std::array<M, 6>{M::kHit, M::kHit, M::kHit, M::kHit, M::kPlain, M::kBonus}));
    EXPECT_EQ(r.listed[2].marks,
              (std::array<M, 6>{M::kHit, M::kHit, M::kHit, M::kPlain, M::kPlain, M::kPlain}));

    // No winning row: nothing listed.
    ASSERT_EQ(RunWinCheck(std::vector{rows[0]}, false, kDraw, {}, r), kAnalysisOk);
    // A reused result is cleared by the run, not added to.
    EXPECT_TRUE(r.listed.empty());

    // A number above 255 in the draw marks no cell whose low byte it shares.
    ASSERT_EQ(RunWinCheck(std::vector{Row({1, 2, 3, 4, 5, 7})}, false, {257, 2, 3, 4, 5, 6, 263}, {}, r),
              kAnalysisOk);
    ASSERT_EQ(r.listed.size(), 1u);
    // The cells hold 1 and 7 while the draw holds 257 and 263; compared as ints they differ, so
    // the cells stay plain.
    EXPECT_EQ(r.listed[0].marks[0], M::kPlain);
    EXPECT_EQ(r.listed[0].marks[5], M::kPlain);
}

TEST(EnteredDrawCheck, SevenNumberRowsAreLabelledByGroup)
{
    // 70 six-number rows of ten seven-number rows; rows 3-2 and 10-7 win.
    std::vector<SystemRow> six(70, Row({20, 21, 22, 23, 24, 25}));
    // Index 15 is group 15 / 7 + 1 = 3, place 15 % 7 + 1 = 2; index 69 is group 10, place 7.
    six[15] = Row({1, 2, 3, 30, 31, 32});
    six[69] = Row({1, 2, 3, 4, 5, 6});
    WinCheckResult r;
    ASSERT_EQ(RunWinCheck(six, true, kDraw, {}, r), kAnalysisOk);
    ASSERT_EQ(r.listed.size(), 2u);
    EXPECT_EQ(r.listed[0].texts[0], "Reihe     3-2");
    EXPECT_EQ(r.listed[1].texts[0], "Reihe   10-7");
}

TEST(EnteredDrawCheck, ProgressPoints)
{
    struct Case
    {
        int nRows;
        int pumps;
        int barAtFour;
    };
    // E = 1000: p is 4 for rows 40 to 49 (and ends in 4 or 9 on 200 rows);
    // E = 40: p never ends in 4 or 9.
    for (const Case& c : {Case{1000, 200, 10}, Case{40, 0, 0}}) {
        int pumps = 0;
        int barAtFour = 0;
        AnalysisCallbacks cb;
        cb.pumpMessages = [&] { ++pumps; };
        // Counts only the progress reports whose value is 4.
        cb.setProgress = [&](int p) { barAtFour += p == 4 ? 1 : 0; };
        WinCheckResult r;
        RunWinCheck(std::vector<SystemRow>(c.nRows, Row({1, 2, 3, 4, 5, 6})), false, kDraw, cb, r);
        // For 40 rows the zero pumps fit a progress value of row times 100 over 40, rounded down:
        // 0, 2, 5, 7, 10, 12 and so on, never ending in 4 or 9.
        EXPECT_EQ(pumps, c.pumps) << c.nRows;
        EXPECT_EQ(barAtFour, c.barAtFour) << c.nRows;
    }
}

TEST(EnteredDrawCheck, MoreWinnersThanTheListHoldsListsNone)
{
    const std::vector<SystemRow> rows(5, Row({1, 2, 3, 40, 41, 42}));
    WinCheckResult r;
    // The last argument caps the listed rows. With 5 winners and a cap of 4 the run answers
    // kAnalysisTooManyRows, still counts every winner and lists none; a cap equal to the count
    // lists all.
    EXPECT_EQ(RunWinCheck(rows, false, kDraw, {}, r, 4), kAnalysisTooManyRows);
    EXPECT_EQ(r.nWinning, 5);
    EXPECT_TRUE(r.listed.empty());
    EXPECT_EQ(RunWinCheck(rows, false, kDraw, {}, r, 5), kAnalysisOk);
    EXPECT_EQ(r.listed.size(), 5u);
    // The message carries the winner count and the 50000-line limit, split by CR LF.
    EXPECT_EQ(WinCheckTooManyText(50001),
              "Fehler: 50001 Spielreihen gewinnen, die Liste zeigt höchstens 50000 Zeilen!\r\n"
              "Die Operation wurde abgebrochen!");
}

}  // namespace
