/*
 * Builds the win-table input from a system's rows and runs the stages of the detail table or the
 * summary table in order. The last stage's patterns and every stage's pattern count are kept in
 * globals. MakeWinTableInput checks the counts and builds the row masks, and TakeWinTableSnapshot
 * adds the guards on the loaded system. RunWinTable computes each stage without bonus number
 * through RunWinStagePass, which in the detail table also fills the following bonus stage from the
 * same draws, so a bonus stage only takes over those patterns. After each stage, onStage gets the
 * stage, its first list row and its total, and the rows used so far bound the next stage by
 * maxRows.
 */
#include "analysis/WinTable.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "analysis/AnalysisSnapshot.h"
#include "analysis/Binomial.h"
#include "analysis/CandidateDraws.h"
#include "system/CurrentSystem.h"

// Replaced by every stage, so it holds only the stage finished last. onStage reads it before the
// next stage replaces it.
std::vector<WinPattern> g_winPatterns;
// Indexed by stage - 1. It is zeroed at the start of each run, so the stages a run never reaches
// read 0.
int g_winStageCounts[8] = {};

// A stage with bonus number is scored in one pass with the stage before it,
// under that stage's bar. The summary's bar turns at the end of each stage:
// down for 3 and 5 correct numbers, up for 4 and 6.
const WinStage kWinDetailStages[8] = {
    {1, 3, false, 7, "3       ", WinBar::kRunsDown}, {2, 3, true, 8, "3ZZ   ", WinBar::kRunsDown},
    {3, 4, false, 5, "4       ", WinBar::kRunsDown}, {4, 4, true, 6, "4ZZ   ", WinBar::kRunsDown},
    {5, 5, false, 1, "5       ", WinBar::kRunsDown}, {6, 5, true, 2, "5ZZ   ", WinBar::kRunsDown},
    {7, 6, false, 3, "6       ", WinBar::kRunsDown}, {8, 6, true, 4, "6ZZ   ", WinBar::kRunsDown},
};
// Stage numbers 1, 3, 5 and 7 only, so the bonus entries of g_winStageCounts stay 0 in a summary
// run.
const WinStage kWinSummaryStages[4] = {
    {1, 3, false, 7, "3                ", WinBar::kRunsDown},
    {3, 4, false, 5, "4                ", WinBar::kRunsUp},
    {5, 5, false, 1, "5                ", WinBar::kRunsDown},
    {7, 6, false, 3, "6                ", WinBar::kRunsUp},
};

// `in` is reset first, so a refused call leaves no field of an earlier input behind. The row masks
// are built only after every check passes.
int MakeWinTableInput(std::span<const SystemRow> rows, WinTableInput& in)
{
    in = WinTableInput{};
    in.systemNumbers = CollectSystemNumbers(rows, 6);
    in.nRows = static_cast<int>(rows.size());
    // A row mask has one bit per system number in a 64-bit word, so a 65th number would have no
    // bit.
    if (in.SystemNumberCount() > 64)
        return kAnalysisTooManyNumbers;
    // Checked after the upper bound, so a list over 64 numbers reports too many numbers and not
    // too few.
    if (in.SystemNumberCount() < 7)
        return kAnalysisTooFewSystemNumbers;
    if (in.nRows > kMaxWinRowsPerCount)
        return kAnalysisTooManySystemRows;
    in.rowMasks = RowIndexMasks(rows, in.systemNumbers);
    return kAnalysisOk;
}

// The checks run in this order: no system (not loaded, or zero numbers per row), not six numbers
// per row, fewer than 7 system numbers. The rest is checked by MakeWinTableInput on the rows
// themselves.
int TakeWinTableSnapshot(WinTableInput& in)
{
    const CurrentSystemView system = CurrentSystem();
    if (system.nNumbersPerRow == 0 || !system.loaded)
        return kAnalysisNoSystem;
    if (system.nNumbersPerRow != 6)
        return kAnalysisNotSixNumbers;
    if (system.nSystemNumbers < 7)
        return kAnalysisTooFewSystemNumbers;
    return MakeWinTableInput(system.rows, in);
}

long long WinStageTotal(int nSystemNumbers, int m, bool bonus)
{
    // Each m-subset of the numbers is a draw, and with bonus number each of the SZ - m numbers
    // left over pairs with it. Example: SZ 10, m 3 gives 120, and 120 * 7 = 840 with bonus.
    const long long c = BinomialExact(nSystemNumbers, m);
    return bonus ? c * (nSystemNumbers - m) : c;
}

int RunWinTable(const WinTableInput& in, bool bSummary, int nThreads, const AnalysisCallbacks& cb,
                const std::function<bool(const WinStage&, int firstRow, double total)>& onStage, int maxRows)
{
    const int sz = in.SystemNumberCount();
    // Example: 20 system numbers give 8 workers, 12 give 1.
    if (nThreads <= 0)
        nThreads = sz >= 16 ? 8 : 1;
    for (int& c : g_winStageCounts)
        c = 0;
    const WinStage* stages = bSummary ? kWinSummaryStages : kWinDetailStages;
    const int nStages = bSummary ? 4 : 8;
    int rowsSoFar = 0;
    WinStagePair pair;
    for (int s = 0; s < nStages; ++s) {
        const WinStage& st = stages[s];
        // The room left under maxRows, clamped at 0. Example: maxRows 50000 with 49990 rows shown
        // leaves 10.
        const std::size_t left = static_cast<std::size_t>(std::max(0, maxRows - rowsSoFar));
        // The bar starts full (99) for a stage whose bar runs down and empty (0) for one that runs
        // up.
        cb.Progress(st.bar == WinBar::kRunsDown ? 99 : 0);
        std::vector<WinPattern> patterns;
        if (st.bonus) {
            // Computed together with the stage before, from the same draws.
            if (pair.bonusRefused)
                return kAnalysisTooManyRows;
            patterns = std::move(pair.bonus);
        } else {
            // A stage with more patterns than rows left is refused without
            // being computed to its end.
            const int rc = RunWinStagePass(in, st.m, true, !bSummary, st.bar, left, nThreads, cb, pair);
            if (rc != kAnalysisOk)
                return rc;
            patterns = std::move(pair.plain);
        }
        // A bonus stage is checked here against the room its plain stage left, after that stage's
        // rows were counted.
        if (patterns.size() > left)
            return kAnalysisTooManyRows;
        // Set before onStage runs, because the callback reads the rows from here.
        g_winPatterns = std::move(patterns);
        const int count = static_cast<int>(g_winPatterns.size());
        g_winStageCounts[st.stage - 1] = count;
        const double total = static_cast<double>(WinStageTotal(sz, st.m, st.bonus));
        // A cancel returns before rowsSoFar grows, so the stage's rows are shown but not counted.
        if (onStage && onStage(st, rowsSoFar, total))
            return kAnalysisCancelled;
        rowsSoFar += count;
    }
    return kAnalysisOk;
}

void ResetWinTable()
{
    g_winPatterns.clear();
    for (int& c : g_winStageCounts)
        c = 0;
}
