/*
 * Runs one pass over the candidate draws of a win-table stage, on the calling thread or on worker
 * threads, and turns the gathered stores into the result lists. StagePass cuts the total into
 * ranges. ScoreOnCallingThread walks them in order into one pair of stores. ScoreOnWorkers lets
 * threads claim ranges from a shared counter, each range into its own stores, while the calling
 * thread waits, shows progress, pumps and tests for cancel. ScorePass checks the limits, picks the
 * way, merges the stores in range order and applies the row bound; RunWinStagePass adds the
 * out-of-memory answer and empties the lists on failure.
 */
#include "analysis/WinStageRun.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// One-based number of the worker whose thread could not be created, written by ScoreOnWorkers on
// the calling thread.
int g_nLastUnstartedWorker = 0;

}  // namespace

int LastUnstartedWorker()
{
    return g_nLastUnstartedWorker;
}

std::string WorkerStartFailedText(int worker)
{
    std::string text = "Problem beim Erstellen von Thread C";
    // Pads one-digit workers: worker 3 gives "C03", worker 12 gives "C12".
    if (worker >= 0 && worker < 10)
        text += '0';
    text += std::to_string(worker);
    return text;
}

#include "analysis/Binomial.h"
#include "analysis/WinStageScorer.h"

namespace {

constexpr auto kPumpInterval = std::chrono::milliseconds(62);

// One pass over the draws of an m. The candidates are cut into more ranges
// than there are workers, so that a slow range does not hold the others up;
// each range is scored into stores of its own and the stores are merged in
// range order, which keeps the order of first appearance.
struct StagePass
{
    const WinTableInput& in;
    int m;
    bool plain;
    bool bonus;
    WinBar bar;
    std::size_t rowsLeft;
    const AnalysisCallbacks& cb;
    long long total;
    // total / 64 clamped to 1..96: 100 draws give 1 range, 6400 give 100 and are held to 96.
    int nRanges;
    WinTripleIndex triples;
    std::vector<WinPatternStore> plainStores;
    std::vector<WinPatternStore> bonusStores;
    WinScoreFlags flags;

    StagePass(const WinTableInput& input, int mm, bool bPlain, bool bBonus, WinBar barWay, std::size_t left,
              const AnalysisCallbacks& callbacks)
        : in(input),
          m(mm),
          plain(bPlain),
          bonus(bBonus),
          bar(barWay),
          rowsLeft(left),
          cb(callbacks),
          total(SmallBinomials().c[input.SystemNumberCount()][mm]),
          nRanges(static_cast<int>(std::clamp<long long>(total / 64, 1, 96))),
          triples(input.rowMasks),
          plainStores(nRanges),
          bonusStores(nRanges)
    {
    }

