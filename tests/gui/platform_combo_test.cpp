/*
 * Tests the CComboBox wrapper through a small child dialog that logs, as a short text such as
 * "edit <text>" or "sel <index>", each notification its handlers receive. Each test builds a shown
 * ComboPage, whose OnInitDialog fills the list with four fixed dates, and clears the log. It then
 * drives the combo by program calls, typed keys or list clicks and compares the log, the shown
 * text and the selected index. Together the tests pin down that only user typing raises an edit
 * change, that the selection and the text are kept apart, and how data exchange maps a text to an
 * entry.
 */
#include <QLineEdit>

#include "GuiTestSupport.h"
#include "platform/CComboBox.h"

namespace {

// Ids for the combo and for a second edit that exists to take the focus away from it.
enum { IDC_DATE = 1101, IDC_NUMBER = 1102 };

const DlgItem kItems[] = {
    {IDC_DATE, CtlKind::ComboBox, nullptr, 10, 10, 60, 120, kComboEdit | kVScroll | kTabStop},
    {IDC_NUMBER, CtlKind::Edit, nullptr, 80, 10, 20, 12, kTabStop},
};
const DlgTemplate kComboDlg = {902, nullptr, 200, 140, kDlgChild, kItems};

// The order sets the indices the tests use: 1 is "05.02.2011", 2 is "02.02.2011" and 3 is
// "05.01.2011".
const char* const kDates[] = {"13.12.2026", "05.02.2011", "02.02.2011", "05.01.2011"};

// A page with a draw-date combo box that records what reaches its handlers.
class ComboPage : public CDialog
{
public:
    ComboPage() : CDialog(kComboDlg)
    {
        BindControl(IDC_DATE, &combo);
        // Each handler reads the combo's state at the moment its notification arrives, so the log
        // shows whether the selection and the text were already updated.
        OnCommand(IDC_DATE, CBN_EDITCHANGE, [this] { events.push_back("edit " + combo.GetWindowText()); });
        OnCommand(IDC_DATE, CBN_SELCHANGE,
                  [this] { events.push_back("sel " + QString::number(combo.GetCurSel())); });
        OnCommand(IDC_DATE, CBN_DROPDOWN, [this] { events.push_back(QStringLiteral("drop")); });
        OnCommand(IDC_DATE, CBN_CLOSEUP, [this] {
            events.push_back("close " + QString::number(combo.GetCurSel()) + " " + combo.GetWindowText());
        });
    }
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The entries are added only after the base initialisation, and adding them selects none.
        for (const char* entry : kDates)
            combo.AddString(QString::fromUtf8(entry));
        return true;
    }
    // Exchanges the combo's text with 'date'; the data-exchange test shows how the selection
    // follows that text.
    void DoDataExchange(CDataExchange* pDX) override { DDX_CBString(pDX, IDC_DATE, date); }
    // Overridden so that an Enter reaching the dialog is logged and nothing else happens.
    void OnOK() override { events.push_back(QStringLiteral("ok")); }

    CComboBox combo;
    QString date;
    QStringList events;
};

// The page shown, with nothing recorded yet.
struct ShownComboPage : ShownPage<ComboPage>
{
    // Clearing here gives each test an empty log, whatever showing the page recorded.
    ShownComboPage() { page.events.clear(); }
};

}  // namespace

TEST(ComboBox, OnlyUserEditsRaiseEditChange)
{
    ShownComboPage shown;
    ComboPage& page = shown.page;
    EXPECT_EQ(page.combo.GetWindowText(), "") << "adding entries shows none of them";

    // Text the program sets: the three ways a page sets it.
    page.combo.SetWindowText(QStringLiteral("Verbinde..."));
    page.SetDlgItemText(IDC_DATE, QStringLiteral("No data"));
    page.date = QStringLiteral("05.02.2011");
    // UpdateData(false) is the third way: it writes 'date' into the combo through DDX_CBString.
    page.UpdateData(false);
    page.combo.SetCurSel(3);
    EXPECT_EQ(page.events, QStringList()) << "text the program sets raises nothing";

    // Typing: one notification a keystroke, nothing completed.
    page.combo.SetWindowText(QString());
    TypeText(&page.combo, QStringLiteral("0"));
    EXPECT_EQ(page.combo.GetWindowText(), "0") << "no entry completes a typed text";
    // The "\b" is typed as Backspace, so "5.02" followed by one deletion gives five more events,
    // ending in "05.0".
    TypeText(&page.combo, QStringLiteral("5.02\b"));
    EXPECT_EQ(page.events,
              (QStringList{"edit 0", "edit 05", "edit 05.", "edit 05.0", "edit 05.02", "edit 05.0"}));
    EXPECT_EQ(page.combo.GetCount(), 4) << "typed texts never join the list";
}

