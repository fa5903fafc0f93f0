#pragma once

#include "platform/DialogTemplate.h"

// Dialog of the "About" page.
inline constexpr int IDD_ABOUT_PAGE = 139;

enum AboutPageControlId : int {
    IDC_ABOUT_BANNER = 1032,        // disabled button showing the banner picture
    IDC_ABOUT_HOMEPAGE = 1076,      // link to the maker's home page
    IDC_ABOUT_CLOCK = 1154,         // running clock
    IDC_ABOUT_CONTACT_MAIL = 1162,  // mail link to the contact address
    IDC_ABOUT_SUPPORT_MAIL = 1167,  // mail link to the support address
};

extern const DlgTemplate kDlg139;
