/*
 * Keeps the Load page's 19 label/value pairs in g_fileInfo and fills them as a file is read.
 * FileInfoBeginReading hides the rows, and FileInfoSetFileFacts and FileInfoSetLength write values
 * 0 to 3. Then either FileInfoShowRefusal shows one row, or FileInfoShowAccepted fills the rest
 * from the parser's facts and the staged rows and shows all 19. Labels 0, 7 and 10 change with
 * what was read; the others keep their first texts.
 */
#include "system/FileInfo.h"

namespace {

const char* const kInitialLabels[kFileInfoPairs] = {
    "Dateiname",
    "Dateierweiterung",
    "DateiPfad",
    "Dateigröße",
    "Zeilen in der Datei (Spielreihen)",
    "Zahlentrennzeichen",
    "Zeilentrennzeichen",
    "Anzahl der Elemente in einer Zeile",
    "Systemzahlen",
    "Bekanntes System",
    "Fehlerhafte Spielreihen",
    "Die 1. Zeile des Systems",
    "Die 2. Zeile des Systems",
    "Die 3. Zeile des Systems",
    "Die 4. Zeile des Systems",
    "Die 5. Zeile des Systems",
    "Die 6. Zeile des Systems",
    "Die 7. Zeile des Systems",
    "Die 8. Zeile des Systems",
};

constexpr const char* kLabelLines = "Zeilen in der Datei (Spielreihen)";
constexpr const char* kLabelCount = "Anzahl der Elemente in einer Zeile";
constexpr const char* kLabelCountFull = "Das kleinste / größte Vollsystem hat hier";
constexpr const char* kLabelFaultyRows = "Fehlerhafte Spielreihen";
constexpr const char* kLabelFaultyFile = "Fehlerhafte Datei - Erste Problemreihe:";

std::string Num(long long n)
{
    return std::to_string(n);
}

// A number as the file information shows it in a line: two blanks before a
// number below 10, then the number.
void AppendPadded(std::string& s, int number)
{
    if (number < 10)
        s += "  ";
    s += Num(number);
}

std::string SeparatorText(const SystemFileFacts& f)
{
    const std::string blanks = Num(f.nBlanks) + " Leerzeichen (\" \")";
    const std::string commas = Num(f.nCommas) + " Kommas (\",\")";
    // The more frequent separator comes first and a tie favours blanks; the other appears only
    // when present. 0 blanks and 5 commas give only the comma text, and 0 of each gives the blank
    // text with 0.
    if (f.nBlanks >= f.nCommas)
        return f.nCommas > 0 ? blanks + "  " + commas : blanks;
    return f.nBlanks > 0 ? commas + "  " + blanks : commas;
}

std::string LineEndText(const SystemFileFacts& f)
{
    // CR LF wins when it outnumbers lone CRs; otherwise lone CRs win over LFs, and with none of
    // the three the file is one line. Example: 0 CR LF, 2 lone CR and 5 LF give the UNIX text for
    // 5.
    if (f.nCrLf > f.nLoneCr)
        return "DOS Format: " + Num(f.nCrLf) + " char(13)char(10)";
    if (f.nLoneCr > f.nLf)
        return Num(f.nLoneCr) + " Zeilenumbruchzeichen: char(13)";
    if (f.nCrLf == 0 && f.nLoneCr == 0 && f.nLf == 0)
        return "Keine Trennzeichen, eine einzige Zeile!";
    return Num(f.nLf) + " UNIX-Zeilenumbruchzeichen: char(10)";
}

bool RowIsFaulty(const SystemRow& row)
{
    // A row is faulty when one of its first six places is 0 or two of them repeat; place 6 is not
    // looked at.
    for (int i = 0; i < 6; ++i) {
        if (row.num[i] == 0)
            return true;
        for (int j = i + 1; j < 6; ++j) {
            if (row.num[i] == row.num[j])
                return true;
        }
    }
    return false;
}

std::array<FileInfoPair, kFileInfoPairs> InitialFileInfo()
{
    std::array<FileInfoPair, kFileInfoPairs> info;
    for (int k = 0; k < kFileInfoPairs; ++k)
        info[k] = {kInitialLabels[k], kFileInfoUnknown};
    return info;
}

}  // namespace

std::array<FileInfoPair, kFileInfoPairs> g_fileInfo = InitialFileInfo();
int g_nFileInfoRows = 0;

std::string FormatInfoLine(const LineRecord& line)
{
    std::string s;
    // Stops at the first 0 or after 16 numbers; three blanks follow each number except the
    // sixteenth. Example: 3, 14, 0 gives "  3   14   ".
    for (int k = 0; k < 16 && line.num[k] != 0; ++k) {
        AppendPadded(s, line.num[k]);
        if (k < 15)
            s += "   ";
    }
    return s;
}

