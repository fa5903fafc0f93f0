#pragma once

#include <array>

#include "analysis/EnteredDrawCheck.h"

class CStyledListCtrl;

// Colours the number cells (columns 1 to 6) of a listed row as their marks
// say: a drawn number green, the bonus number blue, both with black text and
// nothing taken from the column's or the row's style; plain cells keep the
// list's colours. The Analyse and the Zerizuzuzidezav pages mark their rows
// alike.
void MarkDrawCells(CStyledListCtrl& list, int row, const std::array<DrawCellMark, 6>& marks, bool bRedraw);
