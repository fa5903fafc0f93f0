/*
 * GUI tests for the Generieren page: number buttons, the pattern edit, the catalogue of system
 * buttons, sorting, random picks and swapping the numbers of a loaded system. The fixture builds
 * one page inside a plain parent widget. It resets program-wide state before the page is created
 * and again after each test, because the page reads and writes globals: g_patternNumbers,
 * g_numberChosen, g_systemRows, g_systemName, g_nRows and g_bSystemLoaded. Each test clicks or
 * inserts text, then checks the edit text, the count labels, which system buttons are visible or
 * shaded, those globals, and the messages that ScriptedPlatform collects instead of showing them.
 * Two tests and a screenshot test instead run the whole main dialog through RunModal and reach the
 * page as tab 3.
 */
#include <QAbstractButton>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTabBar>

#include <algorithm>

#include <string>
#include <vector>

#include "../core/loaded_system_support.h"
#include "GuiTestSupport.h"
#include "app/CMainDlg.h"
#include "app/ProgramState.h"
#include "catalogue/CatalogueRegistry.h"
#include "config/AppConfig.h"
#include "controls/CImageButton.h"
#include "editor/NumberIcons.h"
#include "editor/PatternNumbers.h"
#include "editor/RandomPatternNumbers.h"
#include "editor/SystemButtonApply.h"
#include "editor/SystemNumberSwap.h"
#include "editor/ui/CGeneratePage.h"
#include "editor/ui/GeneratePageTemplate.h"
#include "platform/Resources.h"
#include "system/CurrentSystem.h"
#include "system/MainTitle.h"
#include "system/MersenneTwister.h"

namespace {

// Maps a lotto number from 1 to 49 to its button's control id, so the button ids must be
// consecutive from IDC_GEN_NUMBER_FIRST; for example, n = 7 gives IDC_GEN_NUMBER_FIRST + 6.
int NumberId(int n)
{
    return IDC_GEN_NUMBER_FIRST + n - 1;
}

// The ways a text arrives in an edit in one go, as the user gives it.
enum class Insertion { Paste, InputMethod, Drop };

// Gives the label that failure messages print for each way of inserting; the final return is
// reached only by a value outside the three enumerators.
const char* InsertionName(Insertion how)
{
    switch (how) {
        case Insertion::Paste:
            return "paste";
        case Insertion::InputMethod:
            return "input method";
        case Insertion::Drop:
            return "drop";
    }
    return "";
}

// Gives 'text' to the edit in one go: from the clipboard with Ctrl+V (the key
// event carries the control character a keyboard sends for it), committed by
// an input method, or dropped onto the edit.
void InsertInOneGo(QLineEdit* edit, const QString& text, Insertion how)
{
    // Focus comes first, so that the key and input-method events below land on the edit as they
    // would from a user.
    edit->setFocus();
    switch (how) {
        case Insertion::Paste: {
            // This overwrites the application-wide clipboard; the following Ctrl+V then pastes
            // exactly 'text'.
            QGuiApplication::clipboard()->setText(text);
            const QString ctrlV(QChar(0x16));
            QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, ctrlV);
            // Both press and release are sent, so the edit sees a complete keystroke.
            QCoreApplication::sendEvent(edit, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, ctrlV);
            QCoreApplication::sendEvent(edit, &release);
            break;
        }
        case Insertion::InputMethod: {
            // A commit string with no preedit text inserts 'text' at the caret in a single event.
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(edit, &commit);
            break;
        }
        case Insertion::Drop: {
            // The events below hold a pointer to this mime data, so it must stay alive until the
            // drop has been sent, which it does within this block.
            QMimeData data;
            data.setText(text);
            const QPoint at(edit->width() - 2, edit->height() / 2);  // behind the present text
            // Enter and move come before the drop, in the order a real drag delivers them to the
            // widget under the mouse.
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(edit, &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(edit, &move);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(edit, &drop);
            break;
        }
    }
}

// The pairs of the numbers first to last.
std::string PairsFromTo(int first, int last)
{
    // Appends PatternPair(n) for every n from first up to last, in that order; if first is greater
    // than last, the result is empty.
    std::string text;
    for (int n = first; n <= last; ++n)
        text += PatternPair(n);
    return text;
}

// Program-wide state back to program start.
void ResetGenerateState()
{
    // The single reset that both SetUp and TearDown use, so every test starts and ends from the
    // same globals.
    ResetProgramState();
}

// A Generieren page on its own, created inside a plain parent window.
class GeneratePageTest : public ::testing::Test
{
protected:
    // The reset must run before Create, because the page builds its buttons and labels from the
    // globals it finds. Showing the page lets visibility checks on its children report true.
    void SetUp() override
    {
        ResetGenerateState();
        m_page.Create(&m_parent);
        m_page.show();
    }
    // Resetting here keeps one test's chosen numbers or loaded system from reaching the next test.
    void TearDown() override { ResetGenerateState(); }

