#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include <algorithm>

#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "app/CMainDlg.h"
#include "catalogue/CatalogueApply.h"
#include "catalogue/CatalogueRegistry.h"
#include "config/AppConfig.h"
#include "editor/PatternNumbers.h"
#include "editor/RandomPatternNumbers.h"
#include "editor/SystemNumberSwap.h"
#include "editor/ui/CGeneratePage.h"
#include "editor/ui/GeneratePageTemplate.h"
#include "system/CurrentSystem.h"
#include "system/MainTitle.h"
#include "system/MersenneTwister.h"

namespace {

int NumberId(int n)
{
    return IDC_GEN_NUMBER_FIRST + n - 1;
}

// Program-wide state back to program start.
void ResetGenerateState()
{
    ResetCurrentSystem();
    ResetPatternNumbers();
    ResetCatalogueScratch();
    ResetSystemNumberSwap();
    ResetRandomPatternNumbers();
    ResetRandomGenerators();
    SetMainTitleSink(nullptr);
    SetTitleNoSystem();
}

// A Generieren page on its own, created inside a plain parent window.
class GeneratePageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetGenerateState();
        m_page.Create(&m_parent);
        m_page.show();
    }
    void TearDown() override { ResetGenerateState(); }

    QLineEdit* Edit() { return m_page.Item<QLineEdit>(IDC_GEN_PATTERN_EDIT); }
    std::string Text() { return Edit()->text().toStdString(); }
    QString Label(int id) { return m_page.GetDlgItemText(id); }
    void Click(int id) { ClickButton(m_page, id); }
    void ClickNumbers(std::initializer_list<int> numbers)
    {
        for (const int n : numbers)
            Click(NumberId(n));
    }
    // As the user types or pastes at the end of the edit box.
    void Type(const QString& text)
    {
        Edit()->setFocus();
        Edit()->end(false);
        Edit()->insert(text);
    }
    std::vector<int> VisibleSystemIds()
    {
        std::vector<int> ids;
        for (const CatalogueEntry& e : CatalogueEntries())
            if (m_page.IsDlgItemVisible(e.controlId))
                ids.push_back(e.controlId);
        return ids;
    }
    std::vector<int> ChosenNumbers()
    {
        std::vector<int> chosen;
        for (int n = 1; n <= 49; ++n)
            if (g_numberChosen[n - 1])
                chosen.push_back(n);
        return chosen;
    }
    static std::string Row(int k)
    {
        std::string s;
        for (int c = 0; c < 6; ++c)
            s += (c ? " " : "") + std::to_string(g_systemRows[static_cast<std::size_t>(k)].num[c]);
        return s;
    }

    ScriptedPlatform m_platform;
    QWidget m_parent;
    CGeneratePage m_page;
};

TEST_F(GeneratePageTest, StartsEmptyUnsortedWithEverySystemButtonShown)
{
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Label(IDC_GEN_COUNT), "0");
    EXPECT_EQ(Label(IDC_GEN_COUNT_WORD), "Zahlen");
    EXPECT_EQ(m_page.IsDlgButtonChecked(IDC_GEN_UNSORTIERT), BST_CHECKED);
    EXPECT_EQ(Label(IDC_GEN_RULER).toStdString(), kPatternRulerText);
    for (const CatalogueEntry& e : CatalogueEntries())
        EXPECT_EQ(m_page.IsDlgItemVisible(e.controlId), e.IsAvailable()) << e.controlId;
    // The count and its word in a font 20 pixels high.
    EXPECT_EQ(m_page.Item<QLabel>(IDC_GEN_COUNT)->font().pixelSize(), 20);
    EXPECT_EQ(m_page.Item<QLabel>(IDC_GEN_COUNT_WORD)->font().pixelSize(), 20);
}

