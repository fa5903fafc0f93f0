/*
 * Turns one win-table pattern into the eleven list texts of its row and builds the result frame's
 * caption. Counts are padded to three characters up to 99, and percentages to ten characters below
 * 100, so the columns line up in the list and in the page built from these texts.
 */
#include "analysis/WinTableTexts.h"

#include <charconv>

#include "analysis/AnalysisCommon.h"

namespace {

// A class count: "  -" for none, two blanks before 1 to 9.
std::string CountText(int v)
{
    // Example: 0 gives "  -", 7 gives "  7", and 12 gives "12" without padding.
    if (v == 0)
        return "  -";
    if (v < 10)
        return "  " + FormatDecimalInt(v);
    return FormatDecimalInt(v);
}

// The share of the stage's draws with six decimals; every value below 100
// takes ten characters.
std::string PercentText(long long frequency, double total)
{
    // A total of 0 gives 0%. Example: frequency 3 of total 120 is 2.5, printed "2.500000" (8
    // characters), then two blanks in front give "  2.500000".
    const double p = total != 0 ? static_cast<double>(frequency) * 100.0 / total : 0.0;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, p, std::chars_format::fixed, 6);
    std::string s(buf, r.ptr);
    // Pads to eight characters from the left. Values of 10 and above already have eight or more,
    // so this line changes nothing for them.
    if (s.size() < 8)
        s.insert(0, 8 - s.size(), ' ');
    if (p < 10)
        s.insert(0, "  ");
    else if (p < 100)
        s.insert(0, " ");
    return s;
}

}  // namespace

std::array<std::string, 11> WinTableRowTexts(bool bSummary, int rowIndex, const char* label, int indexInStage,
                                             int stageCount, const WinPattern& p, double total)
{
    std::array<std::string, 11> t;
    // The list row counts from 1 with four digits. Example: row 0 gives "0001  ".
    std::string n = FormatDecimalInt(rowIndex + 1);
    if (n.size() < 4)
        n.insert(0, 4 - n.size(), '0');
    t[0] = n + "  ";
    t[1] = label;
    // A stage with one pattern gets no word. With more, the first gets "entweder" and every later
    // one "oder" behind eight blanks.
    if (stageCount >= 2)
        t[1] += indexInStage == 0 ? "entweder" : "        oder";
    // The summary has no bonus classes: only four counts and the share. Column 6 and columns 8 to
    // 10 stay empty.
    if (bSummary) {
        t[2] = CountText(p.n6);
        t[3] = CountText(p.n5);
        t[4] = CountText(p.n4);
        t[5] = CountText(p.n3);
        t[7] = PercentText(p.frequency, total);
    } else {
        t[2] = CountText(p.n6);
        t[3] = CountText(p.n5z);
        t[4] = CountText(p.n5);
        t[5] = CountText(p.n4z);
        t[6] = CountText(p.n4);
        t[7] = CountText(p.n3z);
        t[8] = CountText(p.n3);
        t[9] = FormatDecimalInt(p.frequency);
        t[10] = PercentText(p.frequency, total);
    }
    return t;
}

std::string WinTableCaption(int nSystemNumbers, int nRows)
{
    return "Anzahl der Gewinne der Klassen. " + FormatDecimalInt(nSystemNumbers) + " SZ, " +
           FormatDecimalInt(nRows) + " Spiele";
}
