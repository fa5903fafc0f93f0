#pragma once

#include <string>
#include <vector>

#include "system/SystemRow.h"

// Saving ("*.iiv") and exporting ("*.txt" cross scheme) the current system.

// Rows 0 to nRows - 1 as a system file: per row its numbers as two digits
// separated by blanks, CR LF. Six numbers a line, seven when nNumbersPerRow
// is 7 (the seventh number is kept; the reader reads such lines back as
// seven-number rows).
std::string FormatSystemFile(const std::vector<SystemRow>& rows, int nRows, int nNumbersPerRow);

// Rows 0 to nRows - 1 as a cross scheme: per row a blank, then 49 columns
// holding "x" at the column of each number of places 0 to 5, then CR LF.
std::string FormatCrossScheme(const std::vector<SystemRow>& rows, int nRows);

enum WriteFileCode : int {
    kWriteOk = 0,
    kWriteFailed = 1,    // the file could not be created, written or replaced
    kWriteNoPath = 2,    // empty path: nothing written
    kWriteNoSystem = 3,  // no current system: nothing written
};

// Writes the bytes as the whole file at `path`, keeping who may read and write
// an existing one: through a new file renamed over it, or rewritten in place
// where only that keeps them; a read-only file is refused and stays as it was
// (ReplaceFile).
int WriteWholeFile(const std::string& path, const std::string& bytes);

inline constexpr const char* kNoSystemMessage = "Kein System vorhanden!";

// The file name that Save and Export offer: the system name when it has 7 to
// 254 characters, else "system".
std::string DefaultSystemFileName(const std::string& systemName);

// The name the user gave in the save dialog, with ".ext" appended when its
// file name (behind the last '/' or '\\') holds no '.'; an empty path stays
// empty.
std::string WithDefaultExtension(const std::string& path, const std::string& ext);

// The message for a file that cannot be written.
std::string WriteFailedMessage(const std::string& path);

// Save: writes the current system to `path`; on success removes every "*"
// from the main window's title. On failure `message` holds the text to show
// (kNoSystemMessage, or an error that begins with "Fehler"). An empty path
// (cancelled dialog) writes nothing and shows nothing.
int SaveCurrentSystem(const std::string& path, std::string& message);

// Export: writes the cross scheme of the current system to `path`; the title
// stays. Results and messages as SaveCurrentSystem.
int ExportCurrentSystem(const std::string& path, std::string& message);
