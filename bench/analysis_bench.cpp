// Speed of the analysis computations on large systems: the wheel of 49
// numbers in 1,259 rows (a fixed random system of that shape while the wheel's
// table is not there), and random systems of 10,000 and 50,000 rows over 49
// numbers. Smaller systems compare the engine with the plain reference.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "../tests/core/analysis_reference.h"
#include "BenchSystems.h"
#include "analysis/AnalysisSnapshot.h"
#include "analysis/CandidateDraws.h"
#include "analysis/CoverageCounts.h"
#include "analysis/GuaranteeCheck.h"
#include "analysis/SystemTest.h"
#include "analysis/WinTable.h"
#include "catalogue/wheels33/Wheels33.h"

namespace {

// The rows of a system with the numbers of each row in a random order, as a
// hand-made system file may hold them.
std::vector<SystemRow> Unsorted(std::vector<SystemRow> rows)
{
    // A fixed seed keeps the shuffle the same on every run; only the order inside each row
    // changes, never which rows there are or their order.
    std::mt19937 rng(7);
    for (SystemRow& row : rows)
        std::shuffle(row.num, row.num + 6, rng);
    return rows;
}

// Built once, on the first call, before any timed loop reads it. Index 4 has the same seed and
// shape as index 2, so it holds the very rows of system 2 with their numbers shuffled, and a time
// difference between the two comes from the order inside the rows alone. Valid indexes are 0 to 4.
const std::vector<SystemRow>& System(int which)
{
    static const std::vector<SystemRow> s[] = {Wheel49(), RandomSystem(10000, 49, 10000),
                                               RandomSystem(50000, 49, 50000), RandomSystem(20, 20, 60),
                                               Unsorted(RandomSystem(50000, 49, 50000))};
    return s[which];
}

// Labels in the same order as the systems of System(); one index selects both, so the two lists
// must stay aligned.
const char* const kNames[] = {"wheel49_1259", "random49_10000", "random49_50000", "random20_60",
                              "random49_50000_unsorted"};

// The three large systems: the wheel, 10,000 and 50,000 random rows.
void SystemArgs(benchmark::internal::Benchmark* b)
{
    b->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
}

void BM_SystemTest(benchmark::State& state)
{
    const auto& rows = System(static_cast<int>(state.range(0)));
    // The snapshot is made before the loop, so only the test itself is timed.
    const DrawSnapshot s = MakeDrawSnapshot(rows, rows, 7, 6);
    for (auto _ : state) {
        // Fresh tallies each iteration, so no counts carry over from the run before.
        SystemTestTallies t;
        RunSystemTest(s, AnalysisCallbacks{}, t);
        benchmark::DoNotOptimize(t);
    }
    state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_SystemTest)->Apply(SystemArgs);

void BM_CandidateDraws49(benchmark::State& state)
{
    // The numbers 1 to 49 as the pool; draws is the same vector in every iteration.
    std::vector<std::uint8_t> all(49);
    for (int i = 0; i < 49; ++i)
        all[i] = static_cast<std::uint8_t>(i + 1);
    std::vector<SystemRow> draws;
    for (auto _ : state)
        BuildCandidateDraws(all, draws);
}
BENCHMARK(BM_CandidateDraws49)->Unit(benchmark::kMillisecond);

void BM_Guarantee(benchmark::State& state)
{
    const auto& rows = System(static_cast<int>(state.range(0)));
    const int k = static_cast<int>(state.range(1));
    const DrawSnapshot s = MakeDrawSnapshot(rows, rows, 7, 6);
    // r outlives the loop so that the label reports the outcome of the last run.
    GuaranteeResult r;
    for (auto _ : state)
        RunGuaranteeCheck(s, k, AnalysisCallbacks{}, r);
    // The label is the system name and " kept", or the name, " fails at " and r.nDraw when the
    // guarantee is not kept.
    state.SetLabel(std::string(kNames[state.range(0)]) + (r.bKept ? " kept" : " fails at ") +
                   (r.bKept ? "" : std::to_string(r.nDraw)));
}
// Three systems times k = 3, 4, 5: nine runs.
BENCHMARK(BM_Guarantee)->ArgsProduct({{0, 1, 2}, {3, 4, 5}})->Unit(benchmark::kMillisecond);

void BM_Coverage(benchmark::State& state)
{
    const auto& rows = System(static_cast<int>(state.range(0)));
    const int k = static_cast<int>(state.range(1));
    CoverageResult r;
    for (auto _ : state)
        CountCoverage(rows, 6, k, 49, AnalysisCallbacks{}, r);
    state.SetLabel(kNames[state.range(0)]);
}
// Four systems, including the unsorted copy of system 2, times k = 2 to 6: twenty runs.
BENCHMARK(BM_Coverage)->ArgsProduct({{0, 1, 2, 4}, {2, 3, 4, 5, 6}})->Unit(benchmark::kMillisecond);

// The full detail table: eight stages, each bonus stage in one pass with the
// stage before it (as RunWinTable does, but without the page's 50,000-row
// bound, which large random systems pass).
void BM_WinTable(benchmark::State& state)
{
    const auto& rows = System(static_cast<int>(state.range(0)));
    // Threads for the stages, 1, 2 or 8; UseRealTime below makes the wall time count, which covers
    // all threads rather than the CPU time of the main one.
    const int threads = static_cast<int>(state.range(1));
    WinTableInput in;
    MakeWinTableInput(rows, in);
    std::size_t patterns = 0;
    for (auto _ : state) {
        // Reset each iteration so the label shows the patterns of one full table, not a sum over
        // iterations: m = 3 to 6 gives four pairs, eight stages.
        patterns = 0;
        for (int m = 3; m <= 6; ++m) {
            std::vector<WinPattern> plain, bonus;
            ComputeWinStagePair(in, m, threads, AnalysisCallbacks{}, plain, bonus);
            patterns += plain.size() + bonus.size();
        }
    }
    state.SetLabel(std::string(kNames[state.range(0)]) + " patterns " + std::to_string(patterns));
}
BENCHMARK(BM_WinTable)->ArgsProduct({{0, 1, 2}, {1, 2, 8}})->Unit(benchmark::kMillisecond)->UseRealTime();

// The summary table: m = 3 to 6 without bonus number.
void BM_WinSummary(benchmark::State& state)
{
    const auto& rows = System(static_cast<int>(state.range(0)));
    WinTableInput in;
    MakeWinTableInput(rows, in);
    for (auto _ : state)
        for (int m = 3; m <= 6; ++m) {
            // A fresh vector for each of the four stages.
            std::vector<WinPattern> out;
            // range(1) is the thread count, 1 or 8; only the wheel, system 0, is measured.
            ComputeWinStage(in, m, false, static_cast<int>(state.range(1)), AnalysisCallbacks{}, out);
        }
    state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_WinSummary)->ArgsProduct({{0}, {1, 8}})->Unit(benchmark::kMillisecond)->UseRealTime();

// One stage alone (m = 6 with bonus number, the largest).
void BM_WinStage6ZZ(benchmark::State& state)
{
    const auto& rows = System(static_cast<int>(state.range(0)));
    WinTableInput in;
    MakeWinTableInput(rows, in);
    // out lives outside the loop so its size after the last run can go into the label.
    std::vector<WinPattern> out;
    for (auto _ : state)
        ComputeWinStage(in, 6, true, static_cast<int>(state.range(1)), AnalysisCallbacks{}, out);
    state.SetLabel(std::string(kNames[state.range(0)]) + " patterns " + std::to_string(out.size()));
}
BENCHMARK(BM_WinStage6ZZ)->ArgsProduct({{0}, {1, 8}})->Unit(benchmark::kMillisecond)->UseRealTime();

// Engine beside the plain reference on a small system (20 numbers, 60 rows).
void BM_SmallSystemTestEngine(benchmark::State& state)
{
    // System 3: 60 random rows over the numbers 1 to 20, seed 20.
    const auto& rows = System(3);
    const DrawSnapshot s = MakeDrawSnapshot(rows, rows, 7, 6);
    for (auto _ : state) {
        SystemTestTallies t;
        RunSystemTest(s, AnalysisCallbacks{}, t);
    }
}
BENCHMARK(BM_SmallSystemTestEngine)->Unit(benchmark::kMillisecond);

void BM_SmallSystemTestReference(benchmark::State& state)
{
    const auto& rows = System(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(ref::SystemTest(rows, ref::Recount(rows, 7)));
}
BENCHMARK(BM_SmallSystemTestReference)->Unit(benchmark::kMillisecond);

void BM_SmallGuarantee3Engine(benchmark::State& state)
{
    const auto& rows = System(3);
    const DrawSnapshot s = MakeDrawSnapshot(rows, rows, 7, 6);
    GuaranteeResult r;
    for (auto _ : state)
        RunGuaranteeCheck(s, 3, AnalysisCallbacks{}, r);
}
BENCHMARK(BM_SmallGuarantee3Engine)->Unit(benchmark::kMillisecond);

void BM_SmallGuarantee3Reference(benchmark::State& state)
{
    const auto& rows = System(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(ref::Guarantee(rows, ref::Recount(rows, 7), 3));
}
BENCHMARK(BM_SmallGuarantee3Reference)->Unit(benchmark::kMillisecond);

void BM_SmallCoverage4Engine(benchmark::State& state)
{
    const auto& rows = System(3);
    CoverageResult r;
    for (auto _ : state)
        CountCoverage(rows, 6, 4, 20, AnalysisCallbacks{}, r);
}
BENCHMARK(BM_SmallCoverage4Engine)->Unit(benchmark::kMicrosecond);

void BM_SmallCoverage4Reference(benchmark::State& state)
{
    const auto& rows = System(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(ref::Coverage(rows, 6, 4));
}
BENCHMARK(BM_SmallCoverage4Reference)->Unit(benchmark::kMicrosecond);

void BM_SmallWinTableEngine(benchmark::State& state)
{
    const auto& rows = System(3);
    WinTableInput in;
    MakeWinTableInput(rows, in);
    for (auto _ : state)
        RunWinTable(in, false, static_cast<int>(state.range(0)), AnalysisCallbacks{},
                    [](const WinStage&, int, double) { return false; });
}
BENCHMARK(BM_SmallWinTableEngine)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SmallWinTableReference(benchmark::State& state)
{
    const auto& rows = System(3);
    for (auto _ : state)
        for (const WinStage& st : kWinDetailStages)
            benchmark::DoNotOptimize(ref::WinStage(rows, st.m, st.bonus));
}
BENCHMARK(BM_SmallWinTableReference)->Unit(benchmark::kMillisecond);

}  // namespace