    QLineEdit* Edit() { return m_page.Item<QLineEdit>(IDC_GEN_PATTERN_EDIT); }
    // Text and the label helpers read the widgets at each call, so they always report the page's
    // present state.
    std::string Text() { return Edit()->text().toStdString(); }
    QString Label(int id) { return m_page.GetDlgItemText(id); }
    void Click(int id) { ClickButton(m_page, id); }
    void ClickNumbers(std::initializer_list<int> numbers)
    {
        // Each click toggles that number, so listing a chosen number again releases it.
        for (const int n : numbers)
            Click(NumberId(n));
    }
    // As the user types or pastes at the end of the edit box.
    void Type(const QString& text)
    {
        Edit()->setFocus();
        // The caret goes to the end with no selection, so insert appends rather than replacing
        // text.
        Edit()->end(false);
        Edit()->insert(text);
    }
    std::vector<int> VisibleSystemIds()
    {
        // The ids are returned in catalogue order, which is the order the expected vectors in the
        // tests use.
        std::vector<int> ids;
        for (const CatalogueEntry& e : CatalogueEntries())
            if (m_page.IsDlgItemVisible(e.controlId))
                ids.push_back(e.controlId);
        return ids;
    }
    std::vector<int> ChosenNumbers()
    {
        // The numbers come back in ascending order, whatever order they were clicked in, because
        // the loop walks g_numberChosen by index n - 1.
        std::vector<int> chosen;
        for (int n = 1; n <= 49; ++n)
            if (g_numberChosen[n - 1])
                chosen.push_back(n);
        return chosen;
    }
    CImageButton* Button(int id) { return m_page.Button(id); }
    // The system buttons drawn shaded.
    std::vector<int> ShadedSystemIds()
    {
        std::vector<int> ids;
        // A system button counts as shaded when its outside background colour equals the system
        // shadow colour.
        const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
        for (const CatalogueEntry& e : CatalogueEntries())
            if (Button(e.controlId)->GetStateColor(CImageButton::ColorBkOut) == shadow)
                ids.push_back(e.controlId);
        return ids;
    }
    // The button shows the icon of this resource number.
    static bool ShowsIcon(const CImageButton* b, int iconId)
    {
        // The resource bitmap is converted to ARGB32 before the comparison, so a match depends on
        // the button holding its hover image in that format.
        return b->HasIcons() &&
               b->HoverImage() == Resources::Bitmap(iconId).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    static std::string Row(int k)
    {
        // Prints the first six cells of row k separated by single spaces; for a row holding 1, 2,
        // 4, 5, 6, 8, the result is "1 2 4 5 6 8". Any further cells of num are ignored.
        std::string s;
        for (int c = 0; c < 6; ++c)
            s += (c ? " " : "") + std::to_string(g_systemRows[static_cast<std::size_t>(k)].num[c]);
        return s;
    }

    // Declaration order matters. Members are destroyed in reverse order, so m_page goes before the
    // m_parent it was created in, and m_platform, which collects the page's messages, outlives
    // both.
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
    // Each catalogue button is visible exactly when its entry is available, since no numbers are
    // chosen yet.
    for (const CatalogueEntry& e : CatalogueEntries())
        EXPECT_EQ(m_page.IsDlgItemVisible(e.controlId), e.IsAvailable()) << e.controlId;
    // The count and its word in one large font: 20 pixels high where their row
    // allows, else the largest that shows "49 Zahlen" whole.
    const QFont countFont = m_page.Item<QLabel>(IDC_GEN_COUNT)->font();
    // Only a range is checked, because the final pixel size depends on the row height the layout
    // gives.
    EXPECT_GE(countFont.pixelSize(), 12);
    EXPECT_LE(countFont.pixelSize(), 20);
    EXPECT_EQ(m_page.Item<QLabel>(IDC_GEN_COUNT_WORD)->font(), countFont);
}

TEST_F(GeneratePageTest, NumberButtonsWriteTheTextAndFilterTheSystemButtons)
{
    // A single click writes the two-digit pair, and the count word switches to the singular for a
    // count of 1.
    Click(NumberId(7));
    EXPECT_EQ(Text(), "07");
    EXPECT_EQ(Label(IDC_GEN_COUNT), "1");
    EXPECT_EQ(Label(IDC_GEN_COUNT_WORD), "Zahl");
    // No catalogue system takes a single number, so every system button is hidden.
    EXPECT_TRUE(VisibleSystemIds().empty());
    // A click does not parse the text.
    EXPECT_EQ(g_patternNumbers[1], 0);

    ClickNumbers({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(Text(), "07010203040506");
    // With seven numbers, only the seven-number full system fits; an eighth number adds two more
    // buttons.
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
    // An empty text shows every available button again, the same set as at the start.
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
    // The clicks accumulate across cases: moving from the case for 7 to the case for 8 clicks only
    // number 8, and moving on to 9 clicks only 9.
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
    // Each case gives the typed text, the text the page leaves and the numbers chosen afterwards.
    // For example, "5612" keeps only "12" and chooses 12, while "1562" is left as the odd-length
    // "152" and chooses nothing.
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
        // ChosenNumbers is ascending, so {5, 12} also matches when the text holds the pairs in
        // another order.
        EXPECT_EQ(ChosenNumbers(), c.chosen) << c.typed;
        EXPECT_EQ(Label(IDC_GEN_COUNT), QString::number(static_cast<int>(c.chosen.size()))) << c.typed;
    }
    // Typed digit by digit: 0 waits, 7 completes the pair.
    Edit()->clear();
    // A lone "0" is left waiting as the first digit of a pair, so nothing is chosen yet.
    Type("0");
    EXPECT_TRUE(ChosenNumbers().empty());
    Type("7");
    EXPECT_EQ(Text(), "07");
    EXPECT_EQ(ChosenNumbers(), std::vector<int>{7});
    EXPECT_EQ(g_patternNumbers[1], 7);
    // After the pair is completed, the caret stands behind it, at position 2.
    EXPECT_EQ(Edit()->cursorPosition(), 2);
}

// A text given in one go keeps its characters until the page reads it: the
// page then drops everything that is not a digit. Typed keys other than
// digits never reach the box.
TEST_F(GeneratePageTest, TextGivenInOneGoIsCleanedByThePage)
{
    struct Case
    {
        const char* given;
        const char* shown;
        std::vector<int> chosen;
    };
    const Case cases[] = {
        {"a0b5", "05", {5}},
        {"01 02 03 04 05 06", "010203040506", {1, 2, 3, 4, 5, 6}},
        {"01,02,03", "010203", {1, 2, 3}},
        {"5612", "12", {12}},
        {"1562", "152", {}},
        {"000512", "0512", {5, 12}},
    };
    // Every case runs for each of the three insertion ways, and the failure output names both the
    // way and the given text.
    for (const Insertion how : {Insertion::Paste, Insertion::InputMethod, Insertion::Drop}) {
        for (const Case& c : cases) {
            Edit()->clear();
            InsertInOneGo(Edit(), QString::fromUtf8(c.given), how);
            EXPECT_EQ(Text(), c.shown) << InsertionName(how) << ": " << c.given;
            EXPECT_EQ(ChosenNumbers(), c.chosen) << InsertionName(how) << ": " << c.given;
            EXPECT_EQ(Label(IDC_GEN_COUNT), QString::number(static_cast<int>(c.chosen.size())))
                << InsertionName(how) << ": " << c.given;
        }
    }

    // A typed letter is refused by the box itself: text and caret stay.
    Edit()->clear();
    // Two numbers give the text "0102", and the caret is set to the end so that a caret move
    // caused by the refused letter would show.
    ClickNumbers({1, 2});
    Edit()->setCursorPosition(2);
    TypeText(Edit(), QStringLiteral("a"));
    EXPECT_EQ(Text(), "0102");
    EXPECT_EQ(Edit()->cursorPosition(), 2);
    EXPECT_EQ(ChosenNumbers(), (std::vector<int>{1, 2}));
}

// A text of odd length pasted in one go waits unread; a system button then
// cuts it to the numbers it takes and applies them, as it does when the same
// text was typed key by key. Too short a text and numbers that are no n
// distinct numbers are still refused.
TEST_F(GeneratePageTest, PastedTextOfOddLengthIsCutByTheWheel)
{
    struct Case
    {
        const char* label;
        std::string pasted;
        int wheelId;
        std::string used;  // the pairs the wheel takes; empty: refused
        int rows;
        const char* message;  // the refusal, or its start
    };
    // In each accepted case, the pasted text is the pairs plus one lone digit, which makes its
    // length odd. For example, 40 pairs and "4" make 81 characters. The case with 45 pairs for
    // 3_3_44 also shows that pairs beyond the wheel's count are cut away along with the lone
    // digit.
    const Case cases[] = {
        {"40 numbers and a digit, 3_3_40", PairsFromTo(1, 40) + "4", IDC_GEN_WHEEL33_40, PairsFromTo(1, 40),
         686, ""},
        {"8 numbers and a digit, 3_3_8", PairsFromTo(1, 8) + "1", IDC_GEN_WHEEL33_08, PairsFromTo(1, 8), 4,
         ""},
        {"49 numbers and a digit, 3_3_49", PairsFromTo(1, 49) + "1", IDC_GEN_WHEEL33_49, PairsFromTo(1, 49),
         1259, ""},
        {"43 numbers and a digit, 3_3_43", PairsFromTo(5, 47) + "2", IDC_GEN_WHEEL33_43, PairsFromTo(5, 47),
         855, ""},
        {"45 numbers and a digit, 3_3_44", PairsFromTo(2, 46) + "0", IDC_GEN_WHEEL33_44, PairsFromTo(2, 45),
         915, ""},
        {"40 numbers and a digit, 3_4_40", PairsFromTo(10, 49) + "3", IDC_GEN_WHEEL34_40, PairsFromTo(10, 49),
         326, ""},
        {"41 numbers and a digit, 3_4_41", PairsFromTo(1, 41) + "1", IDC_GEN_WHEEL34_41, PairsFromTo(1, 41),
         353, ""},
        {"39 numbers and a digit, 3_3_40", PairsFromTo(1, 39) + "4", IDC_GEN_WHEEL33_40, "", 0,
         "Fehler! Sie haben weniger als 40 Musterzahlen ausgewählt!"},
        {"48 numbers and a digit, 3_3_49", PairsFromTo(1, 48) + "4", IDC_GEN_WHEEL33_49, "", 0,
         "Fehler! Sie haben weniger als 49 Musterzahlen ausgewählt!"},
        {"a pair 00, 3_3_8",
         "0100030405060708"
         "1",
         IDC_GEN_WHEEL33_08, "", 0,
         "Fehler! Die ersten 8 Musterzahlen sind nicht 8 verschiedene Zahlen von 01 bis 49:\r\n\"00\" an "
         "Stelle 2"},
        {"a number twice, 3_3_8",
         "0102030405060701"
         "1",
         IDC_GEN_WHEEL33_08, "", 0,
         "Fehler! Die ersten 8 Musterzahlen sind nicht 8 verschiedene Zahlen von 01 bis 49:\r\nDie Zahl 01 "
         "kommt mehrfach vor!"},
    };
    // (The lone digit is 0 to 4: a 5 to 9 as the first digit of a pair is
    // dropped at once.)
    for (const Case& c : cases) {
        // Each case starts from reset globals, since a system applied in one case would otherwise
        // still be loaded for the next.
        ResetGenerateState();
        Edit()->clear();
        InsertInOneGo(Edit(), QString::fromStdString(c.pasted), Insertion::Paste);
        // An odd-length text is left exactly as pasted, and no numbers are chosen from it.
        ASSERT_EQ(Text(), c.pasted) << c.label;  // odd: nothing read yet
        ASSERT_TRUE(ChosenNumbers().empty()) << c.label;
        // The messages are cleared right before the click, so only this click's messages are
        // counted.
        m_platform.messages.clear();
        Click(c.wheelId);
        const CatalogueEntry* entry = FindCatalogueEntry(c.wheelId);
        ASSERT_NE(entry, nullptr) << c.label;
        // Refused cases must leave the text, the loaded flag and the window title just as they
        // were.
        if (c.used.empty()) {
            ASSERT_EQ(m_platform.messages.size(), 1u) << c.label;
            EXPECT_TRUE(m_platform.messages[0].startsWith(QString::fromUtf8(c.message)))
                << c.label << ": " << m_platform.messages[0].toStdString();
            EXPECT_FALSE(g_bSystemLoaded) << c.label;
            EXPECT_EQ(Text(), c.pasted) << c.label;
            EXPECT_EQ(GetMainTitle(), kNoSystemCaption) << c.label;
            continue;
        }
        // The streamed messages[0] is evaluated only when the expectation fails, which is exactly
        // when the list is not empty.
        EXPECT_TRUE(m_platform.messages.empty()) << c.label << ": " << m_platform.messages[0].toStdString();
        EXPECT_EQ(Text(), c.used) << c.label;
        EXPECT_EQ(Label(IDC_GEN_COUNT), QString::number(entry->numberCount)) << c.label;
        EXPECT_TRUE(g_bSystemLoaded) << c.label;
        EXPECT_EQ(g_nRows, c.rows) << c.label;
        // The system name is the catalogue prefix followed by the pairs the wheel used.
        EXPECT_EQ(g_systemName, entry->namePrefix + c.used) << c.label;
        EXPECT_EQ(ShadedSystemIds(), std::vector<int>{c.wheelId}) << c.label;
    }
}

TEST_F(GeneratePageTest, SortAlternatesAndDropsAPendingDigit)
{
    // The first sort gives ascending order and stores the numbers in g_patternNumbers from index
    // 1.
    ClickNumbers({12, 5});
    Click(IDC_GEN_SORT);
    EXPECT_EQ(Text(), "0512");
    EXPECT_EQ(g_patternNumbers[1], 5);
    EXPECT_EQ(g_patternNumbers[2], 12);
    Click(IDC_GEN_SORT);
    EXPECT_EQ(Text(), "1205");

    // Typing "1" leaves an odd pending digit, and the next sort drops it, giving back the
    // four-digit ascending text.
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
    // Everything runs inside the modal loop of the main dialog, so the tab clicks and button
    // clicks pass through the real dialog.
    RunModal(dlg, [&] {
        EXPECT_EQ(dlg.windowTitle().toStdString(), kNoSystemCaption);
        ClickTab(dlg.TabCtrl().TabBar(), 3);
        auto* page = dynamic_cast<CGeneratePage*>(dlg.TabCtrl().Page(3));
        ASSERT_NE(page, nullptr);
        ASSERT_FALSE(page->isHidden());

        // Nine numbers are chosen, enough for the nine-number VEW 609 button to be shown.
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
        // The window title is the system name followed by "* - KAVO".
        EXPECT_EQ(dlg.windowTitle(), "VEW609_030712182229334145* - KAVO");
        const int chosen[] = {3, 7, 12, 18, 22, 29, 33, 41, 45};
        // g_patternNumbers is read from index 1, so k + 1 pairs with chosen[k].
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(g_patternNumbers[k + 1], chosen[k]);

        // Vollsystem 7 takes the first seven numbers; the text is cut.
        ClickButton(*page, IDC_GEN_VOLL07);
        EXPECT_TRUE(platform.messages.empty());
        EXPECT_EQ(page->GetDlgItemText(IDC_GEN_PATTERN_EDIT), "03071218222933");
        EXPECT_EQ(page->GetDlgItemText(IDC_GEN_COUNT), "7");
        // Once the text is cut to seven numbers, VEW 609 no longer fits and is hidden.
        EXPECT_FALSE(page->IsDlgItemVisible(IDC_GEN_VEW609));
        EXPECT_EQ(g_nRows, 7);
        EXPECT_EQ(g_nSystemNumbers, 7);
        EXPECT_EQ(g_systemName, "Voll07_03071218222933");
        EXPECT_EQ(dlg.windowTitle(), "Voll07_03071218222933* - KAVO");
        // All 7 rows of the full system must be completely filled, with no zero cell.
        for (int k = 0; k < 7; ++k)
            for (int c = 0; c < 6; ++c)
                EXPECT_NE(g_systemRows[static_cast<std::size_t>(k)].num[c], 0);

        // Another page and back: the page keeps its state.
        ClickTab(dlg.TabCtrl().TabBar(), 0);
        EXPECT_TRUE(page->isHidden());
        ClickTab(dlg.TabCtrl().TabBar(), 3);
        EXPECT_EQ(page->GetDlgItemText(IDC_GEN_PATTERN_EDIT), "03071218222933");
        EXPECT_EQ(page->GetDlgItemText(IDC_GEN_COUNT), "7");
        EXPECT_TRUE(page->IsDlgItemVisible(IDC_GEN_VOLL07));
    });
    // The reset runs after RunModal returns, so later tests do not inherit this dialog's system.
    ResetGenerateState();
    ResetAppConfig();
}

TEST_F(GeneratePageTest, TooFewNumbersAreRefusedAndChangeNothing)
{
    // Voll08 is applied first, so the refusal below can be checked against a loaded system that it
    // must not change.
    ClickNumbers({1, 2, 3, 4, 5, 6, 7, 8});
    Click(IDC_GEN_VOLL08);
    ASSERT_TRUE(m_platform.messages.empty());
    const std::string title = GetMainTitle();

    // Back to no numbers: all buttons are shown, and VEW 609 refuses.
    Edit()->clear();
    Click(IDC_GEN_VEW609);
    ASSERT_EQ(m_platform.messages.size(), 1u);
    EXPECT_EQ(m_platform.messages[0], "Fehler! Sie haben weniger als 9 Musterzahlen ausgewählt!");
    // The loaded system keeps its name and its 28 rows.
    EXPECT_EQ(g_systemName, "Voll08_0102030405060708");
    EXPECT_EQ(g_nRows, 28);
    EXPECT_EQ(GetMainTitle(), title);
}

TEST_F(GeneratePageTest, AllNumbersSystemsShowFromTheirCountAndApply)
{
    const int all[] = {IDC_GEN_ALL45_131, IDC_GEN_ALL49_163, IDC_GEN_ALL49_176};
    auto visible = [&] {
        std::vector<bool> v;
        for (const int id : all)
            v.push_back(m_page.IsDlgItemVisible(id));
        return v;
    };
    EXPECT_EQ(visible(), (std::vector<bool>{true, true, true}));
    Click(IDC_GEN_ALL49_176);  // nothing chosen: refused
    ASSERT_EQ(m_platform.messages.size(), 1u);
    EXPECT_EQ(m_platform.messages[0], "Fehler! Sie haben weniger als 49 Musterzahlen ausgewählt!");
    EXPECT_FALSE(g_bSystemLoaded);
    EXPECT_TRUE(ShadedSystemIds().empty());

    // Clicking 49 down to 6 chooses 44 numbers, one short of the smallest of these three systems.
    for (int n = 49; n >= 6; --n)
        Click(NumberId(n));
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, false}));  // 44 chosen
    Click(NumberId(5));
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
    Click(IDC_GEN_ALL45_131);
    EXPECT_EQ(g_nRows, 131);
    // 49 down to 5: index k stands for 50 - k, so row 1 (1 2 3 22 25 32) is
    EXPECT_EQ(Row(0), "18 25 28 47 48 49");
    EXPECT_EQ(ShadedSystemIds(), std::vector<int>{IDC_GEN_ALL45_131});
    // The long name is cut to its first 56 characters and followed by "..." in the title.
    EXPECT_EQ(GetMainTitle(), g_systemName.substr(0, 56) + "...* - KAVO");

