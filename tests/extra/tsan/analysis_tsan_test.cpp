// Runs the win table's worker threads under ThreadSanitizer: full stages with
// 1, 2 and 8 workers must agree, and a cancel must stop and join the workers.
// Exit code 0 on success; ThreadSanitizer itself fails the run on a race.

#include <atomic>
#include <cstdio>
#include <random>
#include <vector>

#include "analysis/WinTable.h"

namespace {

std::vector<SystemRow> RandomSystem(unsigned seed, int sz, int nRows)
{
    std::mt19937 rng(seed);
    std::vector<int> pool(sz);
    for (int i = 0; i < sz; ++i)
        pool[i] = i + 1;
    std::vector<SystemRow> rows;
    for (int r = 0; r < nRows; ++r) {
        for (int i = 0; i < 6; ++i)
            std::swap(pool[i], pool[i + rng() % (sz - i)]);
        SystemRow row;
        for (int i = 0; i < 6; ++i)
            row.num[i] = static_cast<std::uint8_t>(pool[i]);
        rows.push_back(row);
    }
    return rows;
}

int failures = 0;

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::printf("FAILED: %s\n", what);
        ++failures;
    }
}

}  // namespace

int main()
{
    WinTableInput in;
    Check(MakeWinTableInput(RandomSystem(20, 20, 60), in) == kAnalysisOk, "input");
    for (const WinStage& st : kWinDetailStages) {
        std::vector<WinPattern> one, two, eight;
        int progressCalls = 0;
        AnalysisCallbacks cb;
        cb.setProgress = [&](int) { ++progressCalls; };
        Check(ComputeWinStage(in, st.m, st.bonus, 1, cb, one) == kAnalysisOk, "1 worker");
        Check(ComputeWinStage(in, st.m, st.bonus, 2, cb, two) == kAnalysisOk, "2 workers");
        Check(ComputeWinStage(in, st.m, st.bonus, 8, cb, eight) == kAnalysisOk, "8 workers");
        Check(one == two && one == eight, "same patterns");
        Check(progressCalls > 0, "progress");
    }

    // Cancel while the workers run: they stop and are joined before return.
    WinTableInput big;
    Check(MakeWinTableInput(RandomSystem(30, 30, 400), big) == kAnalysisOk, "big input");
    for (int round = 0; round < 3; ++round) {
        std::atomic<int> tests{0};
        AnalysisCallbacks cb;
        cb.cancelRequested = [&] { return tests.fetch_add(1) == round; };
        std::vector<WinPattern> out;
        const int rc = ComputeWinStage(big, 6, true, 8, cb, out);
        Check(rc == kAnalysisCancelled || rc == kAnalysisOk, "cancel result");
        if (rc == kAnalysisCancelled)
            Check(out.empty(), "nothing merged after a cancel");
    }

    // The whole detail table with its stage callback.
    int stages = 0;
    Check(RunWinTable(in, false, 8, {}, [&](const WinStage&, int, double) { return ++stages == 8; }) ==
              kAnalysisCancelled,
          "run cancelled after the last stage");
    Check(stages == 8, "eight stages");

    // A bound that refuses the last stage, 6ZZ, while the workers score it
    // with 6: they stop scoring the draws with bonus number and go on with the
    // others, and one worker or eight show the same seven stages.
    int limit = 0;
    for (int s = 0; s < 7; ++s)
        limit += g_winStageCounts[s];
    for (int threads : {1, 8}) {
        int shown = 0;
        const int rc = RunWinTable(
            in, false, threads, {}, [&](const WinStage&, int, double) { return ++shown > 7; }, limit);
        Check(rc == kAnalysisTooManyRows, "bound refuses the last stage");
        Check(shown == 7, "seven stages before the bound");
    }
    std::printf(failures == 0 ? "ok\n" : "%d failures\n", failures);
    return failures == 0 ? 0 : 1;
}
