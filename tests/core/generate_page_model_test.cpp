/*
 * Tests CGeneratePageModel, which keeps the Generieren page's view state. That state covers chosen
 * numbers, pattern text, count and count word, sort icon, ruler, number icons, and the shown or
 * shaded system buttons. Each action changes program-wide state and the view, and answers a
 * StepResult. The result tells the page whether to rewrite the edit box, move the caret, show a
 * message or reset icons. The fixture resets program state through GenerateStateTest before Init,
 * so every test starts from a fresh page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/GeneratePageModel.h"
#include "editor/NumberIcons.h"
#include "generate_test_support.h"
#include "loaded_system_support.h"

namespace {

class GeneratePageModelTest : public GenerateStateTest
{
protected:
    void SetUp() override
    {
        GenerateStateTest::SetUp();
        // Init must follow the reset so the view is built from the start state.
        m_model.Init();
    }

    const CGeneratePageModel::GeneratePageView& View() const { return m_model.View(); }
    // Lists the chosen numbers in ascending order whatever the click order was.
    std::vector<int> ChosenInView() const
    {
        std::vector<int> chosen;
        for (int n = 1; n <= 49; ++n)
            if (View().chosen[static_cast<std::size_t>(n - 1)])
                chosen.push_back(n);
        return chosen;
    }
    int ShownSystems() const
    {
        int shown = 0;
        // systemButtons pairs a control id with whether that button is shown.
        for (const auto& [id, visible] : View().systemButtons)
            shown += visible ? 1 : 0;
        return shown;
    }
    bool Shown(int controlId) const
    {
        for (const auto& [id, visible] : View().systemButtons)
            if (id == controlId)
                return visible;
        // An id not in the list counts as hidden.
        return false;
    }
    // Clicks the number buttons, each with the text the view shows.
    void Click(std::initializer_list<int> numbers)
    {
        // Each click passes the view's current text, as the page would after the previous click,
        // and must ask for the edit box to be rewritten.
        for (const int n : numbers)
            EXPECT_TRUE(m_model.ToggleNumber(n, View().patternText).writeText);
    }

    CGeneratePageModel m_model;
};

TEST_F(GeneratePageModelTest, StartShowsNothingChosenTheRulerAndEveryAvailableSystem)
{
    EXPECT_EQ(View().patternText, "");
    EXPECT_EQ(View().countText, "0");
    EXPECT_EQ(View().countWord, "Zahlen");
    EXPECT_EQ(View().sortIcon, kSortIconDescending);
    EXPECT_EQ(View().rulerText, kPatternRulerText);
    EXPECT_EQ(View().shadedControlId, 0);
    EXPECT_TRUE(ChosenInView().empty());
    // One button per catalogue entry in catalogue order, shown at start exactly when the entry is
    // available.
    ASSERT_EQ(View().systemButtons.size(), CatalogueEntries().size());
    for (std::size_t i = 0; i < CatalogueEntries().size(); ++i) {
        EXPECT_EQ(View().systemButtons[i].first, CatalogueEntries()[i].controlId);
        EXPECT_EQ(View().systemButtons[i].second, CatalogueEntries()[i].IsAvailable()) << i;
    }
    for (int n : {1, 36, 49})
        EXPECT_EQ(View().numberIcons[static_cast<std::size_t>(n - 1)], NumberIconId(n)) << n;
}

TEST_F(GeneratePageModelTest, CountWordAndSystemButtonsFollowTheNumberButtons)
{
    const int full7 = WheelEntry(CatalogueKind::Full, 7)->controlId;
    // A number is written as a two-digit pair in click order; a single chosen number takes the
    // singular word.
    Click({17});
    EXPECT_EQ(View().patternText, "17");
    EXPECT_EQ(View().countText, "1");
    EXPECT_EQ(View().countWord, "Zahl");
    EXPECT_EQ(ShownSystems(), 0);
    Click({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(View().patternText, "17010203040506");
    EXPECT_EQ(View().countText, "7");
    EXPECT_EQ(View().countWord, "Zahlen");
    // With seven numbers only the full seven-number system is offered.
    EXPECT_EQ(ShownSystems(), 1);
    EXPECT_TRUE(Shown(full7));
    EXPECT_EQ(ChosenInView(), (std::vector<int>{1, 2, 3, 4, 5, 6, 17}));
    // The click starts from what the edit box holds, not from the view.
    m_model.ToggleNumber(17, "1701020304050609");
    EXPECT_EQ(View().patternText, "01020304050609");
    EXPECT_EQ(View().countText, "6");
}

TEST_F(GeneratePageModelTest, TypedTextIsRewrittenOnlyWhenTheModelChangedIt)
{
    struct Case
    {
        const char* typed;
        const char* shown;
        bool writeText;
        bool caretToEnd;
        const char* count;
    };
    // Typed text is cleaned into pairs. writeText is set only when the cleaned text differs from
    // the typed one, and caretToEnd for any non-empty input. A number typed twice toggles off, so
    // "0101" ends empty, and a first digit above 4 cannot start a pair.
    const Case cases[] = {
        {"0102", "0102", false, true, "2"},  // rebuilt the same
        {"01a0", "010", true, true, "0"},    // cleaned; a pending digit waits
        {"0101", "", true, true, "0"},       // a number given twice ends released
        {"7", "", true, true, "0"},          // no pair starts above 4
        {"", "", false, false, "0"},        {"4907", "4907", false, true, "2"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh page.
        ResetAll();
        m_model.Init();
        const CGeneratePageModel::StepResult step = m_model.TextChanged(c.typed);
        EXPECT_EQ(View().patternText, c.shown) << c.typed;
        EXPECT_EQ(step.writeText, c.writeText) << c.typed;
        EXPECT_EQ(step.caretToEnd, c.caretToEnd) << c.typed;
        EXPECT_EQ(View().countText, c.count) << c.typed;
        EXPECT_TRUE(step.message.empty()) << c.typed;
    }
}

TEST_F(GeneratePageModelTest, SortAlternatesItsIconAndApplyingSortedTurnsItToo)
{
    Click({12, 5, 30});
    const struct
    {
        const char* text;
        int icon;
    } sorts[] = {
        {"051230", kSortIconAscending}, {"301205", kSortIconDescending}, {"051230", kSortIconAscending}};
    // Sorting starts ascending after the descending start icon, then alternates; the icon names
    // the order just applied.
    for (const auto& s : sorts) {
        const CGeneratePageModel::StepResult step = m_model.Sort();
        EXPECT_EQ(View().patternText, s.text);
        EXPECT_EQ(View().sortIcon, s.icon);
        EXPECT_TRUE(step.writeText);
        EXPECT_TRUE(step.caretToEnd);
    }
    // Applying with "Unsortiert" off sorts first: the icon turns with it.
    Click({1, 2, 3, 4});
    const int full7 = WheelEntry(CatalogueKind::Full, 7)->controlId;
    // With "Unsortiert" off the pattern is sorted in the next direction, descending after the last
    // ascending sort, before the system is built.
    const CGeneratePageModel::StepResult step = m_model.ApplySystem(full7, View().patternText, false);
    EXPECT_TRUE(step.message.empty()) << step.message;
    EXPECT_EQ(View().sortIcon, kSortIconDescending);
    EXPECT_EQ(View().patternText, "30120504030201");
    EXPECT_TRUE(step.writeText);
}

TEST_F(GeneratePageModelTest, OnlyAnAppliedSystemMovesTheDarkButton)
{
    const int full7 = WheelEntry(CatalogueKind::Full, 7)->controlId;
    const int wheel8 = Wheel33(8)->controlId;
    Click({1, 2, 3, 4, 5, 6, 7});
    // The seven clicked numbers already are the full system's text, so nothing is rewritten, and
    // the system's seven rows become current.
    CGeneratePageModel::StepResult step = m_model.ApplySystem(full7, View().patternText, true);
    EXPECT_TRUE(step.message.empty()) << step.message;
    EXPECT_FALSE(step.writeText) << "the text was already the system's";
    EXPECT_EQ(View().shadedControlId, full7);
    EXPECT_EQ(g_nRows, 7);

    // Refused: the message, the text and the dark button stay.
    step = m_model.ApplySystem(wheel8, View().patternText, true);
    // An eight-number wheel is refused for seven numbers, with the message naming the required
    // count.
    EXPECT_EQ(step.message, "Fehler! Sie haben weniger als 8 Musterzahlen ausgewählt!");
    EXPECT_EQ(View().shadedControlId, full7);
    EXPECT_EQ(View().patternText, "01020304050607");
}

TEST_F(GeneratePageModelTest, SwapShowsTheLoadedNumbersThenPutsTheRulerBack)
{
    // One loaded row, with its six system numbers in the text the swap works on.
    SetLoadedSixNumberSystem({SystemRow{{1, 2, 26, 27, 48, 49, 0}}}, 6, "010226274849", "test.iiv");

    // The first swap shows the loaded numbers in the ruler and gives their buttons marked icons;
    // other numbers keep plain icons.
    CGeneratePageModel::StepResult step = m_model.Swap("");
    EXPECT_TRUE(step.message.empty());
    EXPECT_EQ(View().rulerText, "010226274849");
    EXPECT_EQ(step.markedNumbers, (std::vector<int>{1, 2, 26, 27, 48, 49}));
    EXPECT_EQ(View().numberIcons[25], MarkedNumberIconId(26));
    EXPECT_EQ(View().numberIcons[2], NumberIconId(3));

    // Refused second click (no new numbers): the ruler and the own icons return.
    step = m_model.Swap("");
    EXPECT_FALSE(step.message.empty());
    EXPECT_TRUE(step.numberIconsReset);
    EXPECT_TRUE(step.markedNumbers.empty());
    EXPECT_EQ(View().rulerText, kPatternRulerText);
    EXPECT_EQ(View().numberIcons[25], NumberIconId(26));
    EXPECT_EQ(g_systemName, "test.iiv");
}

}  // namespace
