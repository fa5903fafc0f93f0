/*
 * Holds the state of the ticket order page over a CCfgStore: the options, the lit draw button,
 * captions, the stake text, the login values, lottobay's ticket costs and seventy button views
 * with their order addresses. Init must run first; ChooseService and ChooseOption change the
 * options, store them and reprice, which hides every ticket button, and FillTickets builds the
 * addresses and shows one button per ticket. TicketClicked then toggles a button between armed
 * with its address link and shadowed without one, using the addresses of the last fill.
 */
#include "tickets/TicketSubmitPageModel.h"

#include <utility>

#include "config/CfgSchema.h"
#include "config/CfgStore.h"
#include "tickets/OrderAddress.h"

int TicketButtonControlId(int ticket)
{
    // Example: ticket 1 is 1383, 42 is 1424, 57 is 1425, 70 is 1438, and 43 to 56 are 1439 to
    // 1452, so the seventy ids are distinct.
    if (ticket >= 1 && ticket <= 42)
        return 1382 + ticket;
    if (ticket >= 43 && ticket <= 56)
        return 1396 + ticket;
    if (ticket >= 57 && ticket <= 70)
        return 1368 + ticket;
    return 0;
}

int TicketOfControlId(int nId)
{
    // Linear inverse of TicketButtonControlId; 0 for an id that no ticket uses.
    for (int t = 1; t <= kMaxTickets; ++t) {
        if (TicketButtonControlId(t) == nId)
            return t;
    }
    return 0;
}

std::string TicketNotOpenedMessage(int ticket)
{
    // Pads to two digits: ticket 7 reads "Schein 07", ticket 12 "Schein 12".
    const std::string caption = (ticket < 10 ? "Schein 0" : "Schein ") + std::to_string(ticket);
    return "Fehler! Der Webbrowser konnte nicht gestartet werden, " + caption +
           " wurde nicht übertragen!\r\nDie Operation wurde abgebrochen!";
}

CTicketSubmitPageModel::CTicketSubmitPageModel(CCfgStore& cfg) : m_cfg(cfg) {}

void CTicketSubmitPageModel::Init()
{
    m_options = ReadTicketOptions(m_cfg);
    // The draw buttons light up in the order Kombi, Samstag, Mittwoch, each
    // set flag darkening the others, so the last set one is lit alone.
    m_drawLamp = Draw::None;
    if (m_options.bKombi)
        m_drawLamp = Draw::Both;
    if (m_options.bSamstag)
        m_drawLamp = Draw::Saturday;
    if (m_options.bMittwoch)
        m_drawLamp = Draw::Wednesday;
    m_durationCaption = kTicketDurationCaption;
    m_stakeText = "0.00 EUR";
    m_login = ReadTicketLogin(m_cfg, m_options.IsLottobay());
    // Writes the duration back when StartDurationWeeks changed the stored value, e.g. a stored 8
    // under lottobay becomes 5, so the file matches the duration shown.
    if (m_options.nDurationWeeks != m_cfg.GetNum(kCfgDauerscheinWochen))
        Store({{kCfgDauerscheinWochen, m_options.nDurationWeeks}});
    // Until FillTickets runs, no button is visible and no address exists.
    m_ticketCosts.clear();
    m_tickets = {};
    m_ticketUrls = {};
}

void CTicketSubmitPageModel::Store(const std::vector<CfgNumWrite>& writes)
{
    // A file that cannot be written keeps the choice in memory; nothing is shown.
    StoreTicketOptions(m_cfg, writes);
}

void CTicketSubmitPageModel::ChooseService(int nService, const TicketSystem& system)
{
    // An invalid index also skips repricing, so the buttons of the last fill stay shown.
    if (nService < 0 || nService >= kServiceCount)
        return;
    Store(ChooseTicketService(m_options, nService));
    UpdateStake(system);
}

