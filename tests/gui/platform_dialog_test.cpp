/*
 * Tests the dialog platform layer: dialog-unit conversion, controls built from a template and
 * looked up by id, and data exchange between members and controls. It also covers command and
 * focus notifications routed to OnCommand handlers, Enter and Escape, focus restored on pages, the
 * integer parsing of DDX_Text, and the platform seams for message boxes, URLs, the clipboard,
 * timers and pauses. TestPage and NumberPage are small CDialog subclasses built from constant
 * templates, and their handlers only count or record what reaches them. Most tests call Create on
 * a host widget and drive the controls with helpers such as ClickButton, PressKey and
 * SetDlgItemText; tests that need real focus use ShownPage.
 */
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <functional>
#include <vector>

#include "GuiTestSupport.h"
#include "platform/CDialog.h"
#include "platform/DialogUnits.h"

namespace {

enum { IDC_EDIT = 1001, IDC_CHECK = 1002, IDC_GO = 1003, IDC_HIDDEN = 1004 };

// Positions are in dialog units. The spare button starts both hidden and disabled, and the static
// item carries IDC_STATIC, so it cannot be looked up by id.
const DlgItem kItems[] = {
    {IDC_EDIT, CtlKind::Edit, nullptr, 10, 10, 100, 12, kTabStop},
    {IDC_CHECK, CtlKind::CheckBox, "Unsortiert", 10, 30, 60, 10, kTabStop},
    {IDC_GO, CtlKind::PushButton, "Go", 10, 50, 50, 14, kTabStop},
    {IDC_HIDDEN, CtlKind::PushButton, "Versteckt", 70, 50, 50, 14, kHidden | kDisabled},
    {IDC_STATIC, CtlKind::Static, "Hinweis", 10, 70, 80, 8},
};
const DlgTemplate kTestDlg = {900, nullptr, 200, 100, kDlgChild, kItems};

class TestPage : public CDialog
{
public:
    TestPage() : CDialog(kTestDlg)
    {
        // Handlers are registered by control id and notification code; the counters let the tests
        // see exactly how often each one ran.
        OnCommand(IDC_EDIT, EN_CHANGE, [this] { ++changes; });
        OnCommand(IDC_GO, BN_CLICKED, [this] { ++clicks; });
        OnCommand(IDC_EDIT, EN_SETFOCUS, [this] { focusTexts.push_back(GetDlgItemText(IDC_EDIT)); });
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        // The edit is exchanged before the check box.
        DDX_Text(pDX, IDC_EDIT, text);
        DDX_Check(pDX, IDC_CHECK, checked);
    }
    void OnOK() override { ++oks; }
    void OnCancel() override { ++cancels; }

    QString text;
    int checked = 0;
    int changes = 0, clicks = 0, oks = 0, cancels = 0;
    std::vector<QString> focusTexts;  // the edit's text each time it gained the focus
};

}  // namespace

TEST(DialogUnits, ConvertByTheDialogFontsAverageCharacter)
{
    DialogUnits du;
    // Base is the dialog font's average character width and height. X converts by the base width /
    // 4 and Y by the base height / 8: 416 * 6 / 4 = 624, and 266 * 13 / 8 = 432.25 gives 432.
    const QSize base = du.Base();
    EXPECT_EQ(base, QSize(6, 13)) << "the dialog font should have the templates' base units";
    EXPECT_EQ(du.ToPixelsX(416), 624);
    EXPECT_EQ(du.ToPixelsY(266), 432);
    // 331 * 6 / 4 = 496.5 becomes 497, so halves round up, and 237 * 13 / 8 = 385.125 becomes 385;
    // the sizes 80 and 24 give 120 and 39.
    EXPECT_EQ(du.ToPixels(331, 237, 80, 24), QRect(497, 385, 120, 39));
}

