/*
 * Turns a system's rows into six-number ticket rows and slices them into tickets of kRowsPerTicket
 * rows, capped at kMaxTicketRows. CheckTicketRows gates both counting and building.
 */
#include "tickets/TicketSplit.h"

#include <algorithm>

TicketRowsStatus CheckTicketRows(const TicketSystem& system)
{
    if (!system.bLoaded || system.rows.empty())
        return TicketRowsStatus::NoRows;
    if (system.nNumbersPerRow < 6)
        return TicketRowsStatus::TooFewNumbers;
    return TicketRowsStatus::Ready;
}

int CountTicketRows(const TicketSystem& system)
{
    if (CheckTicketRows(system) == TicketRowsStatus::NoRows)
        return 0;
    // Any row with more than six numbers counts as seven six-number rows; example: 130 such rows
    // give 910, cut to 840.
    const std::size_t perRow = system.nNumbersPerRow > 6 ? 7 : 1;
    return static_cast<int>(std::min<std::size_t>(system.rows.size() * perRow, kMaxTicketRows));
}

std::vector<SystemRow> TicketRows(const TicketSystem& system)
{
    std::vector<SystemRow> out;
    if (CheckTicketRows(system) != TicketRowsStatus::Ready)
        return out;
    const auto limit = static_cast<std::size_t>(kMaxTicketRows);
    out.reserve(std::min<std::size_t>(limit, system.rows.size() * (system.nNumbersPerRow > 6 ? 7 : 1)));
    for (const SystemRow& row : system.rows) {
        if (system.nNumbersPerRow <= 6) {
            SystemRow six;
            std::copy_n(row.num, 6, six.num);
            out.push_back(six);
        } else {
            // Only the first seven numbers are used; example: row 1 to 7 gives 1-6 first and 2-7
            // last. The size check can stop partway through a row at the limit.
            for (int omit = 6; omit >= 0 && out.size() < limit; --omit) {
                SystemRow six;
                int at = 0;
                for (int p = 0; p < 7; ++p) {
                    if (p != omit)
                        six.num[at++] = row.num[p];
                }
                out.push_back(six);
            }
        }
        if (out.size() >= limit)
            break;
    }
    return out;
}

std::span<const SystemRow> RowsOfTicket(std::span<const SystemRow> rows, int ticket)
{
    if (ticket < 1 || ticket > kMaxTickets)
        return {};
    // Example: 30 rows, ticket 3: first is 24 and the span holds rows 24 to 29.
    const auto first = static_cast<std::size_t>(ticket - 1) * kRowsPerTicket;
    if (first >= rows.size())
        return {};
    return rows.subspan(first, std::min<std::size_t>(kRowsPerTicket, rows.size() - first));
}
