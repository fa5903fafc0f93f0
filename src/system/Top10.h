#pragma once

#include <array>
#include <cstdint>

// TOP 10: ten different random numbers from 1 to 49 made into the ten-row
// wheel "3_3_10" and published as the current system.

// Raised by 1 before each seeding; -1 at program start.
extern int g_nTop10SeedCounter;

// Seeds g_top10Generator with nowSeconds (seconds since 1970) plus the
// counter, draws the ten numbers, publishes the wheel over them as the
// current system (name "3_3_10_" and the numbers, title with "*") and answers
// the numbers in ascending order. Leaves g_strSystemNumbers and the Load
// page's staging data other than g_nRows alone; nothing staged remains
// applicable afterwards.
std::array<int, 10> RunTop10(std::uint32_t nowSeconds);

// The wheel over ten ascending numbers: row r holds the numbers at the
// positions r, r+1, r+2, r+3, r+4 and r+6 (counted cyclically from 1 to 10).
inline constexpr std::uint8_t kTop10Positions[10][6] = {
    {1, 2, 3, 4, 5, 7},  {2, 3, 4, 5, 6, 8},  {3, 4, 5, 6, 7, 9},  {4, 5, 6, 7, 8, 10}, {1, 5, 6, 7, 8, 9},
    {2, 6, 7, 8, 9, 10}, {1, 3, 7, 8, 9, 10}, {1, 2, 4, 8, 9, 10}, {1, 2, 3, 5, 9, 10}, {1, 2, 3, 4, 6, 10},
};

// Counter back to its start (for tests).
void ResetTop10();