TEST_F(GeneratePageTest, NumberButtonsWriteTheTextAndFilterTheSystemButtons)
{
    Click(NumberId(7));
    EXPECT_EQ(Text(), "07");
    EXPECT_EQ(Label(IDC_GEN_COUNT), "1");
    EXPECT_EQ(Label(IDC_GEN_COUNT_WORD), "Zahl");
    EXPECT_TRUE(VisibleSystemIds().empty());
    // A click does not parse the text.
    EXPECT_EQ(g_patternNumbers[1], 0);

    ClickNumbers({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(Text(), "07010203040506");
    EXPECT_EQ(VisibleSystemIds(), std::vector<int>{IDC_GEN_VOLL07});
    Click(NumberId(8));
    EXPECT_EQ(VisibleSystemIds(), (std::vector<int>{IDC_GEN_VOLL07, IDC_GEN_VOLL08, IDC_GEN_WHEEL33_08}));
    EXPECT_EQ(Label(IDC_GEN_COUNT), "8");
    EXPECT_EQ(Label(IDC_GEN_COUNT_WORD), "Zahlen");

    // Releasing numbers removes their pairs; releasing the last shows all again.
    ClickNumbers({7, 1, 2, 3, 4, 5, 6});
    EXPECT_EQ(Text(), "08");
    Click(NumberId(8));
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Label(IDC_GEN_COUNT), "0");
    EXPECT_EQ(VisibleSystemIds().size(), static_cast<std::size_t>(std::count_if(
                                             CatalogueEntries().begin(), CatalogueEntries().end(),
                                             [](const CatalogueEntry& e) { return e.IsAvailable(); })));
}

TEST_F(GeneratePageTest, VisibleSystemButtonsByCount)
{
    // Counts for which every system that fits has its table.
    const std::pair<int, std::size_t> cases[] = {{7, 1},   {8, 3},   {9, 6},  {10, 10},
                                                 {11, 13}, {12, 17}, {13, 19}};
    int chosen = 0;
    for (const auto& [count, visible] : cases) {
        while (chosen < count)
            Click(NumberId(++chosen));
        EXPECT_EQ(VisibleSystemIds().size(), visible) << count << " numbers";
    }
}

TEST_F(GeneratePageTest, TypedTextIsCleanedAndChoosesItsNumbers)
{
    struct Case
    {
        const char* typed;
        const char* shown;
        std::vector<int> chosen;
    };
    const Case cases[] = {
        {"5", "", {}},        {"0", "0", {}},      {"a0b5", "05", {5}},
        {"5612", "12", {12}}, {"1562", "152", {}}, {"000512", "0512", {5, 12}},
        {"0707", "", {}},
    };
    for (const auto& c : cases) {
        // Pasted into the empty box (the box's digit filter is not asked).
        Edit()->clear();
        Edit()->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(Text(), c.shown) << c.typed;
        EXPECT_EQ(ChosenNumbers(), c.chosen) << c.typed;
        EXPECT_EQ(Label(IDC_GEN_COUNT), QString::number(static_cast<int>(c.chosen.size()))) << c.typed;
    }
    // Typed digit by digit: 0 waits, 7 completes the pair.
    Edit()->clear();
    Type("0");
    EXPECT_TRUE(ChosenNumbers().empty());
    Type("7");
    EXPECT_EQ(Text(), "07");
    EXPECT_EQ(ChosenNumbers(), std::vector<int>{7});
    EXPECT_EQ(g_patternNumbers[1], 7);
    EXPECT_EQ(Edit()->cursorPosition(), 2);
}

TEST_F(GeneratePageTest, SortAlternatesAndDropsAPendingDigit)
{
    ClickNumbers({12, 5});
    Click(IDC_GEN_SORT);
    EXPECT_EQ(Text(), "0512");
    EXPECT_EQ(g_patternNumbers[1], 5);
    EXPECT_EQ(g_patternNumbers[2], 12);
    Click(IDC_GEN_SORT);
    EXPECT_EQ(Text(), "1205");

    Type("1");
    EXPECT_EQ(Text(), "12051");
    Click(IDC_GEN_SORT);
    EXPECT_EQ(Text(), "0512");
}

// The main road through the main window: pick numbers, apply a VEW system,
// then a full system; the current system, its name and the window title follow.
TEST(GeneratePageMainRoad, NumbersThenVewThenFullSystem)
{
    InTempDir dir;
    ScriptedPlatform platform;
    ResetAppConfig();
    ResetGenerateState();
    CMainDlg dlg;
    RunModal(dlg, [&] {
        EXPECT_EQ(dlg.windowTitle().toStdString(), kNoSystemCaption);
        ClickTab(dlg.TabCtrl().TabBar(), 3);
        auto* page = dynamic_cast<CGeneratePage*>(dlg.TabCtrl().Page(3));
        ASSERT_NE(page, nullptr);
        ASSERT_FALSE(page->isHidden());

        for (const int n : {3, 7, 12, 18, 22, 29, 33, 41, 45})
            ClickButton(*page, NumberId(n));
        EXPECT_EQ(page->GetDlgItemText(IDC_GEN_PATTERN_EDIT), "030712182229334145");
        EXPECT_EQ(page->GetDlgItemText(IDC_GEN_COUNT), "9");
        ASSERT_TRUE(page->IsDlgItemVisible(IDC_GEN_VEW609));

        ClickButton(*page, IDC_GEN_VEW609);
        EXPECT_TRUE(platform.messages.empty());
        EXPECT_TRUE(g_bSystemLoaded);
        EXPECT_EQ(g_nRows, 12);
        EXPECT_EQ(g_nSystemNumbers, 9);
        EXPECT_EQ(g_systemName, "VEW609_030712182229334145");
        EXPECT_EQ(dlg.windowTitle(), "VEW609_030712182229334145* - KAVO");
        const int chosen[] = {3, 7, 12, 18, 22, 29, 33, 41, 45};
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(g_patternNumbers[k + 1], chosen[k]);

        // Vollsystem 7 takes the first seven numbers; the text is cut.
        ClickButton(*page, IDC_GEN_VOLL07);
        EXPECT_TRUE(platform.messages.empty());
        EXPECT_EQ(page->GetDlgItemText(IDC_GEN_PATTERN_EDIT), "03071218222933");
        EXPECT_EQ(page->GetDlgItemText(IDC_GEN_COUNT), "7");
        EXPECT_FALSE(page->IsDlgItemVisible(IDC_GEN_VEW609));
        EXPECT_EQ(g_nRows, 7);
        EXPECT_EQ(g_nSystemNumbers, 7);
        EXPECT_EQ(g_systemName, "Voll07_03071218222933");
        EXPECT_EQ(dlg.windowTitle(), "Voll07_03071218222933* - KAVO");
        for (int k = 0; k < 7; ++k)
            for (int c = 0; c < 6; ++c)
                EXPECT_NE(g_systemRows[static_cast<std::size_t>(k)].num[c], 0);
    });
    ResetGenerateState();
    ResetAppConfig();
}

TEST_F(GeneratePageTest, TooFewNumbersAreRefusedAndChangeNothing)
{
    ClickNumbers({1, 2, 3, 4, 5, 6, 7, 8});
    Click(IDC_GEN_VOLL08);
    ASSERT_TRUE(m_platform.messages.empty());
    const std::string title = GetMainTitle();

    // Back to no numbers: all buttons are shown, and VEW 609 refuses.
    Edit()->clear();
    Click(IDC_GEN_VEW609);
    ASSERT_EQ(m_platform.messages.size(), 1u);
    EXPECT_EQ(m_platform.messages[0], "Fehler! Sie haben weniger als 9 Musterzahlen ausgewählt!");
    EXPECT_EQ(g_systemName, "Voll08_0102030405060708");
    EXPECT_EQ(g_nRows, 28);
    EXPECT_EQ(GetMainTitle(), title);
}

TEST_F(GeneratePageTest, PendingDigitOutOfStepIsRefused)
{
    // 1 to 8 chosen, a digit typed, then 9 clicked: the 9 stands behind the
    // lone digit, so the ninth pair of the text reads "10", which is not chosen.
    ClickNumbers({1, 2, 3, 4, 5, 6, 7, 8});
    Type("1");
    Click(NumberId(9));
    ASSERT_EQ(Text(), "0102030405060708109");
    ASSERT_TRUE(m_page.IsDlgItemVisible(IDC_GEN_VEW609));
    Click(IDC_GEN_VEW609);
    ASSERT_EQ(m_platform.messages.size(), 1u);
    EXPECT_TRUE(m_platform.messages[0].startsWith("Fehler!"));
    EXPECT_FALSE(g_bSystemLoaded);
    EXPECT_EQ(Text(), "0102030405060708109");
    EXPECT_EQ(GetMainTitle(), kNoSystemCaption);
}

TEST_F(GeneratePageTest, UnsortiertUncheckedSortsFirstAlternatingDirection)
{
    ClickNumbers({40, 2, 33, 7, 19, 25, 11, 48, 30, 21, 14, 1});
    Click(IDC_GEN_UNSORTIERT);
    ASSERT_EQ(m_page.IsDlgButtonChecked(IDC_GEN_UNSORTIERT), BST_UNCHECKED);

    Click(IDC_GEN_VEW609);
    EXPECT_EQ(g_systemName, "VEW609_010207111419212530");
    EXPECT_EQ(Text(), "010207111419212530");
    EXPECT_EQ(Row(0), "1 2 7 11 14 19");

    // The second click sorts the nine the other way round.
    Click(IDC_GEN_VEW609);
    EXPECT_EQ(g_systemName, "VEW609_302521191411070201");
    EXPECT_EQ(Text(), "302521191411070201");
    EXPECT_EQ(Row(0), "11 14 19 21 25 30");
    EXPECT_TRUE(m_platform.messages.empty());

    // Checked again: the order of the text stays.
    Click(IDC_GEN_UNSORTIERT);
    Edit()->clear();
    ClickNumbers({45, 3, 29, 1, 2, 4, 5, 6, 7});
    Click(IDC_GEN_VEW609);
    EXPECT_EQ(g_systemName, "VEW609_450329010204050607");
    for (int k = 0; k < g_nRows; ++k) {
        const auto& num = g_systemRows[static_cast<std::size_t>(k)].num;
        EXPECT_TRUE(std::is_sorted(num, num + 6)) << Row(k);
    }
}

TEST_F(GeneratePageTest, RandomUsesTheTimeAndAlternates)
{
    m_platform.now = 1300000000;
    Click(IDC_GEN_RANDOM);
    EXPECT_EQ(
        Text(),
        "14320815374249112320412903213904094428313545400710224746301601264838133405271925122443173302361806");
    EXPECT_EQ(Label(IDC_GEN_COUNT), "49");
    EXPECT_EQ(g_patternNumbers[1], 14);
    EXPECT_EQ(g_patternNumbers[49], 6);
    Click(IDC_GEN_RANDOM);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Label(IDC_GEN_COUNT), "0");

    // One number m chosen: m numbers, again and again.
    Click(NumberId(6));
    Click(IDC_GEN_RANDOM);
    EXPECT_EQ(Text().size(), 12u);
    EXPECT_EQ(Label(IDC_GEN_COUNT), "6");
    const std::string first = Text();
    Click(IDC_GEN_RANDOM);
    EXPECT_EQ(Label(IDC_GEN_COUNT), "6");
    EXPECT_NE(Text(), first);
}

