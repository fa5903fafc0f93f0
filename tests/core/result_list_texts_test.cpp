/*
 * Checks the texts and column sets that the result lists are built from: row labels, number cells,
 * cross strings, captions, and column headings and widths per page and layout. It also checks
 * whole listings made by BuildSystemListing. A listing picks its layout from the graphic flag and
 * the numbers per row, and takes its columns from SystemLayoutColumns. It then fills one text row
 * per system row, or per six-number row of a seven-number system, up to the page's capacity.
 * Headings and Expand turn column sets into comparable heading vectors and seven-number rows into
 * the six-number rows the seven-number layout lists; ListClipboardText, last, turns any list into
 * TAB-separated text through a cell callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/ResultListTexts.h"
#include "sysfile_test_util.h"

namespace {

// Gathers each column's heading in column order, so a whole column set is checked with one vector
// comparison.
std::vector<std::string> Headings(const ListColumns& lc)
{
    std::vector<std::string> h;
    for (const ListColumn& c : lc.columns)
        h.push_back(c.heading);
    return h;
}

// The six-number rows of seven-number rows, in the order the system keeps
// them: the k-th of a row leaves out place 7 - k.
std::vector<SystemRow> Expand(const std::vector<SystemRow>& rows)
{
    std::vector<SystemRow> out;
    for (const SystemRow& r : rows) {
        // Seven six-number rows per input row, so out ends with 7 × rows.size() entries, the count
        // the seven-number layout and its labels assume.
        for (int k = 1; k <= 7; ++k) {
            SystemRow six;
            int c = 0;
            // c only advances on kept places, so the six kept numbers keep their order and close
            // up over the gap: for k = 1 place 6 is skipped and six gets places 0 to 5; for k = 7
            // place 0 is skipped and six gets places 1 to 6.
            for (int p = 0; p < 7; ++p) {
                if (p != 7 - k)
                    six.num[c++] = r.num[p];
            }
            out.push_back(six);
        }
    }
    return out;
}

TEST(ResultListTexts, RowLabels)
{
    struct Case
    {
        long long n;
        const char* label;
    };
    for (const Case& c : {Case{1, "Reihe     1"}, Case{9, "Reihe     9"}, Case{10, "Reihe   10"},
                          Case{42, "Reihe   42"}, Case{99, "Reihe   99"}, Case{100, "Reihe 100"},
                          Case{123, "Reihe 123"}, Case{10000, "Reihe 10000"}, Case{50000, "Reihe 50000"}}) {
        // Blanks pad by the number's width: one digit gets five, two digits three, three or more
        // digits one, as 1, 42 and 10000 show.
        EXPECT_EQ(RowLabel(c.n), c.label) << c.n;
    }
    // List row j of the seven-number layout: its seven-number row and position.
    for (const Case& c : {Case{0, "Reihe     1-1"}, Case{9, "Reihe     2-3"}, Case{62, "Reihe     9-7"},
                          Case{63, "Reihe   10-1"}, Case{83, "Reihe   12-7"}, Case{693, "Reihe  100-1"},
                          Case{695, "Reihe  100-3"}, Case{6992, "Reihe  999-7"}, Case{6993, "Reihe 1000-1"},
                          Case{6999, "Reihe 1000-7"}}) {
        // Index j is zero-based: the row is j / 7 + 1 and the place j % 7 + 1, so 62 gives 8 + 1 =
        // 9 and 6 + 1 = 7. Padding differs from RowLabel at three digits: row 100 gets two blanks,
        // not one.
        EXPECT_EQ(SevenNumberRowLabel(c.n), c.label) << c.n;
    }
}

TEST(ResultListTexts, NumberCellsAndHeadings)
{
    // One-digit values, zero included, get two leading blanks; two or more digits get none, so 257
    // stays three characters. Headings take the same form.
    EXPECT_EQ(NumberCellText(7), "  7");
    EXPECT_EQ(NumberCellText(0), "  0");
    EXPECT_EQ(NumberCellText(10), "10");
    EXPECT_EQ(NumberCellText(49), "49");
    EXPECT_EQ(NumberCellText(257), "257");
    EXPECT_EQ(NumberColumnHeading(1), "  1");
    EXPECT_EQ(NumberColumnHeading(7), "  7");
}

TEST(ResultListTexts, CrossTextOfEachPage)
{
    // Analyse page: 50 characters; all seven places mark, 0 and 50 mark nothing.
    const std::string a = CrossText(ResultPage::kAnalyse, Row({3, 12, 0, 50, 0, 0, 49}));
    // Number n sets place n - 1: 3, 12 and 49 mark places 2, 11 and 48, and place 49 stays blank.
    ASSERT_EQ(a.size(), 50u);
    EXPECT_EQ(a, std::string(2, ' ') + "x" + std::string(8, ' ') + "x" + std::string(36, ' ') + "x ");

    // Zerizuzuzidezav page: "x" or two blanks per number, place 6 not read.
    const std::string w = CrossText(ResultPage::kWinCheck, Row({1, 2, 49, 0, 0, 0, 7}));
    // Marked numbers 1 and 2 give two characters, numbers 3 to 48 give 46 × 2 = 92 blanks, and 49
    // gives the last x; the 7 in place 6 adds no mark.
    EXPECT_EQ(w, "xx" + std::string(92, ' ') + "x");
    EXPECT_EQ(w.size(), 95u);
    // With nothing marked, each of the 49 numbers takes two blanks: 98 characters, and each mark
    // shortens the text by one.
    EXPECT_EQ(CrossText(ResultPage::kWinCheck, Row({})).size(), 98u);
}

TEST(ResultListTexts, Captions)
{
    // CountedRows counts seven per seven-number row, so 20 rows of 7 give 140, while six-number
    // rows count once each.
    EXPECT_EQ(CaptionFormA(12, CountedRows(12, 6)), "Systemeigenschaften: 12 SZ, 12 Spielreihen");
    EXPECT_EQ(CaptionFormA(9, CountedRows(20, 7)), "Systemeigenschaften: 9 SZ, 140 Spielreihen");
    EXPECT_EQ(CaptionFormB(CountedRows(10, 7)), "Systemeigenschaften: 70 Spielreihen");
    EXPECT_EQ(CaptionFormC(16, 12), "Anzahl der Gewinne der Klassen. 16 SZ, 12 Spiele");
}

TEST(ResultListTexts, LayoutChoiceAndColumns)
{
    struct Case
    {
        int bGrafisch;
        int nPerRow;
        SystemLayout layout;
        std::vector<std::string> headings;
    };
    // Only bGrafisch 1 leads away from the plain layout; 2 stays plain. A graphic seven-number
    // system lists six number columns, one per place of its six-number rows.
    const std::vector<Case> cases = {
        {0, 6, SystemLayout::kPlain, {"Reihe", "  1", "  2", "  3", "  4", "  5", "  6"}},
        {0, 3, SystemLayout::kPlain, {"Reihe", "  1", "  2", "  3"}},
        {0, 7, SystemLayout::kPlain, {"Reihe", "  1", "  2", "  3", "  4", "  5", "  6", "  7"}},
        {2, 7, SystemLayout::kPlain, {"Reihe", "  1", "  2", "  3", "  4", "  5", "  6", "  7"}},
        {1, 6, SystemLayout::kCrossScheme, {"Reihe", "Kreuzchen-Abrollschema"}},
        {1, 3, SystemLayout::kCrossScheme, {"Reihe", "Kreuzchen-Abrollschema"}},
        {1, 7, SystemLayout::kSevenNumber, {"Reihe", "  1", "  2", "  3", "  4", "  5", "  6"}},
    };
    for (const Case& c : cases) {
        const SystemLayout layout = ChooseSystemLayout(c.bGrafisch, c.nPerRow);
        EXPECT_EQ(layout, c.layout) << c.bGrafisch << " " << c.nPerRow;
        const ListColumns lc = SystemLayoutColumns(ResultPage::kAnalyse, layout, c.nPerRow);
        EXPECT_EQ(Headings(lc), c.headings) << c.bGrafisch << " " << c.nPerRow;
        EXPECT_EQ(lc.style, ListStyle::kRowList);
        EXPECT_TRUE(lc.bHeader);
    }
    const ListColumns plain = SystemLayoutColumns(ResultPage::kAnalyse, SystemLayout::kPlain, 6);
    EXPECT_EQ(plain.columns[0].width, 70);
    EXPECT_EQ(plain.columns[6].width, 24);
    const ListColumns cross = SystemLayoutColumns(ResultPage::kAnalyse, SystemLayout::kCrossScheme, 6);
    EXPECT_EQ(cross.columns[0].width, 90);
    EXPECT_EQ(cross.columns[1].width, 240);

    // The Zerizuzuzidezav page's cross scheme has a third column and no heading row.
    const ListColumns w = SystemLayoutColumns(ResultPage::kWinCheck, SystemLayout::kCrossScheme, 6);
    EXPECT_FALSE(w.bHeader);
    EXPECT_EQ(w.columns, (std::vector<ListColumn>{{"Reihe", ListColumn::kLeft, 75},
                                                  {"Kreuzchen-Abrollschema", ListColumn::kLeft, 306},
                                                  {"", ListColumn::kLeft, 1}}));
}

TEST(ResultListTexts, ColumnsOfTheOtherActions)
{
    // The two widths pass straight into the columns; the first heading's leading blanks are part
    // of its text.
    const ListColumns t = TwoColumnTableColumns(195, 172);
    EXPECT_EQ(t.style, ListStyle::kTable);
    EXPECT_EQ(t.columns,
              (std::vector<ListColumn>{{"                         Parameter", ListColumn::kLeft, 195},
                                       {"Wert", ListColumn::kLeft, 172}}));

    EXPECT_EQ(Headings(WinCheckColumns()),
              (std::vector<std::string>{"Reihe", "  1", "  2", "  3", "  4", "  5", "  6", "Gewinn"}));
    // Seven columns come before it: Reihe and six number columns, so Gewinn is index 7 with the
    // width of the named constant.
    EXPECT_EQ(WinCheckColumns().columns[7].width, kWinCheckGewinnWidth);

    const ListColumns detail = WinTableColumns(false);
    EXPECT_EQ(Headings(detail), (std::vector<std::string>{"  # ", "Systemzahlen", "6er", "5Zz", "5er", "4Zz",
                                                          "4er", "3Zz", "3er", "Anzahl", "  %  "}));
    EXPECT_EQ(detail.columns[9].width, 0);  // hidden, texts kept
    EXPECT_EQ(detail.columns[1].align, ListColumn::kLeft);
    EXPECT_EQ(detail.columns[2].align, ListColumn::kCentre);
    const ListColumns summary = WinTableColumns(true);
    EXPECT_EQ(Headings(summary), (std::vector<std::string>{"  # ", "Richtige Systemzahlen", "6-er", "5-er",
                                                           "4-er", "3-er", "", "  %  "}));
    // The summary form has eight columns; its seventh has an empty heading and width 0, like the
    // detail form's hidden column.
    EXPECT_EQ(summary.columns[6].width, 0);
}

TEST(ResultListTexts, ListingPlainAndCross)
{
    std::vector<SystemRow> rows;
    for (int i = 0; i < 12; ++i)
        rows.push_back(Row({1 + i, 13, 20, 30, 40, 49}));
    // Row 0 gets zeros in three places: the plain cells print them as 0, while the cross text
    // leaves them unmarked.
    rows[0] = Row({3, 12, 49, 0, 0, 0});

    const SystemListing plain = BuildSystemListing(ResultPage::kAnalyse, 0, rows, {}, 6);
    ASSERT_EQ(plain.rows.size(), 12u);
    EXPECT_FALSE(plain.Truncated());
    // Row i starts with 1 + i, so the last row shows 12 under its label.
    EXPECT_EQ(plain.rows[11][0], "Reihe   12");
    EXPECT_EQ(plain.rows[11][1], "12");
    EXPECT_EQ(plain.rows[0][1], "  3");
    EXPECT_EQ(plain.rows[0][4], "  0");
    EXPECT_EQ(plain.crossCellFlags, 0);

    const SystemListing cross = BuildSystemListing(ResultPage::kAnalyse, 1, rows, {}, 6);
    ASSERT_EQ(cross.rows.size(), 12u);
    EXPECT_EQ(cross.rows[0][1], CrossText(ResultPage::kAnalyse, rows[0]));
    // Number 12 sets place 11 of the cross text.
    EXPECT_EQ(cross.rows[0][1][11], 'x');
    // crossCellFlags is 3 only for the kAnalyse cross scheme here; plain lists and the kWinCheck
    // cross scheme give 0.
    EXPECT_EQ(cross.crossCellFlags, 3);
    EXPECT_EQ(BuildSystemListing(ResultPage::kWinCheck, 1, rows, {}, 6).crossCellFlags, 0);

    // Three numbers per row: only three number cells.
    const SystemListing three =
        BuildSystemListing(ResultPage::kAnalyse, 0, std::vector{Row({4, 5, 6})}, {}, 3);
    EXPECT_EQ(three.columns.columns.size(), 4u);
    EXPECT_EQ(three.rows[0][3], "  6");
    // A text row has cells past the column count; those past nPerRow stay empty.
    EXPECT_EQ(three.rows[0][4], "");
}

TEST(ResultListTexts, ListingOfASevenNumberSystem)
{
    std::vector<SystemRow> rows;
    for (int i = 0; i < 20; ++i)
        rows.push_back(Row({1, 2, 3, 4, 5, 6, 7 + i}));
    const std::vector<SystemRow> expanded = Expand(rows);

    // The plain layout lists the 20 seven-number rows as they are, place 6 in the seventh number
    // cell: 7 + 19 = 26 in the last row.
    const SystemListing plain = BuildSystemListing(ResultPage::kAnalyse, 0, rows, expanded, 7);
    ASSERT_EQ(plain.rows.size(), 20u);
    EXPECT_EQ(plain.rows[19][7], "26");  // place 6 in column 7

    const SystemListing seven = BuildSystemListing(ResultPage::kAnalyse, 1, rows, expanded, 7);
    EXPECT_EQ(seven.layout, SystemLayout::kSevenNumber);
    // The graphic layout lists the 140 expanded rows, 7 per system row.
    ASSERT_EQ(seven.rows.size(), 140u);
    EXPECT_EQ(seven.rows[0][0], "Reihe     1-1");
    EXPECT_EQ(seven.rows[139][0], "Reihe   20-7");
    // 20-1 leaves out the seventh number, 20-7 the first.
    EXPECT_EQ(seven.rows[133][6], "  6");
    // Index 133 = 19 × 7 is the first six-number row of row 20 and index 139 its last; 139's cells
    // read 2, 3, 4, 5, 6 and 26.
    EXPECT_EQ(seven.rows[139][1], "  2");
    EXPECT_EQ(seven.rows[139][6], "26");
    // In the seven-number layout the seventh number cell holds two blanks, not an empty text.
    EXPECT_EQ(seven.rows[139][7], "  ");
}

TEST(ResultListTexts, AListingMadeAgainInTheSameMemoryIsAFreshOne)
{
    // Each listing after another into one listing: every text, column and flag
    // as a fresh listing has them, nothing left of the one before.
    std::vector<SystemRow> rows;
    for (int i = 0; i < 12; ++i)
        rows.push_back(Row({1 + i, 13, 20, 30, 40, 49, 7}));
    const std::vector<SystemRow> expanded = Expand(rows);
    struct Case
    {
        ResultPage page;
        int bGrafisch;
        int nNumbersPerRow;
        std::size_t nRows;
    };
    // Each case follows one with another layout or page, or with more rows, so any row, column or
    // flag left from before shows as a mismatch.
    const Case cases[] = {
        {ResultPage::kAnalyse, 1, 7, 12}, {ResultPage::kAnalyse, 0, 7, 12},  {ResultPage::kAnalyse, 1, 6, 12},
        {ResultPage::kAnalyse, 0, 6, 3},  {ResultPage::kWinCheck, 1, 6, 12}, {ResultPage::kAnalyse, 1, 7, 2},
        {ResultPage::kAnalyse, 0, 3, 12},
    };
    SystemListing reused;
    for (const Case& c : cases) {
        // The spans take the first nRows system rows and their 7 × nRows expanded rows, so the two
        // always match.
        const std::span<const SystemRow> some(rows.data(), c.nRows);
        const std::span<const SystemRow> someExpanded(expanded.data(), 7 * c.nRows);
        // This overload writes into an existing listing; fresh is built by the returning overload
        // from the same input.
        BuildSystemListing(reused, c.page, c.bGrafisch, some, someExpanded, c.nNumbersPerRow);
        const SystemListing fresh =
            BuildSystemListing(c.page, c.bGrafisch, some, someExpanded, c.nNumbersPerRow);
        const auto where = ::testing::Message() << "Grafisch " << c.bGrafisch << ", " << c.nNumbersPerRow
                                                << " numbers, " << c.nRows << " rows";
        EXPECT_EQ(reused.rows, fresh.rows) << where;
        EXPECT_EQ(Headings(reused.columns), Headings(fresh.columns)) << where;
        EXPECT_EQ(reused.layout, fresh.layout) << where;
        EXPECT_EQ(reused.crossCellFlags, fresh.crossCellFlags) << where;
        EXPECT_EQ(reused.nListRows, fresh.nListRows) << where;
    }
}

TEST(ResultListTexts, ListingStopsAtThePagesCapacity)
{
    // More rows than the list holds: the first rows are listed, the count stays true.
    const std::vector<SystemRow> many(50001, Row({1, 2, 3, 4, 5, 6}));
    const SystemListing a = BuildSystemListing(ResultPage::kAnalyse, 0, many, {}, 6);
    // The kAnalyse list stops at 50000 rows; nListRows keeps the full count, and Truncated reports
    // the difference.
    EXPECT_EQ(a.rows.size(), 50000u);
    EXPECT_EQ(a.nListRows, 50001);
    EXPECT_TRUE(a.Truncated());
    EXPECT_EQ(a.rows.back()[0], "Reihe 50000");

    // A seven-number system of 1,500 rows on the Zerizuzuzidezav page: 10,000 of 10,500.
    const std::vector<SystemRow> sevens(1500, Row({1, 2, 3, 4, 5, 6, 7}));
    const SystemListing w = BuildSystemListing(ResultPage::kWinCheck, 1, sevens, Expand(sevens), 7);
    // 1500 × 7 = 10500 list rows, and the kWinCheck page stops at 10000.
    EXPECT_EQ(w.rows.size(), 10000u);
    EXPECT_EQ(w.nListRows, 10500);
    // The last listed index is 9999: 9999 / 7 = 1428 gives row 1429, and 9999 % 7 = 3 gives place
    // 4.
    EXPECT_EQ(w.rows.back()[0], "Reihe 1429-4");

    // Fewer six-number rows at hand than the system stands for: none read beyond them.
    const SystemListing shortExp =
        BuildSystemListing(ResultPage::kAnalyse, 1, sevens, std::vector<SystemRow>(10), 7);
    // Only the 10 expanded rows given are listed, though the system stands for 10500.
    EXPECT_EQ(shortExp.rows.size(), 10u);
    EXPECT_TRUE(shortExp.Truncated());
}

}  // namespace

namespace {

TEST(ResultListTexts, ClipboardText)
{
    // A two-column table: every line still has eleven TABs.
    const std::vector<std::array<std::string, 2>> table = {{"Dreier", "12"}, {"Vierer", "3"}};
    int calls = 0;
    // ListClipboardText asks the callback for 11 cells per row, whatever the table's width, and
    // writes each cell followed by a TAB, each line ending in CR LF: 2 rows make 22 calls.
    const std::string text = ListClipboardText(2, [&](int r, int c) {
        ++calls;
        return c < 2 ? table[r][c] : std::string();
    });
    EXPECT_EQ(text, "Dreier\t12\t\t\t\t\t\t\t\t\t\t\r\nVierer\t3\t\t\t\t\t\t\t\t\t\t\r\n");
    EXPECT_EQ(calls, 22);

    // Zero rows give empty text.
    EXPECT_EQ(ListClipboardText(0, [](int, int) { return std::string("x"); }), "");
    // 10,001 rows: exactly the first 10,000.
    int maxRow = -1;
    const std::string big = ListClipboardText(10001, [&](int r, int) {
        maxRow = std::max(maxRow, r);
        return std::string("x");
    });
    EXPECT_EQ(maxRow, 9999);
    // Each line is 11 × (x + TAB) = 22 bytes plus CR LF, 24 bytes, times 10000 lines.
    EXPECT_EQ(big.size(), 10000u * 24u);
}

}  // namespace