TEST(Dialog, ControlsByIdFromTheTemplate)
{
    QWidget host;
    TestPage page;
    page.Create(&host);
    EXPECT_NE(page.Item<QLineEdit>(IDC_EDIT), nullptr);
    EXPECT_EQ(page.GetDlgItemText(IDC_CHECK), "Unsortiert");
    EXPECT_FALSE(page.IsDlgItemVisible(IDC_HIDDEN));
    EXPECT_FALSE(page.IsDlgItemEnabled(IDC_HIDDEN));
    EXPECT_TRUE(page.IsDlgItemVisible(IDC_GO));
    // Static items all share IDC_STATIC, so looking up that id finds no control.
    EXPECT_EQ(page.GetDlgItem(IDC_STATIC), nullptr);
    // A control's geometry is its template rectangle converted by the page's own units.
    EXPECT_EQ(page.GetDlgItem(IDC_GO)->geometry(), page.Units().ToPixels(10, 50, 50, 14));
    page.ShowDlgItem(IDC_HIDDEN, true);
    EXPECT_TRUE(page.IsDlgItemVisible(IDC_HIDDEN));
}

TEST(Dialog, DataExchangeSuppressesNotificationsButDirectTextRaisesThem)
{
    QWidget host;
    TestPage page;
    page.Create(&host);
    // Zeroed so that only the changes after Create are counted.
    page.changes = 0;

    page.text = "0102";
    // Writing members to controls through UpdateData(false) must raise no EN_CHANGE, unlike
    // SetDlgItemText below.
    page.UpdateData(false);
    EXPECT_EQ(page.GetDlgItemText(IDC_EDIT), "0102");
    EXPECT_EQ(page.changes, 0);

    page.SetDlgItemText(IDC_EDIT, "010203");
    EXPECT_EQ(page.changes, 1);

    page.CheckDlgButton(IDC_CHECK, BST_CHECKED);
    // Reading back takes the text SetDlgItemText set and turns the checked state into 1.
    page.UpdateData(true);
    EXPECT_EQ(page.text, "010203");
    EXPECT_EQ(page.checked, 1);
}

TEST(Dialog, ClicksReachTheMessageTable)
{
    QWidget host;
    TestPage page;
    page.Create(&host);
    ClickButton(page, IDC_GO);
    EXPECT_EQ(page.clicks, 1);
}

// Each time an edit gains the keyboard focus its handler runs, by mouse or
// keyboard or the program alike.
TEST(Dialog, EditGainingTheFocusReachesTheMessageTable)
{
    ShownPage<TestPage> shown;
    TestPage& page = shown.page;
    // Opening the shown page focuses its first tab stop, the edit, which records one entry.
    EXPECT_EQ(page.focusTexts.size(), 1u) << "the first control takes the focus as the window opens";
    // The focus is moved off the edit before the clear, so the next setFocus is a real gain.
    page.GetDlgItem(IDC_GO)->setFocus();
    page.focusTexts.clear();
    page.SetDlgItemText(IDC_EDIT, "eins");
    page.GetDlgItem(IDC_EDIT)->setFocus();
    EXPECT_EQ(page.focusTexts, std::vector<QString>{"eins"});
    page.GetDlgItem(IDC_EDIT)->setFocus();
    EXPECT_EQ(page.focusTexts.size(), 1u) << "keeping the focus is no new focus";
    page.SetDlgItemText(IDC_EDIT, "zwei");
    // Tab moves to the check box and Backtab returns to the edit; that keyboard gain must record
    // "zwei".
    PressKey(page.GetDlgItem(IDC_EDIT), Qt::Key_Tab);
    EXPECT_TRUE(page.GetDlgItem(IDC_CHECK)->hasFocus());
    PressKey(page.GetDlgItem(IDC_CHECK), Qt::Key_Backtab);
    ASSERT_TRUE(page.GetDlgItem(IDC_EDIT)->hasFocus());
    EXPECT_EQ(page.focusTexts, (std::vector<QString>{"eins", "zwei"}));
}

