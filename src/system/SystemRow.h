#pragma once

#include <cstdint>
#include <vector>

// One row of a lottery system: places 0 to 5 hold numbers 1 to 49 (0 = empty
// place), place 6 a seventh number or 0.
struct SystemRow
{
    std::uint8_t num[7] = {};

    friend bool operator==(const SystemRow&, const SystemRow&) = default;
};
static_assert(sizeof(SystemRow) == 7, "a system row is seven bytes");

// Rows are kept in growable lists whose valid length is held apart (g_nRows).
// A writer makes room for at least nRows + 1 rows before it writes; the list
// never shrinks.
inline void EnsureRowCapacity(std::vector<SystemRow>& rows, int nRows)
{
    const auto needed = static_cast<std::size_t>(nRows < 0 ? 0 : nRows) + 1;
    if (rows.size() < needed)
        rows.resize(needed);
}
