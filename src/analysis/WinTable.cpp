#include "analysis/WinTable.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "analysis/AnalysisSnapshot.h"
#include "analysis/Binomial.h"
#include "analysis/CandidateDraws.h"
#include "system/CurrentSystem.h"

std::vector<WinPattern> g_winPatterns;
int g_winStageCounts[8] = {};

const WinStage kWinDetailStages[8] = {
    {1, 3, false, 7, "3       "}, {2, 3, true, 8, "3ZZ   "},    {3, 4, false, 5, "4       "},
    {4, 4, true, 6, "4ZZ   "},    {5, 5, false, 1, "5       "}, {6, 5, true, 2, "5ZZ   "},
    {7, 6, false, 3, "6       "}, {8, 6, true, 4, "6ZZ   "},
};
const WinStage kWinSummaryStages[4] = {
    {1, 3, false, 7, "3                "},
    {3, 4, false, 5, "4                "},
    {5, 5, false, 1, "5                "},
    {7, 6, false, 3, "6                "},
};

int MakeWinTableInput(std::span<const SystemRow> rows, WinTableInput& in)
{
    in = WinTableInput{};
    in.systemNumbers = CollectSystemNumbers(rows, 6);
    in.nRows = static_cast<int>(rows.size());
    if (in.SystemNumberCount() > 64)
        return kAnalysisTooManyNumbers;
    if (in.SystemNumberCount() < 7)
        return kAnalysisTooFewSystemNumbers;
    if (in.nRows > kMaxWinRowsPerCount)
        return kAnalysisTooManySystemRows;
    in.rowMasks = RowIndexMasks(rows, in.systemNumbers);
    return kAnalysisOk;
}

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
    const long long c = BinomialExact(nSystemNumbers, m);
    return bonus ? c * (nSystemNumbers - m) : c;
}

int RunWinTable(const WinTableInput& in, bool bSummary, int nThreads, const AnalysisCallbacks& cb,
                const std::function<bool(const WinStage&, int firstRow, double total)>& onStage, int maxRows)
{
    const int sz = in.SystemNumberCount();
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
        const std::size_t left = static_cast<std::size_t>(std::max(0, maxRows - rowsSoFar));
        cb.Progress(99);
        std::vector<WinPattern> patterns;
        if (st.bonus) {
            // Computed together with the stage before, from the same draws.
            if (pair.bonusRefused)
                return kAnalysisTooManyRows;
            patterns = std::move(pair.bonus);
        } else {
            // A stage with more patterns than rows left is refused without
            // being computed to its end.
            const int rc = RunWinStagePass(in, st.m, true, !bSummary, left, nThreads, cb, pair);
            if (rc != kAnalysisOk)
                return rc;
            patterns = std::move(pair.plain);
        }
        if (patterns.size() > left)
            return kAnalysisTooManyRows;
        g_winPatterns = std::move(patterns);
        const int count = static_cast<int>(g_winPatterns.size());
        g_winStageCounts[st.stage - 1] = count;
        const double total = static_cast<double>(WinStageTotal(sz, st.m, st.bonus));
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
