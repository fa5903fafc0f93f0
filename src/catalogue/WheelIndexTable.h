#pragma once

#include <array>
#include <cstdint>
#include <span>

// One row of a catalogued system's table: six positions 1 to n into the
// pattern numbers.
using WheelIndexRow = std::array<std::uint8_t, 6>;

// A catalogued system's table of R rows; empty when the table is not there.
using WheelIndexTable = std::span<const WheelIndexRow>;
