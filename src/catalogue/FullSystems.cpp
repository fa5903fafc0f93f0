/*
 * Builds the lexicographic full-system tables for 7 to 16 numbers once, in a static array indexed
 * by n. It returns spans into that array, which stay valid for the whole run.
 */
#include "catalogue/FullSystems.h"

#include <array>
#include <vector>

namespace {

std::vector<WheelIndexRow> BuildFullSystem(int n)
{
    std::vector<WheelIndexRow> rows;
    WheelIndexRow p{};
    // Each place's upper bound leaves room for the later places, so every row is strictly
    // ascending. n = 7 yields 7 rows and n = 16 yields 8008.
    for (p[0] = 1; p[0] <= n - 5; ++p[0])
        for (p[1] = p[0] + 1; p[1] <= n - 4; ++p[1])
            for (p[2] = p[1] + 1; p[2] <= n - 3; ++p[2])
                for (p[3] = p[2] + 1; p[3] <= n - 2; ++p[3])
                    for (p[4] = p[3] + 1; p[4] <= n - 1; ++p[4])
                        for (p[5] = p[4] + 1; p[5] <= n; ++p[5])
                            rows.push_back(p);
    return rows;
}

using FullSystemTables = std::array<std::vector<WheelIndexRow>, kLargestFullSystem + 1>;

const FullSystemTables& TheFullSystems()
{
    // The lambda runs once, on the first call. Slots 0 to 6 stay empty.
    static const FullSystemTables tables = [] {
        FullSystemTables t;
        for (int n = kSmallestFullSystem; n <= kLargestFullSystem; ++n)
            t[n] = BuildFullSystem(n);
        return t;
    }();
    return tables;
}

}  // namespace

WheelIndexTable FullSystemTable(int n)
{
    if (n < kSmallestFullSystem || n > kLargestFullSystem)
        return {};
    return TheFullSystems()[n];
}