// A page given the focus hands it to the control that had it when the page
// was left, or, where that control can no longer take it, to its first tab
// stop that can.
TEST(Dialog, APageGivenTheFocusHandsItOn)
{
    struct Case
    {
        const char* what;
        int left;                                  // the control that had the focus
        std::function<void(TestPage&)> meanwhile;  // while the page was hidden
        int expected;
    };
    // A still-usable control that had the focus gets it back. Otherwise the focus goes to the
    // first usable tab stop in template order: the edit, or the check box when the edit is
    // disabled too.
    const Case cases[] = {
        {"unchanged", IDC_GO, [](TestPage&) {}, IDC_GO},
        {"hidden", IDC_GO, [](TestPage& page) { page.ShowDlgItem(IDC_GO, false); }, IDC_EDIT},
        {"disabled", IDC_GO, [](TestPage& page) { page.EnableDlgItem(IDC_GO, false); }, IDC_EDIT},
        {"it and the first tab stop disabled", IDC_GO,
         [](TestPage& page) {
             page.EnableDlgItem(IDC_GO, false);
             page.EnableDlgItem(IDC_EDIT, false);
         },
         IDC_CHECK},
    };
    for (const Case& c : cases) {
        ShownPage<TestPage> shown;
        TestPage& page = shown.page;
        // A button outside the page takes the focus while the page is hidden, so the page really
        // loses it.
        QPushButton outside(QStringLiteral("Close"), &shown.host);
        outside.move(0, 400);
        outside.show();
        page.GetDlgItem(c.left)->setFocus();
        page.hide();
        outside.setFocus();
        c.meanwhile(page);
        page.show();
        // Giving the focus to the page itself must hand it on to a control.
        page.setFocus();
        EXPECT_EQ(QApplication::focusWidget(), page.GetDlgItem(c.expected)) << c.what;
    }
}

TEST(Dialog, EnterAndEscapeEndInOkAndCancel)
{
    QWidget host;
    TestPage page;
    page.Create(&host);
    page.show();
    // Return in an edit reaches OnOK and Escape reaches OnCancel.
    PressKey(page.GetDlgItem(IDC_EDIT), Qt::Key_Return);
    EXPECT_EQ(page.oks, 1);
    PressKey(page.GetDlgItem(IDC_EDIT), Qt::Key_Escape);
    EXPECT_EQ(page.cancels, 1);
    // Enter on a focused push button is that button's command.
    page.GetDlgItem(IDC_GO)->setFocus();
    // The button's click is counted, and oks stays at 1.
    PressKey(page.GetDlgItem(IDC_GO), Qt::Key_Return);
    EXPECT_EQ(page.clicks, 1);
    EXPECT_EQ(page.oks, 1);
}

TEST(Platform, SeamsRecordEffects)
{
    // While sp exists, Platform calls are recorded in it, and messageBoxAnswer is what MessageBox
    // returns.
    ScriptedPlatform sp;
    sp.messageBoxAnswer = IDYES;
    EXPECT_EQ(Platform::MessageBox("Frage?", MB_YESNO), IDYES);
    Platform::ShellOpen("https://example.invalid/");
    Platform::SetClipboardText("a\tb\r\n");
    ASSERT_EQ(sp.messages.size(), 1u);
    EXPECT_EQ(sp.messages[0], "Frage?");
    EXPECT_EQ(sp.openedUrls.at(0), "https://example.invalid/");
    // The clipboard text is stored as given, tabs and CR LF intact.
    EXPECT_EQ(sp.clipboard, "a\tb\r\n");
}

namespace {

enum { IDC_Z1 = 1201, IDC_Z2 = 1202, IDC_ZZ = 1203, IDC_FLAG = 1204 };

const DlgItem kNumberItems[] = {
    {IDC_Z1, CtlKind::Edit, nullptr, 10, 10, 20, 12, kTabStop},
    {IDC_Z2, CtlKind::Edit, nullptr, 40, 10, 20, 12, kTabStop},
    {IDC_ZZ, CtlKind::Edit, nullptr, 70, 10, 20, 12, kTabStop},
    {IDC_FLAG, CtlKind::CheckBox, "Grafisch", 10, 30, 60, 10, kTabStop},
};
const DlgTemplate kNumberDlg = {903, nullptr, 200, 60, kDlgChild, kNumberItems};

// Three numbers and a check box, bound in this order.
class NumberPage : public CDialog
{
public:
    NumberPage() : CDialog(kNumberDlg) {}
    // The integer controls come before the check box, so an exchange that stops at a bad number
    // never reads the flag.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_Z1, numbers[0]);
        DDX_Text(pDX, IDC_Z2, numbers[1]);
        DDX_Text(pDX, IDC_ZZ, numbers[2]);
        DDX_Check(pDX, IDC_FLAG, flag);
    }
    int numbers[3] = {0, 0, 0};
    int flag = 0;
};

}  // namespace

