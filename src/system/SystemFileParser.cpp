/*
 * Turns a system file's bytes into lottery rows: the bytes are counted, each kept line is cleaned
 * up and read as numbers, and the accepted lines become rows, long lines expanded into their
 * six-number subsets. A fixed-width layout, found over all lines first, decides where spaces go
 * into digit-only lines. The number of rows is checked before any row is written. Also collects a
 * system's distinct numbers as text and splits file paths.
 */
#include "system/SystemFileParser.h"

#include <climits>
#include <string_view>

#include "system/NumberText.h"

namespace {

// C(n, 6) for n = 0 to 16.
constexpr int kSixSubsets[17] = {0, 0, 0, 0, 0, 0, 1, 7, 28, 84, 210, 462, 924, 1716, 3003, 5005, 8008};

bool IsLineSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view s)
{
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && IsLineSpace(s[b]))
        ++b;
    while (e > b && IsLineSpace(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// Calls fn for every line that is kept: trimmed, not empty, not a comment.
// A CR, an LF or the end of the data ends a line. fn answers false to stop.
template <typename Fn>
void ForEachKeptLine(const std::uint8_t* data, std::size_t size, Fn&& fn)
{
    const char* text = reinterpret_cast<const char*>(data);
    std::size_t start = 0;
    // Running up to i == size hands over a last line that has no CR or LF. A CR LF pair yields an
    // empty line between them, which is dropped below.
    for (std::size_t i = 0; i <= size; ++i) {
        if (i < size && text[i] != '\r' && text[i] != '\n')
            continue;
        const std::string_view line = Trim(std::string_view(text + start, i - start));
        start = i + 1;
        if (line.empty() || line[0] == '#' || line[0] == ';')
            continue;
        if (!fn(line))
            return;
    }
}

// The fixed-width layout: 12 or 14 when every kept line is made of 12 or of
// 14 digits alone (the last line decides), else 0.
int FindFixedWidthLayout(const std::uint8_t* data, std::size_t size)
{
    int layout = 0;
    // A line that is not 12 or 14 digits stops the scan with 0. Otherwise the length of the last
    // kept line stays, even when lines of 12 and 14 digits are mixed.
    ForEachKeptLine(data, size, [&](std::string_view line) {
        bool digitsOnly = true;
        for (char c : line)
            digitsOnly = digitsOnly && IsDigit(c);
        if (!digitsOnly || (line.size() != 12 && line.size() != 14)) {
            layout = 0;
            return false;
        }
        layout = static_cast<int>(line.size());
        return true;
    });
    return layout;
}

enum LineOutcome { kLineSkipped, kLineAccepted, kLineAbove50, kLineFewerThan3 };

// Turns one kept line into its numbers. `work` is scratch.
LineOutcome ParseLine(std::string_view kept, int layout, std::string& work, LineRecord& record, int& count)
{
    work.assign(kept.data(), kept.size());
    // Example, layout 12: "010203040506" gets spaces at 2, 5, 8, 11 and 14, each position counting
    // the spaces already inserted, and becomes "01 02 03 04 05 06". Layout 14 adds a sixth space
    // for the seventh pair.
    if (layout != 0) {
        static constexpr std::size_t kPositions[6] = {2, 5, 8, 11, 14, 17};
        const int nInserts = layout == 14 ? 6 : 5;
        for (int k = 0; k < nInserts; ++k) {
            if (kPositions[k] >= work.size())
                work.push_back(' ');
            else
                work.insert(kPositions[k], 1, ' ');
        }
    }
    {
        const std::string_view t = Trim(work);
        work.assign(std::string(t));
    }
    // Only digits, spaces and ')' survive. Letters, commas, hyphens and any other byte become
    // separators, so "1,2;3" reads as three numbers.
    for (char& c : work) {
        if (c == ',' || c == '-' || (c != ' ' && c != ')' && !IsDigit(c)))
            c = ' ';
    }
    // Runs of spaces collapse to one, compacted in place. A single leading space can remain and is
    // removed below.
    std::size_t w = 0;
    for (std::size_t r = 0; r < work.size(); ++r) {
        if (work[r] == ' ' && w > 0 && work[w - 1] == ' ')
            continue;
        work[w++] = work[r];
    }
    work.resize(w);
    // Everything up to and including the first ')' is blanked when it is not the first character,
    // so a label such as "12) 01 02 03" loses "12)".
    const std::size_t paren = work.find(')');
    if (paren != std::string::npos && paren >= 1) {
        for (std::size_t i = 0; i <= paren; ++i)
            work[i] = ' ';
    }
    const std::size_t first = work.find_first_not_of(' ');
    work.erase(0, first == std::string::npos ? work.size() : first);
    // Lines shorter than 5 or longer than 64 characters after cleanup are skipped, not refused. "1
    // 2" is skipped, while "01 02" is read and refuses the file for having fewer than three
    // numbers.
    if (work.size() < 5 || work.size() > 64)
        return kLineSkipped;

    record = LineRecord{};
    count = 0;
    std::size_t pos = 0;
    while (pos <= work.size() && count < 16) {
        std::size_t end = work.find(' ', pos);
        if (end == std::string::npos)
            end = work.size();
        // The value of a token is the number formed by its leading digits;
        // very long digit runs stay at INT_MAX instead of overflowing.
        int value = 0;
        for (std::size_t i = pos; i < end && IsDigit(work[i]); ++i) {
            const int digit = work[i] - '0';
            value = value > (INT_MAX - digit) / 10 ? INT_MAX : value * 10 + digit;
        }
        pos = end + 1;
        if (value == 0)
            continue;
        // One number above 50 refuses the line and with it the file; 50 itself is accepted.
        if (value > 50)
            return kLineAbove50;
        record.num[count++] = static_cast<std::uint8_t>(value);
    }
    return count < 3 ? kLineFewerThan3 : kLineAccepted;
}

void WriteLineRow(const LineRecord& line, int n, SystemRow& row)
{
    row = SystemRow{};
    for (int k = 0; k < n && k < 7; ++k)
        row.num[k] = line.num[k];
}

// All six-number rows of a line of n numbers (n = 6 to 16): the six-element
// subsets of its positions in lexicographic order, numbers kept in reading
// order. Answers the index behind the last row written.
std::size_t WriteSixSubsets(const LineRecord& line, int n, std::vector<SystemRow>& rows, std::size_t at)
{
    int idx[6] = {0, 1, 2, 3, 4, 5};
    for (;;) {
        // Rows are written by index into space the caller already made. Place 6 is cleared because
        // the slot is overwritten here, not reset.
        SystemRow& row = rows[at++];
        for (int k = 0; k < 6; ++k)
            row.num[k] = line.num[idx[k]];
        row.num[6] = 0;
        // Finds the rightmost index below its highest value n - 6 + k. For n = 7, {0,1,2,3,4,5}
        // steps to {0,1,2,3,4,6}, and after {1,2,3,4,5,6} none is left, giving C(7,6) = 7 rows.
        int k = 5;
        while (k >= 0 && idx[k] == n - 6 + k)
            --k;
        if (k < 0)
            return at;
        ++idx[k];
        for (int j = k + 1; j < 6; ++j)
            idx[j] = idx[j - 1] + 1;
    }
}

int Refuse(SystemFileParse& out, const char* title, const char* detail)
{
    out.refusalTitle = title;
    out.refusalDetail = detail;
    out.nRows = 0;
    return kParseRefused;
}

}  // namespace

int ParseSystemBytes(const std::uint8_t* data, std::size_t size, std::vector<SystemRow>& rows,
                     SystemFileParse& out)
{
    out = SystemFileParse{};
    SystemFileFacts& facts = out.facts;
    facts.length = size;

    // Counts over every byte, comment lines included. A CR in the last byte
    // counts as a lone CR.
    for (std::size_t i = 0; i < size; ++i) {
        switch (data[i]) {
            case '\r':
                // A CR LF pair counts once in nCrLf, and its LF counts again in nLf when the loop
                // reaches it: the bytes a CR LF b LF give nCrLf 1 and nLf 2.
                if (i + 1 < size && data[i + 1] == '\n')
                    ++facts.nCrLf;
                else
                    ++facts.nLoneCr;
                break;
            case '\n':
                ++facts.nLf;
                break;
            case ' ':
                ++facts.nBlanks;
                break;
            case ',':
                ++facts.nCommas;
                break;
            default:
                break;
        }
    }

    const int layout = FindFixedWidthLayout(data, size);

    std::vector<LineRecord> lines;
    std::string work;
    LineOutcome refusal = kLineAccepted;
    ForEachKeptLine(data, size, [&](std::string_view kept) {
        LineRecord record;
        int count = 0;
        const LineOutcome result = ParseLine(kept, layout, work, record, count);
        if (result == kLineSkipped)
            return true;
        if (result != kLineAccepted) {
            refusal = result;
            return false;
        }
        if (count > facts.nLargestCount)
            facts.nLargestCount = count;
        if (count < facts.nSmallestCount)
            facts.nSmallestCount = count;
        lines.push_back(record);
        if (facts.firstLines.size() < 8)
            facts.firstLines.push_back(record);
        ++facts.nLines;
        // Reading stops at the 10000th accepted line, so a refusable line behind it is never seen.
        return facts.nLines < kMaxParsedLines;
    });
    if (refusal == kLineAbove50)
        return Refuse(out, kRefuseTitleFaulty, kRefuseNumberAbove50);
    if (refusal == kLineFewerThan3)
        return Refuse(out, kRefuseTitleFaulty, kRefuseFewerThan3);
    if (lines.empty())
        return Refuse(out, kRefuseTitleFaulty, kRefuseNoRows);

    auto countOf = [](const LineRecord& line) {
        int n = 0;
        while (n < 16 && line.num[n] != 0)
            ++n;
        return n;
    };

    // When all lines share one count, lines of up to seven numbers make one row each and lines of
    // 8 to 16 expand: 100 lines of 10 numbers give 100 * 210 = 21000 rows.
    const bool oneCount = facts.nSmallestCount == facts.nLargestCount;
    std::int64_t total = 0;
    if (oneCount) {
        const int n = facts.nSmallestCount;
        total = static_cast<std::int64_t>(lines.size()) * (n <= 7 ? 1 : kSixSubsets[n]);
        out.nNumbersPerRow = n <= 7 ? n : 6;
    } else {
        // Lines of different counts become six-number rows; every line then
        // needs at least six numbers.
        if (facts.nLargestCount >= 6 && facts.nSmallestCount <= 5)
            return Refuse(out, kRefuseTitleMixed, kRefuseMixedShortAndLong);
        // Mixed counts that are all below six, such as lines of 3 and 5 numbers, pass the check
        // above and are refused here at the first short line.
        for (const LineRecord& line : lines) {
            const int n = countOf(line);
            if (n < 6)
                return Refuse(out, kRefuseTitleMixed, kRefuseMixedShort);
            total += kSixSubsets[n];
        }
        out.nNumbersPerRow = 6;
        out.bMixedImport = true;
    }
    // The total is checked before any row is written, so a refused file writes nothing.
    if (total > kMaxLoadedRows)
        return Refuse(out, kRefuseTitleTooManyRows, kRefuseTooManyRows);

    EnsureRowCapacity(rows, static_cast<int>(total));
    std::size_t at = 0;
    for (const LineRecord& line : lines) {
        const int n = countOf(line);
        // A seven-number line stays one row when every line has seven numbers, but in a mixed file
        // it expands into seven six-number rows. Six-number lines always stay one row.
        if (n < 6 || (oneCount && n <= 7) || (!oneCount && n == 6))
            WriteLineRow(line, n, rows[at++]);
        else
            at = WriteSixSubsets(line, n, rows, at);
    }
    out.nRows = static_cast<int>(at);
    return kParseAccepted;
}

int CollectSystemNumberText(const std::vector<SystemRow>& rows, int nRows, std::string& text)
{
    // The array is indexed by the byte itself, so every uint8_t value has a slot. Example: rows
    // {5, 1} and {1, 7} give count 3 and text "050107".
    bool seen[256] = {};
    int count = 0;
    text.clear();
    for (int r = 0; r < nRows && r < static_cast<int>(rows.size()); ++r) {
        for (std::uint8_t number : rows[r].num) {
            if (number == 0 || seen[number])
                continue;
            seen[number] = true;
            ++count;
            // Numbers here are at most 50.
            AppendTwoDigits(text, number);
        }
    }
    return count;
}

SystemFilePathParts SplitSystemFilePath(const std::string& path)
{
    SystemFilePathParts parts;
    const std::size_t sep = path.find_last_of("/\\");
    if (sep == std::string::npos) {
        parts.fileName = path;
    } else {
        parts.fileName = path.substr(sep + 1);
        parts.folder = path.substr(0, sep + 1);
    }
    // The first dot decides, so "a.b.txt" gives the extension "b.txt". A path ending in a
    // separator gives an empty file name.
    const std::size_t dot = parts.fileName.find('.');
    if (dot != std::string::npos) {
        parts.extension = parts.fileName.substr(dot + 1);
        parts.bHasExtension = true;
    }
    return parts;
}
