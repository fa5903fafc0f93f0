#pragma once

#include <array>
#include <cstdint>

#include "catalogue/WheelIndexTable.h"

// The free parts of the all-numbers tables ("Alle 45 in 131", "Alle 49 in
// 163"). Each table joins a Steiner system S(3,6,22) on 22 of its indices with
// a design on the other indices in which every four indices have three in
// one row: 54 rows on 23 indices and 86 rows on 27 indices. Such a design
// uses its own indices 1..23 or 1..27; design index k stands for the table
// index at position k - 1 of the group array, and design row r goes to the
// r-th table row of the group's row ranges. The fixed table rows inside a
// group are, in design indices:
//   131: row 1 = 1 2 3 11 13 16, row 2 = 1 4 7 12 13 16,
//        row 3 = 1 6 9 16 17 23, row 54 = 10 11 12 15 22 23;
//   163: row 1 = 1 2 3 4 5 6, row 2 = 1 2 7 25 26 27, row 3 = 1 3 5 7 13 23.
// The designs are kAllNumbersDesign23 and kAllNumbersDesign27, found by
// tools/allnumbers.

struct AllNumbersRowRange
{
    int first;  // table rows, 1-based, inclusive
    int last;
};

// 131-row table over 45 indices: the group of 23 indices and its 54 rows.
inline constexpr std::array<std::uint8_t, 23> kAllNumbers131Group = {
    1, 2, 3, 4, 7, 9, 11, 14, 17, 20, 22, 24, 25, 28, 29, 32, 33, 34, 35, 36, 40, 41, 43};
inline constexpr std::array<AllNumbersRowRange, 5> kAllNumbers131GroupRows = {
    {{1, 15}, {53, 71}, {93, 102}, {119, 124}, {128, 131}}};

// 163-row table over 49 indices: the group of 27 indices and its 86 rows.
inline constexpr std::array<std::uint8_t, 27> kAllNumbers163Group = {
    1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25, 26, 27, 47, 48, 49};
inline constexpr std::array<AllNumbersRowRange, 2> kAllNumbers163GroupRows = {{{1, 80}, {118, 123}}};

// The 54 design rows of the 131 table, in design indices 1..23: every four of
// them have three in one row; rows 1, 2, 3 and 54 are the fixed rows above.
extern const std::array<WheelIndexRow, 54> kAllNumbersDesign23;

// The 86 design rows of the 163 table, in design indices 1..27: every four of
// them have three in one row; rows 1 to 3 are the fixed rows above.
extern const std::array<WheelIndexRow, 86> kAllNumbersDesign27;
