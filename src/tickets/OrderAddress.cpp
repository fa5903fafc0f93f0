#include "tickets/OrderAddress.h"

#include "tickets/TicketNumbers.h"
#include "tickets/TicketSplit.h"

namespace {

const char* OnOff(bool b, const char* on, const char* off)
{
    return b ? on : off;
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
    a += OnOff(o.bSpiel77, "&Spiel77=tipp24on", "&Spiel77=tipp24off");
    a += OnOff(o.bSuper6, "&Super6=tipp24on", "&Super6=tipp24off");
    a += OnOff(o.bGluecksspirale, "&gluecksspirale=tipp24on", "&gluecksspirale=tipp24off");
    if (o.bKombi)
        a += "&Teilnahme=kombi";
    else if (o.bMittwoch)
        a += "&Teilnahme=mittwoch";
    else if (o.bSamstag)
        a += "&Teilnahme=samstag";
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
    a += OnOff(o.bSpiel77, "&spiel77=true", "&spiel77=false");
    a += OnOff(o.bSuper6, "&super6=true", "&super6=false");
    a += OnOff(o.bGluecksspirale, "&spirale=true", "&spirale=false");
    if (o.bKombi)
        a += "&spieltag=3";
    else if (o.bMittwoch)
        a += "&spieltag=2";
    else if (o.bSamstag)
        a += "&spieltag=1";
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
