#pragma once

// What the page benchmarks share: a page in a window of its own with silent
// outside effects, a clock of the stretches in which the event queue is not
// served, and the peak memory of one action.
//
// A page is driven only as its user and the rest of the program drive it:
// SendCommand with a control id, texts and checks of its controls, the
// current system and the platform seams. Its result list is found by its
// control id.
//
// gap_ms: the seam that lets the event queue run during long work is wrapped
// so that it stamps the time at the start and at the end of every drain. The
// gap of a click is the longest of: click start to the first drain, end of a
// drain to the start of the next, end of the last drain to the click's end.
// A click that never drains has the whole click as its gap. The counter is
// the longest gap of the timed clicks.
//
// bytes_per_row: measured once, before the timed clicks, on a page that has
// run the action once on a small system (so that what the first use of a
// page sets up is in place). The list is emptied, freed heap is returned to
// the system (malloc_trim), the resident high-water mark is reset to the
// resident size (writing 5 to /proc/self/clear_refs) and VmRSS is read; the
// action runs once, and VmHWM is read. The counter is (VmHWM - VmRSS before)
// divided by the rows the list holds afterwards. It counts everything the
// action keeps and everything it held for a while: its temporary texts as
// well as the list's rows.
//
// rows: the rows the list holds after the action. The plain loops beside the
// page benchmarks report the same rows, and their own bytes_per_row (their
// peak rise over those rows), so that page and loop can be read side by side.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "analysis/ResultListTexts.h"
#include "controls/CStyledListCtrl.h"
#include "platform/Platform.h"
#include "system/CurrentSystem.h"

// The stretches of one click without the event queue served.
class QueueGapClock
{
public:
    using Clock = std::chrono::steady_clock;

    void Start()
    {
        m_lastServed = Clock::now();
        m_longest = Clock::duration::zero();
        m_bRunning = true;
    }
    // A drain begins: the stretch since the queue was last served ends here.
    void DrainBegins()
    {
        if (m_bRunning)
            m_longest = std::max(m_longest, Clock::now() - m_lastServed);
    }
    void DrainEnds() { m_lastServed = Clock::now(); }
    // The click has ended: its longest stretch, in milliseconds.
    double StopMs()
    {
        DrainBegins();
        m_bRunning = false;
        return std::chrono::duration<double, std::milli>(m_longest).count();
    }

private:
    Clock::time_point m_lastServed{};
    Clock::duration m_longest{};
    bool m_bRunning = false;
};

inline QueueGapClock& GapClock()
{
    static QueueGapClock clock;
    return clock;
}

// Message boxes answer OK, no abort key is held, beeps are silent, the time
// stands still at 13.03.2011, and every drain of the event queue is stamped.
inline void InstallBenchSeams()
{
    auto& s = Platform::Seams();
    s.messageBox = [](const QString&, unsigned) { return IDOK; };
    s.abortKeyDown = [](AbortKey) { return false; };
    s.drainEvents = [] {
        GapClock().DrainBegins();
        QCoreApplication::processEvents();
        GapClock().DrainEnds();
    };
    s.messageBeep = [](unsigned) {};
    s.now = [] { return std::time_t{1300000000}; };
    s.shellOpen = [](const QString&) { return true; };
    s.setClipboardText = [](const QString&) {};
    s.httpGet = [](const std::string&, std::string& body) {
        body.clear();
        return false;
    };
}

// A value of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
inline long long ProcStatusKb(const std::string& key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with(key + ":"))
            return std::stoll(line.substr(key.size() + 1));
    return -1;
}

// How far the resident set rises above where it stands before `action` at
// its peak during `action`, in bytes; -1 where the system cannot tell.
inline double PeakRiseBytes(const std::function<void()>& action)
{
    malloc_trim(0);
    {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
        if (!clear.flush())
            return -1;
    }
    const long long before = ProcStatusKb("VmRSS");
    action();
    const long long peak = ProcStatusKb("VmHWM");
    if (before < 0 || peak < 0)
        return -1;
    return static_cast<double>(peak - before) * 1024.0;
}

