#pragma once

#include <span>
#include <vector>

#include "system/SystemRow.h"
#include "wincheck/WinCalculation.h"

inline constexpr int kMaxTickets = 70;
inline constexpr int kMaxTicketRows = kRowsPerTicket * kMaxTickets;  // 840

// The system the tickets are made of: whether a system is applied, its valid
// rows (no more than the row list holds) and its numbers per row.
struct TicketSystem
{
    bool bLoaded = false;
    std::span<const SystemRow> rows;
    int nNumbersPerRow = 6;
};

enum class TicketRowsStatus {
    NoRows,         // no system applied, or it has no rows
    TooFewNumbers,  // rows of fewer than six numbers: no tickets
    Ready,
};

TicketRowsStatus CheckTicketRows(const TicketSystem& system);

// The six-number rows the system is played as, cut to 840: a seven-number row
// counts as its seven six-number rows. 0 for NoRows; rows of fewer than six
// numbers count as they stand (they are priced, but make no tickets).
int CountTicketRows(const TicketSystem& system);

// The six-number rows that go onto tickets, at most 840, in ticket order. A
// seven-number row gives its seven six-number rows, leaving out its seventh,
// sixth, ... and first number in turn; place 6 of every result is 0. Empty
// unless CheckTicketRows is Ready.
std::vector<SystemRow> TicketRows(const TicketSystem& system);

// The rows of ticket `ticket` (1 to 70) among `rows`: positions 12(t-1) to
// 12t-1 that exist; empty for a ticket beyond them.
std::span<const SystemRow> RowsOfTicket(std::span<const SystemRow> rows, int ticket);
