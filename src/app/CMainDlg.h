#pragma once

#include <QIcon>
#include <QMargins>
#include <QRect>

#include <string>
#include <vector>

#include "app/CPageTabCtrl.h"
#include "controls/ButtonLook.h"
#include "controls/CImageButton.h"
#include "controls/CLinkLabel.h"
#include "platform/CDialog.h"

// The main window: the page tab control, the Close button, the notice and
// three links. Placed from the command line (x y width height) or from the
// stored position, both the outer rectangle with the frame; its size is
// fixed. The Close button stores its position.
class CMainDlg : public CDialog
{
    Q_OBJECT
public:
    // args: the command line after the program name.
    explicit CMainDlg(std::vector<std::string> args = {});
    ~CMainDlg() override;

    CPageTabCtrl& TabCtrl() { return m_tabCtrl; }

    // Decimal reading of a command-line value (ParseDecimalInt): leading
    // blanks and a sign are allowed, the value ends at the first non-digit, no
    // digits give 0; values beyond the int range saturate.
    static int AtoiArg(const std::string& text);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Takes the rectangle from the command line or the stored position and
    // places the window with it.
    void PlaceWindow();
    // Gives the window the placed outer size in the frame known now, and the
    // placed position while it is still to be taken.
    void ApplyPlacement();
    // Keeps the placed outer size when the frame around the window changes.
    void FollowFrame();
    QMargins FrameMargins() const;

    std::vector<std::string> m_args;
    QIcon m_hIcon;
    CImageButton m_btnClose;
    std::vector<ButtonBinding> m_buttonTable;
    CPageTabCtrl m_tabCtrl;
    CLinkLabel m_linkMail;
    CLinkLabel m_linkHomePage;
    CLinkLabel m_linkHelp;
    QRect m_rcPlacement;               // the outer rectangle asked for
    QMargins m_frameApplied;           // the frame it was last applied with
    bool m_bPlacementPending = false;  // the place is still to be taken in the first frame
};

// The main window; null until its initialisation has created the pages.
extern QWidget* g_hMainWnd;
