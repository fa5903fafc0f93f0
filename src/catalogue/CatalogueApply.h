#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/CatalogueEntry.h"
#include "system/SystemRow.h"

// Scratch rows of the apply procedure: rows 1 to R hold the system being
// built, row 0 is never used. Grows to exactly R + 1 rows when too small and
// never shrinks.
extern std::vector<SystemRow> g_wheelRows;

// Result codes of a system button (applying a catalogue entry).
inline constexpr int kCatalogueApplied = 0;
inline constexpr int kCatalogueTooFewNumbers = 1;   // fewer than n pattern numbers
inline constexpr int kCatalogueInvalidNumbers = 2;  // the first n pairs are not n distinct numbers 1..49
inline constexpr int kCatalogueNotAvailable = 3;    // the entry's table is not there

// Closing line of every refusal message.
inline constexpr const char* kCatalogueAborted = "\r\nDie Operation wurde abgebrochen!";

// True when the entry can make rows: its table is there and it takes 6 to 49
// numbers.
bool IsCatalogueEntryUsable(const CatalogueEntry& entry);

// The message for an entry that cannot make rows.
std::string CatalogueNotAvailableMessage(const CatalogueEntry& entry);

// Checks the first n pairs of a pattern-number text (at least 2n characters):
// answers an error message, or an empty text when they are n distinct
// numbers 1 to 49.
std::string CheckCataloguePairs(std::string_view text, int n);

// Maps the entry's table onto numbers[1] to numbers[n] (numbers[0] unused),
// sorts each row ascending into g_wheelRows (rows 1 to R) and publishes the
// rows as the current system: 6 numbers a row, n system numbers, named by the
// entry's name prefix followed by the numbers' pairs, the title marked
// unsaved, the candidate draws outdated. The entry must be usable and the
// numbers distinct numbers 1 to 49.
void PublishCatalogueSystem(const CatalogueEntry& entry, std::span<const int> numbers);

// Back to the state at program start (for tests).
void ResetCatalogueScratch();
