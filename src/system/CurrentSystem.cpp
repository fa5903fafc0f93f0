#include "system/CurrentSystem.h"

std::vector<SystemRow> g_systemRows;
int g_nRows = 0;
int g_nNumbersPerRow = 0;
std::vector<SystemRow> g_expandedRows;
int g_nSystemNumbers = 0;
std::string g_strSystemNumberCount;
std::string g_strSystemNumbers;
std::string g_systemName;
bool g_bSystemLoaded = false;
bool g_bCandidatesBuilt = false;

std::string g_selectedFiles[kMaxSelectedFiles];
int g_nSelectedFiles = 0;
int g_nCurrentFile = 0;
std::vector<SystemRow> g_loadedRows;
int g_nMaxNumbersPerLine = 0;
std::vector<std::uint8_t> g_loadBuffer;
bool g_bFileStaged = false;

void SetSystemNumberCount(int n)
{
    g_nSystemNumbers = n;
    g_strSystemNumberCount = std::to_string(n);
}

void ResetCurrentSystem()
{
    g_systemRows.clear();
    g_nRows = 0;
    g_nNumbersPerRow = 0;
    g_expandedRows.clear();
    g_nSystemNumbers = 0;
    g_strSystemNumberCount.clear();
    g_strSystemNumbers.clear();
    g_systemName.clear();
    g_bSystemLoaded = false;
    g_bCandidatesBuilt = false;
    for (auto& f : g_selectedFiles)
        f.clear();
    g_nSelectedFiles = 0;
    g_nCurrentFile = 0;
    g_loadedRows.clear();
    g_nMaxNumbersPerLine = 0;
    g_loadBuffer.clear();
    g_bFileStaged = false;
}
