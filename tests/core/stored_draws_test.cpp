/*
 * Checks ReadStoredDraws, which reads ten draw slots from a CAppConfig, each a date text and seven
 * numbers with ZZ last. It also checks FindStoredDraw, which finds a slot by its date text. Values
 * set in the configuration replace a slot's defaults, and unset slots keep theirs.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/AppConfig.h"
#include "config/CfgSchema.h"
#include "config/StoredDraws.h"

namespace {

// The configuration's default draws: slot 0 "05.01.2011" (24 29 36 42 46 49,
// ZZ 39) up to slot 9 "05.02.2011", oldest first.

TEST(StoredDraws, ReadsTheStoredDrawsFromTheConfiguration)
{
    CAppConfig cfg;
    // Slot 6 gets its own date and numbers, while slots 0 and 9 keep the defaults.
    cfg.SetString(DrawValueRowId(6, DrawField::Date), "07.03.2012");
    for (int k = 0; k < 6; ++k)
        cfg.SetNum(DrawNumberRowId(6, k), 10 + k);
    cfg.SetNum(DrawValueRowId(6, DrawField::ZZ), 44);
    const StoredDraws s = ReadStoredDraws(cfg);
    EXPECT_EQ(s[0].date, "05.01.2011");
    EXPECT_EQ(s[0].numbers, (DrawNumbers{24, 29, 36, 42, 46, 49, 39}));
    EXPECT_EQ(s[9].date, "05.02.2011");
    EXPECT_EQ(s[6].date, "07.03.2012");
    EXPECT_EQ(s[6].numbers, (DrawNumbers{10, 11, 12, 13, 14, 15, 44}));
}

TEST(StoredDraws, LookupIsByExactTextFromSlotZero)
{
    CAppConfig cfg;
    // Two slots with one date: the lower slot wins.
    cfg.SetString(DrawValueRowId(5, DrawField::Date), "12.01.2011");
    // Default slot 2 already holds the date set in slot 5, so the search stops at slot 2.
    const StoredDraws s = ReadStoredDraws(cfg);
    struct Case
    {
        const char* text;
        int slot;
    };
    // Only the exact text matches: a shorter, padded or unpadded form, or the empty text, gives
    // -1.
    for (const Case& c : {Case{"05.01.2011", 0}, Case{"05.02.2011", 9}, Case{"05.02.201", -1},
                          Case{"05.02.2011 ", -1}, Case{" 05.02.2011", -1}, Case{"5.2.2011", -1},
                          Case{"5.1.2011", -1}, Case{"", -1}, Case{"12.01.2011", 2}}) {
        EXPECT_EQ(FindStoredDraw(s, c.text), c.slot) << c.text;
    }
}

}  // namespace