void CTicketSubmitPageModel::ChooseOption(TicketOption option, const TicketSystem& system)
{
    const auto writes = ApplyTicketOption(m_options, option);
    // Only the draw and subscription buttons keep state here; the yes/no flags and the duration
    // are read back from m_options by IsLit and DurationText.
    switch (option) {
        case TicketOption::DrawBoth:
            m_drawLamp = Draw::Both;
            break;
        case TicketOption::DrawWednesday:
            m_drawLamp = Draw::Wednesday;
            break;
        case TicketOption::DrawSaturday:
            m_drawLamp = Draw::Saturday;
            break;
        case TicketOption::SubscriptionYes:
            m_durationCaption = kTicketIntervalCaption;
            break;
        case TicketOption::SubscriptionNo:
            m_durationCaption = kTicketDurationCaption;
            break;
        default:
            break;
    }
    Store(writes);
    UpdateStake(system);
}

void CTicketSubmitPageModel::UpdateStake(const TicketSystem& system)
{
    const TicketStake stake = ComputeTicketStake(CountTicketRows(system), m_options);
    // For a further service bPriced is false, so the stake text and ticket costs keep their
    // earlier values; m_ticketCosts is replaced only under lottobay.
    if (stake.bPriced) {
        m_stakeText = ::StakeText(stake.nTotal);
        if (m_options.IsLottobay())
            m_ticketCosts = stake.ticketCosts;
    }
    // Runs on every repricing, so any option change hides the tickets until the next fill.
    ResetTicketButtons();
}

void CTicketSubmitPageModel::ResetTicketButtons()
{
    // Leaves bArmed and hint as they are.
    for (TicketButtonView& b : m_tickets) {
        b.bShadowed = false;
        b.link.clear();
        b.bVisible = false;
    }
}

int CTicketSubmitPageModel::FillTickets(const TicketSystem& system, std::uint32_t nowSeconds)
{
    const TicketRowsStatus status = CheckTicketRows(system);
    if (status == TicketRowsStatus::NoRows)
        return kFillNoRows;

    // A new fill starts every button armed.
    ResetTicketButtons();
    for (TicketButtonView& b : m_tickets)
        b.bArmed = true;
    const TicketNumberSet tipp24Numbers = Tipp24TicketNumbers(nowSeconds);
    for (std::size_t i = 0; i < m_tickets.size(); ++i)
        m_tickets[i].hint = TicketNumberText(tipp24Numbers[i]);
    // With too few numbers the buttons are armed and hinted, but none becomes visible and the
    // stake is not recomputed.
    if (status == TicketRowsStatus::TooFewNumbers)
        return kFillTooFewNumbers;

    // UpdateStake resets the buttons again but keeps bArmed, and refreshes m_ticketCosts before
    // the lottobay addresses read them.
    UpdateStake(system);
    m_ticketUrls = {};
    if (!m_options.IsTipp24() && !m_options.IsLottobay())
        return kFillNoService;

    const std::vector<SystemRow> rows = TicketRows(system);
    const int nTickets = static_cast<int>(TicketCount(static_cast<std::int64_t>(rows.size())));
    // One set for the whole order, so no two of its tickets share a number.
    const TicketNumberSet lottobayNumbers =
        m_options.IsTipp24() ? TicketNumberSet{} : LottobayTicketNumbers(nowSeconds);
    for (int t = 1; t <= nTickets; ++t) {
        const auto i = static_cast<std::size_t>(t - 1);
        const auto ticketRows = RowsOfTicket(rows, t);
        // A cost missing from m_ticketCosts is passed as 0.
        m_ticketUrls[i] = m_options.IsTipp24()
                              ? Tipp24OrderAddress(m_options, ticketRows, tipp24Numbers[i])
                              : LottobayOrderAddress(m_options, ticketRows, lottobayNumbers[i],
                                                     i < m_ticketCosts.size() ? m_ticketCosts[i] : 0);
        m_tickets[i].bVisible = true;
        m_tickets[i].link = m_ticketUrls[i];
    }
    return kFillDone;
}

