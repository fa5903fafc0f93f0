#pragma once

#include <functional>
#include <span>
#include <vector>

#include "analysis/AnalysisCommon.h"
#include "analysis/WinPatternStore.h"
#include "analysis/WinStageRun.h"
#include "analysis/WinTableTexts.h"
#include "system/SystemRow.h"

// The win table: for m = 3 to 6 correct system numbers, every m-subset of the
// sorted system numbers is taken as the drawn numbers within the system, in a
// bonus stage with each further system number as the bonus number in turn.
// Each draw's class counts form a pattern; equal patterns are merged with a
// frequency, in order of first appearance.

// Patterns of the stage computed last, and the pattern counts of stages 1 to 8.
extern std::vector<WinPattern> g_winPatterns;
extern int g_winStageCounts[8];

inline constexpr const char* kTextWinTableSixOnly =
    "Fehler: Derzeit werden nur 6 Zahlen pro Spielreihe unterstützt!\r\nDie Operation wurde abgebrochen!";
inline constexpr const char* kTextWinTableTooFewNumbers =
    "Fehler: Lottosystem hat weniger als 7 Systemzahlen!\r\nDie Operation wurde abgebrochen!";

// One stage of a table.
struct WinStage
{
    int stage;          // 1 to 8 (the summary uses 1, 3, 5, 7)
    int m;              // correct system numbers
    bool bonus;         // with bonus number
    int kind;           // job kind of the worker table (1 to 8)
    const char* label;  // stage label
    WinBar bar;         // how the bar runs while the stage is computed
};
extern const WinStage kWinDetailStages[8];
extern const WinStage kWinSummaryStages[4];

// Snapshot of the current system, with the guards of the win-table button:
// kAnalysisNoSystem, kAnalysisNotSixNumbers, kAnalysisTooFewSystemNumbers,
// kAnalysisTooManyNumbers, kAnalysisTooManySystemRows.
int TakeWinTableSnapshot(WinTableInput& in);
// The same from given rows (places 0 to 5 are read).
int MakeWinTableInput(std::span<const SystemRow> rows, WinTableInput& in);

// Total draws of a stage: C(SZ, m), times SZ - m with bonus number.
long long WinStageTotal(int nSystemNumbers, int m, bool bonus);

// Runs the detail table (eight stages; each bonus stage is computed in one
// pass with the stage before it and shown right after it) or the summary
// table (four stages).
// nThreads <= 0 chooses: 8 workers from 16 system numbers on (the summary
// too: the same results, sooner), else 1. After each stage, g_winPatterns and
// g_winStageCounts are set and onStage(stage, first row of the stage, stage
// total) runs; it returns true to cancel the run. kAnalysisTooManyRows when a
// stage would take the rows of the table past maxRows (the page's 50000): the
// stages before it stay shown, the same ones whatever the number of workers.
int RunWinTable(const WinTableInput& in, bool bSummary, int nThreads, const AnalysisCallbacks& cb,
                const std::function<bool(const WinStage&, int firstRow, double total)>& onStage,
                int maxRows = kMaxAnalysisRows);

void ResetWinTable();
