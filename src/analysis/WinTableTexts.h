#pragma once

#include <array>
#include <string>

#include "analysis/WinPatternStore.h"

// The texts the Analyse page shows for a win table.

// The list texts of one pattern row: 11 texts in the detail layout; in the
// summary layout columns 0 to 7 (column 6 empty) and 8 to 10 empty.
// rowIndex is the list row; indexInStage and stageCount decide "entweder" and
// "oder".
std::array<std::string, 11> WinTableRowTexts(bool bSummary, int rowIndex, const char* label, int indexInStage,
                                             int stageCount, const WinPattern& p, double total);

// "Anzahl der Gewinne der Klassen. " SZ " SZ, " rows " Spiele"
std::string WinTableCaption(int nSystemNumbers, int nRows);