int CTicketSubmitPageModel::TicketClicked(int ticket, bool bOpenFailed)
{
    // A ticket outside 1 to 70 changes nothing but still answers kTicketToggled.
    if (ticket < 1 || ticket > kMaxTickets)
        return kTicketToggled;
    const auto i = static_cast<std::size_t>(ticket - 1);
    TicketButtonView& b = m_tickets[i];
    // Nothing was ordered: the ticket stays as it was, ready for another try.
    if (bOpenFailed && b.bArmed)
        return kTicketNotOpened;
    // Clicking an armed button shadows it and clears its link; clicking again unshadows it,
    // restores the link from m_ticketUrls and arms it.
    b.bShadowed = b.bArmed;
    b.link = b.bArmed ? std::string() : m_ticketUrls[i];
    b.bArmed = !b.bArmed;
    return kTicketToggled;
}

bool CTicketSubmitPageModel::IsLit(TicketOption option) const
{
    switch (option) {
        case TicketOption::Spiel77Yes:
            return m_options.bSpiel77;
        case TicketOption::Spiel77No:
            return !m_options.bSpiel77;
        case TicketOption::Super6Yes:
            return m_options.bSuper6;
        case TicketOption::Super6No:
            return !m_options.bSuper6;
        case TicketOption::GluecksspiraleYes:
            return m_options.bGluecksspirale;
        case TicketOption::GluecksspiraleNo:
            return !m_options.bGluecksspirale;
        case TicketOption::DrawBoth:
            return m_drawLamp == Draw::Both;
        case TicketOption::DrawWednesday:
            return m_drawLamp == Draw::Wednesday;
        case TicketOption::DrawSaturday:
            return m_drawLamp == Draw::Saturday;
        case TicketOption::SubscriptionYes:
            return m_options.bDauerschein;
        case TicketOption::SubscriptionNo:
            return !m_options.bDauerschein;
        case TicketOption::Duration:
            return false;
    }
    return false;
}

std::vector<LampStep> CTicketSubmitPageModel::StartLampSteps() const
{
    using O = TicketOption;
    std::vector<LampStep> steps;
    const auto yesNo = [&steps](O yes, O no, bool bSet) {
        steps.push_back({yes, bSet});
        steps.push_back({no, !bSet});
    };
    yesNo(O::Spiel77Yes, O::Spiel77No, m_options.bSpiel77);
    yesNo(O::Super6Yes, O::Super6No, m_options.bSuper6);
    yesNo(O::GluecksspiraleYes, O::GluecksspiraleNo, m_options.bGluecksspirale);
    const O draws[] = {O::DrawBoth, O::DrawWednesday, O::DrawSaturday};
    const std::pair<O, bool> flags[] = {
        {O::DrawBoth, m_options.bKombi},
        {O::DrawSaturday, m_options.bSamstag},
        {O::DrawWednesday, m_options.bMittwoch},
    };
    // Replays Init's lamp order: each set draw flag lights its own button and darkens the other
    // two, so the last set one of Kombi, Samstag, Mittwoch ends lit, matching m_drawLamp. Example:
    // Kombi and Mittwoch set leave only Wednesday lit.
    for (const auto& [own, bSet] : flags) {
        steps.push_back({own, bSet});
        if (!bSet)
            continue;
        for (O other : draws)
            if (other != own)
                steps.push_back({other, false});
    }
    yesNo(O::SubscriptionYes, O::SubscriptionNo, m_options.bDauerschein);
    return steps;
}

std::string CTicketSubmitPageModel::DurationText() const
{
    return ::DurationText(m_options.nDurationWeeks);
}

const TicketButtonView& CTicketSubmitPageModel::TicketButton(int ticket) const
{
    // Tickets outside 1 to 70 get one shared default view.
    static const TicketButtonView kNone;
    if (ticket < 1 || ticket > kMaxTickets)
        return kNone;
    return m_tickets[static_cast<std::size_t>(ticket - 1)];
}

int CTicketSubmitPageModel::VisibleTickets() const
{
    int n = 0;
    for (const TicketButtonView& b : m_tickets)
        n += b.bVisible ? 1 : 0;
    return n;
}
