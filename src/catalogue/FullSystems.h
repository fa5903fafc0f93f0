#pragma once

#include "catalogue/WheelIndexTable.h"

// The full system of n numbers (7 to 16) as an index table: all C(n, 6)
// six-element subsets of the positions 1 to n in lexicographic order, from
// 1..6 to (n-5)..n. Built once on first use and kept for the whole run; an
// empty table for any other n.
WheelIndexTable FullSystemTable(int n);

inline constexpr int kSmallestFullSystem = 7;
inline constexpr int kLargestFullSystem = 16;
