/*
 * Checks the file information table that reading a system file fills. g_fileInfo holds label and
 * value pairs in fixed rows for name, extension, folder, size, line count, separators, line ends,
 * numbers per line, known system, the faulty row check and the first eight lines. The SysFileTest
 * fixture writes scratch files or picks fixtures, and ReadFirst reads them, returns accepted or
 * refused and rewrites the table. A refused file leaves a single row until the next accepted read.
 * CompareInfoItems orders two pairs by label or by value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sysfile_test_util.h"
#include "system/FileInfo.h"

namespace {

using FileInfoTest = SysFileTest;

// 176 rows of six different numbers covering 1 to 49, 18 bytes a line: 3168 bytes.
std::string AllNumbers176()
{
    std::string s;
    for (int r = 0; r < 176; ++r) {
        for (int k = 0; k < 6; ++k) {
            // Row r holds 6r + 1 to 6r + 6 taken mod 49, so six consecutive, unequal values that
            // wrap round 49: row 8 holds 49, 1, 2, 3, 4, 5. Each number takes two zero-padded
            // digits and a blank or the line end: 6 × 3 = 18 bytes a line.
            const int n = (6 * r + k) % 49 + 1;
            s += (n < 10 ? "0" : "") + std::to_string(n) + (k < 5 ? " " : "\n");
        }
    }
    return s;
}

TEST_F(FileInfoTest, KnownSystemOnlyUnderLowerCaseIivExtension)
{
    const std::string bytes = AllNumbers176();
    ASSERT_EQ(bytes.size(), 3168u);
    const struct
    {
        const char* name;
        const char* known;
    } cases[] = {
        {"all.iiv", "Alle 49 Zahlen in 176 Spielreihen!"},
        {"all.IIV", "Unbekannt"},
        {"all.176", "Unbekannt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same bytes go under each name; only the lowercase .iiv name is recognised, and the
        // other fields read the same.
        ASSERT_EQ(ReadFirst({WriteScratch(c.name, bytes)}), kSystemFileAccepted);
        EXPECT_EQ(g_fileInfo[9].value, c.known);
        EXPECT_EQ(g_fileInfo[8].value, "49");
        EXPECT_EQ(g_fileInfo[4].value, "176");
        EXPECT_EQ(g_fileInfo[3].value, "3168");
    }
}

TEST_F(FileInfoTest, NameFolderAndExtension)
{
    const std::string path = WriteScratch("sys.2011.iiv", "1 2 3 4 5 6\n");
    ASSERT_EQ(ReadFirst({path}), kSystemFileAccepted);
    EXPECT_EQ(g_fileInfo[0].label, "Dateiname");
    EXPECT_EQ(g_fileInfo[0].value, "sys.2011.iiv");
    // The extension is everything after the first dot.
    EXPECT_EQ(g_fileInfo[1].value, "2011.iiv");
    // The folder ends with a slash.
    EXPECT_EQ(g_fileInfo[2].value, m_dir.string() + "/");
    EXPECT_EQ(g_fileInfo[3].value, "12");

    ASSERT_EQ(ReadFirst({WriteScratch("noext", "1 2 3 4 5 6\n")}), kSystemFileAccepted);
    EXPECT_EQ(g_fileInfo[1].value, "Keine") << "no extension left over from the file before";
}

TEST_F(FileInfoTest, LineEndsAndSeparators)
{
    const struct
    {
        std::string bytes;
        const char* lineEnds;
        const char* separators;
    } cases[] = {
        {"1 2 3 4 5 6\r\n7 8 9 10 11 12\r\n", "DOS Format: 2 char(13)char(10)", "10 Leerzeichen (\" \")"},
        {"1 2 3 4 5 6", "Keine Trennzeichen, eine einzige Zeile!", "5 Leerzeichen (\" \")"},
        {"1,2 3 4 5 6\n1 2 3 4 5 6\n", "2 UNIX-Zeilenumbruchzeichen: char(10)",
         "9 Leerzeichen (\" \")  1 Kommas (\",\")"},
        {"1,2,3,4,5,6\r1,2,3 4,5,6\r", "2 Zeilenumbruchzeichen: char(13)",
         "9 Kommas (\",\")  1 Leerzeichen (\" \")"},
        {"1,2,3,4,5,6\n", "1 UNIX-Zeilenumbruchzeichen: char(10)", "5 Kommas (\",\")"},
        {"1;2;3;4;5;6\n", "1 UNIX-Zeilenumbruchzeichen: char(10)", "0 Leerzeichen (\" \")"},
    };
    // CR LF is counted as pairs, and a lone CR or LF on its own. Blanks come before commas unless
    // commas outnumber them; a second count of zero is left out, while the first is shown even at
    // 0, as with semicolons, which are not counted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        ASSERT_EQ(ReadFirst({WriteScratch("f.iiv", c.bytes)}), kSystemFileAccepted);
        EXPECT_EQ(g_fileInfo[6].value, c.lineEnds);
        EXPECT_EQ(g_fileInfo[5].value, c.separators);
    }
}

TEST_F(FileInfoTest, CountsOfLinesAndNumbers)
{
    std::string tenOfEight;
    for (int i = 0; i < 10; ++i)
        tenOfEight += "1 2 3 4 5 6 7 8\n";
    ASSERT_EQ(ReadFirst({WriteScratch("a.iiv", tenOfEight)}), kSystemFileAccepted);
    // The line count is followed by 280 in brackets, ten times 28, the number of ways to pick six
    // of eight.
    EXPECT_EQ(g_fileInfo[4].value, "10  ( 280 )");
    EXPECT_EQ(g_fileInfo[7].label, "Anzahl der Elemente in einer Zeile");
    EXPECT_EQ(g_fileInfo[7].value, "8 Zahlen");

    ASSERT_EQ(ReadFirst({SysFixture("mixed_6_8.iiv")}), kSystemFileAccepted);
    // With lines of different lengths the row switches to the smallest and largest count.
    EXPECT_EQ(g_fileInfo[7].label, "Das kleinste / größte Vollsystem hat hier");
    EXPECT_EQ(g_fileInfo[7].value, "6 / 8 Zahlen");

    ASSERT_EQ(ReadFirst({SysFixture("three.iiv")}), kSystemFileAccepted);
    EXPECT_EQ(g_fileInfo[7].label, "Anzahl der Elemente in einer Zeile");
    EXPECT_EQ(g_fileInfo[7].value, "3 Zahlen");
}

TEST_F(FileInfoTest, FirstEightLinesAsRead)
{
    // The # line is not shown; each number is padded like a number cell and followed by three
    // blanks.
    ASSERT_EQ(ReadFirst({WriteScratch("l.iiv", "5 12 30\n1 2 3\n#x\n40 41 42\n")}), kSystemFileAccepted);
    EXPECT_EQ(g_fileInfo[11].value, "  5   12   30   ");
    EXPECT_EQ(g_fileInfo[12].value, "  1     2     3   ");
    EXPECT_EQ(g_fileInfo[13].value, "40   41   42   ");
    // Unused line rows read Leer.
    for (int k = 14; k <= 18; ++k)
        EXPECT_EQ(g_fileInfo[k].value, "Leer");

    LineRecord sixteen;
    for (int k = 0; k < 16; ++k)
        sixteen.num[k] = static_cast<std::uint8_t>(k + 35);
    const std::string shown = FormatInfoLine(sixteen);
    EXPECT_EQ(shown.substr(shown.size() - 7), "49   50") << "nothing follows the 16th number";
}

TEST_F(FileInfoTest, FaultyRowCheck)
{
    std::string bytes;
    for (int i = 0; i < 16; ++i)
        bytes += "1 2 3 4 5 6\n";
    bytes += "5 12 12 20 30 40\n1 2 3 4 5 5\n";
    ASSERT_EQ(ReadFirst({WriteScratch("bad.iiv", bytes)}), kSystemFileAccepted);
    EXPECT_EQ(g_fileInfo[10].label, "Fehlerhafte Datei - Erste Problemreihe:");
    EXPECT_EQ(g_fileInfo[10].value, "17:    5   12   12   20   30   40   +++++");

    // Files with seven numbers a line get no check, only this note.
    ASSERT_EQ(ReadFirst({SysFixture("seven.iiv")}), kSystemFileAccepted);
    EXPECT_EQ(g_fileInfo[10].label, "Fehlerhafte Spielreihen");
    EXPECT_EQ(g_fileInfo[10].value, "Kontrolle nur bei 6-er Kombinationen!");

    ASSERT_EQ(ReadFirst({SysFixture("six_crlf.iiv")}), kSystemFileAccepted);
    EXPECT_EQ(g_fileInfo[10].label, "Fehlerhafte Spielreihen");
    EXPECT_EQ(g_fileInfo[10].value, "Keine offensichtlichen Fehler");
}

TEST_F(FileInfoTest, RefusalShowsOneRowUntilTheNextReading)
{
    ASSERT_EQ(ReadFirst({SysFixture("above50.iiv")}), kSystemFileRefused);
    // The refused file shrinks the table to one row.
    ASSERT_EQ(g_nFileInfoRows, 1);
    EXPECT_EQ(g_fileInfo[0].label, "Fehlerhafte Datei:");
    EXPECT_EQ(g_fileInfo[0].value, "evtl. Systemzahen größer 50 ?!");

    ASSERT_EQ(ReadFirst({SysFixture("six_crlf.iiv")}), kSystemFileAccepted);
    // The next accepted read restores all kFileInfoPairs rows.
    EXPECT_EQ(g_nFileInfoRows, kFileInfoPairs);
    EXPECT_EQ(g_fileInfo[0].label, "Dateiname");
    EXPECT_EQ(g_fileInfo[0].value, "six_crlf.iiv");
}

TEST(FileInfoCompare, BytesAsUnsignedCharacters)
{
    const FileInfoPair digits{"Dateigröße", "3168"};
    const FileInfoPair unknown{"Bekanntes System", "Unbekannt"};
    const FileInfoPair umlaut{"Ärger", "Übel"};
    // Bytes compare as unsigned, so non-ASCII bytes, above 127, sort after ASCII letters and
    // digits.
    EXPECT_EQ(CompareInfoItems(digits, unknown, 1), -1);
    EXPECT_EQ(CompareInfoItems(unknown, digits, 1), 1);
    EXPECT_EQ(CompareInfoItems(unknown, umlaut, 1), -1) << "umlauts after ASCII letters";
    EXPECT_EQ(CompareInfoItems(umlaut, digits, 0), 1);
    EXPECT_EQ(CompareInfoItems(digits, unknown, 0), 1);
    EXPECT_EQ(CompareInfoItems(digits, digits, 1), 0);
    // Column 1 compares values and 0 compares labels; any other column gives 0.
    EXPECT_EQ(CompareInfoItems(digits, unknown, 2), 0);
}

}  // namespace
