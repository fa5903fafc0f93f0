#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "analysis/WinTableHtml.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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
    for (const Case& c : {Case{"", ""}, Case{"a&b", "a&amp;b"}, Case{"&amp;", "&amp;amp;"},
                          Case{"\"<x>\"", "&quot;&lt;x&gt;&quot;"}, Case{"O'Neil \xE4", "O'Neil \xE4"}}) {
        EXPECT_EQ(HtmlEscaped(c.in), c.out) << c.in;
    }

    const std::string page = Page("Mein \"Tipp\" <b>&Co*</b> - KAVO");
    const std::string t = "Mein &quot;Tipp&quot; &lt;b&gt;&amp;Co&lt;/b&gt; - KAVO";
    EXPECT_NE(page.find("<title>Gewinntabelle " + t + "</title>\r\n"), std::string::npos);
    EXPECT_NE(page.find("content=\"Die Gewinntabelle des Lottosystems " + t +
                        " Erstellt mit der Lottosoftware KAVO, https://kavo.example\">\r\n"),
              std::string::npos);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_EQ(page.find("\"Tipp"), std::string::npos);
}

TEST(WinTableHtmlExport, CatalogueNamesStandAsTheyAre)
{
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
        m_dir = fs::temp_directory_path() / ("kavo_html_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        std::error_code ec;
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
    EXPECT_EQ(WriteWinTableHtmlFile((m_dir / "missing" / kWinTableHtmlFileName).string(), "x"), -1);

    const fs::path file = m_dir / kWinTableHtmlFileName;
    {
        std::ofstream old(file, std::ios::binary);
        old << "old page";
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(WriteWinTableHtmlFile(file.string(), "new page"), -1);
    EXPECT_EQ(ReadFile(file), "old page");

    fs::create_directory(m_dir / "folder.html");
    EXPECT_EQ(WriteWinTableHtmlFile((m_dir / "folder.html").string(), "x"), -1);
}

}  // namespace
