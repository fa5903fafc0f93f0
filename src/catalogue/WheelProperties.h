#pragma once

#include <string>
#include <vector>

#include "catalogue/WheelIndexTable.h"

// Checks of a wheel table's properties, shared by the tests of every wheel and
// by the design-search tool.

// Every row holds six distinct ascending indices from 1 to n. On failure the
// text says which row is wrong.
bool RowsAreWellFormed(int n, WheelIndexTable rows, std::string* why = nullptr);

// The guarantee "t bei p richtigen": every p of the n indices have at least t
// in one row (t <= p <= n, t <= 6, n <= 64). On failure, firstUncovered gets
// the lexicographically first p-subset (ascending indices 1..n) that no row
// meets in t indices.
bool CoversAllPSubsets(int n, WheelIndexTable rows, int p, int t = 3,
                       std::vector<int>* firstUncovered = nullptr);

// How many p-subsets no row meets in t indices.
long long CountUncoveredPSubsets(int n, WheelIndexTable rows, int p, int t = 3);
