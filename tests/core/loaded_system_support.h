#pragma once

#include <cstdint>
#include <initializer_list>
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

inline SystemRow Row(std::initializer_list<int> numbers)
{
    SystemRow row{};
    int k = 0;
    for (int n : numbers)
        row.num[k++] = static_cast<std::uint8_t>(n);
    return row;
}

// Makes the current system the given rows with nNumbersPerRow numbers each; a
// seven-number system gets its six-number rows too (the k-th of a row leaves
// out place 7 - k).
inline void SetAppliedSystem(const std::vector<SystemRow>& rows, int nNumbersPerRow, int nSystemNumbers)
{
    g_systemRows = rows;
    g_systemRows.push_back(SystemRow{});
    g_nRows = static_cast<int>(rows.size());
    g_nNumbersPerRow = nNumbersPerRow;
    g_expandedRows.clear();
    if (nNumbersPerRow == 7)
        for (const SystemRow& row : rows)
            for (int k = 1; k <= 7; ++k) {
                SystemRow six{};
                int j = 0;
                for (int p = 0; p < 7; ++p)
                    if (p != 7 - k)
                        six.num[j++] = row.num[p];
                g_expandedRows.push_back(six);
            }
    SetSystemNumberCount(nSystemNumbers);
    g_bSystemLoaded = true;
}
