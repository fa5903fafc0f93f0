#include "system/LoadStaging.h"

#include "system/CurrentSystem.h"
#include "system/MainTitle.h"
#include "system/SystemFileParser.h"

int ChooseSystemFiles(const std::vector<std::string>& paths)
{
    if (paths.empty())
        return 0;
    int n = 0;
    for (const std::string& p : paths) {
        if (n == kMaxChosenFiles)
            break;
        g_selectedFiles[n++] = p;
    }
    for (int k = n; k < kMaxSelectedFiles; ++k)
        g_selectedFiles[k].clear();
    g_nSelectedFiles = n;
    g_nCurrentFile = 0;
    return n;
}

int StepSystemFile(int delta)
{
    if (g_nSelectedFiles <= 0)
        return -1;
    int k = (g_nCurrentFile + delta) % g_nSelectedFiles;
    if (k < 0)
        k += g_nSelectedFiles;
    g_nCurrentFile = k;
    return k;
}

int ApplyStagedSystem()
{
    if (!g_bFileStaged)
        return kApplyNothingStaged;

    const int nSystemNumbers = CollectSystemNumbers(g_loadedRows, g_nRows, g_strSystemNumbers);
    const bool seven = g_nNumbersPerRow == 7;
    EnsureRowCapacity(g_systemRows, g_nRows);
    EnsureRowCapacity(g_expandedRows, seven ? 7 * g_nRows : g_nRows);
    for (int k = 0; k < g_nRows; ++k) {
        const SystemRow& row = g_loadedRows[k];
        g_systemRows[k] = row;
        if (!seven) {
            g_expandedRows[k] = row;
            continue;
        }
        // Without the seventh number first, without the first number last.
        for (int omit = 6; omit >= 0; --omit) {
            SystemRow six;
            int at = 0;
            for (int p = 0; p < 7; ++p) {
                if (p != omit)
                    six.num[at++] = row.num[p];
            }
            g_expandedRows[7 * k + (6 - omit)] = six;
        }
    }
    std::vector<SystemRow>().swap(g_loadedRows);
    SetSystemNumberCount(nSystemNumbers);
    g_bSystemLoaded = true;
    g_bFileStaged = false;
    SetTitleLoaded(g_systemName);
    return kApplyOk;
}
