/*
 * Colours one listed row's number cells by their six marks. Each cell not marked plain gets the
 * hit or bonus background, the marked text colour and the marked style flags, so it stands apart
 * from the column's and row's styles.
 */
#include "analysis/ui/DrawCellMarks.h"

#include "controls/CStyledListCtrl.h"
#include "controls/ColorRef.h"

namespace {

constexpr COLORREF ToColorRef(const RgbColour& c)
{
    return RGB(c.r, c.g, c.b);
}

}  // namespace

void MarkDrawCells(CStyledListCtrl& list, int row, const std::array<DrawCellMark, 6>& marks, bool bRedraw)
{
    // Column c takes mark c-1: column 0 holds no number, so columns 1 to 6 map onto marks 0 to 5.
    for (int c = 1; c <= 6; ++c) {
        const DrawCellMark mark = marks[static_cast<std::size_t>(c - 1)];
        if (mark == DrawCellMark::kPlain)
            continue;
        list.SetCellBkColor(
            row, c, ToColorRef(mark == DrawCellMark::kHit ? kHitCellBackground : kBonusCellBackground),
            bRedraw);
        list.SetCellTextColor(row, c, ToColorRef(kMarkedCellText), bRedraw);
        list.SetCellStyleFlags(row, c, kMarkedCellStyleFlags, bRedraw);
    }
}
