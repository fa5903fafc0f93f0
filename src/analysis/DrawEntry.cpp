#include "analysis/DrawEntry.h"

#include <algorithm>


namespace {

// The number of the two or four digits at `pos`, or -1.
int DigitsAt(const std::string& s, std::size_t pos, std::size_t count)
{
    if (s.size() < pos + count)
        return -1;
    int v = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::string DrawDateText(const std::tm& date)
{
    char buf[32];
    const std::size_t n = std::strftime(buf, sizeof buf, "%d.%m.%Y", &date);
    return std::string(buf, n);
}

std::string TodayDrawDateText(std::time_t now)
{
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr)
        return {};
    return DrawDateText(local);
}

int FindStoredDraw(const StoredDrawEntries& stored, const std::string& dateText)
{
    for (int slot = 0; slot < static_cast<int>(stored.size()); ++slot) {
        if (stored[slot].date == dateText)
            return slot;
    }
    return -1;
}

long DateOrderKey(const std::string& dateText)
{
    const int day = DigitsAt(dateText, 0, 2);
    const int month = DigitsAt(dateText, 3, 2);
    const int year = DigitsAt(dateText, 6, 4);
    if (day < 1 || month < 1 || month > 12 || year < 1 || day > DaysInMonth(year, month))
        return -1;
    return year * 10000L + month * 100L + day;
}

std::array<std::string, 10> NewestFirstDates(const StoredDrawEntries& stored)
{
    std::array<std::string, 10> dates;
    std::array<long, 10> keys{};
    for (std::size_t i = 0; i < dates.size(); ++i) {
        dates[i] = stored[i].date;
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

std::vector<std::string> DrawDateComboEntries(const std::string& today, const StoredDrawEntries& stored)
{
    std::vector<std::string> entries{today};
    for (const std::string& d : NewestFirstDates(stored)) {
        if (d != today)
            entries.push_back(d);
    }
    return entries;
}

DrawEntryUpdate DrawEntryCloseUp(int selectedIndex, const std::vector<std::string>& entries,
                                 const std::string& editText, const StoredDrawEntries& stored)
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

std::optional<EnteredDraw> DrawEntryTextChanged(const std::string& editText, const StoredDrawEntries& stored)
{
    const int slot = FindStoredDraw(stored, editText);
    if (slot < 0)
        return std::nullopt;
    return stored[slot].numbers;
}
