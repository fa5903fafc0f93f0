/*
 * Lays out the Analyse page as a child dialog of 400 by 210 units. Each item gives a control's id,
 * kind, caption, the four numbers that place and size it, and its style flags. The ids come from
 * the page's enum, and the page binds its controls and commands through them. Buttons with a null
 * caption get no caption text from here. The "xx" placeholder is rewritten by the page with the
 * system-number count.
 */
#include "analysis/ui/AnalysePageTemplate.h"

namespace {

// "Bei allen C" with "6" above the count field and "Kombinationen" below reads as the binomial of
// six over the system numbers. The six number fields stand 16 units apart, and the bonus field is
// larger, with a dialog frame. The combo box carries one value more than the other items.
constexpr DlgItem kItems[] = {
    {IDC_ANALYSE_GROUP_SYSTEM, CtlKind::GroupBox, "System", 0, 0, 59, 82, kCenterH},
    {IDC_ANALYSE_SHOW_SYSTEM, CtlKind::PushButton, "Anzeigen", 6, 10, 47, 40, kTabStop},
    {IDC_ANALYSE_GRAFISCH, CtlKind::CheckBox, "Grafisch", 8, 61, 42, 10, kTabStop},
    {IDC_ANALYSE_GROUP_SYSTEM_TEST, CtlKind::GroupBox, "Systemtest", 0, 77, 59, 132, kCenterH},
    {IDC_STATIC, CtlKind::Static, "Bei allen C", 6, 89, 34, 8},
    {IDC_STATIC, CtlKind::Static, "6", 42, 85, 8, 8},
    {IDC_ANALYSE_NUMBER_COUNT, CtlKind::Static, "xx", 42, 94, 8, 8},
    {IDC_STATIC, CtlKind::Static, "Kombinationen", 6, 102, 48, 8},
    {IDC_ANALYSE_SYSTEM_TEST, CtlKind::PushButton, nullptr, 6, 113, 47, 20, kTabStop},
    {IDC_ANALYSE_GUARANTEE3, CtlKind::PushButton, nullptr, 6, 137, 47, 20, kTabStop},
    {IDC_ANALYSE_GUARANTEE4, CtlKind::PushButton, nullptr, 6, 161, 47, 20, kTabStop},
    {IDC_ANALYSE_GUARANTEE5, CtlKind::PushButton, nullptr, 6, 185, 47, 20, kTabStop},
    {IDC_STATIC, CtlKind::GroupBox, "Lotto", 58, 0, 37, 31, kCenterH},
    {IDC_ANALYSE_DOWNLOAD_WEDNESDAY, CtlKind::PushButton, "Mittwoch", 61, 9, 32, 9, kTabStop},
    {IDC_ANALYSE_DOWNLOAD_SATURDAY, CtlKind::PushButton, "Samstag", 61, 19, 32, 9, kTabStop},
    {IDC_STATIC, CtlKind::GroupBox, "Gewinnzahlen eingeben", 94, 0, 247, 31, kCenterH},
    {IDC_ANALYSE_DRAW_DATE, CtlKind::ComboBox, nullptr, 97, 11, 54, 190, kComboEdit | kVScroll | kTabStop,
     190},
    {IDC_ANALYSE_DRAW_NUMBER1, CtlKind::Edit, "", 151, 11, 16, 13, kBorder | kTabStop},
    {IDC_ANALYSE_DRAW_NUMBER2, CtlKind::Edit, "", 167, 11, 16, 13, kBorder | kTabStop},
    {IDC_ANALYSE_DRAW_NUMBER3, CtlKind::Edit, "", 183, 11, 16, 13, kBorder | kTabStop},
    {IDC_ANALYSE_DRAW_NUMBER4, CtlKind::Edit, "", 199, 11, 16, 13, kBorder | kTabStop},
    {IDC_ANALYSE_DRAW_NUMBER5, CtlKind::Edit, "", 215, 11, 16, 13, kBorder | kTabStop},
    {IDC_ANALYSE_DRAW_NUMBER6, CtlKind::Edit, "", 231, 11, 16, 13, kBorder | kTabStop},
    {IDC_ANALYSE_DRAW_BONUS, CtlKind::Edit, "", 249, 9, 18, 17, kDialogFrame | kTabStop},
    {IDC_ANALYSE_SAVE_DRAW, CtlKind::PushButton, "&Save", 269, 11, 25, 14, kTabStop},
    // Lies under "&Save"; several lines, so that the copied text keeps its line ends.
    {IDC_ANALYSE_CLIPBOARD, CtlKind::Edit, "", 269, 11, 25, 14, kHidden | kMultiLine | kBorder | kTabStop},
    {IDC_ANALYSE_CHECK_WIN, CtlKind::PushButton, "&Gewinn?!", 299, 11, 38, 14, kTabStop},
    {IDC_ANALYSE_GROUP_RESULTS, CtlKind::GroupBox, "Systemeigenschaften", 58, 26, 283, 183, kCenterH},
    {IDC_ANALYSE_RESULTS, CtlKind::ListView, "List1", 59, 35, 280, 169, kShowSelAlways | kBorder | kTabStop},
    {IDC_ANALYSE_GROUP_ANALYSE, CtlKind::GroupBox, "Analyse", 340, 0, 60, 209, kCenterH},
    {IDC_ANALYSE_COUNT_ALL, CtlKind::PushButton, "Alle", 346, 10, 47, 40, kTabStop},
    {IDC_ANALYSE_COUNT_2ER, CtlKind::PushButton, "2 - er", 346, 50, 47, 14, kTabStop},
    {IDC_ANALYSE_COUNT_3ER, CtlKind::PushButton, "3 - er", 346, 64, 47, 14, kTabStop},
    {IDC_ANALYSE_COUNT_4ER, CtlKind::PushButton, "4 - er", 346, 78, 47, 14, kTabStop},
    {IDC_ANALYSE_COUNT_5ER, CtlKind::PushButton, "5 - er", 346, 92, 47, 14, kTabStop},
    {IDC_ANALYSE_COUNT_6ER, CtlKind::PushButton, "6 - er", 346, 107, 47, 14, kTabStop},
    {IDC_ANALYSE_WIN_TABLE, CtlKind::PushButton, nullptr, 346, 121, 47, 20, kTabStop},
    {IDC_ANALYSE_COPY_LIST, CtlKind::PushButton, "Kopieren", 346, 142, 47, 10, kTabStop},
    {IDC_STATIC, CtlKind::GroupBox, "Progress", 340, 152, 60, 57, kCenterH},
    {IDC_ANALYSE_PROGRESS, CtlKind::Progress, "Progress1", 343, 161, 54, 44, kVertical},
};

}  // namespace

// Uses the same id as IDD_ANALYSE_PAGE, passes null for the title, and sets the dialog's size to
// 400 by 210.
const DlgTemplate kDlg188 = {IDD_ANALYSE_PAGE, nullptr, 400, 210, kDlgChild, kItems};
