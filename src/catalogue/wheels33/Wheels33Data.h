#pragma once

#include <array>

#include "catalogue/WheelIndexTable.h"

// The sources of the tables behind Wheel33Table(n), one function per kind of
// table; each answers an empty table for an n it does not hold.

// Tables held as fixed rows (n = 8 to 29).
WheelIndexTable Wheel33LiteralTable(int n);

// Tables built once from their construction on first use (n = 30 to 36).
WheelIndexTable Wheel33ConstructedTable(int n);

// Tables that are the greedy covering of all triples (GreedyTripleCover),
// held as constant data written by tools/wheelgen.
WheelIndexTable Wheel33GeneratedTable(int n);
inline constexpr std::array<int, 10> kWheel33GreedyNumberCounts = {37, 38, 39, 40, 41, 42, 43, 44, 45, 49};
