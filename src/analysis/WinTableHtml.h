#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "config/ReplaceFile.h"

// The page "gewinntabelle.html": the detail win table as an HTML page in
// ISO-8859-1 with CR LF line ends, built from the list rows' texts
// (WinTableRowTexts), and its writing to a file.

inline constexpr const char* kWinTableHtmlFileName = "gewinntabelle.html";

// title: the main window's title (UTF-8; every "*" is dropped, characters
// outside ISO-8859-1 become "?", control characters are dropped (white space
// among them becomes a blank), a byte that begins no UTF-8 character stands
// for its Windows-1252 character, and & < > " are escaped as HTML, in the
// title element and in the description attribute alike); webAddress: named
// in the description line; rows: the texts of list rows firstRow,
// firstRow + 1, ...
std::string BuildWinTableHtml(const std::string& title, const std::string& webAddress, int nSystemNumbers,
                              int nRows, std::span<const std::array<std::string, 11>> rows, int firstRow = 0);

// The text with & < > and " written as HTML character references.
std::string HtmlEscaped(std::string_view text);

// Message when the page cannot be written.
inline constexpr const char* kTextWinTableHtmlNotWritten =
    "Fehler: Die Datei \"gewinntabelle.html\" konnte nicht geschrieben werden!";

// Writes the page to `path`, keeping who may read and write an earlier file
// (ReplaceFile): 0, or -1 when it cannot be written (an earlier file stays as
// it was). Inline, so that only its callers link the file layer.
inline int WriteWinTableHtmlFile(const std::string& path, const std::string& page)
{
    return ReplaceFile(path, page) ? 0 : -1;
}
