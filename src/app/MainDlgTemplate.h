#pragma once

#include "platform/DialogTemplate.h"

// Controls of the main window.
enum MainDlgControl : int {
    IDC_MAIN_TABS = 1000,
    IDC_MAIN_MAIL = 1015,
    IDC_MAIN_HOMEPAGE = 1018,
    IDC_MAIN_HELP = 1023,
};

extern const DlgTemplate kDlg102;
