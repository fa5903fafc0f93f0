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

// No two rows hold the same six indices. On failure the text names the first
// row that repeats an earlier one.
bool RowsAreDistinct(WheelIndexTable rows, std::string* why = nullptr);

// Every index from 1 to n stands in some row.
bool UsesEveryIndex(int n, WheelIndexTable rows);

// How many rows hold each index: element k for index k (element 0 is 0).
// Indices outside 1..n are not counted.
std::vector<int> IndexOccurrences(int n, WheelIndexTable rows);

// How often the t-subsets of 1..n lie in the rows (1 <= t <= 6, n <= 64):
// element m is the number of t-subsets that lie in exactly m rows, so element
// 0 counts those in no row. Empty for invalid parameters or rows.
std::vector<long long> TSubsetMultiplicities(int n, WheelIndexTable rows, int t);

// For each row, how many of its t-subsets lie in no other row (a row with 0
// could be left out without losing any t-subset). Empty for invalid
// parameters or rows.
std::vector<int> OwnTSubsetCounts(int n, WheelIndexTable rows, int t);

// Rows stand in strictly ascending lexicographic order (compared index by
// index from the first), so no two rows are alike.
bool RowsStrictlyAscending(WheelIndexTable rows);

// Rows stand in strictly ascending colexicographic order: compared by their
// largest index, then by the next largest, and so on.
bool RowsStrictlyAscendingColex(WheelIndexTable rows);

// Every two of the indices 1..n share at least one row.
bool EveryPairSharesRow(int n, WheelIndexTable rows);
