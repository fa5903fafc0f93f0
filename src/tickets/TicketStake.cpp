/*
 * Prices an order. TicketPrice adds rows times weeks times the row price, weeks times the
 * per-ticket extras, and the service's fee from its duration table; ComputeTicketStake applies
 * that to the full tickets and one last, possibly partial ticket.
 */
#include "tickets/TicketStake.h"

#include <algorithm>

#include "tickets/TicketSplit.h"

namespace {

struct FeeRow
{
    int weeks;
    Cents base;
    Cents gluecksspirale;  // added with Glücksspirale
    Cents kombi;           // added with both draws
};

// A duration missing from a table, such as 3 or 8 weeks for lottobay, has fee 0.
constexpr FeeRow kTipp24Fees[] = {
    {1, 50, 40, 50}, {2, 70, 70, 70}, {3, 70, 70, 70}, {4, 70, 70, 70}, {5, 70, 70, 70}, {8, 70, 80, 70},
};
constexpr FeeRow kLottobayFees[] = {
    {1, 50, 40, 50},
    {2, 70, 70, 70},
    {4, 70, 70, 70},
    {5, 70, 70, 70},
};

// Per row and week.
Cents RowPrice(const TicketOptions& o)
{
    return o.bKombi ? 150 : 75;
}

// The extra games per ticket and week.
Cents ExtrasPrice(const TicketOptions& o)
{
    Cents c = 0;
    if (o.bSpiel77)
        c += o.bKombi ? 300 : 150;
    if (o.bSuper6)
        c += o.bKombi ? 250 : 125;
    if (o.bGluecksspirale)
        c += 500;
    return c;
}

// One ticket of `rows` rows.
Cents TicketPrice(const TicketOptions& o, int rows)
{
    // Example: tipp24, 12 rows, 1 week, both draws, no extras: 12 * 1 * 150 + 0 + 50 + 50 = 1900
    // cents.
    const Cents w = o.nDurationWeeks;
    return rows * w * RowPrice(o) + w * ExtrasPrice(o) + TicketFee(o, o.nDurationWeeks);
}

}  // namespace

Cents TicketFee(const TicketOptions& o, int weeks)
{
    const auto fees = [&o]() -> std::pair<const FeeRow*, const FeeRow*> {
        if (o.IsTipp24())
            return {std::begin(kTipp24Fees), std::end(kTipp24Fees)};
        if (o.IsLottobay())
            return {std::begin(kLottobayFees), std::end(kLottobayFees)};
        // Further services get an empty range, so find_if answers its end and the fee is 0.
        return {nullptr, nullptr};
    }();
    const FeeRow* row =
        std::find_if(fees.first, fees.second, [weeks](const FeeRow& f) { return f.weeks == weeks; });
    if (row == fees.second)
        return 0;
    return row->base + (o.bGluecksspirale ? row->gluecksspirale : 0) + (o.bKombi ? row->kombi : 0);
}

TicketStake ComputeTicketStake(int nRows, const TicketOptions& o)
{
    TicketStake s;
    if (!o.IsTipp24() && !o.IsLottobay())
        return s;
    s.bPriced = true;
    s.nRows = std::clamp(nRows, 0, kMaxTicketRows);
    s.nTickets = static_cast<int>(TicketCount(s.nRows));
    if (s.nTickets == 0)
        return s;
    // Example: 30 rows make 3 tickets, the last with 30 - 24 = 6 rows, so the total is two
    // full-ticket prices plus a six-row price.
    const int lastRows = s.nRows - kRowsPerTicket * (s.nTickets - 1);
    const Cents whole = TicketPrice(o, kRowsPerTicket);
    const Cents last = TicketPrice(o, lastRows);
    s.nTotal = whole * (s.nTickets - 1) + last;
    if (o.IsLottobay()) {
        s.ticketCosts.assign(static_cast<std::size_t>(s.nTickets), whole);
        s.ticketCosts.back() = last;
    }
    return s;
}

std::string StakeText(Cents total)
{
    return CentsText(total, ".") + " EUR";
}

std::string TicketCostText(Cents cost)
{
    return CentsText(cost, "%2C");
}
