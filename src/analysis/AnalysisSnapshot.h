#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "system/SystemRow.h"

// A run of the system test, a guarantee check or the win table works on a
// copy of the current system taken at its start, so that a page replacing
// the system meanwhile changes nothing mid-run.
struct DrawSnapshot
{
    std::vector<SystemRow> rows;              // the six-number rows judged
    std::vector<std::uint8_t> systemNumbers;  // the distinct system numbers, ascending (SZ of them)
    int nNumbersPerRow = 6;                   // 6, or 7 for a seven-number system
    int nSystemRows = 0;                      // rows of the system (seven-number rows count once)

    int SystemNumberCount() const { return static_cast<int>(systemNumbers.size()); }
};

// Snapshot for the system test and the guarantee checks: the six-number rows
// (g_systemRows, or the 7 × g_nRows rows of g_expandedRows for a
// seven-number system) and the system numbers of all seven places.
// kAnalysisNoSystem when there is no current system or its rows hold fewer
// than six numbers; kAnalysisTooManyNumbers above 64 system numbers.
int TakeDrawSnapshot(DrawSnapshot& out);

// Builds a snapshot from given rows: rows judged as they are, system numbers
// collected from places 0 to nNumberPlaces - 1 of systemRows.
DrawSnapshot MakeDrawSnapshot(std::span<const SystemRow> judgedRows, std::span<const SystemRow> systemRows,
                              int nNumberPlaces, int nNumbersPerRow);

// Masks over the positions of the system numbers: bit i stands for
// systemNumbers[i]; a row's mask holds the bits of the numbers in its first
// six places (0 and numbers outside the system set no bit).
std::vector<std::uint64_t> RowIndexMasks(std::span<const SystemRow> rows,
                                         std::span<const std::uint8_t> systemNumbers);

// Back to the state at program start (for tests): candidate draws, coverage
// results, win-table patterns and the Binomial message hook.
void ResetAnalysisData();
