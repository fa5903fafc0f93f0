#pragma once

#include "analysis/AnalysisCommon.h"
#include "analysis/AnalysisSnapshot.h"

// The system test: over all candidate draws, how many row-draw pairs have
// exactly 3, 4, 5 and 6 hits.

struct SystemTestTallies
{
    long long nDreier = 0;
    long long nVierer = 0;
    long long nFuenfer = 0;
    long long nSechser = 0;

    friend bool operator==(const SystemTestTallies&, const SystemTestTallies&) = default;
};

// Step of the interim displays for C draws: C / 100 above 200 draws, else 2.
// An interim display follows draw i when i mod step is 1.
long long InterimStep(long long nDraws);

// The interim table (progress = the interim counter) or, with progress < 0,
// the final table.
AnalysisTable SystemTestTable(const SystemTestTallies& t, int progress);

// Runs the test on a snapshot. At every interim display it sets the progress
// bar to the interim counter, shows the interim table and runs the cancel
// test; on cancel, tallies holds the counts up to that draw and the result is
// kAnalysisCancelled. At the normal end tallies holds the totals; the caller
// shows SystemTestTable(tallies, -1) and sets the bar to 99.
int RunSystemTest(const DrawSnapshot& s, const AnalysisCallbacks& cb, SystemTestTallies& tallies);

// The test on the current system: snapshot, then run. The draws are walked
// from the snapshot's system numbers in candidate order, so the table of
// candidate draws is not needed here.
int RunSystemTestOnCurrentSystem(const AnalysisCallbacks& cb, SystemTestTallies& tallies);
