#pragma once

#include <array>

#include "catalogue/WheelIndexTable.h"

// Tables of the wheels "3 bei 4 richtigen" for 36 and more indices, found by
// tools/designsearch. Each holds its rows in strictly ascending order; every
// four of its indices have three in one row and every two share a row.
// Shape: the last 22 indices carry a Steiner system S(3,6,22) and fall into the
// pairs (n-21, n-20), ..., (n-1, n); every other row joins four of the first
// n - 22 indices with one of these pairs.

extern const std::array<WheelIndexRow, 239> kWheel3_4_36;
extern const std::array<WheelIndexRow, 263> kWheel3_4_37;
extern const std::array<WheelIndexRow, 288> kWheel3_4_38;
