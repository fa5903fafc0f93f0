#pragma once

#include <string>
#include <vector>

#include "system/CurrentSystem.h"

// Makes the current system one read from a file and applied: six numbers a
// row, with the numbers text the swap of system numbers works on.
inline void SetLoadedSixNumberSystem(std::vector<SystemRow> rows, int systemNumbers,
                                     const std::string& numbersText, const std::string& name)
{
    g_bSystemLoaded = true;
    g_nNumbersPerRow = 6;
    g_nRows = static_cast<int>(rows.size());
    rows.push_back(SystemRow{});
    g_systemRows = std::move(rows);
    SetSystemNumberCount(systemNumbers);
    g_strSystemNumbers = numbersText;
    g_systemName = name;
}