TEST(ComboBox, SelectedEntryIsKeptApartFromTheText)
{
    ShownComboPage shown;
    CComboBox& combo = shown.page.combo;
    EXPECT_EQ(combo.GetCurSel(), -1);
    // SetCurSel returns the new index and shows that entry's text.
    EXPECT_EQ(combo.SetCurSel(1), 1);
    EXPECT_EQ(combo.GetWindowText(), "05.02.2011");

    combo.SetWindowText(QStringLiteral("Verbinde..."));
    EXPECT_EQ(combo.GetCurSel(), 1) << "text the program sets keeps the selected entry";
    combo.AddString(QStringLiteral("01.01.2000"));
    combo.InsertString(0, QStringLiteral("heute"));
    // AddString appends at the end and leaves index 1 in place, while InsertString at 0 moves
    // entry 1 to index 2.
    EXPECT_EQ(combo.GetCurSel(), 2) << "the selected entry moves with the entries before it";
    EXPECT_EQ(combo.GetWindowText(), "Verbinde...") << "changes of the list leave the text";

    TypeText(&combo, QStringLiteral("1"));
    EXPECT_EQ(combo.GetCurSel(), -1) << "typing clears the selected entry";
    // Typing appends to the existing text and clears the selection.
    EXPECT_EQ(combo.GetWindowText(), "Verbinde...1");

    // With -1 the whole list is searched by prefix. The list is now heute, 13.12.2026, 05.02.2011,
    // 02.02.2011, 05.01.2011, 01.01.2000, so "02." first matches index 3.
    EXPECT_EQ(combo.SelectString(-1, QStringLiteral("02.")), 3);
    EXPECT_EQ(combo.GetWindowText(), "02.02.2011");
    EXPECT_EQ(combo.SelectString(-1, QStringLiteral("9")), -1);
    EXPECT_EQ(combo.GetCurSel(), 3) << "a failed search changes nothing";
    EXPECT_EQ(combo.SetCurSel(-1), -1);
    EXPECT_EQ(combo.GetWindowText(), "") << "no entry selected, no text shown";
}

TEST(ComboBox, ClosingTheListRaisesCloseUpAfterTheChoice)
{
    ShownComboPage shown;
    ComboPage& page = shown.page;
    QComboBox* combo = &page.combo;
    // Text set by the program before the list opens, so the test can see that choosing an entry
    // replaces it.
    page.combo.SetWindowText(QStringLiteral("getippt"));

    OpenComboList(combo);
    EXPECT_TRUE(IsComboListOpen(combo));
    ChooseComboEntry(combo, 2);
    EXPECT_FALSE(IsComboListOpen(combo));
    EXPECT_EQ(page.events, (QStringList{"drop", "sel 2", "close 2 02.02.2011"}))
        << "the chosen entry is selected and shown when the close-up arrives; no edit change";

    page.events.clear();
    OpenComboList(combo);
    CloseComboList(combo);
    EXPECT_FALSE(IsComboListOpen(combo));
    EXPECT_EQ(page.events, (QStringList{"drop", "close 2 02.02.2011"})) << "closing without a choice";

    // The same entry chosen again after typing selects it again.
    page.events.clear();
    // The typed x clears the selection, so choosing index 2 again is a real change and raises "sel
    // 2" once more.
    TypeText(combo, QStringLiteral("x"));
    OpenComboList(combo);
    ChooseComboEntry(combo, 2);
    EXPECT_EQ(page.events, (QStringList{"edit 02.02.2011x", "drop", "sel 2", "close 2 02.02.2011"}));
}

TEST(ComboBox, EnterAndLeavingTheFieldChooseNothing)
{
    ShownComboPage shown;
    ComboPage& page = shown.page;
    TypeText(&page.combo, QStringLiteral("05.01.2011"));
    page.events.clear();
    // Return pressed in the combo's line edit reaches the dialog's OnOK and selects no entry.
    PressKey(page.combo.lineEdit(), Qt::Key_Return);
    page.GetDlgItem(IDC_NUMBER)->setFocus();
    // Focus changes are delivered through the event loop, so pending events are processed before
    // the focus is checked.
    QCoreApplication::processEvents();
    ASSERT_FALSE(page.combo.lineEdit()->hasFocus()) << "the field was left";
    EXPECT_EQ(page.events, QStringList{"ok"}) << "Enter is the dialog's; a typed entry text is not chosen";
    EXPECT_EQ(page.combo.GetCurSel(), -1);
    EXPECT_EQ(page.combo.GetCount(), 4);
    EXPECT_EQ(page.combo.GetWindowText(), "05.01.2011");
}

TEST(ComboBox, DataExchangeSelectsTheEntryOfTheSameTextAndLeavesTheSelectionOtherwise)
{
    ShownComboPage shown;
    ComboPage& page = shown.page;
    struct Case
    {
        const char* text;
        int selected;
    };
    // The cases run in order and build on each other. An exact match selects that entry, while a
    // text matching no whole entry, or the empty text, leaves the previous selection; the first
    // empty text gives -1 only because nothing is selected yet.
    const Case cases[] = {
        {"", -1},          {"05.01.2011", 3}, {"Verbinde...", 3},
        {"02.02.2011", 2}, {"05.02.201", 2},  // the start of an entry is not that entry
        {"", 2},
    };
    for (const auto& c : cases) {
        page.date = QString::fromUtf8(c.text);
        page.UpdateData(false);
        EXPECT_EQ(page.combo.GetWindowText(), c.text);
        EXPECT_EQ(page.combo.GetCurSel(), c.selected) << c.text;
    }
    EXPECT_EQ(page.events, QStringList());

    TypeText(&page.combo, QStringLiteral("07.01.2011"));
    page.date.clear();
    // UpdateData(true) reads the typed text into date even though it matches no entry.
    page.UpdateData(true);
    EXPECT_EQ(page.date, "07.01.2011");
}
