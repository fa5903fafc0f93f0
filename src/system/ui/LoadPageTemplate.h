#pragma once

#include "platform/DialogTemplate.h"

// Dialog of the "Load des Systems" page.
inline constexpr int IDD_LOAD_PAGE = 133;

enum LoadPageControlId : int {
    IDC_LOAD_LOAD = 1014,              // "Load": choose system files
    IDC_LOAD_PREV_FILE = 1016,         // "Back"
    IDC_LOAD_NEXT_FILE = 1019,         // "Next"
    IDC_LOAD_SAVE = 1022,              // "Save"
    IDC_LOAD_TOP10 = 1023,             // TOP 10 quick system
    IDC_LOAD_EXPORT = 1026,            // "Export"
    IDC_LOAD_FILE_INFO = 1036,         // file information list
    IDC_LOAD_APPLY = 1038,             // "Übernehmen"
    IDC_LOAD_GROUP_LOAD = 1040,        // frame "Load aus Datei"
    IDC_LOAD_GROUP_FILE_INFO = 1042,   // frame "Dateiinformationen:"
    IDC_LOAD_GROUP_TO_ANALYSE = 1044,  // frame "Zur Analyse"
    IDC_LOAD_HINT_LINE1 = 1046,        // "Nun wählen Sie"
    IDC_LOAD_HINT_LINE2 = 1048,        // "den Menüpunkt"
    IDC_LOAD_HINT_LINE3 = 1051,        // "\"Analyse\" aus!"
    IDC_LOAD_GROUP_SAVE = 1054,        // frame "Speichern"
    IDC_LOAD_GROUP_GENERATE = 1055,    // frame "Generieren"
    // The ten numbers of the TOP 10 system, top to bottom.
    IDC_LOAD_TOP10_NUMBER_01 = 1354,
    IDC_LOAD_TOP10_NUMBER_02 = 1355,
    IDC_LOAD_TOP10_NUMBER_03 = 1358,
    IDC_LOAD_TOP10_NUMBER_04 = 1361,
    IDC_LOAD_TOP10_NUMBER_05 = 1363,
    IDC_LOAD_TOP10_NUMBER_06 = 1365,
    IDC_LOAD_TOP10_NUMBER_07 = 1367,
    IDC_LOAD_TOP10_NUMBER_08 = 1369,
    IDC_LOAD_TOP10_NUMBER_09 = 1371,
    IDC_LOAD_TOP10_NUMBER_10 = 1373,
};

extern const DlgTemplate kDlg133;
