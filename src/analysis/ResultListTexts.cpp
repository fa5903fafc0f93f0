/*
 * Produces the texts and column sets of the two result lists: padded numbers and row labels, cross
 * texts, captions, column layouts, clipboard text and the sort order of cell texts.
 * BuildSystemListing ties them together. ChooseSystemLayout picks a layout and SystemLayoutColumns
 * gives its columns. The rows are then filled up to the page's capacity with a label and either
 * number cells or the cross text. Only the seven-number layout reads expandedRows; the others read
 * rows.
 */
#include "analysis/ResultListTexts.h"

#include <algorithm>

#include "analysis/AnalysisCommon.h"

namespace {

// The number after the blanks of the first run whose bound it is below;
// from the last bound on, the number alone.
std::string PaddedNumber(long long n, std::initializer_list<std::pair<long long, const char*>> runs)
{
    // Runs are tried in order, so their bounds must rise; e.g. RowLabel's runs give 7 four blanks
    // ("    7"), 42 two ("  42") and 250 none.
    for (const auto& [below, blanks] : runs) {
        if (n < below)
            return blanks + FormatDecimalInt(n);
    }
    return FormatDecimalInt(n);
}

std::vector<ListColumn> NumberColumns(int nColumns)
{
    std::vector<ListColumn> c;
    for (int k = 1; k <= nColumns; ++k)
        c.push_back({NumberColumnHeading(k), ListColumn::kLeft, 24});
    return c;
}

int ClampedPlaces(int nNumbersPerRow)
{
    // Keeps the number of number columns built or read between 0 and 7, so a negative or oversized
    // count reads no place beyond the seventh.
    return std::clamp(nNumbersPerRow, 0, 7);
}

}  // namespace

int ResultPageCapacity(ResultPage page)
{
    return page == ResultPage::kAnalyse ? kMaxAnalysisRows : kWinCheckListRows;
}

std::string NumberCellText(int n)
{
    // Negative values are below 10 as well and also get the two blanks.
    return n < 10 ? "  " + FormatDecimalInt(n) : FormatDecimalInt(n);
}

std::string NumberColumnHeading(int k)
{
    return NumberCellText(k);
}

std::string RowLabel(long long rowNumber)
{
    return "Reihe " + PaddedNumber(rowNumber, {{10, "    "}, {100, "  "}});
}

std::string SevenNumberRowLabel(long long listRow)
{
    // Seven list rows belong to each seven-number row; e.g. list row 15 gives group 15 / 7 + 1 = 3
    // and place 15 % 7 + 1 = 2, "Reihe     3-2".
    const long long group = listRow / 7 + 1;
    return "Reihe " + PaddedNumber(group, {{10, "    "}, {100, "  "}, {1000, " "}}) + "-" +
           FormatDecimalInt(listRow % 7 + 1);
}

std::string CrossText(ResultPage page, const SystemRow& row)
{
    // The Analyse page tests all seven places, the other page only the first six.
    const int nPlaces = page == ResultPage::kAnalyse ? 7 : 6;
    const auto marked = [&](int k) { return std::find(row.num, row.num + nPlaces, k) != row.num + nPlaces; };
    std::string t;
    if (page == ResultPage::kAnalyse) {
        // Fixed width of 50: number k sets character k - 1, so the last character always stays
        // blank.
        t.assign(50, ' ');
        for (int k = 1; k <= 49; ++k) {
            if (marked(k))
                t[k - 1] = 'x';
        }
    } else {
        // A marked number adds one "x" and an unmarked one two blanks, so the text's length
        // depends on how many are marked.
        for (int k = 1; k <= 49; ++k)
            t += marked(k) ? "x" : "  ";
    }
    return t;
}

long long CountedRows(long long nRows, int nNumbersPerRow)
{
    return nNumbersPerRow == 7 ? nRows * 7 : nRows;
}

std::string CaptionFormA(int nSystemNumbers, long long nCountedRows)
{
    return "Systemeigenschaften: " + FormatDecimalInt(nSystemNumbers) + " SZ, " +
           FormatDecimalInt(nCountedRows) + " Spielreihen";
}

std::string CaptionFormB(long long nCountedRows)
{
    return "Systemeigenschaften: " + FormatDecimalInt(nCountedRows) + " Spielreihen";
}

std::string CaptionFormC(int nSystemNumbers, long long nRows)
{
    return "Anzahl der Gewinne der Klassen. " + FormatDecimalInt(nSystemNumbers) + " SZ, " +
           FormatDecimalInt(nRows) + " Spiele";
}

SystemLayout ChooseSystemLayout(int bGrafisch, int nNumbersPerRow)
{
    if (bGrafisch != 1)
        return SystemLayout::kPlain;
    return nNumbersPerRow >= 7 ? SystemLayout::kSevenNumber : SystemLayout::kCrossScheme;
}

ListColumns SystemLayoutColumns(ResultPage page, SystemLayout layout, int nNumbersPerRow)
{
    ListColumns lc;
    switch (layout) {
        case SystemLayout::kPlain:
            lc.columns = {{"Reihe", ListColumn::kLeft, 70}};
            // The plain layout gets one column per clamped place, so the number of columns follows
            // nNumbersPerRow.
            for (const ListColumn& c : NumberColumns(ClampedPlaces(nNumbersPerRow)))
                lc.columns.push_back(c);
            break;
        case SystemLayout::kSevenNumber:
            lc.columns = {{"Reihe", ListColumn::kLeft, 70}};
            for (const ListColumn& c : NumberColumns(6))
                lc.columns.push_back(c);
            break;
        case SystemLayout::kCrossScheme:
            if (page == ResultPage::kAnalyse) {
                lc.columns = {{"Reihe", ListColumn::kLeft, 90},
                              {"Kreuzchen-Abrollschema", ListColumn::kLeft, 240}};
            } else {
                lc.bHeader = false;
                lc.columns = {{"Reihe", ListColumn::kLeft, 75},
                              {"Kreuzchen-Abrollschema", ListColumn::kLeft, 306},
                              {"", ListColumn::kLeft, 1}};
            }
            break;
    }
    return lc;
}

