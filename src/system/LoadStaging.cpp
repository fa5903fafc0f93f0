/*
 * Keeps the chosen paths in g_selectedFiles with g_nCurrentFile as their cursor. Choosing resets
 * the cursor to 0, stepping moves it with wrap-around, and applying defers to PublishLoadedSystem.
 */
#include "system/LoadStaging.h"

#include "system/CurrentSystem.h"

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
    // C++ % keeps the sign of the dividend, so with cursor 0, delta -1 and three files k is -1,
    // which the next step lifts to 2.
    int k = (g_nCurrentFile + delta) % g_nSelectedFiles;
    if (k < 0)
        k += g_nSelectedFiles;
    g_nCurrentFile = k;
    return k;
}

int ApplyStagedSystem()
{
    return PublishLoadedSystem() ? kApplyOk : kApplyNothingStaged;
}
