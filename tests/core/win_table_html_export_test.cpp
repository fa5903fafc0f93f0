/*
 * Exercises the win-table HTML export: escaping with HtmlEscaped, how BuildWinTableHtml cleans and
 * places the title, and how WriteWinTableHtmlFile replaces or refuses a file. Page tests build a
 * page from a title alone and look for exact substrings, CRLF line ends included. File tests share
 * a fixture that gives each process a fresh temporary directory and makes the page file writable
 * again before removing it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "analysis/WinTableHtml.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the CRLF line ends, so the content can be compared byte for byte with the
// built page.
std::string ReadFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Only the title varies; the URL and other arguments stay fixed so each test isolates title
// handling.
std::string Page(const std::string& title)
{
    return BuildWinTableHtml(title, "https://kavo.example", 7, 7, {});
}

TEST(WinTableHtmlExport, EscapesTheTitleInTitleAndAttribute)
{
    struct Case
    {
        const char* in;
        const char* out;
    };
    // An existing entity such as "&amp;" is escaped again, and an apostrophe or a high byte passes
    // through unchanged.
    for (const Case& c : {Case{"", ""}, Case{"a&b", "a&amp;b"}, Case{"&amp;", "&amp;amp;"},
                          Case{"\"<x>\"", "&quot;&lt;x&gt;&quot;"}, Case{"O'Neil \xE4", "O'Neil \xE4"}}) {
        EXPECT_EQ(HtmlEscaped(c.in), c.out) << c.in;
    }

    // The expected text has no asterisk, so the builder drops "*" from the title before escaping
    // it.
    const std::string page = Page("Mein \"Tipp\" <b>&Co*</b> - KAVO");
    const std::string t = "Mein &quot;Tipp&quot; &lt;b&gt;&amp;Co&lt;/b&gt; - KAVO";
    // The cleaned title must appear twice: in the title element and inside the content attribute.
    EXPECT_NE(page.find("<title>Gewinntabelle " + t + "</title>\r\n"), std::string::npos);
    EXPECT_NE(page.find("content=\"Die Gewinntabelle des Lottosystems " + t +
                        " Erstellt mit der Lottosoftware KAVO, https://kavo.example\">\r\n"),
              std::string::npos);
    // Neither the raw tag nor the unescaped quote may appear anywhere on the page.
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_EQ(page.find("\"Tipp"), std::string::npos);
}

// The title reaches the page in ISO-8859-1: no control character goes in raw
// (white space becomes a blank, the others are dropped), and a byte that is
// not part of a UTF-8 character stands for its Windows-1252 character (a file
// name from a single-byte system), never swallowing the byte after it.
TEST(WinTableHtmlExport, TitleBytesAreDecodedAndCleanedAlike)
{
    struct Case
    {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"a\x01"
         "b\x1f"
         "c\x7f"
         "d",
         "abcd"},
        {"a\tb\nc\rd\x0b"
         "e\x0c"
         "f",
         "a b c d e f"},
        {"\xc2\x85x\xc2\x9f", "x"},                // C1 controls written as UTF-8
        {"\xc3 x", "\xc3 x"},                      // a lone lead byte keeps the blank
        {"Sch\xf6n", "Sch\xf6n"},                  // a Latin-1 file name
        {"\xc3\xa4\xc3\x9f", "\xe4\xdf"},          // UTF-8 umlauts
        {"\xe2\x82\xac", "?"},                     // beyond ISO-8859-1
        {"\xf0\x9f\x98\x80!", "?!"},               // one character, one "?"
        {"\xe2\x82x", "\xe2?x"},                   // cut short: each byte alone
        {"\x80\xa0\xbf", "?\xa0\xbf"},             // stray continuation bytes
        {"\xc0\xaf\xc1\xbf", "\xc0\xaf\xc1\xbf"},  // over-long forms
        {"\xed\xa0\x80", "\xed\xa0?"},             // a surrogate
        {"\xf4\x90\x80\x80", "\xf4???"},           // above U+10FFFF
        {"\xff\xfe", "\xff\xfe"},
        {"<\x01&\xc3\"", "&lt;&amp;\xc3&quot;"},
    };
    // Each case is checked in both places the title is written.
    for (const Case& c : cases) {
        const std::string page = Page(c.in);
        const std::string t = c.out;
        EXPECT_NE(page.find("<title>Gewinntabelle " + t + "</title>\r\n"), std::string::npos) << c.in;
        EXPECT_NE(page.find("Lottosystems " + t + " Erstellt"), std::string::npos) << c.in;
    }
}

TEST(WinTableHtmlExport, CatalogueNamesStandAsTheyAre)
{
    // The trailing asterisk is removed, while the underscores and digits stay.
    const std::string page = Page("3_3_10_01020304050607080910* - KAVO");
    EXPECT_NE(page.find("<title>Gewinntabelle 3_3_10_01020304050607080910 - KAVO</title>\r\n"),
              std::string::npos);
    EXPECT_NE(page.find("Lottosystems 3_3_10_01020304050607080910 - KAVO Erstellt"), std::string::npos);
}

class WinTableHtmlFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Using the process id keeps separate test processes from sharing a directory; remove_all
        // clears anything left by an earlier run.
        m_dir = fs::temp_directory_path() / ("kavo_html_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        // One test makes the page read-only, so write access is restored before removal; the
        // error_code overloads keep TearDown from throwing.
        fs::permissions(m_dir / kWinTableHtmlFileName, fs::perms::owner_all, ec);
        fs::remove_all(m_dir, ec);
    }
    fs::path m_dir;
};

TEST_F(WinTableHtmlFile, ReplacesAnEarlierPageWhole)
{
    const fs::path file = m_dir / kWinTableHtmlFileName;
    {
        std::ofstream old(file, std::ios::binary);
        // The old file is 100000 bytes, longer than the new page, so a write that did not truncate
        // would leave trailing 'o' bytes and the comparison would fail.
        old << std::string(100000, 'o');
    }
    const std::string page = Page("Voll07_01020304050607 - KAVO");
    ASSERT_EQ(WriteWinTableHtmlFile(file.string(), page), 0);
    EXPECT_EQ(ReadFile(file), page);
    // No temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(WinTableHtmlFile, AFailedWriteIsReportedAndLeavesTheOldPage)
{
    // A missing parent directory makes the write fail with -1.
    EXPECT_EQ(WriteWinTableHtmlFile((m_dir / "missing" / kWinTableHtmlFileName).string(), "x"), -1);

    const fs::path file = m_dir / kWinTableHtmlFileName;
    {
        std::ofstream old(file, std::ios::binary);
        old << "old page";
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // With the file read-only the write fails, and the old content must remain intact.
    EXPECT_EQ(WriteWinTableHtmlFile(file.string(), "new page"), -1);
    EXPECT_EQ(ReadFile(file), "old page");

    fs::create_directory(m_dir / "folder.html");
    // A directory with the target name cannot be replaced by the page.
    EXPECT_EQ(WriteWinTableHtmlFile((m_dir / "folder.html").string(), "x"), -1);
}

}  // namespace
