/*
 * Checks CCfgFile, a line store for sectioned config files, through its public calls: tokenizing,
 * section-header detection, finding and writing items, and loading and saving on disk. Each
 * fixture test writes kavo.cfg into the folder of ConfigFolderTest and loads it. It then changes
 * the store through FindSection, FindItem, Find, SetItemLine or WriteItem and compares GetLines or
 * the saved bytes with what it expects. FindItem and SetItemLine need a current section, set by
 * FindSection or Find; right after Load they answer -3. The later tests drop privileges, set
 * file-size limits or mount a private file system to see how Save behaves when writing fails.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "config/CfgFile.h"
#include "config_test_util.h"

namespace fs = std::filesystem;

namespace {

// Tokenizes `line` and checks that the returned count equals the one written through the pointer;
// the start value -1 shows if the pointer was never written. Only the first n entries of the fixed
// token array are kept, so "a,b" gives n = 2 and {"a", "b"}.
std::vector<std::string> Tokens(const std::string& line)
{
    CCfgFile::TokenArray tokens;
    int count = -1;
    const int n = CCfgFile::Tokenize(line, tokens, &count);
    EXPECT_EQ(n, count);
    return std::vector<std::string>(tokens.begin(), tokens.begin() + n);
}

// Copies the lines so that a whole store compares with one EXPECT_EQ against a vector literal.
std::vector<std::string> LinesOf(const CCfgFile& f)
{
    return std::vector<std::string>(f.GetLines().begin(), f.GetLines().end());
}

// Runs `work` as a process without privileges: as this one when it has none,
// else in a child process of the unprivileged user "nobody" (a superuser may
// write anywhere). Answers what `work` answered.
bool RunUnprivileged(const std::function<bool()>& work)
{
    // A process whose effective user id is not 0 is already unprivileged, so `work` runs here.
    if (::geteuid() != 0)
        return work();
    // The child answers 0 only when dropping to the user and `work` both succeed; because of
    // short-circuit evaluation, `work` is not run if BecomeUser fails.
    return RunInChildProcess([&] { return BecomeUser(65534, {65534}) && work() ? 0 : 1; }) == 0;
}

}  // namespace

// Commas and white space both separate tokens, and spaces around a comma add no token. Two commas
// in a row add an empty token, but a trailing comma adds none ("a," gives one token). Quotes group
// a token and may be empty. An unclosed quote runs to the end of the line, a quote inside a word
// is kept as a character, and ';' is not a comment marker here.
TEST(CfgTokenize, Table)
{
    struct Case
    {
        std::string line;
        std::vector<std::string> tokens;
    };
    const Case cases[] = {
        {"a,b", {"a", "b"}},
        {"a , b", {"a", "b"}},
        {"a, b", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a, ,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"a,", {"a"}},
        {"key \"\"", {"key", ""}},
        {"key \"x y\",3", {"key", "x y", "3"}},
        {"\"ab\"cd", {"ab", "cd"}},
        {"ab\"cd", {"ab\"cd"}},
        {"", {}},
        {" \t ", {}},
        {"key \"open, to the end", {"key", "open, to the end"}},
        {"\tMainWindowPos 1,2\t,3 ;x y", {"MainWindowPos", "1", "2", "3", ";x", "y"}},
        {"k \"a\" , \"b\"", {"k", "a", "b"}},
        {"k \"a\" ,, b", {"k", "a", "", "b"}},
        {"Name: \"Jürgen\"", {"Name:", "Jürgen"}},
    };
    for (const auto& c : cases) {
        // Names the failing line in the output, since one test covers every row.
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Tokens(c.line), c.tokens);
    }
}

// Builds "1,2,...,25". Only 20 tokens are kept and the last of them is "20", so the other five are
// dropped rather than merged into the last token.
TEST(CfgTokenize, StopsAfterTwentyTokens)
{
    std::string line;
    for (int i = 1; i <= 25; ++i)
        line += (i > 1 ? "," : "") + std::to_string(i);
    const auto tokens = Tokens(line);
    ASSERT_EQ(tokens.size(), 20u);
    EXPECT_EQ(tokens.front(), "1");
    EXPECT_EQ(tokens.back(), "20");
}

// A header may follow leading white space. Its name runs from '[' to the first ']', inner spaces
// included, and text after that ']' is ignored. A ';' before the ']', a missing ']' or any
// character before '[' rejects the line.
TEST(CfgSectionHeader, Table)
{
    struct Case
    {
        std::string line;
        bool header;
        std::string name;
    };
    const Case cases[] = {
        {"[Settings]", true, "Settings"},
        {"   [Settings] ;remark", true, "Settings"},
        {"\t[A]trailing text", true, "A"},
        {"[ Settings ]", true, " Settings "},
        {"[a]]", true, "a"},
        {"[]", true, ""},
        {"[Set;tings]", false, ""},
        {"[Settings", false, ""},
        {"x[Settings]", false, ""},
        {";[Settings]", false, ""},
        {"", false, ""},
        {"   ", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The sentinel shows that the name is written only when the line is a header.
        std::string name = "unchanged";
        EXPECT_EQ(CCfgFile::IsSectionHeader(c.line, &name), c.header);
        EXPECT_EQ(name, c.header ? c.name : "unchanged");
        // The overload without a name pointer must give the same answer.
        EXPECT_EQ(CCfgFile::IsSectionHeader(c.line), c.header);
    }
}

// Fixture that holds one CCfgFile per test, loaded from kavo.cfg in the test folder.
class CfgFileTest : public ConfigFolderTest
{
protected:
    // Loads `lines` (written with CR LF) into m_file.
    void LoadLines(const std::vector<std::string>& lines)
    {
        // Writes with CR LF, the same line ending that Save produces, so unchanged lines save back
        // to the same bytes.
        WriteBytes(PathOf("kavo.cfg"), CrLf(lines));
        ASSERT_EQ(m_file.Load(PathOf("kavo.cfg")), 0);
    }

    CCfgFile m_file;
};

// The file holds an item before any section, a comment, a key three times, and a section whose
// name has spaces.
TEST_F(CfgFileTest, FindSectionAndItem)
{
    LoadLines({
        "Spiel77: 1",
        "[Settings]",
        "; comment",
        "Spiel77:7",
        "Spiel77: 5",
        "Spiel77: 6",
        "[Other]",
        "Key: 1",
        "[ Settings ]",
        "Lone: 2",
    });
    EXPECT_EQ(m_file.FindItem("Spiel77:"), -3) << "no current section after Load";
    // -2 means not found; names match exactly and by case, so neither "" nor "settings" finds a
    // section.
    EXPECT_EQ(m_file.FindSection(""), -2);
    EXPECT_EQ(m_file.FindSection("settings"), -2);
    EXPECT_EQ(m_file.FindItem("Spiel77:"), -3);

    ASSERT_EQ(m_file.FindSection("Settings"), 0);
    // Keys match by case as well, so "spiel77:" misses while "Spiel77:" is found.
    EXPECT_EQ(m_file.FindItem("spiel77:"), -2);
    ASSERT_EQ(m_file.FindItem("Spiel77:"), 0);
    EXPECT_EQ(*m_file.GetCurrentItem(), "Spiel77: 5")
        << "the first matching line, not the one before the section";
    // A found item is tokenized at once: "Spiel77: 5" gives the key and "5".
    EXPECT_EQ(m_file.GetTokenCount(), 2);
    EXPECT_EQ(m_file.GetToken(1), "5");
    EXPECT_EQ(m_file.FindItem("Key:"), -2) << "the search stops at the next section";
    EXPECT_EQ(m_file.FindItem("Lone:"), -2);

    // Find selects the section and then the item in one call, and "[ Settings ]" is reached only
    // under the name " Settings ".
    EXPECT_EQ(m_file.Find("Other", "Key:"), 0);
    EXPECT_EQ(m_file.GetToken(1), "1");
    EXPECT_EQ(m_file.Find(" Settings ", "Lone:"), 0);
    EXPECT_EQ(m_file.Find("Missing", "Key:"), -2);
    EXPECT_EQ(m_file.GetSectionName(), " Settings ") << "a missing section keeps the current one";
    // Lookups never mark the store dirty.
    EXPECT_FALSE(m_file.IsDirty());
}

// With two [S] sections the first one is chosen, so "A: 2" cannot be reached through Find.
TEST_F(CfgFileTest, FirstOfDuplicateSectionsWins)
{
    LoadLines({"[S]", "A: 1", "[S]", "A: 2"});
    ASSERT_EQ(m_file.Find("S", "A:"), 0);
    EXPECT_EQ(m_file.GetToken(1), "1");
}

TEST_F(CfgFileTest, SetItemLineReplacesOrInserts)
{
    LoadLines({"[S]", "X: 1", "[T]"});
    // SetItemLine needs a current section, hence -3 before FindSection.
    EXPECT_EQ(m_file.SetItemLine("X: 2", 0), -3);
    ASSERT_EQ(m_file.FindSection("S"), 0);
    // A bare key or an empty line has no value and is refused with -7, leaving the store clean.
    EXPECT_EQ(m_file.SetItemLine("X:", 0), -7);
    EXPECT_EQ(m_file.SetItemLine("", 0), -7);
    EXPECT_FALSE(m_file.IsDirty());

    // An existing key has its line replaced where it stands, with no line added.
    EXPECT_EQ(m_file.SetItemLine("X: 1", 0), 0);
    EXPECT_TRUE(m_file.IsDirty()) << "set even when the line does not change";
    EXPECT_EQ(m_file.SetItemLine("X: 2,3", 0), 0);
    EXPECT_EQ(*m_file.GetCurrentItem(), "X: 2,3");
    EXPECT_EQ(LinesOf(m_file), (std::vector<std::string>{"[S]", "X: 2,3", "[T]"}));
}

// WriteItem puts a new key directly after the section header, so each new key lands before the
// ones added earlier: A, B, C give C, B, A. Writing A again replaces its line in place.
TEST_F(CfgFileTest, NewItemsStandInReverseOrderAfterTheHeader)
{
    LoadLines({"; top", "[S]", "X: 1", "", "[T]", "Y: 1"});
    EXPECT_EQ(m_file.WriteItem("S", "A: 1", 0), 0);
    EXPECT_EQ(m_file.WriteItem("S", "B: 2", 0), 0);
    EXPECT_EQ(m_file.WriteItem("S", "C: 3", 0), 0);
    EXPECT_EQ(m_file.WriteItem("S", "A: 4", 0), 0);
    EXPECT_EQ(LinesOf(m_file),
              (std::vector<std::string>{"; top", "[S]", "C: 3", "B: 2", "A: 4", "X: 1", "", "[T]", "Y: 1"}));
}

// For a missing section, WriteItem appends the header after one empty line. No empty line is added
// when the store is empty or already ends with one.
TEST_F(CfgFileTest, WriteItemAppendsMissingSectionAfterOneEmptyLine)
{
    struct Case
    {
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {{}, {"[N]", "B: 2", "A: 1"}},
        {{"[S]", "X: 1"}, {"[S]", "X: 1", "", "[N]", "B: 2", "A: 1"}},
        {{"[S]", "X: 1", ""}, {"[S]", "X: 1", "", "[N]", "B: 2", "A: 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.size());
        LoadLines(c.before);
        // A line without a value is refused with -7.
        EXPECT_EQ(m_file.WriteItem("N", "A", 0), -7);
        EXPECT_EQ(m_file.WriteItem("N", "A: 1", 0), 0);
        EXPECT_EQ(m_file.WriteItem("N", "B: 2", 0), 0);
        EXPECT_EQ(LinesOf(m_file), c.after);
        EXPECT_TRUE(m_file.IsDirty());
        ASSERT_EQ(m_file.Save(), 0);
        // Save writes every line with CR LF, including the empty separator line.
        EXPECT_EQ(ReadBytes(PathOf("kavo.cfg")), CrLf(c.after));
    }
}

TEST_F(CfgFileTest, LoadCutsTrailingWhiteSpaceAndSaveWritesCrLf)
{
    // Mixes CR LF and bare LF endings, trailing spaces, tab, vertical tab and form feed, a UTF-8
    // key, and a last line without an ending.
    WriteBytes(PathOf("kavo.cfg"), "  [S] \t\r\nA: 1   \r\n\r\nB: 2\nC:\t\"x\" \v\f\r\n\xC3\xBC: 3\r\nlast");
    ASSERT_EQ(m_file.Load(PathOf("kavo.cfg")), 0);
    // Trailing white space of these kinds is cut, leading white space stays, and an empty line
    // stays empty.
    const std::vector<std::string> expected{"  [S]", "A: 1", "", "B: 2", "C:\t\"x\"", "\xC3\xBC: 3", "last"};
    EXPECT_EQ(LinesOf(m_file), expected);
    // SetItemLine fails here with -3 and marks nothing, yet the saved bytes differ from the input,
    // so Save writes the cut lines even for a clean store, giving the unended last line a CR LF
    // too.
    ASSERT_EQ(m_file.SetItemLine("A: 1", 0), -3);
    ASSERT_EQ(m_file.Save(), 0);
    EXPECT_EQ(ReadBytes(PathOf("kavo.cfg")), CrLf(expected));
}

TEST_F(CfgFileTest, LongLinesArriveInChunksOf511)
{
    // Load cuts 1200 characters into pieces of at most 511: 511 'a', 511 'b', then the remaining
    // 178 'c', each its own line.
    const std::string line1200 = std::string(511, 'a') + std::string(511, 'b') + std::string(178, 'c');
    const std::string line511(511, 'd');
    LoadLines({line1200, line511, "end"});
    const std::vector<std::string> expected{std::string(511, 'a'), std::string(511, 'b'),
                                            std::string(178, 'c'), line511, "end"};
    EXPECT_EQ(LinesOf(m_file), expected) << "a line of exactly 511 characters gains no empty line";
    // Save writes the pieces back as separate lines; the long line is not joined again.
    ASSERT_EQ(m_file.SetItemLine("x: 1", 0), -3);
    m_file.Save();
    EXPECT_EQ(ReadBytes(PathOf("kavo.cfg")), CrLf(expected));
}

TEST_F(CfgFileTest, KeepsTheFirst5000Lines)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 6000; ++i)
        lines.push_back("line " + std::to_string(i));
    LoadLines(lines);
    ASSERT_EQ(m_file.GetLines().size(), 5000u);
    EXPECT_EQ(m_file.GetLines().back(), "line 4999");
    ASSERT_EQ(m_file.Save(), 0);
    lines.resize(5000);
    EXPECT_EQ(ReadBytes(PathOf("kavo.cfg")), CrLf(lines));
}

// Loading a missing file answers -1 but still takes the new path in place of the former one, so a
// later Save creates the file there.
TEST_F(CfgFileTest, MissingFileIsCreatedBySave)
{
    m_file.Load(PathOf("old.cfg"));
    ASSERT_EQ(m_file.Load(PathOf("kavo.cfg")), -1);
    EXPECT_TRUE(m_file.GetLines().empty());
    EXPECT_EQ(m_file.GetPath(), PathOf("kavo.cfg"));
    ASSERT_EQ(m_file.WriteItem("S", "A: 1", 0), 0);
    ASSERT_EQ(m_file.Save(), 0);
    EXPECT_FALSE(m_file.IsDirty());
    EXPECT_EQ(ReadBytes(PathOf("kavo.cfg")), "[S]\r\nA: 1\r\n");
}

// Load resolves a relative name against the current folder of that moment. Save uses the stored
// absolute path, so a later change of folder does not move the file.
TEST_F(CfgFileTest, RelativePathIsResolvedOnceAgainstTheCurrentFolder)
{
    fs::create_directory(m_dir / "a");
    fs::create_directory(m_dir / "b");
    {
        CurrentDirGuard cd(m_dir / "a");
        EXPECT_EQ(m_file.Load("kavo.cfg"), -1);
    }
    EXPECT_EQ(fs::path(m_file.GetPath()), m_dir / "a" / "kavo.cfg");
    m_file.WriteItem("S", "A: 1", 0);
    {
        CurrentDirGuard cd(m_dir / "b");
        ASSERT_EQ(m_file.Save(), 0);
    }
    EXPECT_TRUE(fs::exists(m_dir / "a" / "kavo.cfg"));
    EXPECT_FALSE(fs::exists(m_dir / "b" / "kavo.cfg"));

    EXPECT_EQ(m_file.Load(""), -1) << "an empty name resolves to nothing";
    EXPECT_EQ(fs::path(m_file.GetPath()), m_dir / "a" / "kavo.cfg") << "the former path stays";
}

TEST_F(CfgFileTest, LongPathsAndAVanishedCurrentFolder)
{
    // Six names of 60 characters make a path over 300 characters, which loads and saves like any
    // other.
    fs::path deep = m_dir;
    for (int i = 0; i < 6; ++i)
        deep /= std::string(60, static_cast<char>('a' + i));
    fs::create_directories(deep);
    const std::string path = (deep / "kavo.cfg").string();
    ASSERT_GT(path.size(), 300u);
    EXPECT_EQ(m_file.Load(path), -1);
    m_file.WriteItem("S", "A: 1", 0);
    ASSERT_EQ(m_file.Save(), 0);
    EXPECT_EQ(m_file.Load(path), 0);
    EXPECT_EQ(m_file.GetLines().size(), 2u);

    // The current folder is removed while it is current, so "kavo.cfg" has no folder to resolve
    // against: Load fails and the path stays empty.
    fs::create_directory(m_dir / "gone");
    CurrentDirGuard cd(m_dir / "gone");
    fs::remove(m_dir / "gone");
    CCfgFile f;
    EXPECT_EQ(f.Load("kavo.cfg"), -1);
    EXPECT_EQ(f.GetPath(), "");
}

TEST_F(CfgFileTest, LoadOfAFolderFails)
{
    // A folder under the file's name cannot be read as a file: -1 and no lines.
    fs::create_directory(m_dir / "kavo.cfg");
    EXPECT_EQ(m_file.Load(PathOf("kavo.cfg")), -1);
    EXPECT_TRUE(m_file.GetLines().empty());
}

TEST_F(CfgFileTest, SaveWithoutPathWritesNothing)
{
    // A store that never got a path reports success on Save and turns clean without creating any
    // file.
    EXPECT_EQ(m_file.WriteItem("S", "A: 1", 0), 0);
    EXPECT_TRUE(m_file.IsDirty());
    EXPECT_EQ(m_file.Save(), 0);
    EXPECT_FALSE(m_file.IsDirty());
    EXPECT_TRUE(FolderEntries().empty());
}

// Destruction saves a dirty store. In the second block the file changes from outside after Load,
// and the destructor leaves it alone because nothing marked the store dirty.
TEST_F(CfgFileTest, DestructorWritesWhenDirty)
{
    {
        CCfgFile f;
        f.Load(PathOf("kavo.cfg"));
        f.WriteItem("S", "A: 1", 0);
    }
    EXPECT_EQ(ReadBytes(PathOf("kavo.cfg")), "[S]\r\nA: 1\r\n");
    {
        CCfgFile f;
        f.Load(PathOf("kavo.cfg"));
        WriteBytes(PathOf("kavo.cfg"), "changed elsewhere\r\n");
    }
    EXPECT_EQ(ReadBytes(PathOf("kavo.cfg")), "changed elsewhere\r\n") << "a clean file is not written";
}

// Saving replaces the file as a whole and refuses a read-only one.
TEST_F(CfgFileTest, SaveRefusesReadOnlyFileAndLeavesItUnchanged)
{
    const std::string original = "[S]\r\nA: 1\r\n";
    WriteBytes(PathOf("kavo.cfg"), original);
    // Removes write permission for owner, group and others alike.
    fs::permissions(PathOf("kavo.cfg"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
        CCfgFile f;
        ASSERT_EQ(f.Load(PathOf("kavo.cfg")), 0);
        ASSERT_EQ(f.WriteItem("S", "A: 2", 0), 0);
        EXPECT_EQ(f.Save(), -1);
        EXPECT_TRUE(f.IsDirty()) << "a failed save keeps the store dirty";
    }  // the destructor tries again and fails again
    EXPECT_EQ(ReadBytes(PathOf("kavo.cfg")), original);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"kavo.cfg"}) << "no temporary file is left";
}

// A writable file in a folder this process may not write, where no new file
// can be made beside it, is written in place: the new bytes over the old
// ones, cut to their length only once all are written.
TEST_F(CfgFileTest, SaveWritesInPlaceWhereNoNewFileCanBeMade)
{
    struct Case
    {
        const char* what;
        std::string old;
        std::vector<std::pair<const char*, const char*>> items;
        std::string expected;
    };
    // The folder keeps read and search rights but loses write rights, so nothing can be created or
    // renamed in it, while kavo.cfg itself stays writable by everyone.
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    // One case grows the file with a new section and the other shrinks it, so the in-place write
    // must both extend and cut.
    const Case cases[] = {
        {"longer file",
         "[S]\r\nA: 1\r\n",
         {{"S", "A: 2"}, {"T", "B: 3"}},
         "[S]\r\nA: 2\r\n\r\n[T]\r\nB: 3\r\n"},
        {"shorter file", "[S]\r\nA: 1234567890\r\n", {{"S", "A: 2"}}, "[S]\r\nA: 2\r\n"},
    };
    for (const Case& c : cases) {
        const fs::path folder = m_dir / c.what;
        const std::string path = (folder / "kavo.cfg").string();
        fs::create_directory(folder);
        WriteBytes(path, c.old);
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
        fs::permissions(folder, readOnly);
        // The same inode after the save means the file was rewritten, not replaced.
        const ino_t inode = InodeOf(path);
        const bool saved = RunUnprivileged([&] {
            CCfgFile f;
            bool ok = f.Load(path) == 0;
            for (const auto& [section, line] : c.items)
                ok = ok && f.WriteItem(section, line, 0) == 0;
            return ok && f.Save() == 0 && !f.IsDirty();
        });
        EXPECT_TRUE(saved) << c.what;
        EXPECT_EQ(ReadBytes(path), c.expected) << c.what;
        EXPECT_EQ(InodeOf(path), inode) << c.what << ": written in place";
        std::vector<std::string> entries;
        for (const auto& e : fs::directory_iterator(folder))
            entries.push_back(e.path().filename().string());
        EXPECT_EQ(entries, std::vector<std::string>{"kavo.cfg"}) << c.what << ": no other file is left";
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    }
}

// A save that fails partway (a full disk, a quota or a file-size limit
// reached) is reported and leaves the old file as it was, whether the file
// was being replaced through a new file or rewritten in place; a folder with
// no room for a new file is no reason to rewrite the file in place.
TEST_F(CfgFileTest, SaveThatFailsPartwayKeepsTheOldFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the folders are set up as root for an unprivileged user";
    // kReadOnly forces Save to write in place, kWritable lets it use a new file, and kFull mounts
    // a file system with no room for one.
    enum class Folder { kReadOnly, kWritable, kFull };
    struct Case
    {
        const char* what;
        Folder folder;
        rlim_t sizeLimit;
    };
    // A limit of 1032 bytes is below the more than 3000 bytes of the file, so every write stops
    // partway.
    const Case cases[] = {
        {"rewritten in place up to a file-size limit", Folder::kReadOnly, 1032},
        {"new file written up to a file-size limit", Folder::kWritable, 1032},
        {"no room for a new file", Folder::kFull, RLIM_INFINITY},
    };
    // 120 items in one section make the old file longer than 3000 bytes.
    std::vector<std::string> lines{"[Ziehung #0]"};
    for (int i = 0; i < 120; ++i)
        lines.push_back("K" + std::to_string(i) + ": \"05.01.2011\",24,29,36");
    const std::string old = CrLf(lines);
    ASSERT_GT(old.size(), 3000u);
    // A child answers 77 when it could not mount its own file system; that case is then skipped,
    // not failed.
    constexpr int kSkipped = 77;
    // Texts for child answers 1 to 3; index 0 stands for success and is not printed.
    const char* const kWhy[] = {"", "the failure is not reported", "the old bytes changed",
                                "another file is left"};
    std::vector<std::string> skipped;
    for (const Case& c : cases) {
        const fs::path folder = m_dir / c.what;
        const std::string path = (folder / "kavo.cfg").string();
        fs::create_directory(folder);
        const int code = RunInChildProcess([&] {
            if (c.folder == Folder::kFull) {
                // A file system of this process alone, with room for the
                // folder and one file; it goes when the process ends.
                if (::unshare(CLONE_NEWNS) != 0 ||
                    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                    ::mount("kavo_test", folder.c_str(), "tmpfs", 0, "size=1m,nr_inodes=2") != 0)
                    return kSkipped;
            }
            // The file and the modes are set up before BecomeUser, while the child still runs as
            // root.
            WriteBytes(path, old);
            ::chmod(path.c_str(), 0666);
            ::chmod(folder.c_str(), c.folder == Folder::kReadOnly ? 0555 : 0777);
            if (!BecomeUser(65534, {65534}))
                return 10;
            // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending
            // the process.
            std::signal(SIGXFSZ, SIG_IGN);
            // The soft and hard limits are equal, so the unprivileged child cannot raise its own
            // limit.
            const rlimit limit{c.sizeLimit, c.sizeLimit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 11;
            {
                CCfgFile f;
                if (f.Load(path) != 0 || f.WriteItem("Ziehung #0", "K0: \"19.01.2011\",5,6,8", 0) != 0)
                    return 12;
                // The save must answer -1 and stay dirty, so the destructor tries again.
                if (f.Save() != -1 || !f.IsDirty())
                    return 1;
            }  // the destructor tries once more
            // The old bytes must survive both failed saves.
            if (ReadBytes(path) != old)
                return 2;
            // Exactly one entry in the folder means no temporary file remains.
            return std::distance(fs::directory_iterator(folder), fs::directory_iterator()) == 1 ? 0 : 3;
        });
        if (code == kSkipped) {
            skipped.push_back(c.what);
            continue;
        }
        EXPECT_EQ(code, 0) << c.what << ": " << (code >= 1 && code <= 3 ? kWhy[code] : "set-up failed");
    }
    // If any case was skipped, the whole test is reported as skipped after the other cases have
    // run.
    if (!skipped.empty())
        GTEST_SKIP() << "no file system of its own could be mounted for: " << skipped.front();
}

// The new file that replaces kavo.cfg is never readable by more than the old
// file while its bytes are written (kavo.cfg may hold passwords); a new
// kavo.cfg gets the usual mode. The mode is taken at a write that fails at a
// file-size limit, under umask 022.
TEST_F(CfgFileTest, TheReplacementIsNeverReadableByMoreThanTheFileItReplaces)
{
    struct Case
    {
        const char* what;
        int oldMode;  // -1: no kavo.cfg yet
        int mode;     // the mode of the file that replaces it
    };
    const Case cases[] = {
        {"kavo.cfg at 0600", 0600, 0600},
        {"kavo.cfg at 0640", 0640, 0640},
        {"no kavo.cfg", -1, 0644},
    };
    // 200 lines come to far more than the 1024-byte limit set in the child, so the save fails
    // while the new file is being written.
    std::string bytes;
    for (int i = 0; i < 200; ++i)
        bytes += "K" + std::to_string(i) + ": \"05.01.2011\",24,29,36\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, named after its old mode.
        const fs::path folder = m_dir / std::to_string(c.oldMode);
        fs::create_directory(folder);
        const std::string path = (folder / "kavo.cfg").string();
        if (c.oldMode >= 0) {
            WriteBytes(path, "[Ziehung #0]\r\n");
            ::chmod(path.c_str(), static_cast<mode_t>(c.oldMode));
        }
        // The child's word: the widest mode seen, through a pipe.
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const int code = RunInChildProcess([&] {
            ::umask(022);
            // The modes recorded for this folder are read back after the save from g_count and
            // g_seen.
            hidden_file_watch::Watch(folder.c_str());
            const rlimit limit{1024, 1024};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 1;
            CCfgFile f;
            f.Load(path);
            // Each CR LF line of `bytes` goes in as its own item; `next + 2` steps over the CR LF.
            for (std::size_t at = 0, next; at < bytes.size(); at = next + 2) {
                next = bytes.find("\r\n", at);
                f.WriteItem("Ziehung #0", bytes.substr(at, next - at), 0);
            }
            if (f.Save() != -1)
                return 2;
            // -1 means nothing was recorded. Otherwise the permission bits of all records are ORed
            // together, so records of 0600 and 0640 give 0640.
            int widest = hidden_file_watch::g_count > 0 ? 0 : -1;
            for (int i = 0; i < hidden_file_watch::g_count; ++i)
                widest |= static_cast<int>(hidden_file_watch::g_seen[i].st.st_mode & 0777);
            return ::write(channel[1], &widest, sizeof widest) == sizeof widest ? 0 : 3;
        });
        int widest = -1;
        // The pipe was made before the child started, so the parent reads the child's word here.
        const bool bRead = ::read(channel[0], &widest, sizeof widest) == sizeof widest;
        ::close(channel[0]);
        ::close(channel[1]);
        ASSERT_EQ(code, 0) << (code == 1   ? "no file-size limit"
                               : code == 2 ? "the save did not fail"
                                           : "no word");
        ASSERT_TRUE(bRead);
        ASSERT_GE(widest, 0) << "the new file was not seen";
        // Any bit outside the expected mode means the new file was readable more widely at some
        // point.
        EXPECT_EQ(widest & ~c.mode, 0) << "the new file had mode 0" << std::oct << widest << " while written";
        // After the failure, kavo.cfg exists only if it existed before, and no other file is left.
        EXPECT_EQ(fs::exists(path), c.oldMode >= 0);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()),
                  c.oldMode >= 0 ? 1 : 0)
            << "the new file was left";

        // Without the limit the save goes through, under the same mode.
        const mode_t oldUmask = ::umask(022);
        // Under umask 022 a newly created kavo.cfg gets 0644, while a replaced one keeps its old
        // mode.
        CCfgFile f;
        f.Load(path);
        f.WriteItem("S", "A: 1", 0);
        EXPECT_EQ(f.Save(), 0);
        ::umask(oldUmask);
        struct stat st;
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(static_cast<int>(st.st_mode & 0777), c.mode);
    }
}

// A missing folder makes Save fail and keeps the store dirty; once the folder exists, the same
// store saves.
TEST_F(CfgFileTest, SaveFailsWhenTheFolderIsMissing)
{
    EXPECT_EQ(m_file.Load(PathOf("gone/kavo.cfg")), -1);
    m_file.WriteItem("S", "A: 1", 0);
    EXPECT_EQ(m_file.Save(), -1);
    EXPECT_TRUE(m_file.IsDirty());
    fs::create_directory(m_dir / "gone");
    EXPECT_EQ(m_file.Save(), 0) << "a later save tries again";
    EXPECT_EQ(ReadBytes(PathOf("gone/kavo.cfg")), "[S]\r\nA: 1\r\n");
}

TEST_F(CfgFileTest, SaveFailsWhenTheNameIsAFolder)
{
    m_file.Load(PathOf("kavo.cfg"));
    // The name was free at Load but is a folder by the time of Save, so the save fails and nothing
    // is left beside it.
    fs::create_directory(m_dir / "kavo.cfg");
    m_file.WriteItem("S", "A: 1", 0);
    EXPECT_EQ(m_file.Save(), -1);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"kavo.cfg"});
}

// Saving replaces the file as a whole (a new file takes its place), also
// under the longest name a file may have.
TEST_F(CfgFileTest, SaveReplacesWholeAndKeepsPermissions)
{
    // The second name is 251 characters plus ".cfg", 255 in all.
    for (const std::string& name : {std::string("kavo.cfg"), std::string(251, 'k') + ".cfg"}) {
        SCOPED_TRACE(name.size());
        const fs::path folder = m_dir / std::to_string(name.size());
        fs::create_directory(folder);
        const std::string path = (folder / name).string();
        WriteBytes(path, "[S]\r\nA: 1\r\nlong tail that the new file no longer has\r\n");
        const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
        fs::permissions(path, mode);
        const ino_t inode = InodeOf(path);
        CCfgFile f;
        ASSERT_EQ(f.Load(path), 0);
        // Only A changes, so the tail line survives. The inode and mode checks show a new file
        // carrying the old permissions.
        f.WriteItem("S", "A: 2", 0);
        ASSERT_EQ(f.Save(), 0);
        EXPECT_EQ(ReadBytes(path), "[S]\r\nA: 2\r\nlong tail that the new file no longer has\r\n");
        EXPECT_NE(InodeOf(path), inode) << "replaced, not rewritten in place";
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, mode);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
}

// As root, Save must give the new file the uid and gid of the file it replaces.
TEST_F(CfgFileTest, SaveKeepsTheOwnerWhenRunAsRoot)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can hand a file to another owner";
    WriteBytes(PathOf("kavo.cfg"), "[S]\r\n");
    ASSERT_EQ(::chown(PathOf("kavo.cfg").c_str(), 12345, 23456), 0);
    ASSERT_EQ(m_file.Load(PathOf("kavo.cfg")), 0);
    m_file.WriteItem("S", "A: 1", 0);
    ASSERT_EQ(m_file.Save(), 0);
    struct stat st;
    ASSERT_EQ(::stat(PathOf("kavo.cfg").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 12345u);
    EXPECT_EQ(st.st_gid, 23456u);
}

// Save goes through the symbolic link and replaces its target, leaving the link in place.
TEST_F(CfgFileTest, SaveThroughALinkReplacesItsTarget)
{
    fs::create_directory(m_dir / "real");
    WriteBytes(PathOf("real/kavo.cfg"), "[S]\r\n");
    fs::create_symlink("real/kavo.cfg", m_dir / "kavo.cfg");
    ASSERT_EQ(m_file.Load(PathOf("kavo.cfg")), 0);
    m_file.WriteItem("S", "A: 1", 0);
    ASSERT_EQ(m_file.Save(), 0);
    EXPECT_TRUE(fs::is_symlink(m_dir / "kavo.cfg"));
    EXPECT_EQ(ReadBytes(PathOf("real/kavo.cfg")), "[S]\r\nA: 1\r\n");
}
