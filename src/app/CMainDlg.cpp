#include "app/CMainDlg.h"

#include <QGuiApplication>
#include <QScreen>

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
    SetMainTitleSink([this](const std::string& title) { SetWindowText(QString::fromStdString(title)); });
    SetWindowText(QString::fromStdString(GetMainTitle()));
    raise();
    return true;
}

void CMainDlg::PlaceWindow()
{
    if (m_args.size() == 4) {
        m_rcPlacement = QRect(AtoiArg(m_args[0]), AtoiArg(m_args[1]), AtoiArg(m_args[2]), AtoiArg(m_args[3]));
    } else {
        m_rcPlacement = QRect(g_cfg.GetNum(kCfgWindowX), g_cfg.GetNum(kCfgWindowY),
                              g_cfg.GetNum(kCfgWindowWidth), g_cfg.GetNum(kCfgWindowHeight));
    }
    m_bPlacementPending = true;
    ApplyPlacement();
}

QMargins CMainDlg::FrameMargins() const
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void CMainDlg::ApplyPlacement()
{
    // The placed rectangle is the outer window, frame included; the window
    // keeps that size (its frame cannot be dragged). The frame a window
    // manager adds is known only once the window is on the screen, so this
    // runs again whenever the frame changes (FollowFrame).
    m_frameApplied = FrameMargins();
    const QSize client(std::max(0, m_rcPlacement.width() - m_frameApplied.left() - m_frameApplied.right()),
                       std::max(0, m_rcPlacement.height() - m_frameApplied.top() - m_frameApplied.bottom()));
    setFixedSize(client);
    if (m_bPlacementPending)
        move(m_rcPlacement.topLeft());
}

void CMainDlg::FollowFrame()
{
    // A maximised or minimised window has a frame of its own; the one of the
    // normal window is kept.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    const QMargins frame = FrameMargins();
    if (frame == m_frameApplied)
        return;
    // The outer size stays and the client gives way to the frame. The place
    // is taken again only for the first frame, the one the window manager
    // puts around the newly shown window; later the user may have moved it.
    ApplyPlacement();
    if (!frame.isNull())
        m_bPlacementPending = false;
}

void CMainDlg::moveEvent(QMoveEvent* event)
{
    CDialog::moveEvent(event);
    FollowFrame();
}

void CMainDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    FollowFrame();
}

void CMainDlg::OnOK()
{
    // The restored rectangle, also when the window is maximised or minimised
    // (then in the frame of the normal window).
    const bool maximized = isMaximized();
    const QRect normal =
        (maximized || isMinimized()) ? normalGeometry().marginsAdded(m_frameApplied) : frameGeometry();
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
