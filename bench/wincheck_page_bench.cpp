// The Zerizuzuzidezav page from click to finished list, each action beside a
// plain loop of the same work without the page:
// - "&Gewinn?!" on random systems of 1,000, 10,000 and 50,000 rows (about
//   one row in fifty wins), and on 50,000 rows that all win (each holds three
//   to five of the drawn numbers), of which the page lists the first 10,000;
//   the draw is typed into the page's number fields, the quotas are the
//   averages the page starts with. The loop runs the page's model
//   (CWinCheckPageModel::CalculateWinnings on a copy of the rows, as the page
//   does, then FinishWinnings) and makes the eight cell texts of every listed
//   row into QStrings, kept in a plain vector;
// - "Anzeigen" of a system of 50,000 rows, of which the page lists 10,000;
//   the loop builds the same listing (BuildSystemListing) and makes every
//   shown cell text into a QString.
// Each click replaces the list of the click before, as a second click of the
// user does. gap_ms, bytes_per_row and rows are explained in PageBench.h.
// Runs on the offscreen platform; the page's outside effects are silent.

#include <benchmark/benchmark.h>

#include <QString>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "BenchSystems.h"
#include "PageBench.h"
#include "analysis/DrawEntry.h"
#include "analysis/ResultListTexts.h"
#include "config/AppConfig.h"
#include "config/StoredDraws.h"
#include "system/CurrentSystem.h"
#include "wincheck/WinCheckPageModel.h"
#include "wincheck/ui/CWinCheckPage.h"
#include "wincheck/ui/WinCheckPageTemplate.h"

