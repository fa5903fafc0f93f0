/*
 * Tests the archive helpers of the win check. They build the address of a draw's archive file from
 * a base address and a typed date, decide whether a typed date should start a download, and
 * recognise an all-zero draw. The cases pin the date format as exactly DD.MM.YYYY naming a real
 * calendar day.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "wincheck/ArchiveAddress.h"

namespace {

TEST(WinCheckArchive, OnlyStrictDatesGetAnAddress)
{
    const struct
    {
        const char* base;
        const char* date;
        std::optional<std::string> address;
    } cases[] = {
        {"http://home.test", "05.01.2011", "http://home.test/archiv/2011/05.01.2011.xml"},
        {"http://home.test/", "08.01.2011", "http://home.test/archiv/2011/08.01.2011.xml"},
        {"http://127.0.0.1:8080", "31.12.1999", "http://127.0.0.1:8080/archiv/1999/31.12.1999.xml"},
        {"http://home.test", "05.01/2011", std::nullopt},
        {"http://home.test", "05.01.20?1", std::nullopt},
        {"http://home.test", "05.01.201#", std::nullopt},
        {"http://home.test", "../../x/..", std::nullopt},
        {"http://home.test", "31.02.2011", std::nullopt},
        {"http://home.test", "5.1.2011", std::nullopt},
        {"http://home.test", "05.01.2011/", std::nullopt},
    };
    // The year folder comes from the date, and a base ending in a slash gets no second slash.
    // Short parts, wrong separators, stray characters, a trailing slash or an impossible day such
    // as 31.02 give no address.
    for (const auto& c : cases)
        EXPECT_EQ(ArchiveDrawAddress(c.base, c.date), c.address) << c.date;
}

TEST(WinCheckArchive, TypedDatesStartADownloadOnDrawDaysOtherThanToday)
{
    const struct
    {
        const char* date;
        bool bFetch;
    } cases[] = {
        {"05.01.2011", true},   // Wednesday
        {"08.01.2011", true},   // Saturday
        {"04.01.2011", false},  // Tuesday
        {"09.01.2011", false},  // Sunday
        {"12.01.2011", false},  // a Wednesday, but today
        {"5.1.2011", false},   {"31.02.2011", false}, {"05.01.201", false}, {"", false},
    };
    // The second argument is today: a fetch starts only for a valid date that falls on a Wednesday
    // or Saturday and differs from it.
    for (const auto& c : cases)
        EXPECT_EQ(IsArchiveDate(c.date, "12.01.2011"), c.bFetch) << c.date;
}

TEST(WinCheckArchive, ADrawIsEmptyOnlyWhenAllSixNumbersAreZero)
{
    EXPECT_TRUE(IsEmptyDraw({0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(IsEmptyDraw({0, 0, 0, 0, 0, 0, 17}));  // the bonus number does not count
    EXPECT_FALSE(IsEmptyDraw({-5, 5, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(IsEmptyDraw({0, 0, 0, 0, 0, 3, 0}));
    EXPECT_FALSE(IsEmptyDraw({1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
