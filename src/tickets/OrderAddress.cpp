#include "tickets/OrderAddress.h"

#include "tickets/TicketNumbers.h"
#include "tickets/TicketSplit.h"

namespace {

const char* OnOff(bool b, const char* on, const char* off)
{
    return b ? on : off;
}

// How a service names the extra games and the draw days in its address.
struct OrderWords
{
    const char* spiel77;  // the parameters, each with its "="
    const char* super6;
    const char* gluecksspirale;
    const char* on;  // the values of a chosen and a declined game
    const char* off;
    const char* drawDays;  // the parameter, then its value for both draws, Wednesday and Saturday
    const char* both;
    const char* wednesday;
    const char* saturday;
};

constexpr OrderWords kTipp24Words = {"&Spiel77=",   "&Super6=", "&gluecksspirale=", "tipp24on", "tipp24off",
                                     "&Teilnahme=", "kombi",    "mittwoch",         "samstag"};
constexpr OrderWords kLottobayWords = {"&spiel77=",  "&super6=", "&spirale=", "true", "false",
                                       "&spieltag=", "3",        "2",         "1"};

// The three extra games, then the draw days (nothing when no day is chosen).
void AppendGamesAndDrawDays(std::string& a, const TicketOptions& o, const OrderWords& w)
{
    a += w.spiel77;
    a += OnOff(o.bSpiel77, w.on, w.off);
    a += w.super6;
    a += OnOff(o.bSuper6, w.on, w.off);
    a += w.gluecksspirale;
    a += OnOff(o.bGluecksspirale, w.on, w.off);
    const char* day = o.bKombi ? w.both : o.bMittwoch ? w.wednesday : o.bSamstag ? w.saturday : nullptr;
    if (day != nullptr) {
        a += w.drawDays;
        a += day;
    }
}

// The number at place `place` of ticket row `r`, or -1 for a missing row.
int NumberAt(std::span<const SystemRow> rows, int r, int place)
{
    if (static_cast<std::size_t>(r) >= rows.size())
        return -1;
    return rows[static_cast<std::size_t>(r)].num[place];
}

// At least two digits: 7 gives "07".
std::string TwoDigits(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

std::string Tipp24OrderAddress(const TicketOptions& o, std::span<const SystemRow> rows, int ticketNumber)
{
    std::string a = "https://";
    a += kTipp24OrderHost;
    a += "/webshop/product/lottonormal/htmlticket/submit.htm?command=basket_edit";
    AppendGamesAndDrawDays(a, o, kTipp24Words);
    a += "&Vorausdatierung=-&laufzeitBezeichnung=Wochenlaufzeit%3A";
    const int w = o.nDurationWeeks;
    a += "&Laufzeit=" + std::to_string((w >= 2 && w <= 5) || w == 8 ? w : 1);
    a += OnOff(o.bDauerschein, "&Abo=tipp24on", "&Abo=tipp24off");
    for (int r = 0; r < kRowsPerTicket; ++r) {
        for (int z = 0; z < 6; ++z) {
            a += "&Tippreihe" + std::to_string(r + 1) + "_Zahl" + std::to_string(z + 1) + "=";
            const int n = NumberAt(rows, r, z);
            if (n >= 0)
                a += std::to_string(n);
        }
    }
    const std::string partner = std::to_string(kPartnerId);
    a += "&ref=" + partner + "&WarenkorbId=0&Quelle=HTML&partnerId=" + partner + "&affiliateId=" + partner;
    a += "&Losnummer=" + TicketNumberText(ticketNumber);
    return a;
}

std::string LottobayOrderAddress(const TicketOptions& o, std::span<const SystemRow> rows, int ticketNumber,
                                 Cents cost)
{
    std::string a = "https://";
    a += kLottobayOrderHost;
    a += "/index.php?action=lotto_normal&shop_action=basket_content&normal_new_row=";
    AppendGamesAndDrawDays(a, o, kLottobayWords);
    a += OnOff(o.bDauerschein, "&dauerschein=true", "&dauerschein=false");
    const int w = o.nDurationWeeks;
    a += "&laufzeit=" + std::to_string(w == 2 || w == 4 || w == 5 ? w : 1);
    a += "&ticketType=N&nextAction=abgeben&partner_id=" + std::to_string(kPartnerId);
    a += "&numbers=";
    for (int r = 0; r < kRowsPerTicket; ++r) {
        for (int z = 0; z < 6; ++z) {
            if (r != 0 || z != 0)
                a += "%2C";
            const int n = NumberAt(rows, r, z);
            a += n >= 0 ? TwoDigits(n) : "00";
        }
    }
    a += "&ticketNumber=" + TicketNumberText(ticketNumber);
    a += "&cost_normal=" + TicketCostText(cost);
    return a;
}