    // Adding 4, 3, 2 and 1 brings the count to 49, which shows all three buttons.
    for (const int n : {4, 3, 2, 1})
        Click(NumberId(n));
    EXPECT_EQ(visible(), (std::vector<bool>{true, true, true}));
    Click(IDC_GEN_ALL49_176);
    EXPECT_EQ(g_nRows, 176);
    EXPECT_EQ(g_nSystemNumbers, 49);
    EXPECT_EQ(Row(0), "44 45 46 47 48 49");  // the numbers stand in descending order
    EXPECT_EQ(ShadedSystemIds(), std::vector<int>{IDC_GEN_ALL49_176});
}

TEST_F(GeneratePageTest, PendingDigitOutOfStepIsReadAsTheTextStands)
{
    // 1 to 8 chosen, a digit typed, then 9 clicked: the 9 stands behind the
    // lone digit, so the ninth pair of the text reads "10". The system takes
    // the text's first nine pairs and the page then shows and chooses them.
    ClickNumbers({1, 2, 3, 4, 5, 6, 7, 8});
    Type("1");
    Click(NumberId(9));
    // Trace: "0102030405060708", then the typed "1", then "09" gives 19 characters. Its ninth
    // pair, characters 17 and 18, reads "10", and the trailing "9" is left over.
    ASSERT_EQ(Text(), "0102030405060708109");
    ASSERT_TRUE(m_page.IsDlgItemVisible(IDC_GEN_VEW609));
    Click(IDC_GEN_VEW609);
    EXPECT_TRUE(m_platform.messages.empty());
    EXPECT_EQ(g_systemName, "VEW609_010203040506070810");
    // The system took the first nine pairs, so the text loses the trailing 9, and 10 replaces 9
    // among the chosen numbers.
    EXPECT_EQ(Text(), "010203040506070810");
    EXPECT_EQ(ChosenNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 10}));
}

