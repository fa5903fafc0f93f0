// The Analyse page from click to finished list, each action beside a plain
// loop of the same work without the page:
// - "Anzeigen" of a system of 50,000 rows, plain and with "Grafisch" ticked
//   (the cross scheme); the loop builds the same listing (BuildSystemListing)
//   and makes every cell text the list shows into a QString, kept in a plain
//   vector;
// - the detail win table of the wheel of 49 numbers in 1,259 rows (a fixed
//   random system of that shape while the wheel's table is not there), beside
//   the computation alone;
// - the system test beside the computation alone, and the 3-er guarantee
//   check.
// Each click replaces the list of the click before, as a second click of the
// user does. gap_ms, bytes_per_row and rows are explained in PageBench.h.
// Runs on the offscreen platform; the page's outside effects are silent.

#include <benchmark/benchmark.h>

#include <QString>

#include <vector>

#include "BenchSystems.h"
#include "PageBench.h"
#include "analysis/AnalysisSnapshot.h"
#include "analysis/GuaranteeCheck.h"
#include "analysis/ResultListTexts.h"
#include "analysis/SystemTest.h"
#include "analysis/WinTable.h"
#include "analysis/ui/AnalysePageTemplate.h"
#include "analysis/ui/CAnalysePage.h"
#include "system/CurrentSystem.h"

