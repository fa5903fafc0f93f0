#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "catalogue/WheelIndexTable.h"

// Six indices, given in any order, as a row in ascending order.
template <class Indices>
WheelIndexRow SortedRow(const Indices& indices)
{
    WheelIndexRow row{};
    std::size_t i = 0;
    for (const int index : indices)
        if (i < row.size())
            row[i++] = static_cast<std::uint8_t>(index);
    std::sort(row.begin(), row.end());
    return row;
}

inline WheelIndexRow SortedRow(std::initializer_list<int> indices)
{
    return SortedRow<std::initializer_list<int>>(indices);
}
