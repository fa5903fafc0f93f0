/*
 * Builds the draw entry's date texts and the numbers it shows. Today's date is formatted from
 * local time and comes first in the combo list, followed by the stored dates ordered newest first
 * by a yyyymmdd key. The close-up and text-change handlers look the chosen date up among the
 * stored draws to fill the seven fields.
 */
#include "analysis/DrawEntry.h"

#include <algorithm>

#include "config/DrawDate.h"

std::string DrawDateText(const std::tm& date)
{
    char buf[32];
    // strftime returns 0 when the text does not fit the buffer, so the result is then an empty
    // string.
    const std::size_t n = std::strftime(buf, sizeof buf, "%d.%m.%Y", &date);
    return std::string(buf, n);
}

std::string TodayDrawDateText(std::time_t now)
{
    std::tm local{};
    // A time that localtime_r cannot convert gives an empty date text.
    if (localtime_r(&now, &local) == nullptr)
        return {};
    return DrawDateText(local);
}

long DateOrderKey(const std::string& dateText)
{
    const CalendarDate date = DateFromDigits(dateText);
    if (!IsCalendarDate(date))
        return -1;
    // "19.10.2002" gives 20021019, so a larger key is a newer date.
    return date.year * 10000L + date.month * 100L + date.day;
}

std::array<std::string, 10> NewestFirstDates(const StoredDraws& stored)
{
    std::array<std::string, 10> dates;
    std::array<long, 10> keys{};
    for (std::size_t i = 0; i < dates.size(); ++i) {
        dates[i] = stored[i].date;
        // Each key is computed once and swapped together with its date, so the pairs stay matched;
        // an unreadable date's key of -1 sorts it to the end.
        keys[i] = DateOrderKey(dates[i]);
    }
    for (std::size_t i = 0; i + 1 < dates.size(); ++i) {
        for (std::size_t j = i + 1; j < dates.size(); ++j) {
            if (keys[i] < keys[j]) {
                std::swap(dates[i], dates[j]);
                std::swap(keys[i], keys[j]);
            }
        }
    }
    return dates;
}

std::vector<std::string> DrawDateComboEntries(const std::string& today, const StoredDraws& stored)
{
    std::vector<std::string> entries{today};
    for (const std::string& d : NewestFirstDates(stored)) {
        // Only the exact text is compared, so two equal stored dates both stay in the list.
        if (d != today)
            entries.push_back(d);
    }
    return entries;
}

DrawEntryUpdate DrawEntryCloseUp(int selectedIndex, const std::vector<std::string>& entries,
                                 const std::string& editText, const StoredDraws& stored)
{
    int index = selectedIndex;
    if (index < 0) {
        const auto it = std::find(entries.begin(), entries.end(), editText);
        index = it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
    }
    DrawEntryUpdate u;
    u.dateText =
        index >= 0 && index < static_cast<int>(entries.size()) ? entries[index] : kCloseUpFallbackDate;
    const int slot = FindStoredDraw(stored, u.dateText);
    u.numbers = slot >= 0 ? stored[slot].numbers : EnteredDraw{1, 2, 3, 4, 5, 6, 7};
    return u;
}

std::optional<EnteredDraw> DrawEntryTextChanged(const std::string& editText, const StoredDraws& stored)
{
    const int slot = FindStoredDraw(stored, editText);
    if (slot < 0)
        return std::nullopt;
    return stored[slot].numbers;
}
