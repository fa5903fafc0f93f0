/*
 * Validates an entered draw and checks six-number rows against it. HoldsNumber and IsDrawnNumber
 * are the membership tests. ClassifyRow counts a row's hits and bonus, and WinText, CellMarkOf and
 * RunWinCheck turn the winning rows into list lines with marked cells.
 */
#include "analysis/EnteredDrawCheck.h"

namespace {

bool HoldsNumber(const SystemRow& row, int n)
{
    // Only places 0 to 5 are looked at, so a seventh place never counts.
    for (int p = 0; p < 6; ++p) {
        if (row.num[p] == n)
            return true;
    }
    return false;
}

bool IsDrawnNumber(const EnteredDraw& draw, int n)
{
    for (int k = 0; k < 6; ++k) {
        if (draw[k] == n)
            return true;
    }
    return false;
}

}  // namespace

int ValidateEnteredDraw(const EnteredDraw& draw)
{
    const int zz = draw[6];
    // i stops at Z5, so Z6 is compared here but never tested for 0. Because j starts after i, ZZ
    // is compared only with Z2 to Z6. The two tests after the loop cover Z6 = 0 and Z1 = ZZ.
    for (int i = 0; i < 5; ++i) {
        if (draw[i] == 0 || zz == 0)
            return kDrawNotEntered;
        for (int j = i + 1; j < 6; ++j) {
            if (draw[j] == draw[i] || draw[j] == zz)
                return kDrawRepeated;
        }
    }
    if (draw[5] == 0)
        return kDrawNotEntered;
    if (zz == draw[0])
        return kDrawRepeated;
    return kDrawValid;
}

const char* DrawValidationText(int validation)
{
    switch (validation) {
        case kDrawNotEntered:
            return kTextNoDrawEntered;
        case kDrawRepeated:
            return kTextDrawRepeated;
        default:
            return nullptr;
    }
}

DrawCellMark CellMarkOf(int n, const EnteredDraw& draw)
{
    // The bonus number is tested first, so a number equal to ZZ is marked kBonus even if it also
    // equals one of Z1 to Z6.
    if (n == draw[kBonusIndex])
        return DrawCellMark::kBonus;
    return IsDrawnNumber(draw, n) ? DrawCellMark::kHit : DrawCellMark::kPlain;
}

RowWin ClassifyRow(const SystemRow& row, const EnteredDraw& draw)
{
    RowWin w;
    for (int k = 0; k < 6; ++k) {
        // Each Z_k counts once: row 1 2 3 4 5 6 against draw 1 2 3 10 11 12 with ZZ 4 gives hits 3
        // and bBonus true.
        if (HoldsNumber(row, draw[k]))
            ++w.hits;
    }
    w.bBonus = HoldsNumber(row, draw[6]);
    return w;
}

std::string WinText(const SystemRow& row, const EnteredDraw& draw)
{
    const RowWin w = ClassifyRow(row, draw);
    if (!w.Wins())
        return {};
    std::string t = FormatDecimalInt(w.hits) + ":  ";
    for (int k = 0; k < 6; ++k) {
        if (HoldsNumber(row, draw[k]))
            t += NumberCellText(draw[k]) + "  ";
    }
    if (w.hits < 6 && w.bBonus)
        t += "+ZZ: " + NumberCellText(draw[6]);
    return t;
}

std::string WinCheckTooManyText(long long nWinning)
{
    return "Fehler: " + FormatDecimalInt(nWinning) + " Spielreihen gewinnen, die Liste zeigt höchstens " +
           FormatDecimalInt(kMaxAnalysisRows) + " Zeilen!\r\nDie Operation wurde abgebrochen!";
}

int RunWinCheck(std::span<const SystemRow> sixRows, bool bSevenNumber, const EnteredDraw& draw,
                const AnalysisCallbacks& cb, WinCheckResult& out, long long maxListed)
{
    out = WinCheckResult{};
    const long long nRows = static_cast<long long>(sixRows.size());
    out.nRows = nRows;
    // A first pass counts the winning rows, so too many are refused before any text is built, and
    // the list can be reserved at its exact size.
    for (const SystemRow& row : sixRows) {
        if (ClassifyRow(row, draw).Wins())
            ++out.nWinning;
    }
    if (out.nWinning > maxListed)
        return kAnalysisTooManyRows;

    out.listed.reserve(static_cast<std::size_t>(out.nWinning));
    for (long long i = 0; i < nRows; ++i) {
        // The loop body runs only when rows exist, so nRows is never 0 in this division; this pass
        // has no cancel test.
        const int p = static_cast<int>(i * 100 / nRows);
        if (p % 5 == 4) {
            cb.Pump();
            cb.Progress(p);
        }
        const SystemRow& row = sixRows[static_cast<std::size_t>(i)];
        const RowWin w = ClassifyRow(row, draw);
        if (!w.Wins())
            continue;
        WinCheckRow& listed = out.listed.emplace_back();
        listed.index = i;
        listed.win = w;
        // Seven-number labels take the 0-based index, while plain labels take the 1-based row
        // number.
        listed.texts[0] = bSevenNumber ? SevenNumberRowLabel(i) : RowLabel(i + 1);
        for (int c = 0; c < 6; ++c) {
            const int n = row.num[c];
            listed.texts[c + 1] = NumberCellText(n);
            listed.marks[c] = CellMarkOf(n, draw);
        }
        listed.texts[7] = WinText(row, draw);
    }
    return kAnalysisOk;
}
