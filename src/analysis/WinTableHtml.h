#pragma once

#include <array>
#include <span>
#include <string>

// The page "gewinntabelle.html": the detail win table as an HTML page in
// ISO-8859-1 with CR LF line ends, built from the list rows' texts
// (WinTableRowTexts). The caller writes the bytes to the file.

inline constexpr const char* kWinTableHtmlFileName = "gewinntabelle.html";

// title: the main window's title (UTF-8; every "*" is dropped, characters
// outside ISO-8859-1 become "?"); webAddress: named in the description line;
// rows: the texts of list rows firstRow, firstRow + 1, ...
std::string BuildWinTableHtml(const std::string& title, const std::string& webAddress, int nSystemNumbers,
                              int nRows, std::span<const std::array<std::string, 11>> rows, int firstRow = 0);
