#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/Money.h"
#include "tickets/TicketOptions.h"

// Money in euro cents.
using Cents = std::int64_t;

// What an order costs when the six-number rows are played as tickets of
// twelve rows with the given options.
struct TicketStake
{
    bool bPriced = false;  // false for a further service: nothing is priced
    int nRows = 0;         // six-number rows, at most 840
    int nTickets = 0;      // ceil(nRows / 12)
    Cents nTotal = 0;
    // lottobay only: entry k - 1 is the cost of ticket k, for k = 1 to nTickets.
    std::vector<Cents> ticketCosts;
};

// Prices `nRows` six-number rows (cut to 840) with `options`: per row and week
// 0.75 EUR (1.50 with both draws); per ticket and week Spiel 77 1.50 (3.00),
// Super 6 1.25 (2.50) and Glücksspirale 5.00; per ticket once the service's
// fee for the duration. For lottobay the total is split into the cost of each
// ticket: the last ticket pays its own rows, every other ticket pays twelve.
TicketStake ComputeTicketStake(int nRows, const TicketOptions& options);

// The service's fee per ticket in cents for `weeks` (0 where the service
// charges nothing for that duration).
Cents TicketFee(const TicketOptions& options, int weeks);

// "21.50 EUR".
std::string StakeText(Cents total);
// A lottobay ticket's cost as the order address carries it: "59%2C10".
std::string TicketCostText(Cents cost);
