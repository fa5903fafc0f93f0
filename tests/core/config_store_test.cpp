/*
 * Exercises the configuration store from its single nodes up to CAppConfig reading and writing
 * kavo.cfg. The node tests check that each node kind answers only its own getters and setters, how
 * numbers are clamped, and how decimal text is read and written. Each CfgStoreTest case gets a
 * fresh temporary folder from ConfigFolderTest and writes its input as CR LF byte strings. A
 * CAppConfig then loads, completes and saves that file, and the result is compared byte for byte
 * or line by line with DefaultFileLines. Read-only files, names that are no regular file, and the
 * reset of the global configuration are covered last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "config/AppConfig.h"
#include "config/CfgNodeBool.h"
#include "config/CfgNodeItem.h"
#include "config/CfgNodeNum.h"
#include "config/CfgNodeSection.h"
#include "config/CfgNodeString.h"
#include "config/CfgSchema.h"
#include "config/DecimalInt.h"
#include "config_test_util.h"

namespace fs = std::filesystem;

namespace {

// The file a first start writes: sections in schema order, one empty line
// between them, the items of each section in the reverse of schema order.
std::vector<std::string> DefaultFileLines()
{
    // Four lines for the Settings section: its header, its two items and the blank separator. The
    // loop adds sixteen lines per draw slot (header, date, six numbers, ZZ, six quotas, blank), so
    // 160 in all.
    std::vector<std::string> l{"[Settings]", "Font \"System\",12,400,0", "MainWindowPos 197,142,630,460,0",
                               ""};
    for (int k = 0; k < 10; ++k) {
        const DrawDefaults& d = kDrawDefaults[k];
        const std::string s = std::to_string(k);
        // QuotaKeyPrefix gives the slot's digit except 1 for slot 6, so slot 6's quota lines read
        // "1-GQ-..." while its date, numbers and ZZ keep the 6.
        const std::string q = QuotaKeyPrefix(k);
        l.push_back("[Ziehung #" + s + "]");
        l.push_back("Ziehung#" + s + ": \"" + d.date + "\"");
        for (int i = 0; i < 6; ++i)
            l.push_back(s + "-Z" + std::to_string(i + 1) + ": " + std::to_string(d.z[i]));
        l.push_back(s + "-ZZ: " + std::to_string(d.zz));
        l.push_back(q + "-GQ-3-erOhneZz: " + std::to_string(d.q3));
        l.push_back(q + "-GQ-3-er_MitZz: " + std::to_string(d.q3zz));
        l.push_back(q + "-GQ-4-erOhneZz: " + std::to_string(d.q4));
        l.push_back(q + "-GQ-4-er_MitZz: " + std::to_string(d.q4zz));
        l.push_back(q + "-GQ-5-erOhneZz: " + std::to_string(d.q5));
        l.push_back(q + "-GQ-5-er_MitZz: " + std::to_string(d.q5zz));
        l.push_back("");
    }
    // The last two sections. The file ends with the Spiel77 line and no blank line after it, so
    // the whole default file is 4 + 160 + 25 = 189 lines.
    const std::vector<std::string> tail{
        "[Durchschnitt]",
        "SpieleinsatzProReihe: 75",
        "BearbeitungsgebuehrPro12Reihen: 75",
        "D-GQ-3-erOhneZz: 1000",
        "D-GQ-3-er_MitZz: 2430",
        "D-GQ-4-erOhneZz: 4060",
        "D-GQ-4-er_MitZz: 16640",
        "D-GQ-5-erOhneZz: 270520",
        "D-GQ-5-er_MitZz: 4369940",
        "D-GQ-6-erOhneZz: 46612720",
        "",
        "[Einstellungen]",
        "Annahmestelle: 0",
        "SpielernameLottobay: \"Optional\"",
        "PasswortLottobay: \"\"",
        "Spielername: \"Optional\"",
        "Passwort: \"\"",
        "Dauerschein: 0",
        "DauerscheinWochen: 1",
        "Mittwoch: 0",
        "Samstag: 0",
        "Kombi: 1",
        "Gluecksspirale: 0",
        "Super6: 0",
        "Spiel77: 0",
    };
    l.insert(l.end(), tail.begin(), tail.end());
    return l;
}

// Keeps only the pieces that a CR LF ends. A file ending in CR LF gives no empty last line, and
// bytes after the last CR LF, or lines ended by a bare LF, are left out.
std::vector<std::string> SplitCrLf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t pos; (pos = bytes.find("\r\n", start)) != std::string::npos; start = pos + 2)
        lines.push_back(bytes.substr(start, pos - start));
    return lines;
}

// FindNode answers nullptr for an id no row has (see id 12 below), so this helper must only be
// given existing ids.
int BoolOf(const CCfgStore& cfg, int id)
{
    return cfg.FindNode(id)->GetBool();
}

}  // namespace

// All node kinds share one interface. A setter of another kind is ignored, and a getter of another
// kind gives an empty string or 0, so a caller holding a CCfgNode* need not check the kind first.
TEST(CfgNodes, EachKindAnswersOnlyItsOwnAccessors)
{
    CCfgNodeSection section(0, "S");
    CCfgNodeItem item(1, "K:", 3);
    CCfgNodeString str(2, "text");
    CCfgNodeNum num(3, 0, 0, 42);
    CCfgNodeBool flag(4, 1);
    CCfgNode* nodes[] = {&section, &item, &str, &num, &flag};
    for (CCfgNode* n : nodes) {
        // All three setters reach every node. Only the matching one may take effect, which the
        // checks after the loop show.
        n->SetString("changed");
        n->SetNum(7);
        n->SetBool(0);
    }
    EXPECT_EQ(section.GetSectionName(), "S");
    EXPECT_EQ(item.GetItemName(), "K:");
    EXPECT_EQ(item.GetValueCount(), 3);
    EXPECT_EQ(str.GetString(), "changed");
    EXPECT_EQ(num.GetNum(), 7);
    EXPECT_EQ(flag.GetBool(), 0);

    // The second pass checks the foreign getters, and SCOPED_TRACE names the kind of a node that
    // fails.
    for (CCfgNode* n : nodes) {
        SCOPED_TRACE(n->GetKind());
        if (n != &section) {
            EXPECT_EQ(n->GetSectionName(), "");
        }
        if (n != &item) {
            EXPECT_EQ(n->GetItemName(), "");
            EXPECT_EQ(n->GetValueCount(), 0);
        }
        if (n != &str) {
            EXPECT_EQ(n->GetString(), "");
        }
        if (n != &num) {
            EXPECT_EQ(n->GetNum(), 0);
        }
        if (n != &flag) {
            EXPECT_EQ(n->GetBool(), 0);
        }
    }
}

// The rule these cases show: a value is pulled into [min, max] only when both bounds are non-zero.
// With either bound 0, as in {0,10,5000} or {5,0,1}, it is stored as given, INT_MIN included.
TEST(CfgNodes, ClampsOnlyWithTwoNonZeroBounds)
{
    struct Case
    {
        int min, max, value, expected;
    };
    const Case cases[] = {
        {6, 40, 100, 40}, {6, 40, 1, 6},     {6, 40, 6, 6}, {6, 40, 40, 40},          {0, 10, 5000, 5000},
        {0, 10, 5, 5},    {0, 2000, -5, -5}, {5, 0, 1, 1},  {0, 0, INT_MIN, INT_MIN}, {-10, 10, -20, -10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max << " " << c.value);
        // Both paths, the constructor and SetNum, must give the same result for every case.
        CCfgNodeNum built(1, c.min, c.max, c.value);
        EXPECT_EQ(built.GetNum(), c.expected) << "construction clamps by the same rule";
        CCfgNodeNum set(1, c.min, c.max, 0);
        set.SetNum(c.value);
        EXPECT_EQ(set.GetNum(), c.expected);
    }
}

// ParseDecimalInt skips leading white space and takes one optional sign directly followed by
// digits. It stops at the first other character and saturates values out of range. With no digits
// it answers false and leaves the output alone.
TEST(CfgDecimalInt, ReadsLikePercentDAndSaturates)
{
    struct Case
    {
        std::string text;
        bool ok;
        int value;
    };
    // "+ 1" and "--1" fail because the sign must be followed by a digit. "2147483648" becomes
    // INT_MAX instead of wrapping, and "1,5" stops at the comma.
    const Case cases[] = {
        {"12", true, 12},
        {"12abc", true, 12},
        {"  -7", true, -7},
        {"+8x", true, 8},
        {"\t\n 0", true, 0},
        {"007", true, 7},
        {"2147483647", true, INT_MAX},
        {"2147483648", true, INT_MAX},
        {"-2147483648", true, INT_MIN},
        {"-2147483649", true, INT_MIN},
        {"99999999999999999999999", true, INT_MAX},
        {"-99999999999999999999999", true, INT_MIN},
        {"", false, 0},
        {"abc", false, 0},
        {"-", false, 0},
        {"+ 1", false, 0},
        {"--1", false, 0},
        {"1,5", true, 1},
        {"\xC2\xA0"
         "5",
         false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // 4711 is a marker: when parsing fails, the variable must still hold it.
        int v = 4711;
        EXPECT_EQ(ParseDecimalInt(c.text, v), c.ok);
        EXPECT_EQ(v, c.ok ? c.value : 4711);
    }
    // FormatDecimalInt covers the full range, INT_MIN included, whose magnitude has no positive
    // int.
    EXPECT_EQ(FormatDecimalInt(0), "0");
    EXPECT_EQ(FormatDecimalInt(-42), "-42");
    EXPECT_EQ(FormatDecimalInt(INT_MIN), "-2147483648");
    EXPECT_EQ(FormatDecimalInt(15121390), "15121390");
}

// Adds the path of the config file in the test's own folder, and its lines as SplitCrLf cuts them.
class CfgStoreTest : public ConfigFolderTest
{
protected:
    std::string CfgPath() const { return PathOf("kavo.cfg"); }
    std::vector<std::string> FileLines() const { return SplitCrLf(ReadBytes(CfgPath())); }
};

TEST_F(CfgStoreTest, FirstStartInAnEmptyFolderWritesTheCompleteFile)
{
    // A relative file name resolves against the current directory. The guard points it at the test
    // folder and restores it afterwards, and GetPath then reports the absolute path.
    CurrentDirGuard cd(m_dir);
    CAppConfig cfg;
    ASSERT_EQ(cfg.OpenAndSave("kavo.cfg"), 0);
    // With no file present, OpenAndSave writes every default at once, so nothing is left unsaved.
    EXPECT_FALSE(cfg.IsDirty());
    EXPECT_EQ(fs::path(cfg.GetPath()), m_dir / "kavo.cfg");

    // The expected bytes are every default line followed by CR LF.
    std::string expected;
    for (const auto& l : DefaultFileLines())
        expected += l + "\r\n";
    const std::string written = ReadBytes(CfgPath());
    EXPECT_EQ(written, expected);
    // Only the config file is in the folder, so the save left no helper file behind.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"kavo.cfg"});

    // A second start reads everything back and writes the same bytes.
    CAppConfig again;
    ASSERT_EQ(again.Load("kavo.cfg"), 0);
    EXPECT_FALSE(again.IsDirty()) << "a complete file is not rewritten on load";
    ASSERT_EQ(again.OpenAndSave("kavo.cfg"), 0);
    EXPECT_EQ(ReadBytes(CfgPath()), written);
}

// An empty name fails with -1, writes nothing and keeps the defaults.
TEST_F(CfgStoreTest, OpenAndSaveFailsWithoutAPath)
{
    CAppConfig cfg;
    EXPECT_EQ(cfg.OpenAndSave(""), -1);
    EXPECT_EQ(cfg.GetNum(kCfgWindowX), 197);
    EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(CfgStoreTest, ValuesStartAtTheirDefaults)
{
    CAppConfig cfg;
    EXPECT_EQ(cfg.GetNum(kCfgWindowX), 197);
    EXPECT_EQ(cfg.GetNum(kCfgWindowY), 142);
    EXPECT_EQ(cfg.GetNum(kCfgWindowWidth), 630);
    EXPECT_EQ(cfg.GetNum(kCfgWindowHeight), 460);
    EXPECT_EQ(cfg.GetNum(kCfgWindowMaximized), 0);
    EXPECT_EQ(cfg.GetString(8), "System");
    EXPECT_EQ(cfg.GetNum(9), 12);
    EXPECT_EQ(cfg.GetString(kCfgSpielername), "Optional");
    EXPECT_EQ(cfg.GetString(kCfgPasswort), "");
    EXPECT_EQ(cfg.GetNum(kCfgKombi), 1);
    // Draw values are addressed through DrawValueRowId(slot, field). Slot 9's date and slot 6's
    // quota match kDrawDefaults.
    EXPECT_EQ(cfg.GetString(DrawValueRowId(9, DrawField::Date)), "05.02.2011");
    EXPECT_EQ(cfg.GetNum(DrawValueRowId(6, DrawField::Quota5Zz)), 15121390);
    EXPECT_EQ(cfg.GetPath(), "");
    EXPECT_FALSE(cfg.IsDirty());
}

TEST_F(CfgStoreTest, AccessorsByKindAndClamping)
{
    CAppConfig cfg;
    // The width row has lower bound 0, so it is never clamped. Row 9 clamps into 6..40, as in the
    // node test: 100 becomes 40 and 1 becomes 6.
    cfg.SetNum(kCfgWindowWidth, 5000);
    EXPECT_EQ(cfg.GetNum(kCfgWindowWidth), 5000) << "lower bound 0: never clamped";
    cfg.SetNum(kCfgWindowWidth, 5);
    EXPECT_EQ(cfg.GetNum(kCfgWindowWidth), 5);
    cfg.SetNum(9, 100);
    EXPECT_EQ(cfg.GetNum(9), 40);
    cfg.SetNum(9, 1);
    EXPECT_EQ(cfg.GetNum(9), 6);

    // Row 11 is the fourth value of the Font line, a bool, and is set here through the node that
    // FindNode gives.
    cfg.FindNode(11)->SetBool(1);
    EXPECT_EQ(cfg.GetNum(11), 0) << "a bool row answers no number";
    // Calls of the wrong kind through CAppConfig follow the node rule. A number set on a string
    // row, or a string set on a number row, is ignored, and the foreign getter gives 0 or an empty
    // string.
    cfg.SetNum(kCfgSpielername, 3);
    EXPECT_EQ(cfg.GetString(kCfgSpielername), "Optional");
    EXPECT_EQ(cfg.GetNum(kCfgSpielername), 0);
    cfg.SetString(kCfgKombi, "7");
    EXPECT_EQ(cfg.GetNum(kCfgKombi), 1);
    EXPECT_EQ(cfg.GetString(kCfgKombi), "");

    EXPECT_EQ(cfg.FindNode(12), nullptr) << "no row has id 12";
    EXPECT_EQ(cfg.GetNum(12), 0);
    EXPECT_EQ(cfg.GetString(12), "");
    // With a second argument, FindNode also reports the position after the node it found.
    std::size_t next = 0;
    ASSERT_NE(cfg.FindNode(kCfgAnnahmestelle, &next), nullptr);
    EXPECT_EQ(cfg.FindNode(kCfgAnnahmestelle)->GetId(), kCfgAnnahmestelle);
    // Annahmestelle is written first in its section because items go out in reverse schema order,
    // which makes it the last node of the schema.
    EXPECT_EQ(next, 348u) << "the last node: the position after it is the end";
    // The earlier SetNum calls changed values, so the store counts as unsaved.
    EXPECT_TRUE(cfg.IsDirty());
}

TEST_F(CfgStoreTest, NumberTokens)
{
    struct Case
    {
        std::string token;
        int expected;
    };
    // A token is read with ParseDecimalInt once its double quotes are dropped, so "\" 42\"" gives
    // 42. A token with no digits, such as abc, a lone minus or an empty quoted string, leaves the
    // default 197. Overflow saturates.
    const Case cases[] = {
        {"12", 12},
        {"12abc", 12},
        {"abc", 197},
        {"-5", -5},
        {"+7", 7},
        {"\" 42\"", 42},
        {"\"\"", 197},
        {"-", 197},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        // Only the first of the five values varies. The second, 1, shows that the values after a
        // bad one are still read.
        WriteBytes(CfgPath(), "[Settings]\r\nMainWindowPos " + c.token + ",1,2,3,0\r\n");
        CAppConfig cfg;
        cfg.Load(CfgPath());
        EXPECT_EQ(cfg.GetNum(kCfgWindowX), c.expected);
        EXPECT_EQ(cfg.GetNum(kCfgWindowY), 1);
    }
}

TEST_F(CfgStoreTest, BoolTokens)
{
    struct Case
    {
        std::string token;
        int before, expected;
    };
    // The bool rule these cases show: TRUE or FALSE, or just T or F, in any letter case, give 1 or
    // 0. Otherwise a leading decimal number gives 1 when non-zero, so 7up gives 1 and 0x gives 0.
    // Anything else, such as yes, TRUEX, FA or an empty quoted string, keeps what the row held
    // before.
    const Case cases[] = {
        {"TRUE", 0, 1},  {"true", 0, 1},  {"tRuE", 0, 1},  {"T", 0, 1},  {"t", 0, 1},
        {"FALSE", 1, 0}, {"false", 1, 0}, {"F", 1, 0},     {"f", 1, 0},  {"1", 0, 1},
        {"2", 0, 1},     {"-1", 0, 1},    {"0", 1, 0},     {"0x", 1, 0}, {"7up", 0, 1},
        {"yes", 1, 1},   {"yes", 0, 0},   {"TRUEX", 0, 0}, {"FA", 1, 1}, {"\"\"", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        WriteBytes(CfgPath(), "[Settings]\r\nFont \"Arial\",10,700," + c.token + "\r\n");
        CAppConfig cfg;
        // The bool gets a known value before Load, so that a token that leaves it alone can be
        // told from one that sets it. yes runs with both 0 and 1.
        cfg.FindNode(11)->SetBool(c.before);
        cfg.Load(CfgPath());
        EXPECT_EQ(BoolOf(cfg, 11), c.expected);
        // The other values of the Font line are read whatever the bool token is.
        EXPECT_EQ(cfg.GetString(8), "Arial");
        EXPECT_EQ(cfg.GetNum(10), 700);
    }
}

TEST_F(CfgStoreTest, PartialAndExtendedItemLines)
{
    struct Case
    {
        std::string line;
        int x, y, w, h, max;
        std::string written;
    };
    // Missing values keep their defaults, so "10,20,30" leaves height 460 and the flag 0. The
    // saved line always carries all five values, and keeps extra values that followed them, as
    // x,,y shows.
    const Case cases[] = {
        {"MainWindowPos 10,20,30", 10, 20, 30, 460, 0, "MainWindowPos 10,20,30,460,0"},
        {"MainWindowPos 1,2,3,4,1,7 ;remark more words", 1, 2, 3, 4, 1, "MainWindowPos 1,2,3,4,1,7 ;remark"},
        {"MainWindowPos 1,2,3,4,0,x,,y", 1, 2, 3, 4, 0, "MainWindowPos 1,2,3,4,0,x,,y"},
        {"MainWindowPos 1 ;only a remark", 1, 142, 630, 460, 0, "MainWindowPos 1,142,630,460,0"},
        // White space after the key swallows the first comma.
        {"MainWindowPos ,,5", 197, 5, 630, 460, 0, "MainWindowPos 197,5,630,460,0"},
        {"MainWindowPos", 197, 142, 630, 460, 0, "MainWindowPos 197,142,630,460,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        WriteBytes(CfgPath(), "[Settings]\r\n" + c.line + "\r\n");
        CAppConfig cfg;
        // OpenAndSave completes the file and writes it, so the rewritten line can be checked at
        // once.
        ASSERT_EQ(cfg.OpenAndSave(CfgPath()), 0);
        EXPECT_EQ(cfg.GetNum(kCfgWindowX), c.x);
        EXPECT_EQ(cfg.GetNum(kCfgWindowY), c.y);
        EXPECT_EQ(cfg.GetNum(kCfgWindowWidth), c.w);
        EXPECT_EQ(cfg.GetNum(kCfgWindowHeight), c.h);
        EXPECT_EQ(cfg.GetNum(kCfgWindowMaximized), c.max);
        const auto lines = FileLines();
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], "[Settings]");
        EXPECT_EQ(lines[1], "Font \"System\",12,400,0") << "the missing item goes right after the header";
        EXPECT_EQ(lines[2], c.written);
    }
}

TEST_F(CfgStoreTest, ForeignLinesStayWhereTheyAre)
{
    // The input has lines before any section, an unknown key, a known key with blanks around it,
    // and a section the schema does not know that holds a known key name.
    WriteBytes(CfgPath(),
               "; my settings\r\n"
               "Stray: 1\r\n"
               "[Einstellungen]\r\n"
               "Unknown: \"keep me\"\r\n"
               "  Kombi: 0   \r\n"
               "\r\n"
               "[Mine]\r\n"
               "Spiel77: 9\r\n");
    CAppConfig cfg;
    ASSERT_EQ(cfg.OpenAndSave(CfgPath()), 0);
    EXPECT_EQ(cfg.GetNum(kCfgKombi), 0) << "leading blanks before a key are allowed";
    EXPECT_EQ(cfg.GetNum(kCfgSpiel77), 0) << "a key counts only in its own section";
    const auto lines = FileLines();
    ASSERT_GE(lines.size(), 20u);
    const std::vector<std::string> head{"; my settings", "Stray: 1", "[Einstellungen]"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), head);
    // The twelve missing items of the section stand after its header, each
    // inserted before the one added earlier; then the old lines follow with
    // the known one rewritten.
    EXPECT_EQ(lines[3], "Annahmestelle: 0");
    // Entries 3 through 14 run from Annahmestelle to Spiel77, the same order as a freshly written
    // section.
    EXPECT_EQ(lines[14], "Spiel77: 0");
    const std::vector<std::string> rest{"Unknown: \"keep me\"", "Kombi: 0", "",          "[Mine]",
                                        "Spiel77: 9",           "",         "[Settings]"};
    // Kombi loses its blanks when rewritten, Spiel77 in the unknown section stays as read, and the
    // missing Settings section is appended at the end after a blank line.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 15, lines.begin() + 22), rest);
}

TEST_F(CfgStoreTest, SectionSixKeepsItsQuotaKeysBeginningWithOne)
{
    // Slot 6's own quota keys begin with 1, so the 6-GQ lines in its section are foreign lines and
    // are kept, while 6-ZZ is its real ZZ key. Slot 1's 1-GQ line in its own section sets 111.
    WriteBytes(CfgPath(),
               "[Ziehung #1]\r\n"
               "1-GQ-5-er_MitZz: 111\r\n"
               "[Ziehung #6]\r\n"
               "6-GQ-5-er_MitZz: 666\r\n"
               "6-GQ-3-erOhneZz: 666\r\n"
               "6-ZZ: 7\r\n");
    {
        CAppConfig cfg;
        ASSERT_EQ(cfg.OpenAndSave(CfgPath()), 0);
        EXPECT_EQ(cfg.GetNum(DrawValueRowId(1, DrawField::Quota5Zz)), 111);
        EXPECT_EQ(cfg.GetNum(DrawValueRowId(6, DrawField::Quota5Zz)), 15121390)
            << "keys with 6 are not slot 6's";
        // 1130 is kDrawDefaults[6].q3, the default, because the 666 line is not read.
        EXPECT_EQ(cfg.GetNum(DrawValueRowId(6, DrawField::Quota3)), 1130);
        EXPECT_EQ(cfg.GetNum(DrawValueRowId(6, DrawField::ZZ)), 7);
    }
    const auto lines = FileLines();
    // The missing items go in after the header, in order. 6-ZZ was present, so it is not added
    // again, and the three lines of the input follow.
    const std::vector<std::string> expected{
        "[Ziehung #6]",
        "Ziehung#6: \"26.01.2011\"",
        "6-Z1: 6",
        "6-Z2: 22",
        "6-Z3: 23",
        "6-Z4: 28",
        "6-Z5: 34",
        "6-Z6: 37",
        "1-GQ-3-erOhneZz: 1130",
        "1-GQ-3-er_MitZz: 2440",
        "1-GQ-4-erOhneZz: 5170",
        "1-GQ-4-er_MitZz: 20850",
        "1-GQ-5-erOhneZz: 448040",
        "1-GQ-5-er_MitZz: 15121390",
        "6-GQ-5-er_MitZz: 666",
        "6-GQ-3-erOhneZz: 666",
        "6-ZZ: 7",
    };
    // Searching for the header keeps the check independent of the sections before it.
    const auto start = std::find(lines.begin(), lines.end(), "[Ziehung #6]");
    ASSERT_NE(start, lines.end());
    ASSERT_GE(static_cast<std::size_t>(lines.end() - start), expected.size());
    EXPECT_EQ(std::vector<std::string>(start, start + static_cast<long>(expected.size())), expected);

    // Written slot-6 quotas read back into slot 6, not slot 1.
    {
        CAppConfig cfg;
        cfg.Load(CfgPath());
        // A changed slot-6 quota is written under its 1-GQ key in section 6.
        cfg.SetNum(DrawValueRowId(6, DrawField::Quota4), 4242);
        ASSERT_EQ(cfg.Save(), 0);
    }
    CAppConfig reread;
    reread.Load(CfgPath());
    EXPECT_EQ(reread.GetNum(DrawValueRowId(6, DrawField::Quota4)), 4242);
    // Slot 1's Quota4 keeps its default 3810 from kDrawDefaults[1]. A key counts only in its own
    // section, so the 1-GQ lines of section 6 never reach slot 1.
    EXPECT_EQ(reread.GetNum(DrawValueRowId(1, DrawField::Quota4)), 3810);
}

// Nothing in the program writes the login keys: a line of them that holds a
// double quote inside its value (which no line can escape) goes back to the
// file byte for byte when another key is saved, and reads back the same.
TEST_F(CfgStoreTest, LoginLinesTheProgramDidNotChangeStayByteForByte)
{
    struct Case
    {
        const char* key;  // the line that replaces the key's default line
        int id;
        std::string line;
        std::string value;  // what the line gives
    };
    // How a string value is read: a value starting with a double quote ends at the next one
    // (geheim, "Max "). An unquoted value is its first word after the blanks (Maxi), with any
    // quotes inside it (ab"cd).
    const Case cases[] = {
        {"Passwort:", kCfgPasswort, "Passwort: \"geheim\"pass\"wort12\"", "geheim"},
        {"PasswortLottobay:", kCfgPasswortLottobay, "PasswortLottobay: ab\"cd", "ab\"cd"},
        {"Spielername:", kCfgSpielername, "Spielername: \"Max \"Muster\"mann\"", "Max "},
        {"SpielernameLottobay:", kCfgSpielernameLottobay, "SpielernameLottobay:  Maxi ;mein Name", "Maxi"},
    };
    // Each login key's default line is found by its key followed by a blank, and is replaced by
    // the test line.
    std::vector<std::string> lines = DefaultFileLines();
    for (const Case& c : cases) {
        const auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.rfind(std::string(c.key) + " ", 0) == 0;
        });
        ASSERT_NE(it, lines.end()) << c.key;
        *it = c.line;
    }
    const std::string original = CrLf(lines);
    WriteBytes(CfgPath(), original);
    {
        CAppConfig cfg;
        // Nothing is missing, so the start-up save must give back the input exactly, even though
        // these login lines could not be rebuilt from their values.
        ASSERT_EQ(cfg.OpenAndSave(CfgPath()), 0);
        EXPECT_EQ(ReadBytes(CfgPath()), original) << "the start-up save";
        for (const Case& c : cases)
            EXPECT_EQ(cfg.GetString(c.id), c.value) << c.key;
        // Changing one other key must rewrite only that key's line.
        cfg.SetNum(kCfgSpiel77, 1);
        ASSERT_EQ(cfg.Save(), 0);
    }
    // Spiel77 is the last default line, so back() is the line the save changed.
    ASSERT_EQ(lines.back(), "Spiel77: 0");
    lines.back() = "Spiel77: 1";
    EXPECT_EQ(ReadBytes(CfgPath()), CrLf(lines));

    CAppConfig reread;
    reread.Load(CfgPath());
    for (const Case& c : cases)
        EXPECT_EQ(reread.GetString(c.id), c.value) << c.key;
}

TEST_F(CfgStoreTest, LoadWritesAtOnceWhenAnItemIsMissing)
{
    // Only MainWindowPos is present. Load fills in everything else and saves at once, so the store
    // is clean afterwards and the file has the default line count, while the height read, 4, is
    // kept.
    WriteBytes(CfgPath(), "[Settings]\r\nMainWindowPos 1,2,3,4,0\r\n");
    CAppConfig cfg;
    ASSERT_EQ(cfg.Load(CfgPath()), 0);
    EXPECT_FALSE(cfg.IsDirty());
    EXPECT_EQ(FileLines().size(), DefaultFileLines().size());
    EXPECT_EQ(cfg.GetNum(kCfgWindowHeight), 4);
}

TEST_F(CfgStoreTest, ChangesAreWrittenBySaveOrAtDestruction)
{
    {
        CAppConfig cfg;
        ASSERT_EQ(cfg.OpenAndSave(CfgPath()), 0);
        cfg.SetNum(kCfgKombi, 0);
        // A string with bytes above 0x7F must survive writing and reading unchanged.
        cfg.SetString(kCfgSpielername, "J\xC3\xBCrgen");
        // No Save is called here. Leaving the scope runs the destructor, which writes the unsaved
        // changes.
        EXPECT_TRUE(cfg.IsDirty());
    }
    const auto lines = FileLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Kombi: 0"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Spielername: \"J\xC3\xBCrgen\""), lines.end());

    CAppConfig cfg;
    cfg.Load(CfgPath());
    EXPECT_EQ(cfg.GetString(kCfgSpielername), "J\xC3\xBCrgen");
    EXPECT_EQ(cfg.GetNum(kCfgKombi), 0);
}

TEST_F(CfgStoreTest, ReadOnlyFileIsReadButNeverWritten)
{
    std::vector<std::string> lines = DefaultFileLines();
    lines[2] = "MainWindowPos 55,66,700,500,0";
    const std::string original = CrLf(lines);
    WriteBytes(CfgPath(), original);
    // Only read permission remains, so every write attempt fails.
    fs::permissions(CfgPath(), fs::perms::owner_read | fs::perms::group_read);
    {
        CAppConfig cfg;
        // OpenAndSave still reads the file and reports -1 only for the write.
        EXPECT_EQ(cfg.OpenAndSave(CfgPath()), -1);
        EXPECT_EQ(cfg.GetNum(kCfgWindowX), 55) << "the values of the file are used";
        cfg.SetNum(kCfgWindowX, 1);
        EXPECT_EQ(cfg.Save(), -1);
        // A failed save keeps the changes marked as unsaved.
        EXPECT_TRUE(cfg.IsDirty());
    }  // the destructor tries once more
    // Neither Save nor the destructor changed the bytes, and no other file appeared in the folder.
    EXPECT_EQ(ReadBytes(CfgPath()), original);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"kavo.cfg"});
}

TEST_F(CfgStoreTest, ReadOnlyFileMissingItemsStaysUnchanged)
{
    // This file lacks items, so OpenAndSave has something to add. It still fails, still reads the
    // height 8, and the bytes stay as they were.
    const std::string original = "[Settings]\r\nMainWindowPos 5,6,7,8,0\r\n";
    WriteBytes(CfgPath(), original);
    fs::permissions(CfgPath(), fs::perms::owner_read);
    {
        CAppConfig cfg;
        EXPECT_EQ(cfg.OpenAndSave(CfgPath()), -1);
        EXPECT_EQ(cfg.GetNum(kCfgWindowHeight), 8);
    }
    EXPECT_EQ(ReadBytes(CfgPath()), original);
}

// A kavo.cfg that is no regular file (a folder, a FIFO, a device) is never
// read: the start goes on at once with the defaults and reports that the file
// cannot be written, and the name keeps naming what it named.
TEST_F(CfgStoreTest, NameOfSomethingOtherThanAFileGivesTheDefaultsAtOnce)
{
    struct Case
    {
        const char* what;
        void (*make)(const fs::path&);
        fs::file_type type;
    };
    // Each case makes kavo.cfg of one kind in its own subfolder. fs::status follows the symlink,
    // so the device case checks for a character file.
    const Case cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, fs::file_type::directory},
        {"FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0666); }, fs::file_type::fifo},
        {"link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         fs::file_type::character},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = m_dir / c.what;
        fs::create_directory(folder);
        const std::string path = (folder / "kavo.cfg").string();
        c.make(path);
        ASSERT_EQ(fs::status(path).type(), c.type);
        // The store runs in a child process with a five-second limit. An open that blocks, as on a
        // FIFO with no writer, then fails the case as -1 instead of hanging the run.
        const int code = RunInChildProcess(
            [&] {
                CAppConfig cfg;
                if (cfg.OpenAndSave(path) != -1)
                    return 1;
                // The same lines as a start without any file holds.
                CAppConfig none;
                // A path inside a folder that does not exist can be neither read nor written, so
                // this store holds the lines of a start with defaults only.
                none.OpenAndSave((folder / "missing" / "kavo.cfg").string());
                return cfg.GetLines() == none.GetLines() ? 0 : 2;
            },
            std::chrono::seconds(5));
        EXPECT_EQ(code, 0) << "-1: the start blocked; 1: no failure reported; 2: something was read";
        EXPECT_EQ(fs::status(path).type(), c.type);
        // The subfolder still holds only kavo.cfg, so nothing was written beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
}

// ResetAppConfig puts g_cfg and g_strCfgFileName back to their start state. The first call makes
// the test independent of earlier ones.
TEST(AppConfigGlobal, ResetGivesDefaultsWithoutAFile)
{
    ResetAppConfig();
    g_cfg.SetNum(kCfgWindowX, 1);
    g_cfg.SetString(kCfgPasswort, "x");
    g_strCfgFileName = "other.cfg";
    ResetAppConfig();
    EXPECT_EQ(g_cfg.GetNum(kCfgWindowX), 197);
    EXPECT_EQ(g_cfg.GetString(kCfgPasswort), "");
    EXPECT_EQ(g_strCfgFileName, "kavo.cfg");
    EXPECT_EQ(g_cfg.GetPath(), "");
    EXPECT_FALSE(g_cfg.IsDirty());
    // With no file read, the store holds no lines, and Save answers 0 because it has nowhere to
    // write.
    EXPECT_TRUE(g_cfg.GetLines().empty());
    EXPECT_EQ(g_cfg.Save(), 0) << "no file attached: nothing is written";
}
