#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Reading the chosen system files into the staging data of the Load page.

enum FileReadCode : int {
    kFileReadOk = 0,
    kFileReadCannotOpen = 1,  // missing, not a regular file, or not readable
    kFileReadTooLarge = 2,    // kMaxSystemFileBytes or more; length is set
    kFileReadShort = 3,       // fewer bytes arrived than the length; length is set
};

// Reads a whole file: its length and, unless it is too large, its bytes.
int ReadWholeSystemFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::uint64_t& length);

// Where ReadSystemFile gets a file's bytes from; tests put their own source
// here. An empty function restores ReadWholeSystemFile.
using SystemFileSource =
    std::function<int(const std::string& path, std::vector<std::uint8_t>& bytes, std::uint64_t& length)>;
void SetSystemFileSource(SystemFileSource source);

enum SystemFileReadResult : int {
    kSystemFileAccepted = 0,
    kSystemFileRefused = 1,
};

// Refusal texts of files that cannot be read.
inline constexpr const char* kRefuseTitleTooLarge = "Diese Datei ist zu gross!";
inline constexpr const char* kRefuseTooLarge = "Maximale Dateigröße 10500000 Bytes";
inline constexpr const char* kRefuseTitleCannotOpen = "Fehler beim Öffnen!";
inline constexpr const char* kRefuseCannotOpen = "Die Datei kann nicht geöffnet werden!";
inline constexpr const char* kRefuseTitleShortRead = "Fehler beim Lesen!";
inline constexpr const char* kRefuseShortRead = "Datei wurde nicht vollständig gelesen!";
inline constexpr const char* kRefuseTitleNoFile = "Keine Datei ausgewählt!";

// Reads the file at `index` of g_selectedFiles. Withdraws the current system
// first (no-system title); on acceptance stages the rows (g_loadedRows,
// g_nRows, g_nNumbersPerRow, the system numbers, g_systemName, g_bFileStaged)
// and fills the file information; on refusal shows the reason as the single
// file-information row and leaves nothing staged (counts 0). bImport tells
// whether lines of different counts were imported as six-number rows.
int ReadSystemFile(int index, bool& bImport);
