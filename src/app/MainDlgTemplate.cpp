/*
 * Dialog template 102 for the main window: the Close button, the help label, the tab control, two
 * maker links and the notice. Each item carries its id, kind, text, position and size.
 */
#include "app/MainDlgTemplate.h"

#include "app/ui/MakerInfo.h"

namespace {

const DlgItem kItems102[] = {
    {1, CtlKind::PushButton, "Close", 331, 237, 80, 24, kTabStop},
    {IDC_MAIN_HELP, CtlKind::Static, "Hilfe", 387, 7, 22, 8},
    {IDC_MAIN_TABS, CtlKind::TabControl, nullptr, 5, 8, 406, 225},
    {IDC_MAIN_HOMEPAGE, CtlKind::Static, kMakerHomePage, 6, 240, 132, 8},
    {IDC_MAIN_MAIL, CtlKind::Static, kMakerContactMail, 6, 251, 132, 8},
    {IDC_STATIC, CtlKind::Static, "Alle Angaben sind ohne Gewähr", 150, 237, 173, 24, kCenterV},
};

}  // namespace

const DlgTemplate kDlg102 = {
    102, "KAVO, oder Rudaruvu zur Zerizuzuzidezav", 416, 266, kDlgPopup | kDlgMinMax, kItems102};
