/*
 * Tests the system file writers: FormatSystemFile and FormatCrossScheme as plain byte formats,
 * then SaveCurrentSystem and ExportCurrentSystem on real files in the fixture's scratch folder.
 * Publish fills the shared globals the writers read, as a generated system would: g_systemRows,
 * g_nRows, g_nNumbersPerRow, g_systemName and g_bSystemLoaded. The file tests cover replacing
 * longer files, reading a saved file back through ReadFirst and ApplyStagedSystem, and the title
 * star. They also cover result codes with their messages, and what happens to an existing file
 * when a write fails or the path is a link.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "sysfile_test_util.h"
#include "system/LoadStaging.h"
#include "system/SystemFileWriter.h"

namespace {

using WriterTest = SysFileTest;

// Makes rows the current system as a generated system would.
void Publish(const std::vector<SystemRow>& rows, int nNumbersPerRow, const std::string& name)
{
    g_systemRows = rows;
    // The extra row lies past g_nRows. A writer that read beyond the count would print 09s, and
    // the expected bytes would not match.
    g_systemRows.push_back(Row({9, 9, 9, 9, 9, 9, 9}));  // left over behind the valid rows
    g_nRows = static_cast<int>(rows.size());
    g_nNumbersPerRow = nNumbersPerRow;
    g_systemName = name;
    g_bSystemLoaded = true;
}

TEST(SystemFileFormat, Bytes)
{
    const std::vector<SystemRow> rows = {Row({1, 2, 3, 4, 5, 6}), Row({3, 4, 5}),
                                         Row({10, 20, 30, 40, 49, 50, 7})};
    // Each number is two digits with single spaces and a CRLF ending, so a six-number row is 6 × 2
    // + 5 = 17 characters plus 2, 19 bytes.
    EXPECT_EQ(FormatSystemFile(rows, 1, 6), "01 02 03 04 05 06\r\n");
    // A row shorter than the system's width is filled with 00 up to six places.
    EXPECT_EQ(FormatSystemFile(rows, 2, 3), "01 02 03 04 05 06\r\n03 04 05 00 00 00\r\n");
    // Offset 38 skips two 19-byte lines. The third row's seventh number, 7, is dropped because the
    // system has six numbers per row.
    EXPECT_EQ(FormatSystemFile(rows, 3, 6).substr(38), "10 20 30 40 49 50\r\n")
        << "place 6 of a six-number system";
    // With seven per row each line is 20 + 2 = 22 bytes, so the third line starts at 44 and keeps
    // the 07.
    EXPECT_EQ(FormatSystemFile(rows, 3, 7).substr(44), "10 20 30 40 49 50 07\r\n");
    // A count of zero rows yields an empty string.
    EXPECT_EQ(FormatSystemFile(rows, 0, 6), "");
}

TEST(CrossSchemeFormat, Bytes)
{
    const std::vector<SystemRow> rows = {Row({1, 2, 3, 4, 5, 6}), Row({49, 10, 0, 0, 0, 0, 11})};
    // Each line is 50 columns plus CRLF, 52 bytes. Column n holds x when n is among the row's
    // first six places; zeros mark nothing, so column 0 stays blank.
    const std::string s = FormatCrossScheme(rows, 2);
    ASSERT_EQ(s.size(), 104u);
    EXPECT_EQ(s.substr(0, 52), " xxxxxx" + std::string(43, ' ') + "\r\n");
    std::string second(50, ' ');
    second[10] = 'x';
    second[49] = 'x';
    EXPECT_EQ(s.substr(52), second + "\r\n") << "place 6 is not marked";
}

// Save and Export create a file, and replace a longer one as a whole, also
// under the longest name a file may have (255 bytes).
TEST_F(WriterTest, SaveAndExportWriteWholeFilesAndReplaceLongerOnes)
{
    // Ten six-number rows give 10 × 19 = 190 bytes saved and 10 × 52 = 520 bytes exported, the
    // sizes checked below.
    std::vector<SystemRow> rows;
    for (int r = 0; r < 10; ++r)
        rows.push_back(Row({1 + r, 11 + r, 21, 31, 41, 49}));
    Publish(rows, 6, "generated_system");
    struct Case
    {
        const char* what;
        std::string save;
        std::string exp;
    };
    // 251 characters plus a four-byte extension give 251 + 4 = 255 bytes.
    const Case cases[] = {
        {"short names", "s.iiv", "e.txt"},
        {"names of 255 bytes", std::string(251, 's') + ".iiv", std::string(251, 'e') + ".txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path folder = m_dir / c.what;
        std::filesystem::create_directory(folder);
        const std::string save = (folder / c.save).string();
        const std::string exp = (folder / c.exp).string();
        std::string message;
        EXPECT_EQ(SaveCurrentSystem(save, message), kWriteOk) << message;
        EXPECT_EQ(ExportCurrentSystem(exp, message), kWriteOk) << message;
        EXPECT_EQ(ReadBytes(save), FormatSystemFile(rows, 10, 6)) << "a new file";

        // Both files are first made 5000 bytes long. The sizes checked afterwards then show that
        // nothing of the longer old contents remains.
        WriteBytes(save, std::string(5000, 'z'));
        WriteBytes(exp, std::string(5000, 'z'));
        EXPECT_EQ(SaveCurrentSystem(save, message), kWriteOk) << message;
        // A successful save leaves the message empty.
        EXPECT_EQ(message, "");
        EXPECT_EQ(ExportCurrentSystem(exp, message), kWriteOk) << message;
        EXPECT_EQ(ReadBytes(save), FormatSystemFile(rows, 10, 6));
        EXPECT_EQ(ReadBytes(save).size(), 190u);
        EXPECT_EQ(ReadBytes(exp).size(), 520u);
        // No temporary file is left behind.
        int files = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder))
            ++files;
        EXPECT_EQ(files, 2);
    }
}

TEST_F(WriterTest, SavedSevenNumberSystemReadsBackWhole)
{
    // The system comes from a seven-number file through staging, so the saved system has seven
    // numbers per row.
    ASSERT_EQ(ReadFirst({SysFixture("seven.iiv")}), kSystemFileAccepted);
    ASSERT_EQ(ApplyStagedSystem(), kApplyOk);
    const std::string path = Scratch("seven_saved.iiv");
    std::string message;
    ASSERT_EQ(SaveCurrentSystem(path, message), kWriteOk);
    EXPECT_EQ(ReadBytes(path), "01 02 03 04 05 06 07\r\n08 09 10 11 12 13 14\r\n");

    // Reading the saved file back must accept it and give the same two seven-number rows.
    ASSERT_EQ(ReadFirst({path}), kSystemFileAccepted);
    EXPECT_EQ(g_nNumbersPerRow, 7);
    EXPECT_EQ(StagedRowTexts(), (std::vector<std::string>{"1 2 3 4 5 6 7", "8 9 10 11 12 13 14"}));
}

TEST_F(WriterTest, SaveRemovesStarsExportKeepsTitle)
{
    Publish({Row({1, 2, 3, 4, 5, 6})}, 6, "3_3_10_01020304050607080910");
    // SetTitleGenerated puts a star after the name. Export leaves the star; Save drops it while
    // g_systemName keeps its text.
    SetTitleGenerated(g_systemName);
    std::string message;
    ASSERT_EQ(ExportCurrentSystem(Scratch("x.txt"), message), kWriteOk);
    EXPECT_EQ(GetMainTitle(), "3_3_10_01020304050607080910* - KAVO");
    ASSERT_EQ(SaveCurrentSystem(Scratch("other.iiv"), message), kWriteOk);
    EXPECT_EQ(GetMainTitle(), "3_3_10_01020304050607080910 - KAVO");
    EXPECT_EQ(g_systemName, "3_3_10_01020304050607080910") << "the system keeps its own name";
}

TEST_F(WriterTest, FailuresAreReportedAndChangeNothing)
{
    std::string message;
    // No Publish has run yet, so both writers report kWriteNoSystem and no file is created.
    EXPECT_EQ(SaveCurrentSystem(Scratch("a.iiv"), message), kWriteNoSystem);
    EXPECT_EQ(message, "Kein System vorhanden!");
    EXPECT_EQ(ExportCurrentSystem(Scratch("a.txt"), message), kWriteNoSystem);
    EXPECT_EQ(message, "Kein System vorhanden!");
    EXPECT_FALSE(std::filesystem::exists(Scratch("a.iiv")));

    Publish({Row({1, 2, 3, 4, 5, 6})}, 6, "gen_system");
    SetTitleGenerated(g_systemName);
    // An empty path gives kWriteNoPath and no message.
    EXPECT_EQ(SaveCurrentSystem("", message), kWriteNoPath);
    EXPECT_EQ(message, "");

    const std::vector<std::string> badPaths = {
        Scratch("missing_folder/a.iiv"),
        m_dir.string(),  // a folder
    };
    for (const std::string& path : badPaths) {
        SCOPED_TRACE(path);
        // A path in a missing folder and the scratch folder itself both fail. The message starts
        // with Fehler, which rfind at position 0 tests as a prefix, and it names the path.
        EXPECT_EQ(SaveCurrentSystem(path, message), kWriteFailed);
        EXPECT_EQ(message.rfind("Fehler", 0), 0u) << message;
        EXPECT_NE(message.find(path), std::string::npos);
        EXPECT_EQ(ExportCurrentSystem(path, message), kWriteFailed);
        EXPECT_EQ(message.rfind("Fehler", 0), 0u);
    }
    EXPECT_EQ(GetMainTitle(), "gen_system* - KAVO") << "a failed Save leaves the star";
}

TEST_F(WriterTest, FailedWriteKeepsTheOldFile)
{
    // Root ignores permission bits, so the write would not fail there.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    Publish({Row({1, 2, 3, 4, 5, 6})}, 6, "gen_system");
    const std::string path = WriteScratch("keep.iiv", "old contents\r\n");
    // Taking write permission from the folder keeps the old file readable but lets nothing be
    // created or replaced in that folder.
    std::filesystem::permissions(m_dir, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    std::string message;
    EXPECT_EQ(SaveCurrentSystem(path, message), kWriteFailed);
    // Write permission is given back before the old contents are checked.
    std::filesystem::permissions(m_dir, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(ReadBytes(path), "old contents\r\n");
}

TEST_F(WriterTest, ReadOnlyFileIsRefusedAndKept)
{
    Publish({Row({1, 2, 3, 4, 5, 6})}, 6, "gen_system");
    const std::string path = WriteScratch("readonly.iiv", "old contents\r\n");
    // Only the file loses write permission. The folder stays writable, so the save has to refuse
    // on the file's own permissions and leave it as it was.
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    std::string message;
    EXPECT_EQ(SaveCurrentSystem(path, message), kWriteFailed);
    EXPECT_EQ(message.rfind("Fehler", 0), 0u) << message;
    EXPECT_EQ(ReadBytes(path), "old contents\r\n");
}

TEST_F(WriterTest, SavingOverALinkReplacesTheLinkedFile)
{
    Publish({Row({1, 2, 3, 4, 5, 6})}, 6, "gen_system");
    const std::string real = WriteScratch("real.iiv", "old\r\n");
    const std::string link = Scratch("link.iiv");
    // Save goes through the link. The link must remain a link, and the file it points to must get
    // the new bytes.
    std::filesystem::create_symlink(real, link);
    std::string message;
    ASSERT_EQ(SaveCurrentSystem(link, message), kWriteOk);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), "01 02 03 04 05 06\r\n");
}

TEST(DefaultSystemFileName, NameOrSystemWithoutPadding)
{
    const struct
    {
        std::string name;
        std::string offered;
    } cases[] = {
        {"3_3_10_01020304050607080910", "3_3_10_01020304050607080910"},
        {"a.iiv", "system"},
        {"abcdef", "system"},
        {"abcdefg", "abcdefg"},
        {"zählen", "system"},  // six characters, seven bytes
        {std::string(254, 'n'), std::string(254, 'n')},
        {std::string(255, 'n'), "system"},
        {"", "system"},
    };
    // Names of six characters or fewer give system, seven characters are kept, 254 bytes are kept
    // and 255 are not. zählen has seven bytes yet is refused like the six-byte abcdef, and an
    // empty name gives system.
    for (const auto& c : cases)
        EXPECT_EQ(DefaultSystemFileName(c.name), c.offered) << c.name;
}

TEST(WithDefaultExtension, AddedOnlyToNamesWithoutExtension)
{
    const struct
    {
        std::string path;
        std::string result;
    } cases[] = {
        {"/home/u/mein", "/home/u/mein.iiv"},
        {"/home/u/mein.txt", "/home/u/mein.txt"},
        {"/home/u.v/mein", "/home/u.v/mein.iiv"},  // a dot in the folder does not count
        {"C:\\x.y\\mein", "C:\\x.y\\mein.iiv"},
        {"3_3_10_01020304050607080910", "3_3_10_01020304050607080910.iiv"},
        {"a.b.iiv", "a.b.iiv"},
        {"/home/u/", "/home/u/"},  // no file name: left for the writer to refuse
        {"", ""},
    };
    // The extension is added only when the last part after a slash or backslash has no dot, so
    // dots in folder names are ignored. A path ending in a separator and an empty path come back
    // unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(WithDefaultExtension(c.path, "iiv"), c.result) << c.path;
}

}  // namespace