namespace {

void MakeCurrent(const std::vector<SystemRow>& rows)
{
    PublishGeneratedSystem(rows, 49, "bench");
}

using AnalysePage = BenchPage<CAnalysePage>;

// Ticks or clears "Grafisch" as the user does: the check, then its click.
bool SetGrafisch(AnalysePage& bp, bool bTicked)
{
    bp.page.CheckDlgButton(IDC_ANALYSE_GRAFISCH, bTicked ? 1 : 0);
    bp.page.SendCommand(IDC_ANALYSE_GRAFISCH);
    return bp.page.IsDlgButtonChecked(IDC_ANALYSE_GRAFISCH) == (bTicked ? 1 : 0);
}

// A page that has run `buttonId` once on `warmUp`, then gets `system`.
void PrepareAction(AnalysePage& bp, int buttonId, const std::vector<SystemRow>& warmUp,
                   const std::vector<SystemRow>& system)
{
    MakeCurrent(warmUp);
    bp.Click(buttonId);
    MakeCurrent(system);
}

// ------------------------------------------------------------------ Anzeigen

void PageShowSystem(benchmark::State& state, bool bGrafisch)
{
    AnalysePage bp;
    if (!SetGrafisch(bp, bGrafisch)) {
        state.SkipWithError("Grafisch could not be set");
        return;
    }
    PrepareAction(bp, IDC_ANALYSE_SHOW_SYSTEM, RandomSystem(12, 49, 12), RandomSystem(50000, 49, 50000));
    BenchClicks(state, bp, IDC_ANALYSE_SHOW_SYSTEM, ListProbe(bp.List(IDC_ANALYSE_RESULTS)), 50000);
}

// "Anzeigen" without the page: the listing of the current system and every
// shown cell text as a QString.
void LoopShowSystem(benchmark::State& state, bool bGrafisch)
{
    MakeCurrent(RandomSystem(50000, 49, 50000));
    SystemListing listing;
    BenchLoop(state, [&listing, bGrafisch] {
        return ListingLoop(listing, ResultPage::kAnalyse, bGrafisch ? 1 : 0);
    });
}

void BM_PageShowSystem50000(benchmark::State& state)
{
    PageShowSystem(state, false);
}
BENCHMARK(BM_PageShowSystem50000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_LoopShowSystem50000(benchmark::State& state)
{
    LoopShowSystem(state, false);
}
BENCHMARK(BM_LoopShowSystem50000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_PageShowSystemGrafisch50000(benchmark::State& state)
{
    PageShowSystem(state, true);
}
BENCHMARK(BM_PageShowSystemGrafisch50000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_LoopShowSystemGrafisch50000(benchmark::State& state)
{
    LoopShowSystem(state, true);
}
BENCHMARK(BM_LoopShowSystemGrafisch50000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// ------------------------------------------------------------- the win table

void BM_PageWinTableDetail(benchmark::State& state)
{
    AnalysePage bp;
    PrepareAction(bp, IDC_ANALYSE_WIN_TABLE, RandomSystem(12, 49, 12), Wheel49());
    BenchClicks(state, bp, IDC_ANALYSE_WIN_TABLE, ListProbe(bp.List(IDC_ANALYSE_RESULTS)));
}
BENCHMARK(BM_PageWinTableDetail)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CoreWinTableDetail(benchmark::State& state)
{
    WinTableInput in;
    MakeWinTableInput(Wheel49(), in);
    for (auto _ : state)
        benchmark::DoNotOptimize(RunWinTable(in, false, 0, AnalysisCallbacks{}, nullptr));
}
BENCHMARK(BM_CoreWinTableDetail)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// --------------------------------------------- system test and guarantee check

void BM_PageSystemTest(benchmark::State& state)
{
    AnalysePage bp;
    PrepareAction(bp, IDC_ANALYSE_SYSTEM_TEST, RandomSystem(12, 49, 12), Wheel49());
    BenchClicks(state, bp, IDC_ANALYSE_SYSTEM_TEST, ListProbe(bp.List(IDC_ANALYSE_RESULTS)));
}
BENCHMARK(BM_PageSystemTest)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_CoreSystemTest(benchmark::State& state)
{
    MakeCurrent(Wheel49());
    for (auto _ : state) {
        SystemTestTallies tallies;
        benchmark::DoNotOptimize(RunSystemTestOnCurrentSystem(AnalysisCallbacks{}, tallies));
    }
}
BENCHMARK(BM_CoreSystemTest)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_PageGuarantee3(benchmark::State& state)
{
    AnalysePage bp;
    PrepareAction(bp, IDC_ANALYSE_GUARANTEE3, RandomSystem(12, 49, 12), Wheel49());
    BenchClicks(state, bp, IDC_ANALYSE_GUARANTEE3, ListProbe(bp.List(IDC_ANALYSE_RESULTS)));
}
BENCHMARK(BM_PageGuarantee3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// ------------------------------------------- every other action on 50,000 rows

// The window must answer during every action on a large system: the coverage
// counts, the system test, the guarantee checks and the win check, each on a
// random system of 50,000 rows (the win check with a typed draw).
void BM_PageAction50000(benchmark::State& state)
{
    const int id = static_cast<int>(state.range(0));
    AnalysePage bp;
    const int draw[7] = {3, 11, 19, 23, 31, 40, 7};
    for (int k = 0; k < 7; ++k)
        bp.page.SetDlgItemText(k < 6 ? IDC_ANALYSE_DRAW_NUMBER1 + k : IDC_ANALYSE_DRAW_BONUS,
                               QString::number(draw[k]));
    PrepareAction(bp, id, RandomSystem(12, 49, 12), RandomSystem(50000, 49, 50000));
    BenchClicks(state, bp, id, ListProbe(bp.List(IDC_ANALYSE_RESULTS)));
}
BENCHMARK(BM_PageAction50000)
    ->ArgName("id")
    ->Arg(IDC_ANALYSE_COUNT_ALL)
    ->Arg(IDC_ANALYSE_SYSTEM_TEST)
    ->Arg(IDC_ANALYSE_GUARANTEE3)
    ->Arg(IDC_ANALYSE_GUARANTEE4)
    ->Arg(IDC_ANALYSE_GUARANTEE5)
    ->Arg(IDC_ANALYSE_CHECK_WIN)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

}  // namespace

int main(int argc, char** argv)
{
    return RunPageBenchmarks(argc, argv);
}
