#pragma once

#include <ctime>
#include <string>
#include <vector>

// Random pattern numbers (the "&Random" button of the Generieren page). Clicks
// alternate between drawing numbers and clearing the text; how many numbers a
// drawing click takes follows from the numbers chosen at that moment:
// - none chosen: all 49;
// - exactly one number m chosen: m numbers, and m is remembered; the next
//   click draws again;
// - otherwise as many as are chosen; when that equals the remembered count
//   (and is not 49) the next click draws again.
// Every click reseeds g_randomGenerator with the time plus a click counter,
// so two clicks in the same second still differ.

// Flipped by every click; a click that turns it to 0 clears the text.
extern int g_bRandomClearNext;
// The count taken from the single chosen number at the last such click.
extern int g_nRandomLastCount;
// Raised before every seeding and added to the time; -1 at start.
extern int g_nRandomSeedCounter;
// Positions 1 to 49: a permutation of 1 to 49 after a click; positions 0 and
// 50 stay 0. Always 51 elements.
extern std::vector<int> g_randomPermutation;

// How many numbers the next click takes; also flips and updates the state
// above as that click does (0 = clear).
int RandomPatternCount();

// Shuffles g_randomPermutation with g_randomGenerator seeded from nowSeconds
// plus the raised counter (a 32-bit sum that wraps): 49 steps, step i swaps
// position i with a drawn position 1 to 49 (a draw of 0 counts as 1).
void ShuffleRandomPermutation(std::time_t nowSeconds);

// One click of "&Random" at the given time: answers the new pattern-number
// text (the pairs of permutation positions c down to 1, empty for c = 0),
// already parsed, so exactly those numbers are chosen and g_patternNumbers
// holds them at positions 1 to c.
std::string DrawRandomPatternNumbers(std::time_t nowSeconds);

// Back to the state at program start (for tests); leaves the generator alone.
void ResetRandomPatternNumbers();
