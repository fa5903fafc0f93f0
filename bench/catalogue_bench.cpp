/*
 * Times one apply of a catalogue system from its system button, with "Unsortiert" set or cleared.
 * Each benchmark resets the current system, the pattern numbers and the catalogue scratch, toggles
 * in a fixed pick of numbers, then applies the entry in every iteration; the final g_nRows becomes
 * the rows counter.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "catalogue/CatalogueRegistry.h"
#include "editor/PatternNumbers.h"
#include "editor/SystemButtonApply.h"
#include "system/CurrentSystem.h"

namespace {

// One click on a system button with n numbers chosen, "Unsortiert" as given.
void ApplyClick(benchmark::State& state, int controlId, bool unsortiert)
{
    const CatalogueEntry* entry = FindCatalogueEntry(controlId);
    ResetCurrentSystem();
    ResetPatternNumbers();
    ResetCatalogueScratch();
    std::string text;
    // The picked numbers 3n mod 49 + 1 are distinct while numberCount is at most 49, since 3 and
    // 49 share no factor; n = 16 gives 49, n = 1 gives 4.
    for (int n = entry->numberCount; n >= 1; --n)
        ToggleNumber(3 * n % 49 + 1, text);
    for (auto _ : state) {
        const CatalogueApplyResult r = ApplyCatalogueSystem(*entry, text, unsortiert);
        if (r.code != kCatalogueApplied)
            state.SkipWithError("not applied");
        benchmark::DoNotOptimize(g_systemRows.data());
    }
    state.counters["rows"] = g_nRows;
}

void BM_ApplyVoll16(benchmark::State& state)
{
    ApplyClick(state, 1145, true);
}
BENCHMARK(BM_ApplyVoll16)->Unit(benchmark::kMillisecond);

void BM_ApplyVoll16Sorted(benchmark::State& state)
{
    ApplyClick(state, 1145, false);
}
BENCHMARK(BM_ApplyVoll16Sorted)->Unit(benchmark::kMillisecond);

void BM_ApplyVew626(benchmark::State& state)
{
    ApplyClick(state, 1148, true);
}
BENCHMARK(BM_ApplyVew626)->Unit(benchmark::kMillisecond);

void BM_ApplyVew712(benchmark::State& state)
{
    ApplyClick(state, 1136, false);
}
BENCHMARK(BM_ApplyVew712)->Unit(benchmark::kMillisecond);

}  // namespace