TEST(Dialog, IntegerTextsTheExchangeTakes)
{
    ScriptedPlatform sp;
    QWidget host;
    NumberPage page;
    page.Create(&host);
    struct Case
    {
        const char* text;
        bool taken;
        int value;
    };
    // Accepted: surrounding spaces, one sign and leading zeros. Refused: empty text, an inner
    // space, an exponent, a hex prefix, two signs, trailing letters and a value beyond int range.
    const Case cases[] = {
        {"42", true, 42},   {" 7 ", true, 7},  {"-5", true, -5},  {"+5", true, 5},
        {"007", true, 7},   {"", false, 0},    {"4 2", false, 0}, {"1e3", false, 0},
        {"0x10", false, 0}, {"+-3", false, 0}, {"12a", false, 0}, {"99999999999", false, 0},
    };
    for (const auto& c : cases) {
        // 99 marks the member as untouched, so a refused text must leave it at 99.
        page.numbers[0] = 99;
        page.SetDlgItemText(IDC_Z1, QString::fromUtf8(c.text));
        // Cleared per case, so that a refused text must raise exactly the one integer prompt and a
        // taken text none.
        sp.messages.clear();
        EXPECT_EQ(page.UpdateData(true), c.taken) << '"' << c.text << '"';
        EXPECT_EQ(page.numbers[0], c.taken ? c.value : 99) << '"' << c.text << '"';
        EXPECT_EQ(sp.messages, c.taken ? std::vector<QString>{}
                                       : std::vector<QString>{"Bitte geben Sie eine ganze Zahl ein."});
    }
}

TEST(Dialog, ExchangeStopsAtTheControlThatHoldsNoInteger)
{
    ScriptedPlatform sp;
    QWidget host;
    NumberPage page;
    page.Create(&host);
    page.numbers[0] = 1;
    page.numbers[1] = 2;
    page.numbers[2] = 3;
    // The controls first show 1, 2 and 3, so the later reads can be told apart.
    page.UpdateData(false);

    page.SetDlgItemText(IDC_Z1, QStringLiteral("12"));
    page.SetDlgItemText(IDC_Z2, QStringLiteral("x"));
    page.SetDlgItemText(IDC_ZZ, QStringLiteral("7"));
    page.CheckDlgButton(IDC_FLAG, BST_CHECKED);
    // The bad IDC_Z2 text stops the read: IDC_Z1 is already stored as 12, and the members after it
    // keep their values.
    EXPECT_FALSE(page.UpdateData(true));
    EXPECT_EQ(page.numbers[0], 12) << "controls before the bad one are read";
    EXPECT_EQ(page.numbers[1], 2);
    EXPECT_EQ(page.numbers[2], 3) << "controls after the bad one are not read";
    EXPECT_EQ(page.flag, 0);
    ASSERT_EQ(sp.messages.size(), 1u) << "one prompt, at the bad control";
    EXPECT_EQ(page.Item<QLineEdit>(IDC_Z2)->selectedText(), "x") << "the bad text is selected for retyping";

    // Written back, the bad control and those after it show the old values.
    EXPECT_TRUE(page.UpdateData(false));
    EXPECT_EQ(page.GetDlgItemText(IDC_Z1), "12");
    EXPECT_EQ(page.GetDlgItemText(IDC_Z2), "2");
    EXPECT_EQ(page.GetDlgItemText(IDC_ZZ), "3");
    EXPECT_EQ(page.IsDlgButtonChecked(IDC_FLAG), BST_UNCHECKED);
}

TEST(Platform, RealTimerTicksUntilStoppedAndPauseWaits)
{
    // Puts the real platform back, so StartTimer and Pause run on the event loop and the clock
    // rather than being scripted.
    Platform::ResetSeams();
    int ticks = 0;
    int id = 0;
    QEventLoop loop;
    // The timer is stopped from inside its third tick. The loop then runs 40 ms longer to catch
    // any extra tick, and a 5000 ms single shot ends the loop if three ticks never come.
    id = Platform::StartTimer(5, [&] {
        if (++ticks == 3) {
            Platform::StopTimer(id);  // from its own tick
            QTimer::singleShot(40, &loop, &QEventLoop::quit);
        }
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(ticks, 3) << "nothing fires after the timer stopped";
    // Stopping an already stopped id and the id -1; the test requires only that both calls return.
    Platform::StopTimer(id);
    Platform::StopTimer(-1);

    // Pause is timed on the steady clock and must wait at least the 20 ms asked.
    const auto start = std::chrono::steady_clock::now();
    Platform::Pause(20);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}
