#pragma once

#include <optional>
#include <string_view>

// A calendar date of the proleptic Gregorian calendar.
struct CalendarDate
{
    int day = 0;
    int month = 0;
    int year = 0;

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// Days of the week as 0 = Sunday to 6 = Saturday.
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Reads exactly "dd.mm.yyyy": ten characters, two digits, ".", two digits,
// ".", four digits, forming a real calendar date of the years 1 to 9999.
// Anything else (5.1.2011, 31.02.2011, a trailing blank) answers nothing.
std::optional<CalendarDate> ParseStrictDate(std::string_view text);

// The day of the week of `date`, a valid date (as ParseStrictDate answers),
// by calendar arithmetic alone.
Weekday WeekdayOf(const CalendarDate& date);

// True on Wednesdays and Saturdays, the days of the draws.
bool IsDrawDay(const CalendarDate& date);
