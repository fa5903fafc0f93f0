/*
 * Describes the Load page as a constant table of controls, each with id, kind, text, position and
 * size, and style flags. kDlg133 joins this table with IDD_LOAD_PAGE, the page size of 400 by 210
 * and the child style. CLoadPage hands kDlg133 to CDialog, and its handlers and ShowModel address
 * the controls through the same ids.
 */
#include "system/ui/LoadPageTemplate.h"

namespace {

// The right column spans x 340 to 399. In it the TOP 10 button reaches x 382, and the ten number
// labels start at x 386, stepping 8 down from y 60 to 132, inside the "Generieren" frame (y 50 to
// 146). The three hint lines follow at y 148, 158 and 168.
constexpr DlgItem kItems[] = {
    {IDC_LOAD_LOAD, CtlKind::PushButton, "Load", 6, 10, 47, 40, kTabStop},
    {IDC_LOAD_GROUP_LOAD, CtlKind::GroupBox, "Load aus Datei", 0, 0, 59, 55},
    {IDC_LOAD_SAVE, CtlKind::PushButton, "Save", 6, 60, 47, 40, kTabStop},
    {IDC_LOAD_GROUP_SAVE, CtlKind::GroupBox, "Speichern", 0, 50, 59, 54, kCenterH},
    {IDC_LOAD_EXPORT, CtlKind::PushButton, "Export", 6, 108, 47, 40, kTabStop},
    {IDC_STATIC, CtlKind::GroupBox, "", 0, 99, 59, 55, kCenterH},
    {IDC_LOAD_FILE_INFO, CtlKind::ListView, "List1", 60, 14, 277, 190, kSingleSel | kBorder | kTabStop},
    {IDC_LOAD_GROUP_FILE_INFO, CtlKind::GroupBox, "Dateiinformationen:", 58, 0, 283, 206, kCenterH},
    {IDC_LOAD_APPLY, CtlKind::PushButton, "Übernehmen", 345, 10, 47, 40, kTabStop},
    {IDC_LOAD_GROUP_TO_ANALYSE, CtlKind::GroupBox, "Zur Analyse", 340, 0, 59, 55},
    {IDC_LOAD_TOP10, CtlKind::PushButton, "\n\r\n\rTOP 10\n\r\n\rSystem 3_3_10", 345, 60, 37, 80, kTabStop},
    {IDC_LOAD_GROUP_GENERATE, CtlKind::GroupBox, "Generieren", 340, 50, 59, 96, kCenterH},
    {IDC_LOAD_HINT_LINE1, CtlKind::Static, "Nun wählen Sie", 343, 148, 54, 8, kGroup},
    {IDC_LOAD_HINT_LINE2, CtlKind::Static, "den Menüpunkt", 343, 158, 54, 8, kGroup},
    {IDC_LOAD_HINT_LINE3, CtlKind::Static, "\"Analyse\" aus!", 343, 168, 54, 8, kGroup},
    {IDC_LOAD_PREV_FILE, CtlKind::PushButton, "Back", 1, 181, 56, 24, kTabStop},
    {IDC_LOAD_NEXT_FILE, CtlKind::PushButton, "Next", 342, 181, 56, 24, kTabStop},
    {IDC_LOAD_TOP10_NUMBER_01, CtlKind::Static, "01", 386, 60, 9, 8},
    {IDC_LOAD_TOP10_NUMBER_02, CtlKind::Static, "02", 386, 68, 9, 8},
    {IDC_LOAD_TOP10_NUMBER_03, CtlKind::Static, "03", 386, 76, 9, 8},
    {IDC_LOAD_TOP10_NUMBER_04, CtlKind::Static, "04", 386, 84, 9, 8},
    {IDC_LOAD_TOP10_NUMBER_05, CtlKind::Static, "05", 386, 92, 9, 8},
    {IDC_LOAD_TOP10_NUMBER_06, CtlKind::Static, "06", 386, 100, 9, 8},
    {IDC_LOAD_TOP10_NUMBER_07, CtlKind::Static, "07", 386, 108, 9, 8},
    {IDC_LOAD_TOP10_NUMBER_08, CtlKind::Static, "08", 386, 116, 9, 8},
    {IDC_LOAD_TOP10_NUMBER_09, CtlKind::Static, "09", 386, 124, 9, 8},
    {IDC_LOAD_TOP10_NUMBER_10, CtlKind::Static, "10", 386, 132, 9, 8},
};

}  // namespace

// 400 by 210 holds the rightmost frame, which ends at 340 + 59 = 399, and the file-information
// frame, which ends at y 0 + 206.
const DlgTemplate kDlg133 = {IDD_LOAD_PAGE, nullptr, 400, 210, kDlgChild, kItems};
