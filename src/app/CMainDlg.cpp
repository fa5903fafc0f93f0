#include "app/CMainDlg.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include "app/MainDlgTemplate.h"
#include "app/ui/MakerInfo.h"
#include "config/AppConfig.h"
#include "config/DecimalInt.h"
#include "platform/Resources.h"
#include "system/MainTitle.h"

QWidget* g_hMainWnd = nullptr;

namespace {

constexpr const char* kCloseHint =
    "Rudaruvu beenden.\n\rDie aktuelle Position\n\rdes Programmfensters\n\rwird dabei abgespeichert";
constexpr int kIconClose = 179;
constexpr int kHoverShade = 30;

}  // namespace

CMainDlg::CMainDlg(std::vector<std::string> args) : CDialog(kDlg102), m_args(std::move(args))
{
    m_hIcon = Resources::Icon(128);
    // The Close button: coloured icon under the pointer, its grey copy at rest.
    m_buttonTable = {
        {IDOK,
         &m_btnClose,
         {.image = ButtonLook::Image::Icons,
          .hover = kIconClose,
          .rest = CImageButton::ImageGreyCopy,
          .shade = kHoverShade,
          .hint = kCloseHint}},
    };
    for (const ButtonBinding& row : m_buttonTable)
        BindControl(row.controlId, row.button);
    BindControl(IDC_MAIN_TABS, &m_tabCtrl);
    BindControl(IDC_MAIN_MAIL, &m_linkMail);
    BindControl(IDC_MAIN_HOMEPAGE, &m_linkHomePage);
    BindControl(IDC_MAIN_HELP, &m_linkHelp);
}

CMainDlg::~CMainDlg()
{
    if (g_hMainWnd == this) {
        g_hMainWnd = nullptr;
        SetMainTitleSink(nullptr);
        Platform::SetDialogOwner(nullptr);
    }
}

int CMainDlg::AtoiArg(const std::string& text)
{
    int value = 0;
    ParseDecimalInt(text, value);
    return value;
}

bool CMainDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    setWindowIcon(m_hIcon);
    ApplyButtonLooks(m_buttonTable);
    // The links, always underlined.
    m_linkMail.SetLinkUrl(QStringLiteral("mailto:") + QString::fromUtf8(kMakerContactMail));
    m_linkMail.SetUnderlineMode(CLinkLabel::UnderlineAlways);
    m_linkHomePage.SetLinkUrl(QString::fromUtf8(kMakerHomePage));
    m_linkHomePage.SetUnderlineMode(CLinkLabel::UnderlineAlways);
    m_linkHelp.SetLinkUrl(QString::fromUtf8(kMakerHomePage));
    m_linkHelp.SetUnderlineMode(CLinkLabel::UnderlineAlways);
    m_linkHelp.raise();

    PlaceWindow();

    const char* tabs[] = {"Load des Systems", "Analyse",    "Zerizuzuzidezav",
                          "Generieren",       "Tippabgabe", "About"};
    for (int i = 0; i < CPageTabCtrl::kPageCount; ++i)
        m_tabCtrl.InsertItem(i, QString::fromUtf8(tabs[i]));
    m_tabCtrl.InitPages();

    g_hMainWnd = this;
    Platform::SetDialogOwner(this);
    SetMainTitleSink([this](const std::string& title) { setWindowTitle(QString::fromStdString(title)); });
    setWindowTitle(QString::fromStdString(GetMainTitle()));
    raise();
    return true;
}

void CMainDlg::PlaceWindow()
{
    int x, y, width, height;
    if (m_args.size() == 4) {
        x = AtoiArg(m_args[0]);
        y = AtoiArg(m_args[1]);
        width = AtoiArg(m_args[2]);
        height = AtoiArg(m_args[3]);
    } else {
        x = g_cfg.GetNum(kCfgWindowX);
        y = g_cfg.GetNum(kCfgWindowY);
        width = g_cfg.GetNum(kCfgWindowWidth);
        height = g_cfg.GetNum(kCfgWindowHeight);
    }
    // The outer frame gets the size; before the window is shown its frame is
    // not known, and the window manager may add one later.
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    move(x, y);
    resize(std::max(0, width - frame.left() - frame.right()),
           std::max(0, height - frame.top() - frame.bottom()));
}

void CMainDlg::showEvent(QShowEvent* event)
{
    CDialog::showEvent(event);
    // The frame is known once the window is shown: place it again so that the
    // outer rectangle has the asked position and size.
    if (!m_bPlacedAfterShow) {
        m_bPlacedAfterShow = true;
        PlaceWindow();
    }
}

void CMainDlg::OnOK()
{
    // The restored rectangle, also when the window is maximised or minimised.
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    const bool maximized = isMaximized();
    const QRect normal =
        (maximized || isMinimized()) ? normalGeometry().marginsAdded(frame) : frameGeometry();
    g_cfg.SetNum(kCfgWindowX, normal.left());
    g_cfg.SetNum(kCfgWindowY, normal.top());
    g_cfg.SetNum(kCfgWindowWidth, normal.width());
    g_cfg.SetNum(kCfgWindowHeight, normal.height());
    g_cfg.SetNum(kCfgWindowMaximized, maximized ? 1 : 0);
    g_cfg.Save();
    EndDialog(IDOK);
}

void CMainDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}
