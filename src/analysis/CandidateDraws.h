#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "system/SystemRow.h"

// The candidate draws of the current system: every six-number draw that can
// be formed from its system numbers, in lexicographic order of the sorted
// numbers (the last place varies fastest). Shared by the system test and the
// guarantee checks, which walk exactly these draws in this order (they take
// them from their snapshot's system numbers and do not need the table itself);
// g_bCandidatesBuilt (CurrentSystem.h) tells whether the table belongs to the
// current system.

// The distinct system numbers of the last recount, ascending.
extern std::vector<std::uint8_t> g_sortedSystemNumbers;
// Record i (1 to C(SZ, 6)) is the i-th candidate draw: six ascending numbers
// in places 0 to 5, 0 in place 6. Record 0 is not a draw. The storage never
// shrinks.
extern std::vector<SystemRow> g_candidateDraws;

// The distinct non-zero numbers of places 0 to nPlaces - 1 of the rows,
// ascending. A number that stands twice, in one row or in several, is taken
// once.
std::vector<std::uint8_t> CollectSystemNumbers(std::span<const SystemRow> rows, int nPlaces);

// Rewrites g_sortedSystemNumbers from the current system's rows (all seven
// places, so the seventh numbers of a seven-number system count too).
void RecountSystemNumbers();

// Builds g_candidateDraws for the current system unless g_bCandidatesBuilt is
// set, then sets the flag. kAnalysisOk, or kAnalysisNoMemory (flag left clear)
// or kAnalysisTooManyNumbers.
int EnsureCandidateDraws();

// Fills draws[1..C(n, 6)] with the six-number draws of the ascending numbers
// (draws is grown to C + 1 records when smaller).
int BuildCandidateDraws(std::span<const std::uint8_t> numbers, std::vector<SystemRow>& draws);

// Hits of a row (its first six places) against a draw: the number of distinct
// non-zero numbers of the row that the draw holds, 0 to 6. A number standing
// twice in the row is one hit.
int CountHits(const SystemRow& row, const SystemRow& draw);

// The positions (0-based, ascending) of the k-subset of {0..n-1} with the given
// lexicographic rank (counted from 1).
void UnrankCombination(int n, int k, long long rank, int* positions);

// Lexicographic rank (from 1) of the ascending positions.
long long RankCombination(int n, int k, const int* positions);

// Back to the state at program start (for tests).
void ResetCandidateDraws();
