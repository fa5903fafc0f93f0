#pragma once

#include <vector>

#include "catalogue/WheelIndexTable.h"

// The greedy covering of all triples of 1..n by six-index rows: again and
// again the six-set that holds the most triples not yet covered is added, the
// lexicographically smallest one winning a tie, until every triple is covered;
// the rows are then sorted lexicographically. Valid for 6 <= n <= 49; any
// other n gives an empty list. Takes about a second in an optimised build for
// the largest n, so the program carries the results as constant data
// (Wheels33Generated.cpp, written by tools/wheelgen).
std::vector<WheelIndexRow> GreedyTripleCover(int n);