TEST_F(GeneratePageTest, UnsortiertUncheckedSortsFirstAlternatingDirection)
{
    // Twelve numbers in mixed order; unchecking Unsortiert makes a catalogue click sort the text
    // before it is applied.
    ClickNumbers({40, 2, 33, 7, 19, 25, 11, 48, 30, 21, 14, 1});
    Click(IDC_GEN_UNSORTIERT);
    ASSERT_EQ(m_page.IsDlgButtonChecked(IDC_GEN_UNSORTIERT), BST_UNCHECKED);

    Click(IDC_GEN_VEW609);
    // Trace: all twelve sorted ascending are 1 2 7 11 14 19 21 25 30 33 40 48, and VEW 609 takes
    // the first nine, ending at 30.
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
    // With Unsortiert checked, the text keeps its click order in the name, while every row is
    // still checked to be ascending.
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
    // A fixed time makes the random draw repeatable, so the first result can be compared with a
    // literal text.
    m_platform.now = 1300000000;
    Click(IDC_GEN_RANDOM);
    EXPECT_EQ(
        Text(),
        "14320815374249112320412903213904094428313545400710224746301601264838133405271925122443173302361806");
    EXPECT_EQ(Label(IDC_GEN_COUNT), "49");
    EXPECT_EQ(g_patternNumbers[1], 14);
    EXPECT_EQ(g_patternNumbers[49], 6);
    // A second click while all 49 numbers are chosen empties the text and the count.
    Click(IDC_GEN_RANDOM);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Label(IDC_GEN_COUNT), "0");

    // One number m chosen: m numbers, again and again.
    Click(NumberId(6));
    Click(IDC_GEN_RANDOM);
    // 12 characters are six pairs: choosing the single number 6 asks for six random numbers.
    EXPECT_EQ(Text().size(), 12u);
    EXPECT_EQ(Label(IDC_GEN_COUNT), "6");
    const std::string first = Text();
    Click(IDC_GEN_RANDOM);
    EXPECT_EQ(Label(IDC_GEN_COUNT), "6");
    // A later click draws again, and the test expects a different text.
    EXPECT_NE(Text(), first);
}