// A page in a window of its own, in a temporary current folder (where the
// win table's page is written), with the benchmark seams.
template <class Page>
struct BenchPage
{
    BenchPage() : oldDir(std::filesystem::current_path())
    {
        InstallBenchSeams();
        std::filesystem::current_path(dir.path().toStdString());
        page.Create(&host);
        host.resize(page.size());
        page.show();
        host.show();
        QCoreApplication::processEvents();
    }
    ~BenchPage() { std::filesystem::current_path(oldDir); }
    BenchPage(const BenchPage&) = delete;
    BenchPage& operator=(const BenchPage&) = delete;

    // A click on button `id`; answers its longest stretch without the event
    // queue served, in milliseconds.
    double Click(int id)
    {
        GapClock().Start();
        page.SendCommand(id);
        return GapClock().StopMs();
    }
    CStyledListCtrl* List(int id) const { return page.template Item<CStyledListCtrl>(id); }

    std::filesystem::path oldDir;
    QTemporaryDir dir;
    QWidget host;
    Page page;
};

// What a page benchmark measures of one action besides its time.
struct ActionProbe
{
    std::function<void()> emptyList;  // empties the page's list (nothing for a page without one)
    std::function<int()> rowCount;    // the rows the action listed
};

// The probe of a page's result list; a list that is not there counts no rows.
inline ActionProbe ListProbe(CStyledListCtrl* list)
{
    if (list == nullptr)
        return {[] {}, [] { return -1; }};
    return {[list] { list->DeleteAllItems(); }, [list] { return list->GetItemCount(); }};
}

// The page benchmark of one button: bytes_per_row and rows from one click
// before the timed clicks, then the timed clicks with their longest gap. A
// click that lists fewer than `minRows` rows ends the benchmark with an error.
template <class Page>
void BenchClicks(benchmark::State& state, BenchPage<Page>& bp, int buttonId, const ActionProbe& probe,
                 int minRows = 1)
{
    probe.emptyList();
    const double rise = PeakRiseBytes([&] { bp.Click(buttonId); });
    const int rows = probe.rowCount();
    if (rows < minRows) {
        state.SkipWithError("the action listed fewer rows than expected");
        return;
    }
    double gap = 0;
    for (auto _ : state)
        gap = std::max(gap, bp.Click(buttonId));
    state.counters["rows"] = rows;
    state.counters["gap_ms"] = gap;
    state.counters["bytes_per_row"] = rise / rows;
}

// What a plain loop makes of one action: its cell texts as strings, and the
// rows they stand for.
struct LoopOutput
{
    std::vector<QString> texts;
    int rows = 0;
};

// "Anzeigen" of the current system without a page: the listing and every
// shown cell text as a QString. The listing is made in the memory of the one
// before (none, the first time), as the Analyse page makes it.
inline LoopOutput ListingLoop(SystemListing& listing, ResultPage page, int bGrafisch)
{
    const CurrentSystemView system = CurrentSystem();
    BuildSystemListing(listing, page, bGrafisch, system.rows, system.sixNumberRows, system.nNumbersPerRow);
    const std::size_t nColumns = listing.columns.columns.size();
    LoopOutput out;
    out.texts.reserve(listing.rows.size() * nColumns);
    for (const ListRowTexts& row : listing.rows)
        for (std::size_t c = 0; c < nColumns; ++c)
            out.texts.push_back(QString::fromStdString(row[c]));
    out.rows = static_cast<int>(listing.rows.size());
    return out;
}

// The plain loop beside a page benchmark: rows and bytes_per_row from one
// run (its texts kept until the peak is read), then the timed runs.
inline void BenchLoop(benchmark::State& state, const std::function<LoopOutput()>& once)
{
    int rows = 0;
    const double rise = PeakRiseBytes([&] {
        const LoopOutput out = once();
        rows = out.rows;
    });
    if (rows <= 0) {
        state.SkipWithError("the loop made no rows");
        return;
    }
    for (auto _ : state) {
        LoopOutput out = once();
        benchmark::DoNotOptimize(out.texts.data());
    }
    state.counters["rows"] = rows;
    state.counters["bytes_per_row"] = rise / rows;
}

// Runs the benchmarks; the pages are gone before the application object.
inline int RunPageBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallBenchSeams();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
