#include <gtest/gtest.h>

#include "system/CurrentSystem.h"
#include "system/MainTitle.h"

TEST(MainTitle, DisplayNameKeeps57CharactersAndCuts58)
{
    const std::string n57(57, 'a');
    const std::string n58(58, 'b');
    EXPECT_EQ(TitleDisplayName(n57), n57);
    EXPECT_EQ(TitleDisplayName(n58), std::string(56, 'b') + "...");
    EXPECT_EQ(TitleDisplayName(n58).size(), 59u);
}

TEST(MainTitle, FormsAndStarRemoval)
{
    std::string shown;
    SetMainTitleSink([&](const std::string& t) { shown = t; });
    SetTitleGenerated("3_3_10_01020304050607080910");
    EXPECT_EQ(shown, "3_3_10_01020304050607080910* - KAVO");
    RemoveStarsFromTitle();
    EXPECT_EQ(shown, "3_3_10_01020304050607080910 - KAVO");
    RemoveStarsFromTitle();
    EXPECT_EQ(shown, "3_3_10_01020304050607080910 - KAVO");
    SetTitleLoaded("a.iiv");
    EXPECT_EQ(GetMainTitle(), "a.iiv - KAVO");
    SetTitleNoSystem();
    EXPECT_EQ(shown, "KAVO, oder Rudaruvu zur Zerizuzuzidezav");
    SetMainTitleSink(nullptr);
}

TEST(CurrentSystem, RowCapacityIsCountPlusOneAndNeverShrinks)
{
    std::vector<SystemRow> rows;
    EnsureRowCapacity(rows, 10);
    EXPECT_EQ(rows.size(), 11u);
    EnsureRowCapacity(rows, 3);
    EXPECT_EQ(rows.size(), 11u);
}
