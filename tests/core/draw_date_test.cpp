/*
 * Checks the strict date parser, the weekday calculation and the draw-day test against fixed cases
 * and against std::chrono. ParseStrictDate must accept only DD.MM.YYYY texts naming real calendar
 * dates, and WeekdayOf must agree with the chrono calendar on every day of four centuries. In the
 * cases given, IsDrawDay must be true exactly where the weekday is Wednesday or Saturday.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>

#include "config/DrawDate.h"

namespace {

TEST(WinCheckDate, AcceptsOnlyRealDatesOfTheFormDdMmYyyy)
{
    // The leap cases follow the Gregorian rules: 2012 and 2000, the latter divisible by 400, have
    // a 29 February, while 2100, divisible by 100 only, and 2011 do not. Padding, signs, short
    // fields and other separators are all rejected.
    const struct
    {
        const char* text;
        std::optional<CalendarDate> date;
    } cases[] = {
        {"05.01.2011", CalendarDate{5, 1, 2011}},
        {"29.02.2012", CalendarDate{29, 2, 2012}},
        {"29.02.2000", CalendarDate{29, 2, 2000}},
        {"31.12.9999", CalendarDate{31, 12, 9999}},
        {"01.01.0001", CalendarDate{1, 1, 1}},
        {"29.02.2100", std::nullopt},
        {"29.02.2011", std::nullopt},
        {"31.02.2011", std::nullopt},
        {"31.04.2011", std::nullopt},
        {"99.99.9999", std::nullopt},
        {"00.01.2011", std::nullopt},
        {"01.00.2011", std::nullopt},
        {"01.13.2011", std::nullopt},
        {"01.01.0000", std::nullopt},
        {"5.1.2011", std::nullopt},
        {"05.01.11", std::nullopt},
        {"05-01-2011", std::nullopt},
        {"05.01.2011 ", std::nullopt},
        {" 5.01.2011", std::nullopt},
        {"+5.01.2011", std::nullopt},
        {"05.01.201/", std::nullopt},
        {"abcdefghij", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseStrictDate(c.text), c.date) << c.text;
}

TEST(WinCheckDate, WeekdaysMatchTheCalendarOverFourCenturies)
{
    using namespace std::chrono;
    // Every day from 1 January 1800 to 31 December 2200 is visited. c_encoding numbers Sunday 0 to
    // Saturday 6, the values Weekday must cast to, and the ASSERT stops at the first mismatch.
    for (sys_days d = sys_days{year{1800} / 1 / 1}; d < sys_days{year{2201} / 1 / 1}; d += days{1}) {
        const year_month_day ymd{d};
        const CalendarDate date{static_cast<int>(static_cast<unsigned>(ymd.day())),
                                static_cast<int>(static_cast<unsigned>(ymd.month())),
                                static_cast<int>(ymd.year())};
        const unsigned expected = weekday{d}.c_encoding();
        ASSERT_EQ(static_cast<unsigned>(WeekdayOf(date)), expected)
            << date.day << "." << date.month << "." << date.year;
    }
}

TEST(WinCheckDate, DrawDaysAreWednesdayAndSaturday)
{
    const struct
    {
        const char* text;
        Weekday weekday;
    } cases[] = {
        {"05.01.2011", Weekday::Wednesday}, {"08.01.2011", Weekday::Saturday},
        {"04.01.2011", Weekday::Tuesday},   {"06.08.2003", Weekday::Wednesday},
        {"01.01.0001", Weekday::Monday},    {"31.12.9999", Weekday::Friday},
        {"01.03.2000", Weekday::Wednesday}, {"13.12.2026", Weekday::Sunday},
    };
    for (const auto& c : cases) {
        const std::optional<CalendarDate> date = ParseStrictDate(c.text);
        // ASSERT rather than EXPECT, since *date below needs a value.
        ASSERT_TRUE(date) << c.text;
        EXPECT_EQ(WeekdayOf(*date), c.weekday) << c.text;
        EXPECT_EQ(IsDrawDay(*date), c.weekday == Weekday::Wednesday || c.weekday == Weekday::Saturday)
            << c.text;
    }
}

}  // namespace
