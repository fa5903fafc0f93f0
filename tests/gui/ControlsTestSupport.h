/*
 * Builds a test page from a dialog template with one control of each custom kind and binds each
 * control to a member. Its handlers record what happened: button clicks, the check state a handler
 * saw, and the columns of header clicks. ShownControlsPage places the page in a shown window. The
 * helpers below send hover enter and leave events and read pixels from a grabbed image, so tests
 * can compare drawn colours.
 */
#pragma once

#include <QEnterEvent>
#include <QImage>

#include "GuiTestSupport.h"
#include "controls/CBitmapProgressCtrl.h"
#include "controls/CImageButton.h"
#include "controls/CLinkLabel.h"
#include "controls/CStyledListCtrl.h"

// A page with one control of each kind, bound as the pages bind theirs.
enum ControlsTestIds : int {
    // These ids only need to match the rows of kControlsTestItems; each control is found by its id
    // when it is bound.
    IDC_T_BUTTON = 2001,
    IDC_T_CHECK = 2002,
    IDC_T_NEXT = 2003,
    IDC_T_LINK = 2004,
    IDC_T_LINK_RIGHT = 2005,
    IDC_T_LINK_CENTER = 2006,
    IDC_T_LINK_EMPTY = 2007,
    IDC_T_PROGRESS = 2008,
    IDC_T_PROGRESS_V = 2009,
    IDC_T_LIST = 2010,
    IDC_T_DEFAULT = 2011,
};

// The empty link label and both progress bars get no text (nullptr); the three link labels differ
// in alignment flags.
inline const DlgItem kControlsTestItems[] = {
    {IDC_T_BUTTON, CtlKind::PushButton, "Go", 10, 10, 60, 20, kTabStop},
    {IDC_T_CHECK, CtlKind::CheckBox, "Unsortiert", 10, 35, 60, 14, kTabStop},
    {IDC_T_NEXT, CtlKind::PushButton, "Next", 10, 55, 60, 14, kTabStop},
    {IDC_T_DEFAULT, CtlKind::DefPushButton, "OK", 80, 55, 40, 14, kTabStop},
    {IDC_T_LINK, CtlKind::Static, "https://www.example.org", 100, 10, 150, 8},
    {IDC_T_LINK_RIGHT, CtlKind::Static, "rechts", 100, 22, 150, 8, kRight},
    {IDC_T_LINK_CENTER, CtlKind::Static, "mitte", 100, 34, 150, 8, kCenterH},
    {IDC_T_LINK_EMPTY, CtlKind::Static, nullptr, 100, 46, 150, 8},
    {IDC_T_PROGRESS, CtlKind::Progress, nullptr, 10, 80, 140, 10, kBorder},
    {IDC_T_PROGRESS_V, CtlKind::Progress, nullptr, 160, 80, 10, 60, kVertical},
    {IDC_T_LIST, CtlKind::ListView, nullptr, 10, 100, 140, 80, kTabStop},
};
inline const DlgTemplate kControlsTestDlg = {901, nullptr, 300, 200, kDlgChild, kControlsTestItems};

class ControlsTestPage : public CDialog
{
public:
    // Each handler only records, or calls the optional hook, so a test can check both the count
    // and the order of events.
    ControlsTestPage() : CDialog(kControlsTestDlg)
    {
        BindControl(IDC_T_BUTTON, &button);
        BindControl(IDC_T_CHECK, &check);
        BindControl(IDC_T_NEXT, &next);
        BindControl(IDC_T_DEFAULT, &defButton);
        BindControl(IDC_T_LINK, &link);
        BindControl(IDC_T_LINK_RIGHT, &linkRight);
        BindControl(IDC_T_LINK_CENTER, &linkCenter);
        BindControl(IDC_T_LINK_EMPTY, &linkEmpty);
        BindControl(IDC_T_PROGRESS, &progress);
        BindControl(IDC_T_PROGRESS_V, &progressV);
        BindControl(IDC_T_LIST, &list);
        OnCommand(IDC_T_BUTTON, BN_CLICKED, [this] {
            ++clicks;
            if (onButton)
                onButton();
        });
        OnCommand(IDC_T_DEFAULT, BN_CLICKED, [this] {
            if (onDefault)
                onDefault();
        });
        OnNotify(IDC_T_LIST, LVN_COLUMNCLICK,
                 [this](const NotifyData& info) { columnClicks.push_back(info.iSubItem); });
        // The state is read inside the handler, so a test can see whether the check box had
        // already changed when BN_CLICKED arrived.
        OnCommand(IDC_T_CHECK, BN_CLICKED, [this] { checkSeenByHandler.push_back(check.GetCheck()); });
    }
    // Exchanges the check box state with 'checked'.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Check(pDX, IDC_T_CHECK, checked); }

    CImageButton button, check, next, defButton;
    CLinkLabel link, linkRight, linkCenter, linkEmpty;
    CBitmapProgressCtrl progress, progressV;
    CStyledListCtrl list;
    int checked = 0;
    int clicks = 0;
    std::vector<int> checkSeenByHandler;
    // Both hooks are optional: an empty function is skipped.
    std::function<void()> onButton, onDefault;  // run by the buttons' handlers
    std::vector<int> columnClicks;              // the columns of the list's header clicks
};

using ShownControlsPage = ShownPage<ControlsTestPage>;

// Enters at the widget's centre; the local point is used for both the local and the window
// position, and the global point comes from mapToGlobal.
inline void SendEnter(QWidget* w)
{
    const QPointF local(w->width() / 2.0, w->height() / 2.0);
    QEnterEvent enter(local, local, w->mapToGlobal(local));
    QCoreApplication::sendEvent(w, &enter);
}

inline void SendLeave(QWidget* w)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w, &leave);
}

// Converting to RGB32 gives every grab the same pixel format, whatever the widget painted with.
inline QImage Grab(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Returns the pixel as a COLORREF, so tests can compare it directly with the program's own
// colours.
inline COLORREF PixelAt(const QImage& img, int x, int y)
{
    return FromQColor(img.pixelColor(x, y));
}
