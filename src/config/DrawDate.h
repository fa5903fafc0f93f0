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

// True for a real calendar date of the years 1 to 9999.
bool IsCalendarDate(const CalendarDate& date);

// The day, month and year read from the digits at characters 0-1, 3-4 and
// 6-9 of `text`, whatever stands between and after them; each is -1 where the
// text is too short or holds another character than a digit there.
CalendarDate DateFromDigits(std::string_view text);

// Reads exactly "dd.mm.yyyy": ten characters, two digits, ".", two digits,
// ".", four digits, forming a real calendar date of the years 1 to 9999.
// Anything else (5.1.2011, 31.02.2011, a trailing blank) answers nothing.
std::optional<CalendarDate> ParseStrictDate(std::string_view text);

// The day of the week of `date`, a valid date (as ParseStrictDate answers),
// by calendar arithmetic alone.
Weekday WeekdayOf(const CalendarDate& date);

// True on Wednesdays and Saturdays, the days of the draws.
bool IsDrawDay(const CalendarDate& date);
