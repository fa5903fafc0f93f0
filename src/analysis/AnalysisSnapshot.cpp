/*
 * Copies the current system into a DrawSnapshot so that a run judges fixed rows, and turns rows
 * into 64-bit masks over the positions of the snapshot's system numbers.
 */
#include "analysis/AnalysisSnapshot.h"

#include <algorithm>

#include "analysis/AnalysisCommon.h"
#include "analysis/Binomial.h"
#include "analysis/CandidateDraws.h"
#include "analysis/CoverageCounts.h"
#include "analysis/WinTable.h"
#include "system/CurrentSystem.h"

DrawSnapshot MakeDrawSnapshot(std::span<const SystemRow> judgedRows, std::span<const SystemRow> systemRows,
                              int nNumberPlaces, int nNumbersPerRow)
{
    DrawSnapshot s;
    s.rows.assign(judgedRows.begin(), judgedRows.end());
    s.systemNumbers = CollectSystemNumbers(systemRows, nNumberPlaces);
    s.nNumbersPerRow = nNumbersPerRow;
    s.nSystemRows = static_cast<int>(systemRows.size());
    return s;
}

int TakeDrawSnapshot(DrawSnapshot& out)
{
    const CurrentSystemView system = CurrentSystem();
    if (!system.loaded || system.nNumbersPerRow < 6 || g_nRows < 0)
        return kAnalysisNoSystem;
    // The judged rows are the six-number rows, while the system numbers come from all seven places
    // of the stored rows; out is already overwritten when the 64-number check below fails.
    out = MakeDrawSnapshot(system.sixNumberRows, system.rows, 7, system.nNumbersPerRow);
    if (out.SystemNumberCount() > 64)
        return kAnalysisTooManyNumbers;
    return kAnalysisOk;
}

std::vector<std::uint64_t> RowIndexMasks(std::span<const SystemRow> rows,
                                         std::span<const std::uint8_t> systemNumbers)
{
    int position[256];
    std::fill(std::begin(position), std::end(position), -1);
    // Only the first 64 numbers get a position, so each shift below stays under 64 bits.
    for (std::size_t i = 0; i < systemNumbers.size() && i < 64; ++i)
        position[systemNumbers[i]] = static_cast<int>(i);
    std::vector<std::uint64_t> masks(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::uint64_t m = 0;
        for (int p = 0; p < 6; ++p) {
            // Place value 0 is skipped before the lookup; e.g. system numbers {2, 5, 9} and a row
            // 5, 9, 0 give bits 1 and 2, mask 6.
            const int pos = rows[r].num[p] == 0 ? -1 : position[rows[r].num[p]];
            if (pos >= 0)
                m |= std::uint64_t{1} << pos;
        }
        masks[r] = m;
    }
    return masks;
}

void ResetAnalysisData()
{
    ResetCandidateDraws();
    ResetCoverageResults();
    ResetWinTable();
    g_pfnBinomialMessage = nullptr;
}
