#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "system/SystemRow.h"

// The current system: the one program-wide set of rows through which the
// pages meet. Only the user-interface thread touches it.
extern std::vector<SystemRow> g_systemRows;
extern int g_nRows;
extern int g_nNumbersPerRow;
extern std::vector<SystemRow> g_expandedRows;
extern int g_nSystemNumbers;
extern std::string g_strSystemNumberCount;
extern std::string g_strSystemNumbers;
extern std::string g_systemName;
extern bool g_bSystemLoaded;
extern bool g_bCandidatesBuilt;

// Staging data shared by the Load page and the system-file reader.
inline constexpr int kMaxSelectedFiles = 12;
extern std::string g_selectedFiles[kMaxSelectedFiles];
extern int g_nSelectedFiles;
extern int g_nCurrentFile;
extern std::vector<SystemRow> g_loadedRows;
extern int g_nMaxNumbersPerLine;
extern std::vector<std::uint8_t> g_loadBuffer;
// True while g_loadedRows hold an accepted file that waits to be applied:
// set by a successful read, cleared when a read starts, by Apply and by TOP 10.
extern bool g_bFileStaged;

// Sets g_nSystemNumbers together with its decimal text.
void SetSystemNumberCount(int n);

// Back to the state at program start (for tests).
void ResetCurrentSystem();
