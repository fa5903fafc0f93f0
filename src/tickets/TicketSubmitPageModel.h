#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tickets/TicketNumbers.h"
#include "tickets/TicketOptions.h"
#include "tickets/TicketSplit.h"
#include "tickets/TicketStake.h"

class CCfgStore;

// One icon change of an option lamp: lit (icon 160) or dark (icon 161).
struct LampStep
{
    TicketOption lamp;
    bool bLit;
};

// What one ticket button shows.
struct TicketButtonView
{
    bool bVisible = false;
    bool bShadowed = false;  // greyed after its order was opened
    bool bArmed = true;      // the next click opens `link`
    std::string link;        // what a click opens; empty opens nothing
    std::string hint;        // tooltip: the ticket's tipp24 number
};

// Control id of the button of ticket `ticket` (1 to 70): "Schein 01" to
// "Schein 42" are 1383 to 1424, "Schein 43" to "Schein 56" 1439 to 1452 and
// "Schein 57" to "Schein 70" 1425 to 1438; 0 for any other ticket.
int TicketButtonControlId(int ticket);
// The ticket whose button has control id `nId`, or 0.
int TicketOfControlId(int nId);

// Texts of the page.
inline constexpr char kTicketNoRowsMessage[] = "Fehler! Keine Lottoreihen vorhanden!";
inline constexpr char kTicketDurationCaption[] = "Laufzeit";
inline constexpr char kTicketIntervalCaption[] = "Zahlungsintervall";
// The message when no browser took the order address of ticket `ticket`.
std::string TicketNotOpenedMessage(int ticket);

// What the "Tippabgabe" page shows, and the steps of its handlers. The page
// keeps one instance, calls the step that belongs to a handler with the
// current system, and then shows what the accessors answer. Every choice is
// stored in the configuration at once.
class CTicketSubmitPageModel
{
public:
    enum FillResult {
        kFillDone = 0,
        kFillNoRows = 1,         // show kTicketNoRowsMessage; nothing changed
        kFillTooFewNumbers = 2,  // rows of fewer than six numbers: no tickets
        kFillNoService = 3,      // a further service is chosen: no tickets
    };

    explicit CTicketSubmitPageModel(CCfgStore& cfg);

    // Dialog initialisation: the options and the login values from the
    // configuration; no ticket buttons, the stake "0.00 EUR". A stored
    // duration the page cannot use as it stands (one outside every cycle, or
    // one lottobay does not offer) is replaced in the file by the one used, so
    // that the page, the order addresses and the file agree.
    void Init();

    // A service button (0 tipp24, 1 lottobay, 2 to 10 further services).
    void ChooseService(int nService, const TicketSystem& system);
    // An option button or the duration button.
    void ChooseOption(TicketOption option, const TicketSystem& system);
    // "Lottoscheine ausfüllen" at the time `nowSeconds` (seconds since 1970).
    // Answers a FillResult.
    int FillTickets(const TicketSystem& system, std::uint32_t nowSeconds);
    // The page's own handling of a click on ticket `ticket` (1 to 70), after the
    // button tried to open its link: an armed button is greyed and loses its
    // link, a greyed one gets its normal look and its link back. When the
    // browser did not take the link (`bOpenFailed`), the button stays armed
    // with its link, and the answer is kTicketNotOpened: the page shows
    // TicketNotOpenedMessage.
    enum TicketClickResult { kTicketToggled = 0, kTicketNotOpened = 1 };
    int TicketClicked(int ticket, bool bOpenFailed);

    // The icon changes of the option lamps at start-up, in the order the page
    // makes them, each followed by a lighter hover background: Spiel 77,
    // Super 6 and Glücksspirale (Ja, then Nein), the draw lamps once for each
    // of "Kombi:", "Samstag:" and "Mittwoch:" in this order (a set flag
    // lights its own lamp and darkens the two others, a clear one darkens its
    // own), then the subscription (Ja, then Nein).
    std::vector<LampStep> StartLampSteps() const;

    const TicketOptions& Options() const { return m_options; }
    bool IsServiceLit(int nService) const { return nService == m_options.nService; }
    // The lamp of an option button: lit (icon 160) or dark (icon 161). The
    // duration button has none (false).
    bool IsLit(TicketOption option) const;
    std::string DurationText() const;
    const std::string& DurationCaption() const { return m_durationCaption; }
    const std::string& StakeText() const { return m_stakeText; }
    const TicketLogin& Login() const { return m_login; }
    // Ticket `ticket` from 1 to 70.
    const TicketButtonView& TicketButton(int ticket) const;
    int VisibleTickets() const;

private:
    enum class Draw { None, Both, Wednesday, Saturday };

    void Store(const std::vector<CfgNumWrite>& writes);
    void UpdateStake(const TicketSystem& system);
    void ResetTicketButtons();

    CCfgStore& m_cfg;
    TicketOptions m_options;
    Draw m_drawLamp = Draw::Both;
    std::string m_durationCaption = kTicketDurationCaption;
    std::string m_stakeText = "0.00 EUR";
    TicketLogin m_login;
    std::vector<Cents> m_ticketCosts;  // lottobay, ticket 1 first
    std::array<TicketButtonView, kMaxTickets> m_tickets;
    std::array<std::string, kMaxTickets> m_ticketUrls;  // the order of each ticket of the last fill
};
