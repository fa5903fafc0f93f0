/*
 * Checks that SystemButtonsState follows the chosen pattern numbers. With none chosen, every
 * available catalogue entry has a shown button. The count text and count word track how many
 * numbers are chosen, and releasing them all restores the full set.
 */
#include <gtest/gtest.h>

#include "catalogue/CatalogueRegistry.h"
#include "editor/SystemButtonsState.h"
#include "generate_test_support.h"

namespace {

using SystemButtonsStateTest = GenerateStateTest;

// Counts the buttons whose flag in the (id, shown) pair is true.
int ShownCount(const SystemButtonsState& s)
{
    int count = 0;
    for (const auto& [id, shown] : s.buttons)
        count += shown ? 1 : 0;
    return count;
}

TEST_F(SystemButtonsStateTest, FollowsTheChosenNumbers)
{
    SystemButtonsState s = CurrentSystemButtonsState();
    ASSERT_EQ(s.buttons.size(), 124u);
    EXPECT_EQ(s.countText, "0");
    EXPECT_EQ(s.countWord, "Zahlen");
    int available = 0;
    for (const auto& e : CatalogueEntries())
        available += e.IsAvailable() ? 1 : 0;
    EXPECT_EQ(ShownCount(s), available);

    // With a single number chosen, no button is shown.
    std::string text = Choose({17});
    s = CurrentSystemButtonsState();
    EXPECT_EQ(s.countText, "1");
    EXPECT_EQ(s.countWord, "Zahl");
    EXPECT_EQ(ShownCount(s), 0);

    // Six more numbers next to 17 make seven chosen, and then only the entry at index 9, id 1156,
    // is shown.
    text = Choose({1, 2, 3, 4, 5, 6}, text);
    s = CurrentSystemButtonsState();
    EXPECT_EQ(s.countText, "7");
    ASSERT_EQ(ShownCount(s), 1);
    EXPECT_EQ(s.buttons[9], std::make_pair(1156, true));  // "Vollsystem   7"

    // Releasing every number shows all available buttons again.
    DeselectAllNumbers(text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(ShownCount(CurrentSystemButtonsState()), available);
}

}  // namespace
