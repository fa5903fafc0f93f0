/*
 * Formats the current system's rows as a system file or as a cross scheme, and writes the text
 * through ReplaceFile. SaveCurrentSystem and ExportCurrentSystem first check g_bSystemLoaded. They
 * then format g_systemRows up to g_nRows and pass the text to WriteCurrentSystem. Only a
 * successful save removes the stars from the title.
 */
#include "system/SystemFileWriter.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "config/ReplaceFile.h"
#include "system/CurrentSystem.h"
#include "system/MainTitle.h"
#include "system/NumberText.h"

namespace {

// Clears message first, so a success or an empty path leaves it empty and the page shows nothing;
// only a failed write fills it.
int WriteCurrentSystem(const std::string& path, const std::string& bytes, std::string& message)
{
    message.clear();
    if (path.empty())
        return kWriteNoPath;
    if (WriteWholeFile(path, bytes) != kWriteOk) {
        message = WriteFailedMessage(path);
        return kWriteFailed;
    }
    return kWriteOk;
}

}  // namespace

std::string FormatSystemFile(const std::vector<SystemRow>& rows, int nRows, int nNumbersPerRow)
{
    // Any count other than 7, such as 0 or 8, writes six places.
    const int places = nNumbersPerRow == 7 ? 7 : 6;
    std::string s;
    // Each number takes two digits, numbers are separated by one blank, and the line ends in CR
    // LF: six places need 12 + 5 + 2 = 19 = 3 * 6 + 1 bytes.
    if (nRows > 0)
        s.reserve(static_cast<std::size_t>(nRows) * (3 * places + 1));
    // Also stops at the end of the list, so an nRows larger than rows.size() writes only the rows
    // present.
    for (int r = 0; r < nRows && r < static_cast<int>(rows.size()); ++r) {
        for (int k = 0; k < places; ++k) {
            if (k > 0)
                s.push_back(' ');
            AppendTwoDigits(s, rows[r].num[k]);
        }
        s += "\r\n";
    }
    return s;
}

std::string FormatCrossScheme(const std::vector<SystemRow>& rows, int nRows)
{
    std::string s;
    // 50 columns plus CR LF.
    if (nRows > 0)
        s.reserve(static_cast<std::size_t>(nRows) * 52);
    for (int r = 0; r < nRows && r < static_cast<int>(rows.size()); ++r) {
        // Column 0 stays blank, so number 7 marks line[7]; numbers outside 1 to 49, such as 0 for
        // an empty place, mark nothing, and place 6 is not read.
        std::string line(50, ' ');
        for (int k = 0; k < 6; ++k) {
            const int n = rows[r].num[k];
            if (n >= 1 && n <= 49)
                line[n] = 'x';
        }
        s += line;
        s += "\r\n";
    }
    return s;
}

int WriteWholeFile(const std::string& path, const std::string& bytes)
{
    if (path.empty())
        return kWriteNoPath;
    return ReplaceFile(path, bytes) ? kWriteOk : kWriteFailed;
}

// Counts UTF-8 characters: bytes of the form 10xxxxxx continue a character and are skipped, so "Ä"
// (two bytes) counts once; "System1" is kept, "abc" gives "system".
std::string DefaultSystemFileName(const std::string& systemName)
{
    std::size_t nChars = 0;
    for (char c : systemName) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++nChars;
    }
    if (nChars >= 7 && nChars <= 254)
        return systemName;
    return "system";
}

std::string WithDefaultExtension(const std::string& path, const std::string& ext)
{
    if (path.empty())
        return path;
    // Only the part behind the last separator is searched for '.': with ext "iiv", "dir.v1/name"
    // becomes "dir.v1/name.iiv", while "name.bak" and a path ending in a separator stay as given.
    const std::size_t sep = path.find_last_of("/\\");
    const std::size_t nameStart = sep == std::string::npos ? 0 : sep + 1;
    if (nameStart == path.size() || path.find('.', nameStart) != std::string::npos)
        return path;
    return path + "." + ext;
}

std::string WriteFailedMessage(const std::string& path)
{
    return "Fehler beim Schreiben! Die Datei " + path + " konnte nicht gespeichert werden!";
}

int SaveCurrentSystem(const std::string& path, std::string& message)
{
    if (!g_bSystemLoaded) {
        message = kNoSystemMessage;
        return kWriteNoSystem;
    }
    const int code =
        WriteCurrentSystem(path, FormatSystemFile(g_systemRows, g_nRows, g_nNumbersPerRow), message);
    if (code == kWriteOk)
        RemoveStarsFromTitle();
    return code;
}

int ExportCurrentSystem(const std::string& path, std::string& message)
{
    if (!g_bSystemLoaded) {
        message = kNoSystemMessage;
        return kWriteNoSystem;
    }
    return WriteCurrentSystem(path, FormatCrossScheme(g_systemRows, g_nRows), message);
}