namespace {

// The draw of every run: six numbers and the bonus number.
constexpr std::array<int, 7> kDraw = {3, 11, 19, 27, 35, 43, 49};

constexpr int kNumberIds[7] = {
    IDC_WINCHECK_DRAW_NUMBER1, IDC_WINCHECK_DRAW_NUMBER2, IDC_WINCHECK_DRAW_NUMBER3,
    IDC_WINCHECK_DRAW_NUMBER4, IDC_WINCHECK_DRAW_NUMBER5, IDC_WINCHECK_DRAW_NUMBER6,
    IDC_WINCHECK_DRAW_BONUS,
};

// The cells "&Gewinn?!" lists of a row: label, six numbers, "Gewinn".
constexpr std::size_t kGewinnCells = 8;

void MakeCurrent(const std::vector<SystemRow>& rows)
{
    PublishGeneratedSystem(rows, 49, "bench");
}

// nRows sorted rows that all win: each holds three to five of the drawn six
// numbers (in turn), the rest drawn from the other numbers.
std::vector<SystemRow> WinningSystem(int nRows)
{
    std::mt19937 rng(static_cast<unsigned>(nRows));
    std::vector<int> drawn(kDraw.begin(), kDraw.begin() + 6);
    std::vector<int> others;
    for (int n = 1; n <= 49; ++n)
        if (std::find(drawn.begin(), drawn.end(), n) == drawn.end())
            others.push_back(n);
    // The first k entries of `pool` become a random choice of k.
    auto choose = [&rng](std::vector<int>& pool, int k) {
        for (int i = 0; i < k; ++i)
            std::swap(
                pool[static_cast<std::size_t>(i)],
                pool[static_cast<std::size_t>(i) + rng() % (pool.size() - static_cast<std::size_t>(i))]);
    };
    std::vector<SystemRow> rows;
    rows.reserve(static_cast<std::size_t>(nRows));
    for (int r = 0; r < nRows; ++r) {
        const int hits = 3 + r % 3;
        choose(drawn, hits);
        choose(others, 6 - hits);
        std::vector<int> v(drawn.begin(), drawn.begin() + hits);
        v.insert(v.end(), others.begin(), others.begin() + (6 - hits));
        rows.push_back(SortedSixNumberRow(std::move(v)));
    }
    return rows;
}

using WinCheckPage = BenchPage<CWinCheckPage>;

// The draw typed into the page's number fields.
void TypeDraw(WinCheckPage& bp)
{
    for (int k = 0; k < 7; ++k)
        bp.page.SetDlgItemText(kNumberIds[k], QString::number(kDraw[static_cast<std::size_t>(k)]));
}

// A page that has run `buttonId` once on a system of 12 rows that all win,
// then gets `system`.
void PrepareAction(WinCheckPage& bp, int buttonId, const std::vector<SystemRow>& system)
{
    TypeDraw(bp);
    MakeCurrent(WinningSystem(12));
    bp.Click(buttonId);
    MakeCurrent(system);
}

// ----------------------------------------------------------------- &Gewinn?!

void PageGewinn(benchmark::State& state, const std::vector<SystemRow>& system)
{
    WinCheckPage bp;
    PrepareAction(bp, IDC_WINCHECK_CALCULATE, system);
    BenchClicks(state, bp, IDC_WINCHECK_CALCULATE, ListProbe(bp.List(IDC_WINCHECK_RESULTS)));
}

// "&Gewinn?!" without the page: its model on a copy of the current rows, and
// the listed rows' cell texts as QStrings.
void LoopGewinn(benchmark::State& state, const std::vector<SystemRow>& system)
{
    MakeCurrent(system);
    CWinCheckPageModel model(g_cfg, [] { return 0; });
    model.Init(TodayDrawDateText(Platform::Now()), NewestFirstDates(ReadStoredDraws(g_cfg)));
    DrawEntry fields = model.Fields();
    std::copy(kDraw.begin(), kDraw.end(), fields.numbers.begin());
    model.SetFields(fields);
    BenchLoop(state, [&model] {
        const CurrentSystemView current = CurrentSystem();
        const WinResult& result = model.CalculateWinnings(
            std::vector<SystemRow>(current.sixNumberRows.begin(), current.sixNumberRows.end()),
            current.nNumbersPerRow == 7);
        LoopOutput out;
        out.texts.reserve(result.listed.size() * kGewinnCells);
        for (const WinningRow& row : result.listed)
            for (std::size_t c = 0; c < kGewinnCells; ++c)
                out.texts.push_back(QString::fromStdString(row.texts[c]));
        out.rows = static_cast<int>(result.listed.size());
        model.FinishWinnings();
        return out;
    });
}

void BM_PageGewinn(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    PageGewinn(state, RandomSystem(static_cast<unsigned>(n), 49, n));
}
BENCHMARK(BM_PageGewinn)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);
BENCHMARK(BM_PageGewinn)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_PageGewinn)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_LoopGewinn(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    LoopGewinn(state, RandomSystem(static_cast<unsigned>(n), 49, n));
}
BENCHMARK(BM_LoopGewinn)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);
BENCHMARK(BM_LoopGewinn)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);
BENCHMARK(BM_LoopGewinn)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

void BM_PageGewinnAllWin50000(benchmark::State& state)
{
    PageGewinn(state, WinningSystem(50000));
}
BENCHMARK(BM_PageGewinnAllWin50000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_LoopGewinnAllWin50000(benchmark::State& state)
{
    LoopGewinn(state, WinningSystem(50000));
}
BENCHMARK(BM_LoopGewinnAllWin50000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// ------------------------------------------------------------------ Anzeigen

void BM_PageShowSystem50000(benchmark::State& state)
{
    WinCheckPage bp;
    PrepareAction(bp, IDC_WINCHECK_SHOW_SYSTEM, RandomSystem(50000, 49, 50000));
    BenchClicks(state, bp, IDC_WINCHECK_SHOW_SYSTEM, ListProbe(bp.List(IDC_WINCHECK_RESULTS)),
                kWinCheckListRows);
}
BENCHMARK(BM_PageShowSystem50000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// "Anzeigen" without the page: the listing and every shown cell text as a QString.
void BM_LoopShowSystem50000(benchmark::State& state)
{
    MakeCurrent(RandomSystem(50000, 49, 50000));
    SystemListing listing;
    BenchLoop(state, [&listing] { return ListingLoop(listing, ResultPage::kWinCheck, 0); });
}
BENCHMARK(BM_LoopShowSystem50000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

}  // namespace

int main(int argc, char** argv)
{
    return RunPageBenchmarks(argc, argv);
}