ListColumns TwoColumnTableColumns(int parameterWidth, int valueWidth)
{
    ListColumns lc;
    lc.style = ListStyle::kTable;
    lc.columns = {{"                         Parameter", ListColumn::kLeft, parameterWidth},
                  {"Wert", ListColumn::kLeft, valueWidth}};
    return lc;
}

ListColumns WinCheckColumns()
{
    ListColumns lc;
    lc.columns = {{"Reihe", ListColumn::kLeft, 70}};
    for (const ListColumn& c : NumberColumns(6))
        lc.columns.push_back(c);
    lc.columns.push_back({"Gewinn", ListColumn::kLeft, kWinCheckGewinnWidth});
    return lc;
}

ListColumns WinTableColumns(bool bSummary)
{
    constexpr ListColumn::Align C = ListColumn::kCentre;
    constexpr ListColumn::Align L = ListColumn::kLeft;
    ListColumns lc;
    // "  # " is wide enough for the row numbers of a full table, up to
    // "50000  ", in the list's font.
    if (bSummary) {
        lc.columns = {{"  # ", C, 42}, {"Richtige Systemzahlen", L, 120},
                      {"6-er", C, 32}, {"5-er", C, 32},
                      {"4-er", C, 32}, {"3-er", C, 32},
                      {"", C, 0},      {"  %  ", C, 70}};
    } else {
        lc.columns = {{"  # ", C, 42}, {"Systemzahlen", L, 85}, {"6er", C, 30},  {"5Zz", C, 30},
                      {"5er", C, 30},  {"4Zz", C, 30},          {"4er", C, 30},  {"3Zz", C, 31},
                      {"3er", C, 31},  {"Anzahl", C, 0},        {"  %  ", C, 70}};
    }
    return lc;
}

SystemListing BuildSystemListing(ResultPage page, int bGrafisch, std::span<const SystemRow> rows,
                                 std::span<const SystemRow> expandedRows, int nNumbersPerRow)
{
    SystemListing out;
    BuildSystemListing(out, page, bGrafisch, rows, expandedRows, nNumbersPerRow);
    return out;
}

void BuildSystemListing(SystemListing& out, ResultPage page, int bGrafisch, std::span<const SystemRow> rows,
                        std::span<const SystemRow> expandedRows, int nNumbersPerRow)
{
    // clear keeps the vector's capacity, so the resize below reuses it when the new listing is not
    // longer.
    out.rows.clear();
    out.crossCellFlags = 0;
    out.layout = ChooseSystemLayout(bGrafisch, nNumbersPerRow);
    out.columns = SystemLayoutColumns(page, out.layout, nNumbersPerRow);
    const std::size_t capacity = static_cast<std::size_t>(ResultPageCapacity(page));

    if (out.layout == SystemLayout::kSevenNumber) {
        // nListRows counts 7 list rows per system row. The list shows the least of the page
        // capacity, the expanded rows given and that count, so no span is read past its end.
        out.nListRows = CountedRows(static_cast<long long>(rows.size()), 7);
        const std::size_t n =
            std::min({capacity, expandedRows.size(), static_cast<std::size_t>(out.nListRows)});
        out.rows.resize(n);
        for (std::size_t j = 0; j < n; ++j) {
            ListRowTexts& t = out.rows[j];
            t[0] = SevenNumberRowLabel(static_cast<long long>(j));
            for (int c = 1; c <= 6; ++c)
                t[c] = NumberCellText(expandedRows[j].num[c - 1]);
            t[7] = "  ";
        }
        return;
    }

    // nListRows keeps the full count while the rows are cut to the capacity, which is how
    // Truncated tells a cut listing.
    out.nListRows = static_cast<long long>(rows.size());
    const std::size_t n = std::min(capacity, rows.size());
    out.rows.resize(n);
    const int nPlaces = ClampedPlaces(nNumbersPerRow);
    for (std::size_t i = 0; i < n; ++i) {
        ListRowTexts& t = out.rows[i];
        // Labels count from 1 while i counts from 0.
        t[0] = RowLabel(static_cast<long long>(i) + 1);
        if (out.layout == SystemLayout::kCrossScheme) {
            t[1] = CrossText(page, rows[i]);
        } else {
            for (int c = 1; c <= nPlaces; ++c)
                t[c] = NumberCellText(rows[i].num[c - 1]);
        }
    }
    if (out.layout == SystemLayout::kCrossScheme && page == ResultPage::kAnalyse)
        out.crossCellFlags = 3;  // bold and italic
}

std::string ListClipboardText(int nRows, const std::function<std::string(int row, int column)>& cell)
{
    // A negative count gives no rows; larger ones stop at kClipboardMaxRows.
    const int n = std::clamp(nRows, 0, kClipboardMaxRows);
    std::string text;
    for (int r = 0; r < n; ++r) {
        // All 11 columns are written for every row, whatever the list shows, so each line has 11
        // TABs.
        for (int c = 0; c < 11; ++c) {
            text += cell(r, c);
            text += '\t';
        }
        text += "\r\n";
    }
    return text;
}

int CompareCellTexts(const std::string& a, const std::string& b)
{
    // std::string compares its chars as unsigned, as the C library's string comparison does.
    const int c = a.compare(b);
    // compare's result may be any negative or positive value; this folds it to exactly -1, 0 or 1.
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}
