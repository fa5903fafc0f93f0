#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "system/SystemRow.h"

// Texts of the result lists of the Analyse and the Zerizuzuzidezav page: row
// labels, number cells, the cross text, the captions above the list and the
// columns that each action gives the list. Both pages list a system the same
// way; where the Zerizuzuzidezav page differs (its cross scheme, its smaller
// list), the functions take the page as a parameter.

// The texts of one list row, by column (the widest list has 11 columns).
using ListRowTexts = std::array<std::string, 11>;

// The order of two cell texts when a header click sorts a result list: byte
// by byte as unsigned characters; -1, 0 or 1.
int CompareCellTexts(const std::string& a, const std::string& b);

// One column of a result list.
struct ListColumn
{
    enum Align { kLeft = 0, kCentre = 2 };

    std::string heading;
    Align align = kLeft;
    int width = 0;  // pixels; 0 hides the column but keeps its texts

    friend bool operator==(const ListColumn&, const ListColumn&) = default;
};

// The list's extended styles when it is re-created.
enum class ListStyle {
    kTable,    // the two-column tables: grid lines alone
    kRowList,  // lists of rows: grid lines, header drag and drop, full-row select, flat scroll bars
};

// The columns a list is re-created with, and how.
struct ListColumns
{
    ListStyle style = ListStyle::kRowList;
    bool bHeader = true;  // false: the list shows no heading row
    std::vector<ListColumn> columns;
};

// The two pages that list a system.
enum class ResultPage {
    kAnalyse,   // 50,000 list rows
    kWinCheck,  // the Zerizuzuzidezav page: 10,000 list rows
};

// The list of the Zerizuzuzidezav page holds this many rows.
inline constexpr int kWinCheckListRows = 10000;

// How many list rows the page's list holds.
int ResultPageCapacity(ResultPage page);

// A number cell: the decimal text, with two blanks in front below 10
// ("  7", "23", "  0").
std::string NumberCellText(int n);

// Heading of number column k: "  1" to "  7".
std::string NumberColumnHeading(int k);

// "Reihe " and the row number counted from 1: four blanks before 1 to 9, two
// before 10 to 99, none from 100 on.
std::string RowLabel(long long rowNumber);

// Label of list row j (from 0) of the seven-number layout: "Reihe ", the
// seven-number row j / 7 + 1 after four blanks (1 to 9), two (10 to 99), one
// (100 to 999) or none, then "-" and the position j % 7 + 1.
std::string SevenNumberRowLabel(long long listRow);

// The cross text of a row. Analyse page: 50 characters, character k (from 1)
// an "x" when k is in one of the row's seven places, else a blank.
// Zerizuzuzidezav page: for k = 1 to 49 an "x" when k is in places 0 to 5,
// else two blanks.
std::string CrossText(ResultPage page, const SystemRow& row);

// The list rows a system stands for: nRows, or 7 * nRows for a seven-number
// system. The captions count the rows this way too.
long long CountedRows(long long nRows, int nNumbersPerRow);

// Caption forms of the group box above the list, R = CountedRows(...):
// A "Systemeigenschaften: " SZ " SZ, " R " Spielreihen";
// B "Systemeigenschaften: " R " Spielreihen";
// C "Anzahl der Gewinne der Klassen. " SZ " SZ, " rows " Spiele" (the win
// table, six numbers per row).
std::string CaptionFormA(int nSystemNumbers, long long nCountedRows);
std::string CaptionFormB(long long nCountedRows);
std::string CaptionFormC(int nSystemNumbers, long long nRows);

// The three layouts of "Anzeigen".
enum class SystemLayout {
    kPlain,        // one list row per system row, its numbers in columns
    kCrossScheme,  // one list row per system row, the cross text
    kSevenNumber,  // the seven six-number rows of every seven-number row
};

// "Grafisch" ticked (exactly 1) gives the seven-number layout for seven
// numbers per row and the cross scheme for fewer; any other value the plain
// layout.
SystemLayout ChooseSystemLayout(int bGrafisch, int nNumbersPerRow);

// The columns of a layout: plain "Reihe" (70) and one 24-pixel number column
// per place; seven-number "Reihe" (70) and six number columns; cross scheme
// "Reihe" (90) and "Kreuzchen-Abrollschema" (240) on the Analyse page, "Reihe"
// (75), "Kreuzchen-Abrollschema" (306) and an empty 1-pixel column without a
// heading row on the Zerizuzuzidezav page.
ListColumns SystemLayoutColumns(ResultPage page, SystemLayout layout, int nNumbersPerRow);

// The two-column tables ("Parameter" after 25 blanks, "Wert"), left-aligned.
ListColumns TwoColumnTableColumns(int parameterWidth, int valueWidth);

// Width of the win check's "Gewinn" column: its widest text, five hits and
// the bonus number of two digits each ("5:  10  11  12  13  14  +ZZ: 48"),
// fits whole in the list's font, for six and seven numbers per row alike.
inline constexpr int kWinCheckGewinnWidth = 147;

// The win check of an entered draw: "Reihe", "  1" to "  6" and "Gewinn".
ListColumns WinCheckColumns();

// The win table: the detail layout (11 columns) or the summary layout (8).
ListColumns WinTableColumns(bool bSummary);

// What "Anzeigen" puts into a list.
struct SystemListing
{
    SystemLayout layout = SystemLayout::kPlain;
    ListColumns columns;
    int crossCellFlags = 0;   // style flags of every row's cell 1 (cross scheme of the Analyse page: 3)
    long long nListRows = 0;  // the list rows the system stands for
    std::vector<ListRowTexts> rows;  // the first of them, as many as the list holds

    bool Truncated() const { return nListRows > static_cast<long long>(rows.size()); }
};

// Builds the listing of a system: rows are its nRows rows, expandedRows the
// six-number rows of a seven-number system (7 per row, read only in the
// seven-number layout). A system of more list rows than the page holds lists
// its first rows; no row is read beyond the spans given.
SystemListing BuildSystemListing(ResultPage page, int bGrafisch, std::span<const SystemRow> rows,
                                 std::span<const SystemRow> expandedRows, int nNumbersPerRow);
// The same into `out`, whose rows are replaced; the memory they hold is used
// again, so that listing a large system a second time needs no new memory.
void BuildSystemListing(SystemListing& out, ResultPage page, int bGrafisch, std::span<const SystemRow> rows,
                        std::span<const SystemRow> expandedRows, int nNumbersPerRow);

// "Kopieren" copies at most this many rows.
inline constexpr int kClipboardMaxRows = 10000;

// The list as clipboard text: for each of its first nRows rows (at most
// kClipboardMaxRows), the texts of columns 0 to 10, each followed by a TAB,
// then CR LF. cell(row, column) gives a cell's text ("" for a column the list
// does not have).
std::string ListClipboardText(int nRows, const std::function<std::string(int row, int column)>& cell);
