#pragma once

#include <array>
#include <cstdint>

#include "analysis/AnalysisCommon.h"
#include "analysis/AnalysisSnapshot.h"

// The 3-, 4- and 5-number guarantee checks: whether every candidate draw has
// at least k of its numbers in one row, and the first draw (in candidate
// order) for which none has.

struct GuaranteeResult
{
    bool bKept = false;                  // every draw met
    long long nDraw = 0;                 // the first problem draw, or the last draw C when kept
    long long nDraws = 0;                // C = C(SZ, 6)
    int progress = -1;                   // interim counter at the end
    std::array<std::uint8_t, 6> draw{};  // numbers of draw nDraw (all 0 when there is no draw)
};

// Interim, failure and success tables of the check with threshold k.
AnalysisTable GuaranteeInterimTable(int k, int nSystemNumbers, long long nDraws, int progress, long long i,
                                    const std::array<std::uint8_t, 6>& draw);
AnalysisTable GuaranteeFinalTable(int k, int nSystemNumbers, const GuaranteeResult& r, int nNumbersPerRow);

// The progress-bar position of the final display: 99 when kept, else the
// interim counter but at least 1.
int GuaranteeFinalProgress(const GuaranteeResult& r);

// Runs the check on a snapshot. At every interim display (draw i with
// i mod step = 1 that is met) it sets the bar to the interim counter, shows
// the interim table and runs the cancel test. kAnalysisOk (result in r; the
// caller shows GuaranteeFinalTable), kAnalysisCancelled, or an error code.
int RunGuaranteeCheck(const DrawSnapshot& s, int k, const AnalysisCallbacks& cb, GuaranteeResult& r);

// The check on the current system: start test, snapshot, run (the draws are
// walked in candidate order from the snapshot; no table is needed).
int RunGuaranteeCheckOnCurrentSystem(int k, const AnalysisCallbacks& cb, GuaranteeResult& r);
