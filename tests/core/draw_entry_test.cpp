/*
 * Tests the helpers behind the draw entry: formatting date texts, ordering the stored draws' dates
 * newest first, building the list of dates offered for choice, picking which draw to show when a
 * choice closes, and loading a draw while typing. Each test starts from the stored draws of a
 * default configuration, so the expected dates and numbers depend on those default slots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/DrawEntry.h"
#include "config/AppConfig.h"

namespace {

// The configuration's default draws: slot 0 "05.01.2011" (24 29 36 42 46 49,
// ZZ 39) up to slot 9 "05.02.2011", oldest first.
StoredDraws DefaultDraws()
{
    // A fresh configuration on each call keeps changes one test makes to its copy out of the
    // others.
    CAppConfig cfg;
    return ReadStoredDraws(cfg);
}

TEST(DrawEntry, TodaysText)
{
    std::tm t{};
    // tm_mon counts from 0 and tm_year from 1900, so 0 and 111 mean January 2011.
    t.tm_mday = 5;
    t.tm_mon = 0;
    t.tm_year = 111;
    EXPECT_EQ(DrawDateText(t), "05.01.2011");
    // Noon UTC of 05.02.2011 is that day in every time zone within eleven hours.
    EXPECT_EQ(TodayDrawDateText(1296907200), "05.02.2011");
}

TEST(DrawEntry, DatesNewestFirst)
{
    EXPECT_EQ(
        NewestFirstDates(DefaultDraws()),
        (std::array<std::string, 10>{"05.02.2011", "02.02.2011", "29.01.2011", "26.01.2011", "22.01.2011",
                                     "19.01.2011", "15.01.2011", "12.01.2011", "08.01.2011", "05.01.2011"}));

    // Texts that give no calendar date go last; dates equal by their digits
    // keep their slot order; years and months outrank days.
    StoredDraws s = DefaultDraws();
    const std::array<std::string, 10> slots = {"31.02.2011", "01.01.2012", "xx",         "05.01.2011 a",
                                               "29.02.2012", "05.01.2011", "31.12.2011", "29.02.2011",
                                               "",           "01.12.2011"};
    for (int i = 0; i < 10; ++i)
        s[i].date = slots[i];
    const std::array<std::string, 10> sorted = NewestFirstDates(s);
    // Five slots hold real dates, and "05.01.2011 a" ranks like 05.01.2011 but ahead of it, being
    // in slot 3 rather than slot 5. The other four texts give no date and fill positions 6 to 9.
    EXPECT_EQ(std::vector<std::string>(sorted.begin(), sorted.begin() + 6),
              (std::vector<std::string>{"29.02.2012", "01.01.2012", "31.12.2011", "01.12.2011",
                                        "05.01.2011 a", "05.01.2011"}));
    for (int i = 6; i < 10; ++i)
        EXPECT_EQ(DateOrderKey(sorted[i]), -1) << sorted[i];

    struct Case
    {
        const char* text;
        long key;
    };
    // A valid date maps to year * 10000 + month * 100 + day, so 5 January 2011 gives 20110105.
    // 1900 is no leap year, and fields of the wrong width fail; all these give -1.
    for (const Case& c : {Case{"05.01.2011", 20110105}, Case{"29.02.2000", 20000229}, Case{"29.02.1900", -1},
                          Case{"00.01.2011", -1}, Case{"01.13.2011", -1}, Case{"1.1.2011", -1},
                          Case{"05.01.201", -1}, Case{"05.01.00001", -1}}) {
        EXPECT_EQ(DateOrderKey(c.text), c.key) << c.text;
    }
}

TEST(DrawEntry, ComboEntriesListTodayOnce)
{
    const StoredDraws s = DefaultDraws();
    // Today is not stored, so it is put ahead of the ten stored dates, giving 11 entries.
    const std::vector<std::string> other = DrawDateComboEntries("13.12.2026", s);
    ASSERT_EQ(other.size(), 11u);
    EXPECT_EQ(other[0], "13.12.2026");
    EXPECT_EQ(other[1], "05.02.2011");
    EXPECT_EQ(other[10], "05.01.2011");

    // A stored date given as today moves to the front instead of appearing twice, leaving 10
    // entries.
    const std::vector<std::string> stored = DrawDateComboEntries("19.01.2011", s);
    ASSERT_EQ(stored.size(), 10u);
    EXPECT_EQ(stored[0], "19.01.2011");
    EXPECT_EQ(std::count(stored.begin(), stored.end(), "19.01.2011"), 1);
}

TEST(DrawEntry, CloseUp)
{
    StoredDraws s = DefaultDraws();
    const std::vector<std::string> entries = DrawDateComboEntries("13.12.2026", s);
    const EnteredDraw oneToSeven{1, 2, 3, 4, 5, 6, 7};
    struct Case
    {
        int selected;
        const char* edit;
        const char* date;
        EnteredDraw numbers;
    };
    // entries holds today at 0 and the stored dates newest first at 1 to 10. So 10 is slot 0's
    // date, 1 is slot 9's date, and 11 lies past the end.
    const std::vector<Case> cases = {
        {0, "", "13.12.2026", oneToSeven},                     // today, not stored
        {10, "", "05.01.2011", s[0].numbers},                  // a stored date
        {-1, "05.01.2011", "05.01.2011", s[0].numbers},        // none chosen: the entry equal to the text
        {-1, "05.01.201", kCloseUpFallbackDate, oneToSeven},   // none equal either
        {11, "05.01.2011", kCloseUpFallbackDate, oneToSeven},  // beyond the entries
        {1, "05.01.2011", "05.02.2011", s[9].numbers},         // the chosen entry outranks the text
    };
    for (const Case& c : cases) {
        const DrawEntryUpdate u = DrawEntryCloseUp(c.selected, entries, c.edit, s);
        EXPECT_EQ(u.dateText, c.date) << c.selected << " " << c.edit;
        EXPECT_EQ(u.numbers, c.numbers) << c.selected << " " << c.edit;
    }

    // "19.10.2002" stored: its draw is shown.
    s[4].date = kCloseUpFallbackDate;
    // With nothing chosen and a text equal to no entry, the fallback date is used, and once a slot
    // holds that date its numbers are shown instead of 1 to 7.
    EXPECT_EQ(DrawEntryCloseUp(-1, entries, "nichts", s).numbers, s[4].numbers);
}

TEST(DrawEntry, TypingLoadsAStoredDrawOnTheLastCharacter)
{
    const StoredDraws s = DefaultDraws();
    // Nine characters or a trailing space load nothing; only the exact text of a stored date
    // returns that slot's numbers.
    EXPECT_FALSE(DrawEntryTextChanged("05.02.201", s).has_value());
    ASSERT_TRUE(DrawEntryTextChanged("05.02.2011", s).has_value());
    EXPECT_EQ(*DrawEntryTextChanged("05.02.2011", s), s[9].numbers);
    EXPECT_FALSE(DrawEntryTextChanged("05.02.2011 ", s).has_value());
}

}  // namespace
