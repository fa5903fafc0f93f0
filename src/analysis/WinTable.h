#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "analysis/AnalysisCommon.h"
#include "system/SystemRow.h"

// The win table: for m = 3 to 6 correct system numbers, every m-subset of the
// sorted system numbers is taken as the drawn numbers within the system, in a
// bonus stage with each further system number as the bonus number in turn.
// Each draw's class counts form a pattern; equal patterns are merged with a
// frequency, in order of first appearance.

// Rows per class for one draw, and how many draws of the stage gave them.
struct WinPattern
{
    int n6 = 0;   // 6 hits
    int n5z = 0;  // 5 hits with the bonus number
    int n5 = 0;   // 5 hits
    int n4z = 0;  // 4 hits with the bonus number
    int n4 = 0;   // 4 hits
    int n3z = 0;  // 3 hits with the bonus number
    int n3 = 0;   // 3 hits
    long long frequency = 0;

    bool SameCounts(const WinPattern& o) const
    {
        return n6 == o.n6 && n5z == o.n5z && n5 == o.n5 && n4z == o.n4z && n4 == o.n4 && n3z == o.n3z &&
               n3 == o.n3;
    }
    friend bool operator==(const WinPattern&, const WinPattern&) = default;
};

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
};
extern const WinStage kWinDetailStages[8];
extern const WinStage kWinSummaryStages[4];

// What a win-table run reads of the system.
struct WinTableInput
{
    std::vector<std::uint64_t> rowMasks;      // bit i = systemNumbers[i]; places 0 to 5 of each row
    std::vector<std::uint8_t> systemNumbers;  // distinct, ascending
    int nRows = 0;

    int SystemNumberCount() const { return static_cast<int>(systemNumbers.size()); }
};

// Snapshot of the current system, with the guards of the win-table button:
// kAnalysisNoSystem, kAnalysisNotSixNumbers, kAnalysisTooFewSystemNumbers,
// kAnalysisTooManyNumbers, kAnalysisTooManySystemRows.
int TakeWinTableSnapshot(WinTableInput& in);
// The same from given rows (places 0 to 5 are read).
int MakeWinTableInput(std::span<const SystemRow> rows, WinTableInput& in);

// Total draws of a stage: C(SZ, m), times SZ - m with bonus number.
long long WinStageTotal(int nSystemNumbers, int m, bool bonus);

// Computes one stage with nThreads workers (1: on the calling thread). The
// calling thread reports progress as the bar position (running down in a
// stage without bonus number, up with it), drains the queue and runs the
// cancel test about every 62 ms; on cancel the workers stop cooperatively and
// are joined before the function returns kAnalysisCancelled.
int ComputeWinStage(const WinTableInput& in, int m, bool bonus, int nThreads, const AnalysisCallbacks& cb,
                    std::vector<WinPattern>& out);

// Both stages of one m, without and with bonus number, in one pass over the
// candidates (the bar runs down as in the stage without bonus number).
// With maxPatterns, a stage that would hold more patterns stops early with
// kAnalysisTooManyRows.
int ComputeWinStagePair(const WinTableInput& in, int m, int nThreads, const AnalysisCallbacks& cb,
                        std::vector<WinPattern>& plain, std::vector<WinPattern>& bonus,
                        std::size_t maxPatterns = SIZE_MAX);

// Runs the detail table (eight stages; each bonus stage is computed in one
// pass with the stage before it and shown right after it) or the summary
// table (four stages).
// nThreads <= 0 chooses: 8 workers from 16 system numbers on (the summary
// too: the same results, sooner), else 1. After each stage, g_winPatterns and g_winStageCounts
// are set and onStage(stage, first row of the stage, stage total) runs; it
// returns true to cancel the run. kAnalysisTooManyRows when the rows of all
// stages would exceed the page's 50000 rows (the stages shown so far stay).
int RunWinTable(const WinTableInput& in, bool bSummary, int nThreads, const AnalysisCallbacks& cb,
                const std::function<bool(const WinStage&, int firstRow, double total)>& onStage,
                int maxRows = kMaxAnalysisRows);

// The list texts of one pattern row: 11 texts in the detail layout; in the
// summary layout columns 0 to 7 (column 6 empty) and 8 to 10 empty.
// rowIndex is the list row; indexInStage and stageCount decide "entweder" and
// "oder".
std::array<std::string, 11> WinTableRowTexts(bool bSummary, int rowIndex, const char* label, int indexInStage,
                                             int stageCount, const WinPattern& p, double total);

// "Anzahl der Gewinne der Klassen. " SZ " SZ, " rows " Spiele"
std::string WinTableCaption(int nSystemNumbers, int nRows);

void ResetWinTable();