    // Integer division splits [0, total) without gaps or overlaps: total 100 with 3 ranges starts
    // them at 0, 33 and 66, and RangeStart(3) is 100.
    long long RangeStart(int i) const { return total * i / nRanges; }
    WinStageScorer MakeScorer()
    {
        return WinStageScorer(in.rowMasks, in.SystemNumberCount(), triples, m, plain, bonus, rowsLeft, flags);
    }
    // The bar runs in 48 steps of 2 from 4 on, counted down from full or up
    // from empty.
    void Progress(int doneRanges) const
    {
        // No ranges done gives 4; all done gives 4 + 96 = 100, held at 99. Running down turns
        // these into 95 and 0.
        const int counter = std::min(99, 4 + 2 * (48 * doneRanges / nRanges));
        cb.Progress(bar == WinBar::kRunsDown ? 99 - counter : counter);
    }
};

int ScoreOnCallingThread(StagePass& pass)
{
    WinStageScorer scorer = pass.MakeScorer();
    auto last = std::chrono::steady_clock::now();
    // One thread takes the ranges in order, so one pair of stores gathers
    // them all.
    for (int i = 0; i < pass.nRanges; ++i) {
        if (!scorer.Score(pass.RangeStart(i), pass.RangeStart(i + 1), pass.plainStores[0],
                          pass.bonusStores[0]))
            return kAnalysisTooManyRows;
        const auto now = std::chrono::steady_clock::now();
        // Throttles the pump and cancel test to about every 62 ms, but always after the last range
        // so the bar reaches its end.
        if (now - last >= kPumpInterval || i + 1 == pass.nRanges) {
            last = now;
            pass.Progress(i + 1);
            pass.cb.Pump();
            if (pass.cb.Cancel())
                return kAnalysisCancelled;
        }
    }
    return kAnalysisOk;
}

int ScoreOnWorkers(StagePass& pass, int nThreads)
{
    // Workers claim range numbers by fetch_add; a number at or past nRanges ends that worker.
    std::atomic<int> nextRange{0};
    std::atomic<int> doneRanges{0};
    std::atomic<bool> failed{false};
    std::atomic<bool> tooMany{false};
    std::mutex mutex;
    std::condition_variable wake;
    // Wakes the calling thread; taking the lock first orders the notice after
    // the test of its wait.
    auto wakeCaller = [&] {
        {
            std::lock_guard<std::mutex> lock(mutex);
        }
        wake.notify_one();
    };
    // The reason is stored before the stop flag and the wake, so the calling thread finds it set
    // when it wakes.
    auto stopAll = [&](std::atomic<bool>& reason) {
        reason.store(true);
        pass.flags.stop.store(true);
        wakeCaller();
    };
    auto work = [&]() {
        try {
            WinStageScorer scorer = pass.MakeScorer();
            while (true) {
                const int i = nextRange.fetch_add(1);
                if (i >= pass.nRanges || pass.flags.stop.load())
                    break;
                // Range i goes to stores i, whichever worker scores it, so merging the stores in
                // index order gives the same list as one thread would.
                if (!scorer.Score(pass.RangeStart(i), pass.RangeStart(i + 1), pass.plainStores[i],
                                  pass.bonusStores[i])) {
                    // A false without TooMany means another worker asked for the stop; this one
                    // just leaves.
                    if (scorer.TooMany())
                        stopAll(tooMany);
                    break;
                }
                doneRanges.fetch_add(1);
                wakeCaller();
            }
        } catch (...) {
            // Out of memory in a worker: the others stop, the stage fails.
            stopAll(failed);
        }
    };

    // Joins the workers on every way out, after asking them to stop.
    struct Workers
    {
        std::vector<std::thread> threads;
        std::atomic<bool>& stop;
        // Runs on every return, including cancel and a failed thread start. Declared after the
        // atomics, mutex and condition variable the workers use, it is destroyed first, so they
        // are joined while those still exist.
        ~Workers()
        {
            stop.store(true);
            for (auto& t : threads)
                if (t.joinable())
                    t.join();
        }
    } workers{{}, pass.flags.stop};
    try {
        for (int t = 0; t < nThreads; ++t)
            workers.threads.emplace_back(work);
    } catch (const std::system_error&) {
        // The threads already started are asked to stop and joined by the destructor of workers.
        g_nLastUnstartedWorker = static_cast<int>(workers.threads.size()) + 1;
        return kAnalysisThreadFailed;
    }
    while (true) {
        bool finished;
        {
            std::unique_lock<std::mutex> lock(mutex);
            // True only when all ranges are done or a worker stopped the run; otherwise it wakes
            // at the latest after 62 ms for progress.
            finished = wake.wait_for(lock, kPumpInterval, [&] {
                return doneRanges.load() == pass.nRanges || failed.load() || tooMany.load();
            });
        }
        if (failed.load())
            return kAnalysisNoMemory;
        if (tooMany.load())
            return kAnalysisTooManyRows;
        pass.Progress(doneRanges.load());
        pass.cb.Pump();
        if (pass.cb.Cancel())
            return kAnalysisCancelled;
        // Checked after the cancel test, so a cancel seen on the last wake still answers
        // kAnalysisCancelled.
        if (finished)
            return kAnalysisOk;
    }
}

int ScorePass(const WinTableInput& in, int m, bool plain, bool bonus, WinBar bar, std::size_t rowsLeft,
              int nThreads, const AnalysisCallbacks& cb, WinStagePair& out)
{
    const int sz = in.SystemNumberCount();
    // An m outside 3..6, or fewer system numbers than m, leaves out empty and answers kAnalysisOk.
    if (m < 3 || m > 6 || sz < m)
        return kAnalysisOk;
    // Row masks and the bonus keys of the scorer hold one bit or slot per system number, 64 at
    // most.
    if (sz > 64)
        return kAnalysisTooManyNumbers;
    // Each field of the bonus key counts rows in 21 bits, so more rows than one field holds could
    // overflow into the next.
    if (in.nRows > kMaxWinRowsPerCount)
        return kAnalysisTooManySystemRows;
    StagePass pass(in, m, plain, bonus, bar, rowsLeft, cb);
    nThreads = std::clamp(nThreads, 1, 64);
    const int rc = nThreads == 1 ? ScoreOnCallingThread(pass) : ScoreOnWorkers(pass, nThreads);
    if (rc != kAnalysisOk)
        return rc;

    // The bound once more on the merged stages, which may hold more patterns
    // than any one store did.
    if (plain) {
        MergeWinPatterns(pass.plainStores, out.plain);
        if (out.plain.size() > rowsLeft)
            return kAnalysisTooManyRows;
    }
    out.bonusRefused = bonus && pass.flags.bonusRefused.load();
    if (bonus && !out.bonusRefused) {
        MergeWinPatterns(pass.bonusStores, out.bonus);
        // No underflow: the check above keeps out.plain.size() at or below rowsLeft, and it is 0
        // when plain was not asked for.
        if (out.bonus.size() > rowsLeft - out.plain.size()) {
            out.bonus.clear();
            out.bonusRefused = true;
        }
    }
    // A refused bonus stage is an error only when it was the sole stage asked for.
    return out.bonusRefused && !plain ? kAnalysisTooManyRows : kAnalysisOk;
}

}  // namespace

