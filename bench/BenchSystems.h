#pragma once

// The systems the benchmarks run on: random systems of a given shape and the
// wheel of 49 numbers in 1,259 rows.

#include <algorithm>
#include <random>
#include <vector>

#include "catalogue/wheels33/Wheels33.h"
#include "system/SystemRow.h"

// A row of six numbers, in ascending order.
inline SystemRow SortedSixNumberRow(std::vector<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    SystemRow row;
    for (int i = 0; i < 6; ++i)
        row.num[i] = static_cast<std::uint8_t>(numbers[static_cast<std::size_t>(i)]);
    return row;
}

// nRows sorted six-number rows over the numbers 1 to sz, the same for the
// same seed.
inline std::vector<SystemRow> RandomSystem(unsigned seed, int sz, int nRows)
{
    std::mt19937 rng(seed);
    std::vector<int> pool(static_cast<std::size_t>(sz));
    for (int i = 0; i < sz; ++i)
        pool[static_cast<std::size_t>(i)] = i + 1;
    std::vector<SystemRow> rows;
    for (int r = 0; r < nRows; ++r) {
        for (int i = 0; i < 6; ++i)
            std::swap(pool[static_cast<std::size_t>(i)],
                      pool[static_cast<std::size_t>(i) + rng() % static_cast<unsigned>(sz - i)]);
        rows.push_back(SortedSixNumberRow(std::vector<int>(pool.begin(), pool.begin() + 6)));
    }
    return rows;
}

// The wheel of 49 numbers (a fixed random system of its shape while the
// wheel's table is not there).
inline std::vector<SystemRow> Wheel49()
{
    const WheelIndexTable t = Wheel33Table(49);
    if (t.size() != 1259)
        return RandomSystem(1259, 49, 1259);
    std::vector<SystemRow> rows;
    for (const WheelIndexRow& w : t) {
        SystemRow r;
        for (int i = 0; i < 6; ++i)
            r.num[i] = w[static_cast<std::size_t>(i)];
        rows.push_back(r);
    }
    return rows;
}
