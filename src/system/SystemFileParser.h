#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "system/SystemRow.h"

// Files of this many bytes or more are refused.
inline constexpr std::uint64_t kMaxSystemFileBytes = 10500000;
// Accepted lines behind this many are ignored.
inline constexpr int kMaxParsedLines = 10000;
// Files whose lines (full systems expanded) give more rows are refused.
inline constexpr std::int64_t kMaxLoadedRows = 1000000;

// One accepted line: its numbers (1 to 50) from byte 0 upwards in reading
// order, 0 behind the last one. A line holds 3 to 16 numbers.
struct LineRecord
{
    std::uint8_t num[16] = {};

    friend bool operator==(const LineRecord&, const LineRecord&) = default;
};

// What a reading found out about a file, for the file information.
struct SystemFileFacts
{
    std::uint64_t length = 0;
    int nCrLf = 0;    // CR LF pairs
    int nLoneCr = 0;  // CR not followed by LF
    int nLf = 0;      // every LF, also the one of a CR LF pair
    int nBlanks = 0;
    int nCommas = 0;
    int nLines = 0;                      // accepted lines
    int nSmallestCount = 17;             // fewest numbers on an accepted line (17 before the first)
    int nLargestCount = 0;               // most numbers on an accepted line (0 before the first)
    std::vector<LineRecord> firstLines;  // the first eight accepted lines
};

// Outcome of parsing a file's bytes.
struct SystemFileParse
{
    SystemFileFacts facts;
    int nRows = 0;              // valid rows written
    int nNumbersPerRow = 0;     // 3 to 7 when every line held that many numbers, else 6
    bool bMixedImport = false;  // lines of different counts were turned into six-number rows
    std::string refusalTitle;   // set when the file is refused
    std::string refusalDetail;
};

enum SystemFileParseCode : int {
    kParseAccepted = 0,
    kParseRefused = 1,
};

// Refusal texts.
inline constexpr const char* kRefuseTitleFaulty = "Fehlerhafte Datei:";
inline constexpr const char* kRefuseNumberAbove50 = "evtl. Systemzahen größer 50 ?!";
inline constexpr const char* kRefuseFewerThan3 = "In einer Zeile sind weniger als 3 Zahlen ungleich Null?!";
inline constexpr const char* kRefuseTitleMixed = "Fehler: In einer Zeile des Systems sind";
inline constexpr const char* kRefuseMixedShortAndLong =
    "weniger als 6 Zahlen ungleich Null, die andere(n) > 6 Zahlen?!";
inline constexpr const char* kRefuseMixedShort = "weniger als 6 Zahlen ungleich Null (Import)?!";
inline constexpr const char* kRefuseNoRows = "Keine Spielreihen gefunden (keine Zeile mit 3 bis 16 Zahlen)!";
inline constexpr const char* kRefuseTitleTooManyRows = "Das System ist zu gross!";
inline constexpr const char* kRefuseTooManyRows = "Mehr als 1000000 Spielreihen (Vollsysteme aufgelöst)";

// Reads a system file's bytes: counts, lines, numbers, rows. Rows go into
// `rows` from index 0 (the list is grown to at least nRows + 1 entries and
// never shrunk). Answers kParseAccepted or kParseRefused; on refusal the
// title and detail say why and `rows` holds nothing valid. Pure: touches no
// program-wide data.
int ParseSystemBytes(const std::uint8_t* data, std::size_t size, std::vector<SystemRow>& rows,
                     SystemFileParse& out);

// The distinct non-zero numbers of rows 0 to nRows - 1 (all seven places) in
// order of first occurrence: their count, and `text` as two digits each.
int CollectSystemNumberText(const std::vector<SystemRow>& rows, int nRows, std::string& text);

// Parts of a path: the file name behind the last '/' or '\' (the whole path
// when it has neither), the folder up to and including that separator, and
// the extension behind the first '.' of the file name. bHasExtension is
// false (and extension empty) for a name without '.'.
struct SystemFilePathParts
{
    std::string fileName;
    std::string folder;
    std::string extension;
    bool bHasExtension = false;
};
SystemFilePathParts SplitSystemFilePath(const std::string& path);