TEST_F(GeneratePageTest, SwapShowsThenExchangesTheLoadedNumbers)
{
    // A system read from a file: numbers 3, 7, 11, 19, 23, 31, 38.
    g_bSystemLoaded = true;
    g_nNumbersPerRow = 6;
    g_nRows = 2;
    g_systemRows = {SystemRow{{3, 7, 11, 19, 23, 31, 0}}, SystemRow{{7, 11, 19, 23, 31, 38, 0}}, SystemRow{}};
    SetSystemNumberCount(7);
    g_strSystemNumbers = "03071119233138";
    g_systemName = "meinsystem_03071119233138";

    Click(IDC_GEN_SWAP);
    EXPECT_EQ(Label(IDC_GEN_RULER), "03071119233138");
    EXPECT_TRUE(m_platform.messages.empty());

    ClickNumbers({1, 2, 4, 5, 6, 8, 9});
    Click(IDC_GEN_SWAP);
    EXPECT_TRUE(m_platform.messages.empty());
    EXPECT_EQ(Label(IDC_GEN_RULER).toStdString(), kSwapSuccessText);
    EXPECT_EQ(Row(0), "1 2 4 5 6 8");
    EXPECT_EQ(Row(1), "2 4 5 6 8 9");
    EXPECT_EQ(g_systemName, "meinsystem_01020405060809");
    EXPECT_EQ(GetMainTitle(), "meinsystem_01020405060809* - KAVO");

    // Too few new numbers: refused, the ruler comes back.
    Click(IDC_GEN_SWAP);
    Click(NumberId(9));
    Click(IDC_GEN_SWAP);
    ASSERT_EQ(m_platform.messages.size(), 1u);
    EXPECT_TRUE(m_platform.messages[0].startsWith("Die Anzahl der ausgewählten Musterzahlen"));
    EXPECT_EQ(Label(IDC_GEN_RULER).toStdString(), kPatternRulerText);
    EXPECT_EQ(g_systemName, "meinsystem_01020405060809");
}

TEST_F(GeneratePageTest, EnterAndEscapeDoNothing)
{
    ClickNumbers({1, 2});
    Edit()->setFocus();
    PressKey(Edit(), Qt::Key_Return);
    PressKey(Edit(), Qt::Key_Escape);
    PressKey(&m_page, Qt::Key_Escape);
    EXPECT_FALSE(m_page.isHidden());
    EXPECT_EQ(Text(), "0102");
    EXPECT_TRUE(m_platform.messages.empty());
}

}  // namespace
