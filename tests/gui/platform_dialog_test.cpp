#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "GuiTestSupport.h"
#include "platform/CDialog.h"
#include "platform/DialogUnits.h"

namespace {

enum { IDC_EDIT = 1001, IDC_CHECK = 1002, IDC_GO = 1003, IDC_HIDDEN = 1004 };

const DlgItem kItems[] = {
    {IDC_EDIT, CtlKind::Edit, nullptr, 10, 10, 100, 12, kTabStop},
    {IDC_CHECK, CtlKind::CheckBox, "Unsortiert", 10, 30, 60, 10, kTabStop},
    {IDC_GO, CtlKind::PushButton, "Go", 10, 50, 50, 14, kTabStop},
    {IDC_HIDDEN, CtlKind::PushButton, "Versteckt", 70, 50, 50, 14, kHidden | kDisabled},
    {IDC_STATIC, CtlKind::Static, "Hinweis", 10, 70, 80, 8},
};
const DlgTemplate kTestDlg = {900, nullptr, 200, 100, kDlgChild, kItems};

class TestPage : public CDialog {
public:
    TestPage() : CDialog(kTestDlg)
    {
        OnCommand(IDC_EDIT, EN_CHANGE, [this] { ++changes; });
        OnCommand(IDC_GO, BN_CLICKED, [this] { ++clicks; });
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_EDIT, text);
        DDX_Check(pDX, IDC_CHECK, checked);
    }
    void OnOK() override { ++oks; }
    void OnCancel() override { ++cancels; }

    QString text;
    int checked = 0;
    int changes = 0, clicks = 0, oks = 0, cancels = 0;
};

}  // namespace

TEST(DialogUnits, ConvertWithTheWindowsRule)
{
    DialogUnits du;
    const QSize base = du.Base();
    EXPECT_EQ(base, QSize(6, 13)) << "the dialog font should have the templates' base units";
    EXPECT_EQ(du.ToPixelsX(416), 624);
    EXPECT_EQ(du.ToPixelsY(266), 432);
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
    EXPECT_EQ(page.GetDlgItem(IDC_STATIC), nullptr);
    EXPECT_EQ(page.GetDlgItem(IDC_GO)->geometry(), page.Units().ToPixels(10, 50, 50, 14));
    page.ShowDlgItem(IDC_HIDDEN, true);
    EXPECT_TRUE(page.IsDlgItemVisible(IDC_HIDDEN));
}

TEST(Dialog, DataExchangeSuppressesNotificationsButDirectTextRaisesThem)
{
    QWidget host;
    TestPage page;
    page.Create(&host);
    page.changes = 0;

    page.text = "0102";
    page.UpdateData(false);
    EXPECT_EQ(page.GetDlgItemText(IDC_EDIT), "0102");
    EXPECT_EQ(page.changes, 0);

    page.SetDlgItemText(IDC_EDIT, "010203");
    EXPECT_EQ(page.changes, 1);

    page.CheckDlgButton(IDC_CHECK, BST_CHECKED);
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

TEST(Dialog, EnterAndEscapeEndInOkAndCancel)
{
    QWidget host;
    TestPage page;
    page.Create(&host);
    page.show();
    PressKey(page.GetDlgItem(IDC_EDIT), Qt::Key_Return);
    EXPECT_EQ(page.oks, 1);
    PressKey(page.GetDlgItem(IDC_EDIT), Qt::Key_Escape);
    EXPECT_EQ(page.cancels, 1);
    // Enter on a focused push button is that button's command.
    page.GetDlgItem(IDC_GO)->setFocus();
    PressKey(page.GetDlgItem(IDC_GO), Qt::Key_Return);
    EXPECT_EQ(page.clicks, 1);
    EXPECT_EQ(page.oks, 1);
}

TEST(Platform, SeamsRecordEffects)
{
    ScriptedPlatform sp;
    sp.messageBoxAnswer = IDYES;
    EXPECT_EQ(Platform::MessageBox("Frage?", MB_YESNO), IDYES);
    Platform::ShellOpen("https://example.invalid/");
    Platform::SetClipboardText("a\tb\r\n");
    ASSERT_EQ(sp.messages.size(), 1u);
    EXPECT_EQ(sp.messages[0], "Frage?");
    EXPECT_EQ(sp.openedUrls.at(0), "https://example.invalid/");
    EXPECT_EQ(sp.clipboard, "a\tb\r\n");
}
