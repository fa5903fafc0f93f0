/*
 * Checks and reads dd.mm.yyyy dates and finds their weekday by arithmetic alone, so draw days can
 * be told without a system calendar.
 */
#include "config/DrawDate.h"

namespace {

bool IsLeapYear(int year)
{
    // 1900 is no leap year; 2000 is one.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int month, int year)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must lie in 1 to 12; IsCalendarDate checks that range before it calls here.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The value of the digits text[from, from + count), or -1 when the text ends
// before them or one of them is no digit.
int DigitsValue(std::string_view text, std::size_t from, std::size_t count)
{
    if (text.size() < from + count)
        return -1;
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

bool IsCalendarDate(const CalendarDate& date)
{
    return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= DaysInMonth(date.month, date.year);
}

CalendarDate DateFromDigits(std::string_view text)
{
    // The three values fill day, month and year in the struct's declared order.
    return {DigitsValue(text, 0, 2), DigitsValue(text, 3, 2), DigitsValue(text, 6, 4)};
}

std::optional<CalendarDate> ParseStrictDate(std::string_view text)
{
    if (text.size() != 10 || text[2] != '.' || text[5] != '.')
        return std::nullopt;
    const CalendarDate date = DateFromDigits(text);
    if (!IsCalendarDate(date))
        return std::nullopt;
    return date;
}

Weekday WeekdayOf(const CalendarDate& date)
{
    // Sakamoto's method: month offsets for a year that starts in March.
    static constexpr int kMonthOffset[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count toward the previous year. For 01.01.2011, y is 2010 and w = (2010
    // + 502 - 20 + 5 + 0 + 1) % 7 = 2498 % 7 = 6, a Saturday.
    const int y = date.month < 3 ? date.year - 1 : date.year;
    const int w = (y + y / 4 - y / 100 + y / 400 + kMonthOffset[date.month - 1] + date.day) % 7;
    return static_cast<Weekday>(w);
}

bool IsDrawDay(const CalendarDate& date)
{
    const Weekday w = WeekdayOf(date);
    return w == Weekday::Wednesday || w == Weekday::Saturday;
}