void FileInfoBeginReading()
{
    g_nFileInfoRows = 0;
    // Label 0 may still hold a refusal title and label 7 the full-system text from the last
    // reading, so both get their first texts back; values stay until written.
    g_fileInfo[0].label = kInitialLabels[0];
    g_fileInfo[7].label = kLabelCount;
}

void FileInfoShowRefusal(const std::string& title, const std::string& detail)
{
    g_fileInfo[0].label = title;
    g_fileInfo[0].value = detail;
    g_nFileInfoRows = 1;
}

void FileInfoSetFileFacts(const SystemFilePathParts& parts)
{
    g_fileInfo[0].value = parts.fileName;
    // A name without '.' has no extension to show.
    g_fileInfo[1].value = parts.bHasExtension ? parts.extension : "Keine";
    g_fileInfo[2].value = parts.folder;
}

void FileInfoSetLength(std::uint64_t length)
{
    g_fileInfo[3].value = Num(static_cast<long long>(length));
}

void FileInfoShowAccepted(const SystemFileFacts& facts, const std::vector<SystemRow>& rows, int nRows,
                          int nNumbersPerRow, int nSystemNumbers, const std::string& extension)
{
    g_fileInfo[4].label = kLabelLines;
    g_fileInfo[7].label = kLabelCount;

    // When the file's line count differs from the row count, both appear: 180 lines and 176 rows
    // show "180  ( 176 )".
    g_fileInfo[4].value = facts.nLines == nRows ? Num(nRows) : Num(facts.nLines) + "  ( " + Num(nRows) + " )";
    g_fileInfo[8].value = Num(nSystemNumbers);
    g_fileInfo[9].value = facts.length == 3168 && extension == "iiv" && nRows == 176 && nSystemNumbers == 49
                              ? "Alle 49 Zahlen in 176 Spielreihen!"
                              : kFileInfoUnknown;
    g_fileInfo[5].value = SeparatorText(facts);
    g_fileInfo[6].value = LineEndText(facts);
    // Values 11 to 18 show the file's first eight lines, and "Leer" where it has fewer.
    for (int i = 0; i < 8; ++i) {
        g_fileInfo[11 + i].value =
            i < static_cast<int>(facts.firstLines.size()) ? FormatInfoLine(facts.firstLines[i]) : "Leer";
    }

    if (facts.nSmallestCount == facts.nLargestCount) {
        g_fileInfo[7].value = Num(facts.nSmallestCount) + " Zahlen";
    } else {
        g_fileInfo[7].value = Num(facts.nSmallestCount) + " / " + Num(facts.nLargestCount) + " Zahlen";
        // Label 7 changes only when the counts differ and the largest exceeds six; otherwise it
        // keeps its plain text.
        if (facts.nLargestCount > 6)
            g_fileInfo[7].label = kLabelCountFull;
    }

    // The fault check runs only on six-number rows and shows the first faulty row with its 1-based
    // number; with six numbers a row but no rows, label 10 and its value keep what they held.
    if (nNumbersPerRow != 6) {
        g_fileInfo[10].label = kLabelFaultyRows;
        g_fileInfo[10].value = "Kontrolle nur bei 6-er Kombinationen!";
    } else if (nRows > 0) {
        g_fileInfo[10].label = kLabelFaultyRows;
        g_fileInfo[10].value = "Keine offensichtlichen Fehler";
        for (int r = 0; r < nRows; ++r) {
            const SystemRow& row = rows[r];
            if (!RowIsFaulty(row))
                continue;
            std::string v = Num(r + 1) + ":" + "  ";
            for (int k = 0; k < 6; ++k) {
                AppendPadded(v, row.num[k]);
                v += "   ";
            }
            v += "+++++";
            g_fileInfo[10].label = kLabelFaultyFile;
            g_fileInfo[10].value = v;
            break;
        }
    }
    g_nFileInfoRows = kFileInfoPairs;
}

void FileInfoClearRows()
{
    g_nFileInfoRows = 0;
}

int CompareInfoItems(const FileInfoPair& a, const FileInfoPair& b, int column)
{
    if (column != 0 && column != 1)
        return 0;
    const std::string& x = column == 0 ? a.label : a.value;
    const std::string& y = column == 0 ? b.label : b.value;
    const int c = x.compare(y);  // char_traits<char> compares as unsigned char
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void ResetFileInfo()
{
    g_fileInfo = InitialFileInfo();
    g_nFileInfoRows = 0;
}
