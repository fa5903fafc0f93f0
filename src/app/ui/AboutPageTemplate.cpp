/*
 * Lays out the About page as a 400 by 210 child dialog template: kItems gives each control's id,
 * kind, text, position and size, and kDlg139 ties that list to IDD_ABOUT_PAGE.
 */
#include "app/ui/AboutPageTemplate.h"

#include "app/ui/MakerInfo.h"

namespace {

// Of these controls, only the banner is disabled and a tab stop.
constexpr DlgItem kItems[] = {
    {IDC_ABOUT_BANNER, CtlKind::PushButton, nullptr, 4, 3, 395, 70, kDisabled | kTabStop},
    {IDC_ABOUT_HOMEPAGE, CtlKind::Static, kMakerHomePage, 129, 153, 94, 8},
    {IDC_STATIC, CtlKind::Static, kVersionText, 129, 189, 40, 8},
    {IDC_STATIC, CtlKind::Static, kVersionDate, 129, 198, 37, 8},
    {IDC_ABOUT_CLOCK, CtlKind::Static, "Meine Uhr.", 20, 142, 83, 30, kNoWrap | kSunken},
    {IDC_ABOUT_CONTACT_MAIL, CtlKind::Static, kMakerContactMail, 254, 153, 145, 8},
    {IDC_ABOUT_SUPPORT_MAIL, CtlKind::Static, kMakerSupportMail, 254, 198, 145, 8},
};

}  // namespace

const DlgTemplate kDlg139 = {IDD_ABOUT_PAGE, nullptr, 400, 210, kDlgChild, kItems};
