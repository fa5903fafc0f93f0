#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "system/SystemFileParser.h"
#include "system/SystemRow.h"

// The file information of the Load page: 19 label/value pairs describing the
// file read last. The page's list shows the first g_nFileInfoRows pairs: none,
// one (a refusal: its title and detail) or all 19.
inline constexpr int kFileInfoPairs = 19;

struct FileInfoPair
{
    std::string label;
    std::string value;
};

extern std::array<FileInfoPair, kFileInfoPairs> g_fileInfo;
extern int g_nFileInfoRows;

inline constexpr const char* kFileInfoUnknown = "Unbekannt";

// Start of a reading: no rows shown; labels 0 and 7 get their first texts.
void FileInfoBeginReading();

// A refused file: one row, the title as label and the detail as value.
void FileInfoShowRefusal(const std::string& title, const std::string& detail);

// Values 0 to 3, written while the file is taken apart.
void FileInfoSetFileFacts(const SystemFilePathParts& parts);
void FileInfoSetLength(std::uint64_t length);

// An accepted file: every value from the facts and the staged rows, then all
// 19 rows are shown.
void FileInfoShowAccepted(const SystemFileFacts& facts, const std::vector<SystemRow>& rows, int nRows,
                          int nNumbersPerRow, int nSystemNumbers, const std::string& extension);

// Deletes the shown rows, keeping the texts (TOP 10).
void FileInfoClearRows();

// Sort comparison of two rows for a header click: column 0 compares labels,
// column 1 values, byte by byte as unsigned characters; -1, 0 or 1. Any other
// column gives 0.
int CompareInfoItems(const FileInfoPair& a, const FileInfoPair& b, int column);

// An accepted line as the file information writes it (values 11 to 18).
std::string FormatInfoLine(const LineRecord& line);

// Back to the texts at program start (for tests).
void ResetFileInfo();
