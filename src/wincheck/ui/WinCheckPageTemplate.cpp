/*
 * Describes the page's dialog as a constant table: one entry per control with its id, kind,
 * caption, four placement numbers and style flags. kDlg255 binds that table to IDD_WINCHECK_PAGE
 * with a size of 400 by 210. The placement numbers read as left, top, width and height. For
 * example, the quota frame at 340 with width 60 ends at the template's 400, and the cost frame at
 * 77 with height 132 ends at 209, just inside 210. Plain frames all share IDC_STATIC, so only
 * frames with their own ids, such as the results and quotas frames whose captions change, can be
 * reached later.
 */
#include "wincheck/ui/WinCheckPageTemplate.h"

namespace {

// Style for edits the user types amounts into (stake, fee and the six quotas): right-aligned,
// framed and reachable by Tab.
constexpr unsigned kAmountEdit = kRight | kBorder | kTabStop;
// Style for the totals Ausgaben and Gewinn: right-aligned and read-only, without the kBorder bit
// that kAmountEdit carries, but still in the tab order.
constexpr unsigned kTotalEdit = kRight | kReadOnly | kTabStop;

// The six number edits sit 16 apart and are each 16 wide, so 151 to 247 forms one row without
// gaps. The bonus edit starts two units later at 249, with a dialog frame and a slightly larger,
// higher box: 18 by 17 at 9 instead of 16 by 13 at 11.
constexpr DlgItem kItems[] = {
    {IDC_STATIC, CtlKind::GroupBox, "System", 0, 0, 59, 82, kCenterH},
    {IDC_WINCHECK_SHOW_SYSTEM, CtlKind::PushButton, "Anzeigen", 6, 10, 47, 40, kTabStop},
    {IDC_WINCHECK_GRAFISCH, CtlKind::CheckBox, "Grafisch", 8, 61, 42, 10, kTabStop},
    {IDC_STATIC, CtlKind::GroupBox, "Kosten", 0, 77, 59, 132, kCenterH},
    {IDC_STATIC, CtlKind::GroupBox, "Lottotipppreis", 0, 86, 59, 29, kCenterH},
    {IDC_WINCHECK_STAKE, CtlKind::Edit, "", 5, 96, 50, 13, kAmountEdit},
    {IDC_STATIC, CtlKind::GroupBox, "BA-Gebühr", 0, 110, 59, 29, kCenterH},
    {IDC_WINCHECK_FEE, CtlKind::Edit, "", 5, 120, 50, 13, kAmountEdit},
    {IDC_STATIC, CtlKind::GroupBox, "Ausgaben", 0, 134, 59, 40, kCenterH},
    {IDC_WINCHECK_EXPENSES, CtlKind::Edit, "", 1, 151, 55, 16, kTotalEdit},
    {IDC_STATIC, CtlKind::GroupBox, "Gewinn", 0, 169, 59, 40, kCenterH},
    {IDC_WINCHECK_WINNINGS, CtlKind::Edit, "", 1, 187, 55, 16, kTotalEdit},
    {IDC_STATIC, CtlKind::GroupBox, "Lotto", 58, 0, 37, 31, kCenterH},
    {IDC_WINCHECK_DOWNLOAD_WEDNESDAY, CtlKind::PushButton, "Mittwoch", 61, 9, 32, 9, kTabStop},
    {IDC_WINCHECK_DOWNLOAD_SATURDAY, CtlKind::PushButton, "Samstag", 61, 19, 32, 9, kTabStop},
    {IDC_STATIC, CtlKind::GroupBox, "Gewinnzahlen eingeben", 94, 0, 247, 31, kCenterH},
    {IDC_WINCHECK_DRAW_DATE, CtlKind::ComboBox, nullptr, 97, 11, 54, 190,
     kComboEdit | kAutoHScroll | kVScroll | kTabStop, 190},
    {IDC_WINCHECK_DRAW_NUMBER1, CtlKind::Edit, "", 151, 11, 16, 13, kBorder | kTabStop},
    {IDC_WINCHECK_DRAW_NUMBER2, CtlKind::Edit, "", 167, 11, 16, 13, kBorder | kTabStop},
    {IDC_WINCHECK_DRAW_NUMBER3, CtlKind::Edit, "", 183, 11, 16, 13, kBorder | kTabStop},
    {IDC_WINCHECK_DRAW_NUMBER4, CtlKind::Edit, "", 199, 11, 16, 13, kBorder | kTabStop},
    {IDC_WINCHECK_DRAW_NUMBER5, CtlKind::Edit, "", 215, 11, 16, 13, kBorder | kTabStop},
    {IDC_WINCHECK_DRAW_NUMBER6, CtlKind::Edit, "", 231, 11, 16, 13, kBorder | kTabStop},
    {IDC_WINCHECK_DRAW_BONUS, CtlKind::Edit, "", 249, 9, 18, 17, kDialogFrame | kTabStop},
    {IDC_WINCHECK_SAVE_OR_RESET, CtlKind::PushButton, "&Save", 269, 11, 25, 14, kTabStop},
    {IDC_WINCHECK_CALCULATE, CtlKind::PushButton, "&Gewinn?!", 299, 11, 38, 14, kTabStop},
    {IDC_WINCHECK_GROUP_RESULTS, CtlKind::GroupBox, "Systemeigenschaften", 58, 26, 283, 183, kCenterH},
    {IDC_WINCHECK_RESULTS, CtlKind::ListView, "List1", 59, 35, 280, 169, kShowSelAlways | kBorder | kTabStop},
    {IDC_WINCHECK_GROUP_QUOTAS, CtlKind::GroupBox, "Gewinnquoten", 340, 0, 60, 209, kCenterH},
    {IDC_STATIC, CtlKind::GroupBox, "3-er", 340, 8, 60, 29, kCenterH},
    {IDC_WINCHECK_QUOTA3, CtlKind::Edit, "", 345, 18, 50, 13, kAmountEdit},
    {IDC_STATIC, CtlKind::GroupBox, "3-er mit Zz", 340, 32, 60, 29, kCenterH},
    {IDC_WINCHECK_QUOTA3_ZZ, CtlKind::Edit, "", 345, 41, 50, 13, kAmountEdit},
    {IDC_STATIC, CtlKind::GroupBox, "4-er", 340, 56, 60, 29, kCenterH},
    {IDC_WINCHECK_QUOTA4, CtlKind::Edit, "", 345, 65, 50, 13, kAmountEdit},
    {IDC_STATIC, CtlKind::GroupBox, "4-er mit Zz", 340, 80, 60, 29, kCenterH},
    {IDC_WINCHECK_QUOTA4_ZZ, CtlKind::Edit, "", 345, 89, 50, 13, kAmountEdit},
    {IDC_STATIC, CtlKind::GroupBox, "5-er", 340, 104, 60, 29, kCenterH},
    {IDC_WINCHECK_QUOTA5, CtlKind::Edit, "", 345, 114, 50, 13, kAmountEdit},
    {IDC_STATIC, CtlKind::GroupBox, "5-er mit Zz", 340, 128, 60, 29, kCenterH},
    {IDC_WINCHECK_QUOTA5_ZZ, CtlKind::Edit, "", 345, 137, 50, 13, kAmountEdit},
    {IDC_WINCHECK_GROUP_PROGRESS, CtlKind::GroupBox, "Progress", 340, 152, 60, 57, kCenterH},
    {IDC_WINCHECK_PROGRESS, CtlKind::Progress, "Progress1", 343, 161, 54, 44, kVertical},
};

}  // namespace

// The template has no caption (nullptr) and uses the kDlgChild style; its 400 by 210 size matches
// the right and bottom edges of the outermost frames.
const DlgTemplate kDlg255 = {IDD_WINCHECK_PAGE, nullptr, 400, 210, kDlgChild, kItems};
