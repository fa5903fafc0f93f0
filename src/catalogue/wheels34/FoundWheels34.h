#pragma once

#include <array>

#include "catalogue/WheelIndexTable.h"

// Tables of the wheels "3 bei 4 richtigen" for 36 and more indices, found by
// tools/designsearch. Each holds its rows in strictly ascending order; every
// four of its indices have three in one row and every two share a row.
// Shape of the tables for 36 and 37: the last 22 indices carry a Steiner
// system S(3,6,22) and fall into the pairs (n-21, n-20), ..., (n-1, n); every
// other row joins four of the first n - 22 indices with one of these pairs.
// Shape of the tables for 39 and more: the indices fall into three consecutive
// parts, and the rows hold (nearly) every triple inside a part and every triple
// with two indices in one part and one in the next, the first part following
// the last; no four indices have all their triples among the others.

extern const std::array<WheelIndexRow, 239> kWheel3_4_36;
extern const std::array<WheelIndexRow, 263> kWheel3_4_37;
extern const std::array<WheelIndexRow, 288> kWheel3_4_38;
extern const std::array<WheelIndexRow, 308> kWheel3_4_39;
extern const std::array<WheelIndexRow, 326> kWheel3_4_40;
extern const std::array<WheelIndexRow, 353> kWheel3_4_41;
extern const std::array<WheelIndexRow, 372> kWheel3_4_42;
