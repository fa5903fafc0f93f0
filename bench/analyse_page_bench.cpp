// Speed of the Analyse page from click to finished list, next to the
// computation alone: the detail win table, the system test and the 3-er
// guarantee check of the wheel of 49 numbers in 1,259 rows (a fixed random
// system of that shape while the wheel's table is not there), and "Anzeigen"
// of a system of 50,000 rows. Runs on the offscreen platform; the page's
// outside effects are replaced by silent ones.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <vector>

#include "BenchSystems.h"
#include "analysis/AnalysisSnapshot.h"
#include "analysis/GuaranteeCheck.h"
#include "analysis/SystemTest.h"
#include "analysis/WinTable.h"
#include "analysis/ui/AnalysePageTemplate.h"
#include "analysis/ui/CAnalysePage.h"
#include "platform/Platform.h"
#include "system/CurrentSystem.h"

namespace {

void MakeCurrent(const std::vector<SystemRow>& rows)
{
    PublishGeneratedSystem(rows, 49, "bench");
}

// The page in a window of its own, with silent outside effects; the current
// folder is a temporary one, where the win table's page is written.
struct BenchPage
{
    BenchPage()
    {
        auto& s = Platform::Seams();
        s.messageBox = [](const QString&, unsigned) { return IDOK; };
        s.abortKeyDown = [] { return false; };
        s.drainEvents = [] { QCoreApplication::processEvents(); };
        s.messageBeep = [](unsigned) {};
        std::filesystem::current_path(dir.path().toStdString());
        page.Create(&host);
        page.show();
        host.show();
        QCoreApplication::processEvents();
    }
    void Click(int id) { page.SendCommand(id); }

    QTemporaryDir dir;
    QWidget host;
    CAnalysePage page;
};

// Made at the first page benchmark; main ends it while the application
// object still exists (a page must not outlive it).
std::unique_ptr<BenchPage> g_page;

BenchPage& Page()
{
    if (!g_page)
        g_page = std::make_unique<BenchPage>();
    return *g_page;
}

void BM_PageWinTableDetail(benchmark::State& state)
{
    MakeCurrent(Wheel49());
    for (auto _ : state)
        Page().Click(IDC_ANALYSE_WIN_TABLE);
}
BENCHMARK(BM_PageWinTableDetail)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CoreWinTableDetail(benchmark::State& state)
{
    WinTableInput in;
    MakeWinTableInput(Wheel49(), in);
    for (auto _ : state)
        benchmark::DoNotOptimize(RunWinTable(in, false, 0, AnalysisCallbacks{}, nullptr));
}
BENCHMARK(BM_CoreWinTableDetail)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PageShowSystem50000(benchmark::State& state)
{
    MakeCurrent(RandomSystem(50000, 49, 50000));
    for (auto _ : state)
        Page().Click(IDC_ANALYSE_SHOW_SYSTEM);
}
BENCHMARK(BM_PageShowSystem50000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PageSystemTest(benchmark::State& state)
{
    MakeCurrent(Wheel49());
    for (auto _ : state)
        Page().Click(IDC_ANALYSE_SYSTEM_TEST);
}
BENCHMARK(BM_PageSystemTest)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CoreSystemTest(benchmark::State& state)
{
    MakeCurrent(Wheel49());
    for (auto _ : state) {
        SystemTestTallies tallies;
        benchmark::DoNotOptimize(RunSystemTestOnCurrentSystem(AnalysisCallbacks{}, tallies));
    }
}
BENCHMARK(BM_CoreSystemTest)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PageGuarantee3(benchmark::State& state)
{
    MakeCurrent(Wheel49());
    for (auto _ : state)
        Page().Click(IDC_ANALYSE_GUARANTEE3);
}
BENCHMARK(BM_PageGuarantee3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_page.reset();
    return 0;
}
