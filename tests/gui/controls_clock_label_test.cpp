/*
 * Checks the clock control that shows the time and date as fourteen picture digits. The pure
 * DigitsFor function turns a broken-down time into the digit array. Start loads the face and digit
 * pictures, reads the current time from the scripted platform, resizes the control to the face and
 * installs a repeating timer. The tests drive the clock only through that fake platform: they set
 * platform.now before each reading and advance its timers by hand, so every digit checked is fixed
 * in advance.
 */
#include <ctime>

#include "GuiTestSupport.h"
#include "controls/CClockLabel.h"
#include "platform/Resources.h"

namespace {

// Fields are offset the way std::tm expects, with years counted from 1900 and months from 0, so
// At(2011, 2, 3, ...) stores tm_year 111 and tm_mon 1. The result never passes through mktime, so
// the weekday and day-of-year fields stay zero.
std::tm At(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t = At(year, month, day, hour, minute, second);
    // A tm_isdst of -1 lets mktime decide whether daylight saving applies on that date. The
    // returned seconds then match the named wall-clock time in any local time zone.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

using Digits = std::array<std::uint8_t, 14>;

}  // namespace

TEST(ClockLabel, DigitsOfTimeAndDate)
{
    struct Case
    {
        std::tm time;
        int order;
        Digits digits;
    };
    // Each row lists hours, minutes and seconds, then the two date fields in the order chosen by
    // the second argument, then four year digits. With order 0, day 03 comes before month 02;
    // order 1 swaps them. For 1 January both fields are 01, so the order-2 row reads the same
    // whichever comes first.
    const Case cases[] = {
        {At(2011, 2, 3, 9, 5, 7), 0, {0, 9, 0, 5, 0, 7, 0, 3, 0, 2, 2, 0, 1, 1}},
        {At(2011, 2, 3, 9, 5, 7), 1, {0, 9, 0, 5, 0, 7, 0, 2, 0, 3, 2, 0, 1, 1}},
        {At(1999, 12, 31, 23, 59, 59), 0, {2, 3, 5, 9, 5, 9, 3, 1, 1, 2, 1, 9, 9, 9}},
        {At(2026, 1, 1, 0, 0, 0), 2, {0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 2, 0, 2, 6}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CClockLabel::DigitsFor(c.time, c.order), c.digits) << "order " << c.order;
}

TEST(ClockLabel, StartSizesToTheFaceOnce)
{
    ScriptedPlatform platform;
    QWidget host;
    CClockLabel clock(&host);
    clock.setText(QStringLiteral("Meine Uhr."));
    clock.setGeometry(30, 40, 125, 49);
    EXPECT_FALSE(clock.IsStarted());
    EXPECT_EQ(clock.Digits(), Digits{}) << "all digits 0 before the first reading";

    // A missing picture for the third resource makes Start refuse without touching the geometry,
    // so the label keeps painting its text.
    EXPECT_EQ(clock.Start(250, 251, 9999, 0), CClockLabel::kNoBitmap);
    EXPECT_FALSE(clock.IsStarted());
    EXPECT_EQ(clock.geometry(), QRect(30, 40, 125, 49));
    EXPECT_TRUE(clock.ComposeFace().isNull()) << "a clock that did not start paints its text";

    platform.now = LocalTime(2011, 2, 3, 9, 5, 7);
    EXPECT_EQ(clock.Start(250, 251, 252, 0), CClockLabel::kStarted);
    EXPECT_TRUE(clock.IsStarted());
    // The top-left corner stays at (30, 40) while the size becomes that of the 151 x 72 face
    // picture.
    EXPECT_EQ(clock.geometry(), QRect(30, 40, 151, 72));
    EXPECT_EQ(clock.Digits(), (Digits{0, 9, 0, 5, 0, 7, 0, 3, 0, 2, 2, 0, 1, 1}));

    platform.now += 3600;
    EXPECT_EQ(clock.Start(250, 251, 252, 1), CClockLabel::kStarted);
    // One hour later the hour digit would read 0. Because it still reads 9, the second Start
    // neither reads the time again nor restarts the clock.
    EXPECT_EQ(clock.Digits()[1], 9) << "a second Start changes nothing";
}

TEST(ClockLabel, FaceShowsTheDigitCells)
{
    ScriptedPlatform platform;
    platform.now = LocalTime(2011, 2, 3, 9, 5, 7);
    CClockLabel clock;
    ASSERT_EQ(clock.Start(250, 251, 252, 0), 0);
    const QImage face = clock.ComposeFace().convertToFormat(QImage::Format_RGB32);
    const QImage big = Resources::Bitmap(251).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage small = Resources::Bitmap(252).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(face.size(), QSize(151, 72));
    // The second hour digit (9) at (32, 33), the second seconds digit (7) at (134, 50),
    // the first year digit (2) at (77, 5).
    EXPECT_EQ(face.copy(32, 33, 24, 34), big.copy(9 * 24, 0, 24, 34));
    EXPECT_EQ(face.copy(134, 50, 12, 17), small.copy(7 * 12, 0, 12, 17));
    EXPECT_EQ(face.copy(77, 5, 12, 17), small.copy(2 * 12, 0, 12, 17));
    // The painted control shows the composed face.
    clock.resize(151, 72);
    EXPECT_EQ(clock.grab().toImage().convertToFormat(QImage::Format_RGB32), face);
}

TEST(ClockLabel, TicksOnceASecondUntilDestroyed)
{
    ScriptedPlatform platform;
    platform.now = LocalTime(2011, 2, 3, 9, 5, 7);
    auto clock = std::make_unique<CClockLabel>();
    ASSERT_EQ(clock->Start(250, 251, 252, 0), 0);
    ASSERT_EQ(platform.timers.size(), 1u);
    EXPECT_EQ(platform.timers.begin()->second.intervalMs, CClockLabel::kIntervalMs);

    platform.now = LocalTime(2011, 2, 3, 9, 5, 8);
    // A timer fires only once its whole interval has passed. Index 5 is the last seconds digit,
    // and index 3 further down is the last minutes digit.
    platform.AdvanceTimers(CClockLabel::kIntervalMs - 1);
    EXPECT_EQ(clock->Digits()[5], 7) << "no new reading before the second is over";
    platform.AdvanceTimers(1);
    EXPECT_EQ(clock->Digits()[5], 8);
    platform.now = LocalTime(2011, 2, 3, 9, 6, 0);
    platform.AdvanceTimers(3 * CClockLabel::kIntervalMs);
    EXPECT_EQ(clock->Digits()[3], 6);

    // Destroying a running clock stops it at once; nothing fires afterwards.
    clock.reset();
    EXPECT_TRUE(platform.timers.empty());
}
