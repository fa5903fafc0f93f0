// Feeds arbitrary bytes to the system-file reader and checks what it promises
// about accepted files: row counts within bounds, numbers 0 to 50, file
// information texts built, and saved rows reading back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "system/FileInfo.h"
#include "system/SystemFileParser.h"
#include "system/SystemFileWriter.h"

namespace {

// A failed condition traps at once, with no message, so the fuzzer stops on that input and keeps
// it as a crash.
void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so the row buffer keeps its storage from one input to the next; each parse fills it
    // again.
    static std::vector<SystemRow> rows;
    SystemFileParse parse;
    const int code = ParseSystemBytes(data, size, rows, parse);
    const SystemFileFacts& f = parse.facts;
    // These facts are checked before the result code, so they must hold for refused files as well
    // as accepted ones.
    Check(f.nLines >= 0 && f.nLines <= kMaxParsedLines);
    Check(f.firstLines.size() <= 8);
    if (code != kParseAccepted) {
        // Refusal is the only other result allowed, and it must bring a title and no rows.
        Check(code == kParseRefused && !parse.refusalTitle.empty() && parse.nRows == 0);
        return 0;
    }
    Check(parse.nRows >= 1 && parse.nRows <= kMaxLoadedRows);
    // Strictly less: the buffer holds at least one entry past the counted rows.
    Check(static_cast<std::size_t>(parse.nRows) < rows.size());
    Check(parse.nNumbersPerRow >= 3 && parse.nNumbersPerRow <= 7);
    Check(f.nSmallestCount >= 3 && f.nSmallestCount <= f.nLargestCount && f.nLargestCount <= 16);
    for (int r = 0; r < parse.nRows; ++r) {
        // Every byte of a row is checked, not just the first nNumbersPerRow.
        for (std::uint8_t n : rows[r].num)
            Check(n <= 50);
    }
    std::string numbers;
    const int nNumbers = CollectSystemNumberText(rows, parse.nRows, numbers);
    // Two characters per number: 12 different numbers give 24 characters.
    Check(nNumbers >= 1 && nNumbers <= 50 && numbers.size() == 2u * nNumbers);

    FileInfoBeginReading();
    FileInfoShowAccepted(f, rows, parse.nRows, parse.nNumbersPerRow, nNumbers, "iiv");
    Check(g_nFileInfoRows == kFileInfoPairs);

    // Saved full rows read back as the same rows.
    if (parse.nNumbersPerRow >= 6 && parse.nRows <= kMaxParsedLines) {
        const std::string saved = FormatSystemFile(rows, parse.nRows, parse.nNumbersPerRow);
        // The cross scheme gives exactly 52 characters per row.
        Check(FormatCrossScheme(rows, parse.nRows).size() == 52u * parse.nRows);
        std::vector<SystemRow> again;
        SystemFileParse reparse;
        // Text written from accepted rows must be accepted again, with the same counts and rows.
        Check(ParseSystemBytes(reinterpret_cast<const std::uint8_t*>(saved.data()), saved.size(), again,
                               reparse) == kParseAccepted);
        Check(reparse.nRows == parse.nRows && reparse.nNumbersPerRow == parse.nNumbersPerRow);
        for (int r = 0; r < parse.nRows; ++r)
            Check(again[r] == rows[r]);
    }
    return 0;
}