int RunWinStagePass(const WinTableInput& in, int m, bool plain, bool bonus, WinBar bar, std::size_t rowsLeft,
                    int nThreads, const AnalysisCallbacks& cb, WinStagePair& out)
{
    out = WinStagePair{};
    int rc;
    try {
        rc = ScorePass(in, m, plain, bonus, bar, rowsLeft, nThreads, cb, out);
    } catch (const std::bad_alloc&) {
        // Allocation failures on the calling thread land here; those in workers are answered
        // inside ScoreOnWorkers.
        rc = kAnalysisNoMemory;
    }
    if (rc != kAnalysisOk) {
        out.plain.clear();
        out.bonus.clear();
    }
    return rc;
}

int ComputeWinStage(const WinTableInput& in, int m, bool bonus, int nThreads, const AnalysisCallbacks& cb,
                    std::vector<WinPattern>& out)
{
    WinStagePair pair;
    // SIZE_MAX leaves the bound unreachable, so this call never refuses for size.
    const int rc = RunWinStagePass(in, m, !bonus, bonus, bonus ? WinBar::kRunsUp : WinBar::kRunsDown,
                                   SIZE_MAX, nThreads, cb, pair);
    out = std::move(bonus ? pair.bonus : pair.plain);
    return rc;
}

int ComputeWinStagePair(const WinTableInput& in, int m, int nThreads, const AnalysisCallbacks& cb,
                        std::vector<WinPattern>& plain, std::vector<WinPattern>& bonus, std::size_t maxRows)
{
    WinStagePair pair;
    int rc = RunWinStagePass(in, m, true, true, WinBar::kRunsDown, maxRows, nThreads, cb, pair);
    // A refused bonus stage alone would answer kAnalysisOk; here it fails the pair, and out.bonus
    // is already empty when refused.
    if (rc == kAnalysisOk && pair.bonusRefused) {
        rc = kAnalysisTooManyRows;
        pair.plain.clear();
    }
    plain = std::move(pair.plain);
    bonus = std::move(pair.bonus);
    return rc;
}
