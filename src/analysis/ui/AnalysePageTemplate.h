#pragma once

#include "platform/DialogTemplate.h"

// Dialog of the "Analyse" page.
inline constexpr int IDD_ANALYSE_PAGE = 188;

enum AnalysePageControlId : int {
    IDC_ANALYSE_GROUP_SYSTEM = 1040,       // frame "System"
    IDC_ANALYSE_GROUP_ANALYSE = 1044,      // frame "Analyse"
    IDC_ANALYSE_GROUP_SYSTEM_TEST = 1046,  // frame "Systemtest"
    IDC_ANALYSE_RESULTS = 1049,            // result list
    IDC_ANALYSE_SHOW_SYSTEM = 1052,        // "Anzeigen"
    IDC_ANALYSE_GRAFISCH = 1053,           // check box "Grafisch"
    IDC_ANALYSE_COUNT_ALL = 1055,          // "Alle": every coverage count
    IDC_ANALYSE_COUNT_2ER = 1056,          // "2 - er"
    IDC_ANALYSE_COUNT_3ER = 1058,          // "3 - er"
    IDC_ANALYSE_COUNT_4ER = 1059,          // "4 - er"
    IDC_ANALYSE_COUNT_5ER = 1060,          // "5 - er"
    IDC_ANALYSE_COUNT_6ER = 1061,          // "6 - er"
    IDC_ANALYSE_SYSTEM_TEST = 1062,        // system test against all draws
    IDC_ANALYSE_DRAW_DATE = 1063,          // draw-date combo box
    IDC_ANALYSE_DRAW_NUMBER1 = 1064,       // the six drawn numbers, 1064 to 1069
    IDC_ANALYSE_DRAW_NUMBER2 = 1065,
    IDC_ANALYSE_DRAW_NUMBER3 = 1066,
    IDC_ANALYSE_DRAW_NUMBER4 = 1067,
    IDC_ANALYSE_DRAW_NUMBER5 = 1068,
    IDC_ANALYSE_DRAW_NUMBER6 = 1069,
    IDC_ANALYSE_DRAW_BONUS = 1070,          // the bonus number
    IDC_ANALYSE_CHECK_WIN = 1071,           // "&Gewinn?!"
    IDC_ANALYSE_SAVE_DRAW = 1072,           // "&Save" (kept disabled)
    IDC_ANALYSE_GUARANTEE3 = 1074,          // 3-er guarantee check
    IDC_ANALYSE_GUARANTEE4 = 1077,          // 4-er guarantee check
    IDC_ANALYSE_GUARANTEE5 = 1079,          // 5-er guarantee check
    IDC_ANALYSE_WIN_TABLE = 1080,           // win table
    IDC_ANALYSE_GROUP_RESULTS = 1150,       // frame of the result list, caption rewritten by the actions
    IDC_ANALYSE_NUMBER_COUNT = 1151,        // system-number count below "C"
    IDC_ANALYSE_PROGRESS = 1156,            // progress bar
    IDC_ANALYSE_DOWNLOAD_WEDNESDAY = 1350,  // "Mittwoch"
    IDC_ANALYSE_DOWNLOAD_SATURDAY = 1351,   // "Samstag"
    IDC_ANALYSE_COPY_LIST = 1352,           // "Kopieren"
    IDC_ANALYSE_CLIPBOARD = 1356,           // hidden edit carrying the clipboard text
};

extern const DlgTemplate kDlg188;
