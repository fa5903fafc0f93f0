// The Tippabgabe page's "Lottoscheine ausfüllen" from click to finished ticket
// buttons, beside a plain loop of the same work without the page: a system of
// 840 rows (the most the tickets take) goes onto 70 tickets of 12 rows for
// tipp24, each ticket with its order address and its ticket number. The loop
// runs the page's model (CTicketSubmitPageModel::FillTickets) and makes the
// address and the ticket number of all 70 ticket buttons into QStrings, kept
// in a plain vector. The page has no list: rows counts the rows on the
// visible tickets (12 per ticket), and bytes_per_row is the peak rise of a
// fill over those rows, measured after a fill of 12 rows. gap_ms and
// bytes_per_row are explained in PageBench.h.
// Runs on the offscreen platform; the page's outside effects are silent.

#include <benchmark/benchmark.h>

#include <QString>

#include <vector>

#include "BenchSystems.h"
#include "PageBench.h"
#include "config/AppConfig.h"
#include "system/CurrentSystem.h"
#include "tickets/TicketSplit.h"
#include "tickets/TicketSubmitPageModel.h"
#include "tickets/ui/CTicketSubmitPage.h"
#include "tickets/ui/TicketSubmitPageTemplate.h"

namespace {

void MakeCurrent(const std::vector<SystemRow>& rows)
{
    PublishGeneratedSystem(rows, 49, "bench");
}

// The current system as the tickets take it.
TicketSystem CurrentTicketSystem()
{
    const CurrentSystemView system = CurrentSystem();
    return {system.loaded, system.rows, system.nNumbersPerRow};
}

void BM_PageFillTickets840(benchmark::State& state)
{
    BenchPage<CTicketSubmitPage> bp;
    MakeCurrent(RandomSystem(12, 49, 12));
    bp.Click(IDC_TICKET_FILL_TICKETS);
    MakeCurrent(RandomSystem(840, 49, 840));
    const ActionProbe probe{[] {}, [&bp] { return bp.page.Model().VisibleTickets() * kRowsPerTicket; }};
    BenchClicks(state, bp, IDC_TICKET_FILL_TICKETS, probe, kMaxTicketRows);
}
BENCHMARK(BM_PageFillTickets840)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

// The fill without the page: the model's fill, and the address and the
// ticket number of every ticket button as QStrings.
void BM_LoopFillTickets840(benchmark::State& state)
{
    MakeCurrent(RandomSystem(840, 49, 840));
    CTicketSubmitPageModel model(g_cfg);
    model.Init();
    BenchLoop(state, [&model] {
        model.FillTickets(CurrentTicketSystem(), static_cast<std::uint32_t>(Platform::Now()));
        LoopOutput out;
        out.texts.reserve(2 * kMaxTickets);
        for (int t = 1; t <= kMaxTickets; ++t) {
            const TicketButtonView& view = model.TicketButton(t);
            out.texts.push_back(QString::fromStdString(view.link));
            out.texts.push_back(QString::fromStdString(view.hint));
        }
        out.rows = model.VisibleTickets() * kRowsPerTicket;
        return out;
    });
}
BENCHMARK(BM_LoopFillTickets840)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

}  // namespace

int main(int argc, char** argv)
{
    return RunPageBenchmarks(argc, argv);
}
