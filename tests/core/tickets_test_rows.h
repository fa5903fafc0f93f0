#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "system/SystemRow.h"

// `n` rows of `perRow` distinct numbers each, different from row to row.
inline std::vector<SystemRow> TicketTestRows(int n, int perRow = 6)
{
    std::vector<SystemRow> rows;
    for (int i = 0; i < n; ++i) {
        SystemRow r;
        for (int p = 0; p < perRow; ++p)
            r.num[p] = static_cast<std::uint8_t>(1 + (i + p * 7) % 49);
        rows.push_back(r);
    }
    return rows;
}

// The weeks an order address carries ("&Laufzeit=" or "&laufzeit="), -1 for none.
inline int AddressWeeks(const std::string& address)
{
    const std::size_t at = address.find("aufzeit=");
    return at == std::string::npos ? -1 : std::atoi(address.c_str() + at + 8);
}
