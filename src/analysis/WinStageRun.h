#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/AnalysisCommon.h"
#include "analysis/WinPatternStore.h"

// Computing the stages of the win table, on the calling thread or on worker
// threads, with the same patterns, frequencies and order either way.

// What a win-table run reads of the system.
struct WinTableInput
{
    std::vector<std::uint64_t> rowMasks;      // bit i = systemNumbers[i]; places 0 to 5 of each row
    std::vector<std::uint8_t> systemNumbers;  // distinct, ascending
    int nRows = 0;

    int SystemNumberCount() const { return static_cast<int>(systemNumbers.size()); }
};

// The way the progress bar runs while a pass scores its draws.
enum class WinBar {
    kRunsDown,  // from full to empty
    kRunsUp,    // from empty to full
};

// The two stages of one m, scored from the same draws.
struct WinStagePair
{
    std::vector<WinPattern> plain;  // without bonus number
    std::vector<WinPattern> bonus;  // with bonus number
    bool bonusRefused = false;      // the stage with bonus number does not fit in the rows the other leaves
};

// Scores the draws of m correct system numbers without bonus number (plain),
// with it (bonus), or both in one pass, with nThreads workers (1: on the
// calling thread). rowsLeft bounds the result: the stage without bonus number
// must fit in it, the stage with bonus number in what the first leaves.
// Answers kAnalysisTooManyRows when the first stage asked for does not fit;
// when only the stage with bonus number does not, kAnalysisOk with
// out.bonusRefused set and out.bonus empty. Either is decided as soon as it
// is sure, and the same with any number of workers.
// The calling thread reports progress as the bar position (running the way
// bar gives), drains the queue and runs the cancel test about every 62 ms;
// on cancel the workers stop cooperatively and are joined before
// kAnalysisCancelled. Further answers: kAnalysisNoMemory,
// kAnalysisThreadFailed, kAnalysisTooManyNumbers, kAnalysisTooManySystemRows.
// Unless kAnalysisOk, both lists are empty.
int RunWinStagePass(const WinTableInput& in, int m, bool plain, bool bonus, WinBar bar, std::size_t rowsLeft,
                    int nThreads, const AnalysisCallbacks& cb, WinStagePair& out);

// The worker (1 to 8) that the last pass answering kAnalysisThreadFailed
// could not start, and the message naming it ("Problem beim Erstellen von
// Thread C01" to "... C08").
int LastUnstartedWorker();
std::string WorkerStartFailedText(int worker);

// One stage alone, unbounded; the bar runs down without bonus number and up
// with it.
int ComputeWinStage(const WinTableInput& in, int m, bool bonus, int nThreads, const AnalysisCallbacks& cb,
                    std::vector<WinPattern>& out);

// Both stages of one m, without and with bonus number, in one pass over the
// candidates (the bar runs down as in the stage without bonus number).
// kAnalysisTooManyRows, both lists empty, when the two stages together hold
// more patterns than maxRows (the bound of RunWinStagePass).
int ComputeWinStagePair(const WinTableInput& in, int m, int nThreads, const AnalysisCallbacks& cb,
                        std::vector<WinPattern>& plain, std::vector<WinPattern>& bonus,
                        std::size_t maxRows = SIZE_MAX);
