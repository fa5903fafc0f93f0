#pragma once

#include <array>
#include <span>
#include <string>

#include "analysis/AnalysisCommon.h"
#include "system/SystemRow.h"

// Coverage counts: how many different sets of k numbers (k = 2 to 6) stand
// together in at least one row, set against C(SZ, k). A row counts as the set
// of its numbers 1 to 50: their order, a number standing twice and an empty
// place (0) make no set of their own. Each set is identified by the subset
// number of its numbers in ascending order.

struct CoverageResult
{
    long long nCovered = 0;  // distinct subset numbers
    long long nTotal = 0;    // C(SZ, k)
};

// The pairs of the last run of each count, k = 2 to 6 at index k - 2.
extern CoverageResult g_coverageResults[5];

// Messages of the k-er count.
const char* CoverageTooFewNumbersText(int k);  // "Fehler: In der Reihe weniger als k Zahlen!"
const char* CoverageUnknownErrorText(int k);   // "Unbekannter Fehler in der Funktion Analyse k-er!"

// Counts the k-sets of rows (their first nNumbersPerRow places; place 6 is
// the seventh number). Drains the queue at every row whose progress
// value (100·r)/R ends in 4 or 9 and, when R is above 233, also shows the
// progress and runs the cancel test there.
// kAnalysisOk, kAnalysisCancelled, kAnalysisTooFewNumbers (n < k, nothing
// done), kAnalysisUnknownRowSize (n outside the handled range, rows present).
int CountCoverage(std::span<const SystemRow> rows, int nNumbersPerRow, int k, int nSystemNumbers,
                  const AnalysisCallbacks& cb, CoverageResult& out);

// The count on the current system; keeps g_coverageResults as the page reads
// them (covered 0 from the start of the work, both values at a normal end).
int RunCoverageCount(int k, const AnalysisCallbacks& cb, CoverageResult& out);

// The two result rows of a count.
std::array<std::array<std::string, 2>, 2> CoverageTableRows(int k, int nSystemNumbers,
                                                            const CoverageResult& r);

// covered / total · 100 as "%#9.7f"; "-" when the total is 0.
std::string FormatCoverageShare(long long covered, long long total);

void ResetCoverageResults();
