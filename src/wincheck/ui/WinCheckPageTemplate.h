#pragma once

#include "platform/DialogTemplate.h"

// Dialog of the "Zerizuzuzidezav" page.
inline constexpr int IDD_WINCHECK_PAGE = 255;

enum WinCheckPageControlId : int {
    IDC_WINCHECK_DRAW_NUMBER1 = 1279,  // the six drawn numbers, first to sixth
    IDC_WINCHECK_DRAW_NUMBER2 = 1280,
    IDC_WINCHECK_DRAW_NUMBER3 = 1282,
    IDC_WINCHECK_DRAW_NUMBER4 = 1284,
    IDC_WINCHECK_DRAW_NUMBER5 = 1285,
    IDC_WINCHECK_DRAW_NUMBER6 = 1287,
    IDC_WINCHECK_DRAW_BONUS = 1289,          // the bonus number
    IDC_WINCHECK_QUOTA3 = 1283,              // quota for 3 hits
    IDC_WINCHECK_QUOTA3_ZZ = 1286,           // quota for 3 hits with the bonus number
    IDC_WINCHECK_QUOTA4 = 1288,              // quota for 4 hits
    IDC_WINCHECK_QUOTA4_ZZ = 1290,           // quota for 4 hits with the bonus number
    IDC_WINCHECK_QUOTA5_ZZ = 1291,           // quota for 5 hits with the bonus number
    IDC_WINCHECK_CALCULATE = 1292,           // "&Gewinn?!"
    IDC_WINCHECK_QUOTA5 = 1293,              // quota for 5 hits
    IDC_WINCHECK_FEE = 1294,                 // "BA-Gebühr": fee per started twelve rows
    IDC_WINCHECK_DRAW_DATE = 1295,           // draw-date combo box
    IDC_WINCHECK_STAKE = 1296,               // "Lottotipppreis": price per row
    IDC_WINCHECK_GROUP_RESULTS = 1297,       // frame of the result list, caption rewritten by the actions
    IDC_WINCHECK_EXPENSES = 1298,            // "Ausgaben": total costs
    IDC_WINCHECK_RESULTS = 1299,             // result list
    IDC_WINCHECK_WINNINGS = 1300,            // "Gewinn": total winnings
    IDC_WINCHECK_GRAFISCH = 1303,            // check box "Grafisch"
    IDC_WINCHECK_GROUP_QUOTAS = 1309,        // frame "Gewinnquoten", caption rewritten by the handlers
    IDC_WINCHECK_GROUP_PROGRESS = 1311,      // frame "Progress"
    IDC_WINCHECK_SHOW_SYSTEM = 1312,         // "Anzeigen"
    IDC_WINCHECK_SAVE_OR_RESET = 1318,       // "&Save" / "Reset"
    IDC_WINCHECK_PROGRESS = 1319,            // progress bar
    IDC_WINCHECK_DOWNLOAD_WEDNESDAY = 1351,  // "Mittwoch"
    IDC_WINCHECK_DOWNLOAD_SATURDAY = 1352,   // "Samstag"
};

extern const DlgTemplate kDlg255;
