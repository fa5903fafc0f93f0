#pragma once

#include <array>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "analysis/EnteredDrawCheck.h"
#include "config/StoredDraws.h"

// The draw entry of the Analyse page: the date combo box and the seven
// number fields, filled from the ten stored draws of the configuration
// (ReadStoredDraws).

// A date as the draw entry writes it: "dd.mm.yyyy".
std::string DrawDateText(const std::tm& date);
// Today's date text from a time value, in local time.
std::string TodayDrawDateText(std::time_t now);

// A date text read for ordering: day from characters 0-1, month from 3-4,
// year from 6-9, as yyyymmdd; -1 when these are not digits or give no
// calendar date (such a text is older than every date).
long DateOrderKey(const std::string& dateText);

// The stored dates newest first: for each position i from 0 to 8 and each
// later position j, the two swap when the date at i is older than the one at
// j; equal dates are not swapped.
std::array<std::string, 10> NewestFirstDates(const StoredDraws& stored);

// The entries of the date combo box: today's date, then the stored dates
// newest first, leaving out those equal to today's date.
std::vector<std::string> DrawDateComboEntries(const std::string& today, const StoredDraws& stored);

// The date shown when the list closes without an entry to take.
inline constexpr const char* kCloseUpFallbackDate = "19.10.2002";

// What a handler puts into the draw entry.
struct DrawEntryUpdate
{
    std::string dateText;
    EnteredDraw numbers{};
};

// The list of the combo box closed up. The entry taken is the one chosen in
// the list (selectedIndex, -1 for none); with none chosen, the first entry
// equal to the edit text; with none of either, the date is "19.10.2002".
// The numbers are the stored draw of that date, or 1 to 6 and 7 when it is
// not stored.
DrawEntryUpdate DrawEntryCloseUp(int selectedIndex, const std::vector<std::string>& entries,
                                 const std::string& editText, const StoredDraws& stored);

// The combo box's text changed: the stored draw of that text, or nothing
// (the fields keep what they hold).
std::optional<EnteredDraw> DrawEntryTextChanged(const std::string& editText, const StoredDraws& stored);