TEST_F(GeneratePageTest, SwapShowsThenExchangesTheLoadedNumbers)
{
    // A system read from a file: numbers 3, 7, 11, 19, 23, 31, 38.
    SetLoadedSixNumberSystem({SystemRow{{3, 7, 11, 19, 23, 31, 0}}, SystemRow{{7, 11, 19, 23, 31, 38, 0}}}, 7,
                             "03071119233138", "meinsystem_03071119233138");

    Click(IDC_GEN_SWAP);
    // The first click only shows the loaded numbers under the edit, in place of the ruler.
    EXPECT_EQ(Label(IDC_GEN_RULER), "03071119233138");
    EXPECT_TRUE(m_platform.messages.empty());

    ClickNumbers({1, 2, 4, 5, 6, 8, 9});
    Click(IDC_GEN_SWAP);
    EXPECT_TRUE(m_platform.messages.empty());
    EXPECT_EQ(Label(IDC_GEN_RULER).toStdString(), kSwapSuccessText);
    // The exchange is by position: 3, 7, 11, 19, 23, 31 and 38 become 1, 2, 4, 5, 6, 8 and 9. So
    // the row 3 7 11 19 23 31 becomes 1 2 4 5 6 8, and 7 11 19 23 31 38 becomes 2 4 5 6 8 9.
    EXPECT_EQ(Row(0), "1 2 4 5 6 8");
    EXPECT_EQ(Row(1), "2 4 5 6 8 9");
    // The part of the name before the underscore is kept, and the new pairs replace the old ones.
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

TEST_F(GeneratePageTest, ButtonsCarryTheirIconsAndTooltips)
{
    // Every number button shows its own icon above its text, has a grey image at rest and no hint
    // text.
    for (int n = 1; n <= 49; ++n) {
        CImageButton* b = Button(NumberId(n));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(ShowsIcon(b, NumberIconId(n))) << n;
        EXPECT_FALSE(b->RestImage().isNull()) << n;  // the grey copy at rest
        EXPECT_EQ(b->GetImageAlign(), CImageButton::ImageAbove) << n;
        EXPECT_TRUE(b->GetHintText().empty()) << n;
    }
    EXPECT_TRUE(ShowsIcon(Button(NumberId(36)), 242));
    EXPECT_TRUE(ShowsIcon(Button(NumberId(49)), 229));
    EXPECT_TRUE(ShowsIcon(Button(IDC_GEN_ALL49_176), 247));
    EXPECT_TRUE(ShowsIcon(Button(IDC_GEN_ALL49_163), 248));
    EXPECT_TRUE(ShowsIcon(Button(IDC_GEN_ALL45_131), 249));
    EXPECT_TRUE(ShowsIcon(Button(IDC_GEN_SORT), 262));
    EXPECT_TRUE(ShowsIcon(Button(IDC_GEN_SWAP), 261));
    EXPECT_TRUE(ShowsIcon(Button(IDC_GEN_RANDOM), 260));
    EXPECT_TRUE(ShowsIcon(Button(IDC_GEN_UNSORTIERT), kIconUnsortiertOn));
    EXPECT_TRUE(Button(IDC_GEN_UNSORTIERT)->IsCheckBox());

    const std::pair<int, const char*> hints[] = {
        {IDC_GEN_VEW609,
         "System VEW 609\n\r9 Systemzahlen in 12 Spielreihen\n\rEinsatz für DE-Lotto = 9 EUR zzgl. "
         "Scheingebühren"},
        {IDC_GEN_VOLL16,
         "Vollsystem 16\n\r16 Systemzahlen in allmöglichen 8008 Spielreihen\n\rEinsatz für DE-Lotto = "
         "6006 EUR zzgl. Scheingebühren"},
        {IDC_GEN_VOLL07,
         "Vollsystem   7\n\r7 Systemzahlen in allmöglichen 7 Spielreihen\n\rEinsatz für DE-Lotto = "
         "5,25 EUR zzgl. Scheingebühren"},
        {IDC_GEN_WHEEL33_08,
         "System 3_3_8, garantiert mindestens einen 3-er bei 3 richtigen\n\r8 Systemzahlen in 4 "
         "Spielreihen\n\rEinsatz für DE-Lotto = 3 EUR zzgl. Scheingebühren"},
        {IDC_GEN_WHEEL33_36,
         "System 3_3_36, garantiert mindestens einen 3-er bei 3 richtigen\n\r36 Systemzahlen in 494 "
         "Spielreihen\n\rEinsatz für DE-Lotto = 370,50 EUR zzgl. Scheingebühren"},
        {IDC_GEN_ALL45_131,
         "Alle 45 Zahlen in nur 131 Spielreihen!\n\rEinsatz für DE-Lotto = 98,25 EUR zzgl. Scheingebühren"},
        {IDC_GEN_SORT, "EXTRA: Manuelles Sortieren von angeklickten Systemzahlen"},
        {IDC_GEN_RANDOM, "EXTRA: Erstellt zufällig die gewünschte Anzahl von Systemzahlen"},
        {IDC_GEN_SWAP,
         "EXTRA: Lässt eine bequeme Veränderung der Systemzahlen\r\n eines aus einer Datei geladenen "
         "Lottosystems - \r\n beim ersten Klick werden unter dem Eingabefeld\r\n die aktuellen "
         "Systemzahlen angezeigt\r\n und beim zweiten Klick werden sie\r\n mit angeklickten "
         "Systemzahlen erzetzt"},
        {IDC_GEN_UNSORTIERT,
         "Wenn aktiviert, erlaubt Übernahme\n\reines VEW-Systems in nicht Standardform\n\r(Standard "
         "= aufsteigend sortiert)\n\rStandardmäßig deaktiviert!!!"},
    };
    // Each listed hint must match exactly and be active.
    for (const auto& [id, hint] : hints) {
        EXPECT_EQ(Button(id)->GetHintText(), hint) << id;
        EXPECT_TRUE(Button(id)->IsHintActive()) << id;
    }
    // Every catalogue button carries the tooltip text from its catalogue entry.
    for (const CatalogueEntry& e : CatalogueEntries())
        EXPECT_EQ(Button(e.controlId)->GetHintText(), e.tooltip) << e.controlId;
}

TEST_F(GeneratePageTest, NumberButtonsTurnBlueWhenChosen)
{
    CImageButton* seven = Button(NumberId(7));
    // The colour before any click is kept, to check an untouched button against it afterwards.
    const COLORREF initial = seven->GetStateColor(CImageButton::ColorBkOut);
    Click(NumberId(7));
    // A chosen button is blue in all three states, so it stays blue while pressed, at rest and
    // when focused.
    for (const int index : {CImageButton::ColorBkIn, CImageButton::ColorBkOut, CImageButton::ColorBkFocus})
        EXPECT_EQ(seven->GetStateColor(index), RGB(0, 0, 255)) << index;
    Click(NumberId(7));
    const COLORREF released = seven->GetStateColor(CImageButton::ColorBkOut);
    EXPECT_NE(released, RGB(0, 0, 255));
    EXPECT_EQ(seven->GetStateColor(CImageButton::ColorBkIn), released);
    EXPECT_EQ(seven->GetStateColor(CImageButton::ColorBkFocus), released);
    // The light 3-D colour, lighter than the button face.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Lighter is measured here as a larger sum of the red, green and blue channels.
    EXPECT_GT(GetRValue(released) + GetGValue(released) + GetBValue(released),
              GetRValue(face) + GetGValue(face) + GetBValue(face));
    // A button never chosen keeps the colours of the page's set-up.
    EXPECT_EQ(Button(NumberId(8))->GetStateColor(CImageButton::ColorBkOut), initial);
}

TEST_F(GeneratePageTest, SortButtonShowsTheNextDirection)
{
    ClickNumbers({12, 5});
    // After each sort, the button's icon is checked against the icon constant expected for that
    // point.
    Click(IDC_GEN_SORT);
    EXPECT_TRUE(ShowsIcon(Button(IDC_GEN_SORT), kSortIconAscending));
    Click(IDC_GEN_SORT);
    EXPECT_TRUE(ShowsIcon(Button(IDC_GEN_SORT), kSortIconDescending));
    // A catalogue click that sorts turns it too.
    Click(IDC_GEN_UNSORTIERT);
    Edit()->clear();
    ClickNumbers({1, 2, 3, 4, 5, 6, 7});
    Click(IDC_GEN_VOLL07);
    EXPECT_TRUE(ShowsIcon(Button(IDC_GEN_SORT), kSortIconAscending));
}

TEST_F(GeneratePageTest, OnlyTheLastAppliedSystemIsShaded)
{
    EXPECT_TRUE(ShadedSystemIds().empty());
    // With nine numbers chosen, Voll07 cuts the text to seven; clicking 8 and 9 again adds them
    // back for the nine-number wheel.
    ClickNumbers({1, 2, 3, 4, 5, 6, 7, 8, 9});
    Click(IDC_GEN_VOLL07);
    EXPECT_EQ(ShadedSystemIds(), std::vector<int>{IDC_GEN_VOLL07});
    ClickNumbers({8, 9});
    Click(IDC_GEN_WHEEL33_09);
    EXPECT_EQ(ShadedSystemIds(), std::vector<int>{IDC_GEN_WHEEL33_09});
    // A refused click leaves the mark where it was.
    Edit()->clear();
    // The click on an empty text is refused, and the shading stays on the last system that was
    // applied.
    Click(IDC_GEN_WHEEL33_08);
    ASSERT_EQ(m_platform.messages.size(), 1u);
    EXPECT_EQ(m_platform.messages[0], "Fehler! Sie haben weniger als 8 Musterzahlen ausgewählt!");
    EXPECT_EQ(ShadedSystemIds(), std::vector<int>{IDC_GEN_WHEEL33_09});
}

TEST_F(GeneratePageTest, WheelTakesTheFirstNumbersOfALongerText)
{
    // 3_3_15 with 17 numbers: the text is cut to its first 30 characters.
    ClickNumbers({17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    Click(IDC_GEN_WHEEL33_15);
    EXPECT_TRUE(m_platform.messages.empty());
    // 15 pairs make 30 characters; the cut drops 2 and 1, so the smallest chosen number is 3.
    EXPECT_EQ(Text(), "171615141312111009080706050403");
    EXPECT_EQ(Label(IDC_GEN_COUNT), "15");
    EXPECT_EQ(ChosenNumbers().front(), 3);
    // With 15 numbers left, the 3_3_16 button no longer fits and is hidden.
    EXPECT_FALSE(m_page.IsDlgItemVisible(IDC_GEN_WHEEL33_16));
    EXPECT_EQ(g_systemName, "3_3_15_171615141312111009080706050403");
    EXPECT_EQ(g_nRows, 31);
}

TEST_F(GeneratePageTest, SwapMarksTheLoadedNumbersOnTheGrid)
{
    SetLoadedSixNumberSystem({SystemRow{{1, 2, 26, 27, 48, 49, 0}}}, 6, "010226274849", "test.iiv");
    Click(IDC_GEN_SWAP);
    // After the first click, the loaded numbers show their marked icons and every other number
    // keeps its plain icon.
    for (const int n : {1, 2, 26, 27, 48, 49})
        EXPECT_TRUE(ShowsIcon(Button(NumberId(n)), MarkedNumberIconId(n))) << n;
    EXPECT_TRUE(ShowsIcon(Button(NumberId(3)), NumberIconId(3)));
    // A refused second click puts the own icons back.
    Click(IDC_GEN_SWAP);
    ASSERT_EQ(m_platform.messages.size(), 1u);
    for (const int n : {1, 2, 26, 27, 48, 49})
        EXPECT_TRUE(ShowsIcon(Button(NumberId(n)), NumberIconId(n))) << n;
}

TEST_F(GeneratePageTest, Screenshot)
{
    const QByteArray dir = qgetenv("KAVO_SCREENSHOT_DIR");
    // The test runs only when the environment names a directory for the images.
    if (dir.isEmpty())
        GTEST_SKIP() << "KAVO_SCREENSHOT_DIR not set";
    // The parent is sized to the page before the grab.
    m_parent.resize(m_page.size());
    ClickNumbers({3, 7, 12, 18, 22, 29, 33, 41, 45, 1, 2, 49});
    Click(IDC_GEN_VEW609);
    m_page.grab().save(QString::fromUtf8(dir) + QStringLiteral("/generate_in_use.png"));
}

// The Generieren page after a paste of text with other characters than digits.
TEST(Screenshots, GeneratePageAfterPaste)
{
    // Like the fixture's screenshot test, this one runs only when the environment names a
    // directory for the images.
    const QByteArray dir = qgetenv("KAVO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "KAVO_SCREENSHOT_DIR not set";
    InTempDir temp;
    ScriptedPlatform platform;
    ResetAppConfig();
    ResetGenerateState();
    CMainDlg dlg;
    RunModal(dlg, [&] {
        ClickTab(dlg.TabCtrl().TabBar(), 3);
        CDialog& page = *dlg.TabCtrl().Page(3);
        auto* edit = page.Item<QLineEdit>(IDC_GEN_PATTERN_EDIT);
        const std::pair<const char*, const char*> pastes[] = {
            {"a0b5", "generate_paste_a0b5"},
            {"01 02 03 04 05 06", "generate_paste_blanks"},
        };
        for (const auto& [text, name] : pastes) {
            edit->clear();
            InsertInOneGo(edit, QString::fromUtf8(text), Insertion::Paste);
            // Pending events are processed so that the paste and the page's response to it are
            // done before the grab.
            QCoreApplication::processEvents();
            dlg.grab().save(QString::fromUtf8(dir) + QStringLiteral("/%1.png").arg(QLatin1String(name)));
        }
    });
    ResetGenerateState();
    ResetAppConfig();
}

TEST_F(GeneratePageTest, EnterAndEscapeDoNothing)
{
    ClickNumbers({1, 2});
    Edit()->setFocus();
    // Return and Escape are sent to the edit, and Escape to the page too; the page must stay
    // shown, keep its text and show no message.
    PressKey(Edit(), Qt::Key_Return);
    PressKey(Edit(), Qt::Key_Escape);
    PressKey(&m_page, Qt::Key_Escape);
    EXPECT_FALSE(m_page.isHidden());
    EXPECT_EQ(Text(), "0102");
    EXPECT_TRUE(m_platform.messages.empty());
}

}  // namespace
