/*
 * Tests the main-window title text and the functions that write the current system's global state.
 * A parameterized suite installs a sentinel value in every global field, runs one writer, and
 * checks that exactly the fields the case names changed while every other field kept its value.
 * Further tests check that CurrentSystem hands out only the valid rows. They also check that a
 * file read but not yet applied survives generated systems until TOP 10, a withdrawal or its own
 * apply takes it away. ResetProgramState runs around the tests that touch the globals, so each
 * starts from the same state.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/ProgramState.h"
#include "system/CurrentSystem.h"
#include "system/LoadStaging.h"
#include "system/MainTitle.h"

// Names of up to 57 characters are shown whole. A longer name is cut to 56 characters plus three
// dots, 59 in all.
TEST(MainTitle, DisplayNameKeeps57CharactersAndCuts58)
{
    const std::string n57(57, 'a');
    const std::string n58(58, 'b');
    EXPECT_EQ(TitleDisplayName(n57), n57);
    EXPECT_EQ(TitleDisplayName(n58), std::string(56, 'b') + "...");
    EXPECT_EQ(TitleDisplayName(n58).size(), 59u);
}

TEST(MainTitle, FormsAndStarRemoval)
{
    // Save takes away the mark of an unsaved system; a star that is part of
    // the name (a file name may hold one) stays.
    struct Case
    {
        std::string name;
        bool bGenerated;
        std::string title;
        std::string saved;
    };
    // 60 characters is above 57, so the shown name is 30 stars, 26 letters and the dots. Its
    // leading stars stay when the mark is removed.
    const std::string longName = std::string(30, '*') + std::string(30, 'a');
    const std::string longShown = std::string(30, '*') + std::string(26, 'a') + "...";
    // A generated system gets a star after its name, a loaded one gets none. RemoveStarsFromTitle
    // drops only that mark, so "lotto**" becomes "lotto*", and a second call changes nothing.
    const Case cases[] = {
        {"3_3_10_01020304050607080910", true, "3_3_10_01020304050607080910* - KAVO",
         "3_3_10_01020304050607080910 - KAVO"},
        {"a.iiv", false, "a.iiv - KAVO", "a.iiv - KAVO"},
        {"lotto[*]2*.iiv", false, "lotto[*]2*.iiv - KAVO", "lotto[*]2*.iiv - KAVO"},
        {"lotto*", true, "lotto** - KAVO", "lotto* - KAVO"},
        {longName, true, longShown + "* - KAVO", longShown + " - KAVO"},
    };
    std::string shown;
    // The sink receives each new title. It captures the local shown by reference, so it is cleared
    // at the end, before shown goes out of scope.
    SetMainTitleSink([&](const std::string& t) { shown = t; });
    for (const Case& c : cases) {
        if (c.bGenerated)
            SetTitleGenerated(c.name);
        else
            SetTitleLoaded(c.name);
        EXPECT_EQ(shown, c.title) << c.name;
        RemoveStarsFromTitle();
        EXPECT_EQ(shown, c.saved) << c.name;
        RemoveStarsFromTitle();
        EXPECT_EQ(shown, c.saved) << c.name << ", saved twice";
    }
    // The no-system title carries no mark and stays as it is.
    SetTitleNoSystem();
    EXPECT_EQ(shown, "KAVO, oder Rudaruvu zur Zerizuzuzidezav");
    RemoveStarsFromTitle();
    EXPECT_EQ(GetMainTitle(), "KAVO, oder Rudaruvu zur Zerizuzuzidezav");
    SetMainTitleSink(nullptr);
}

TEST(CurrentSystem, RowCapacityIsCountPlusOneAndNeverShrinks)
{
    std::vector<SystemRow> rows;
    // Capacity is count plus one, so 10 rows need 11 entries. A smaller count later leaves the
    // vector as it is.
    EnsureRowCapacity(rows, 10);
    EXPECT_EQ(rows.size(), 11u);
    EnsureRowCapacity(rows, 3);
    EXPECT_EQ(rows.size(), 11u);
}

namespace {

// Fills num from its first place. Places not given keep what a default SystemRow holds.
SystemRow R(std::initializer_list<int> numbers)
{
    SystemRow row;
    int k = 0;
    for (const int n : numbers)
        row.num[k++] = static_cast<std::uint8_t>(n);
    return row;
}

// Every field of the current system that a writer may touch, the title with it.
struct SystemFields
{
    std::vector<SystemRow> rows;
    int nRows = 0;
    int nNumbersPerRow = 0;
    std::vector<SystemRow> expanded;
    int nSystemNumbers = 0;
    std::string countText;
    std::string numbersText;
    std::string name;
    bool loaded = false;
    bool candidates = false;
    bool staged = false;
    std::string title;

    friend bool operator==(const SystemFields&, const SystemFields&) = default;
};

// Reads every global that the writers may touch, plus the title, in the field order of
// SystemFields.
SystemFields Capture()
{
    return {g_systemRows,       g_nRows,          g_nNumbersPerRow,
            g_expandedRows,     g_nSystemNumbers, g_strSystemNumberCount,
            g_strSystemNumbers, g_systemName,     g_bSystemLoaded,
            g_bCandidatesBuilt, g_bFileStaged,    GetMainTitle()};
}

// The reverse of Capture. The title goes through SetMainTitle.
void Install(const SystemFields& f)
{
    g_systemRows = f.rows;
    g_nRows = f.nRows;
    g_nNumbersPerRow = f.nNumbersPerRow;
    g_expandedRows = f.expanded;
    g_nSystemNumbers = f.nSystemNumbers;
    g_strSystemNumberCount = f.countText;
    g_strSystemNumbers = f.numbersText;
    g_systemName = f.name;
    g_bSystemLoaded = f.loaded;
    g_bCandidatesBuilt = f.candidates;
    g_bFileStaged = f.staged;
    SetMainTitle(f.title);
}

// A state in which every field holds a value no writer produces by chance;
// a file with one seven-number row waits in the staging rows.
SystemFields Sentinel()
{
    SystemFields f;
    f.rows = {R({40, 41, 42, 43, 44, 45}), R({40, 41, 42, 43, 44, 46}), R({40, 41, 42, 43, 44, 47})};
    f.nRows = 1;
    f.nNumbersPerRow = 5;
    f.expanded = {R({30, 31, 32, 33, 34, 35}), R({30, 31, 32, 33, 34, 36})};
    f.nSystemNumbers = 99;
    f.countText = "99";
    f.numbersText = "4041";
    f.name = "old";
    f.loaded = true;
    f.candidates = true;
    f.staged = true;
    f.title = "before";
    return f;
}

struct PublishCase
{
    const char* label;
    std::function<void(SystemFields&)> prepare;  // changes to the sentinel before the call
    std::function<void()> call;
    std::function<void(SystemFields&)> expect;  // the fields the call writes; all others keep
};

class CurrentSystemWriters : public ::testing::TestWithParam<PublishCase>
{
protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }
};

const std::vector<SystemRow> kTenRows = {
    R({1, 2, 3, 4, 5, 7}),  R({2, 3, 4, 5, 6, 8}),  R({3, 4, 5, 6, 7, 9}),  R({4, 5, 6, 7, 8, 10}),
    R({1, 5, 6, 7, 8, 9}),  R({2, 6, 7, 8, 9, 10}), R({1, 3, 7, 8, 9, 10}), R({1, 2, 4, 8, 9, 10}),
    R({1, 2, 3, 5, 9, 10}), R({1, 2, 3, 4, 6, 10})};

}  // namespace

TEST_P(CurrentSystemWriters, SetExactlyTheirFields)
{
    const PublishCase& c = GetParam();
    SystemFields before = Sentinel();
    if (c.prepare)
        c.prepare(before);
    Install(before);
    // The rows a staged file left: the first holds 1 to 7, the second only 48 and 49. Their
    // distinct numbers are 1 to 7, 48 and 49.
    g_loadedRows = {R({1, 2, 3, 4, 5, 6, 7}), R({48, 49, 48, 49, 48, 49, 48})};

    c.call();

    // The expected state starts as the installed one, and the case changes only the fields its
    // writer owns, so any other change shows as a mismatch.
    SystemFields expected = before;
    c.expect(expected);
    const SystemFields after = Capture();
    // Fields are compared one by one, so a failure names the field that differs.
    EXPECT_EQ(after.rows, expected.rows);
    EXPECT_EQ(after.nRows, expected.nRows);
    EXPECT_EQ(after.nNumbersPerRow, expected.nNumbersPerRow);
    EXPECT_EQ(after.expanded, expected.expanded);
    EXPECT_EQ(after.nSystemNumbers, expected.nSystemNumbers);
    EXPECT_EQ(after.countText, expected.countText);
    EXPECT_EQ(after.numbersText, expected.numbersText);
    EXPECT_EQ(after.name, expected.name);
    EXPECT_EQ(after.loaded, expected.loaded);
    EXPECT_EQ(after.candidates, expected.candidates);
    EXPECT_EQ(after.staged, expected.staged);
    EXPECT_EQ(after.title, expected.title);
}

INSTANTIATE_TEST_SUITE_P(
    EachWriter, CurrentSystemWriters,
    ::testing::Values(
        PublishCase{"WithdrawSystem", nullptr, [] { WithdrawSystem(); },
                    [](SystemFields& f) {
                        // Rows and counts stay. Only the loaded and staged flags and the title
                        // change.
                        f.loaded = false;
                        f.staged = false;
                        f.title = kNoSystemCaption;
                    }},
        PublishCase{"StageSystemName", nullptr, [] { StageSystemName("a.txt"); },
                    [](SystemFields& f) { f.name = "a.txt"; }},
        PublishCase{"DropStagedSystem", nullptr, [] { DropStagedSystem(); },
                    [](SystemFields& f) {
                        f.staged = false;
                        // The rows stay, but the counts go to 0.
                        f.nRows = 0;
                        f.nNumbersPerRow = 0;
                        f.nSystemNumbers = 0;
                    }},
        PublishCase{"StageFileSystem", [](SystemFields& f) { f.staged = false; },
                    [] { StageFileSystem(2, 7); },
                    [](SystemFields& f) {
                        // The staged counts 2 and 7 become the current ones. The two loaded rows
                        // hold nine distinct numbers, 1 to 7, 48 and 49, listed as two-digit text
                        // in ascending order.
                        f.nRows = 2;
                        f.nNumbersPerRow = 7;
                        f.nSystemNumbers = 9;  // the decimal text waits for Apply
                        f.numbersText = "010203040506074849";
                        f.candidates = false;
                        f.staged = true;
                    }},
        PublishCase{"PublishLoadedSystem",
                    [](SystemFields& f) {
                        f.loaded = false;
                        // nRows stays 1 from the sentinel and the row width is 7, so one
                        // seven-number row is published.
                        f.nNumbersPerRow = 7;
                    },
                    [] {
                        EXPECT_TRUE(PublishLoadedSystem());
                        EXPECT_TRUE(g_loadedRows.empty());
                    },
                    [](SystemFields& f) {
                        // Only the first row is replaced because nRows is 1. The other two keep
                        // the sentinel.
                        f.rows[0] = R({1, 2, 3, 4, 5, 6, 7});
                        // Without the seventh number first, without the first last.
                        f.expanded = {R({1, 2, 3, 4, 5, 6}), R({1, 2, 3, 4, 5, 7}),
                                      R({1, 2, 3, 4, 6, 7}), R({1, 2, 3, 5, 6, 7}),
                                      R({1, 2, 4, 5, 6, 7}), R({1, 3, 4, 5, 6, 7}),
                                      R({2, 3, 4, 5, 6, 7}), SystemRow{}};
                        // The count, its text and the number list come from the published row. The
                        // title has no star because the system came from a file.
                        f.nSystemNumbers = 7;
                        f.countText = "7";
                        f.numbersText = "01020304050607";
                        f.loaded = true;
                        f.staged = false;
                        f.title = "old - KAVO";
                    }},
        PublishCase{"PublishLoadedSystem without a staged file", [](SystemFields& f) { f.staged = false; },
                    [] { EXPECT_FALSE(PublishLoadedSystem()); }, [](SystemFields&) {}},
        PublishCase{"PublishTop10", [](SystemFields& f) { f.candidates = true; },
                    [] { PublishTop10(kTenRows, "3_3_10_01020304050607080910"); },
                    [](SystemFields& f) {
                        // The ten rows plus one empty entry. The expansion is the same list
                        // because these rows already have six numbers, and numbersText keeps the
                        // sentinel.
                        f.rows = kTenRows;
                        f.rows.push_back(SystemRow{});
                        f.expanded = f.rows;
                        f.nRows = 10;
                        f.nNumbersPerRow = 6;
                        f.nSystemNumbers = 10;
                        f.countText = "10";
                        f.name = "3_3_10_01020304050607080910";
                        f.loaded = true;
                        f.candidates = false;
                        f.staged = false;
                        f.title = "3_3_10_01020304050607080910* - KAVO";
                    }},
        PublishCase{"PublishGeneratedSystem", [](SystemFields& f) { f.loaded = false; },
                    [] {
                        const std::vector<SystemRow> rows = {R({1, 2, 3, 4, 5, 6, 9}), R({2, 3, 4, 5, 6, 7})};
                        PublishGeneratedSystem(rows, 7, "Voll07_01020304050607");
                    },
                    [](SystemFields& f) {
                        f.rows[0] = R({1, 2, 3, 4, 5, 6});  // place 6 cleared
                        f.rows[1] = R({2, 3, 4, 5, 6, 7});
                        // Only two rows are written, so the sentinel's third row stays. The staged
                        // flag and the expansion are untouched, so a staged file stays applicable.
                        f.nRows = 2;
                        f.nNumbersPerRow = 6;
                        f.nSystemNumbers = 7;
                        f.countText = "7";
                        f.name = "Voll07_01020304050607";
                        f.loaded = true;
                        f.candidates = false;
                        f.title = "Voll07_01020304050607* - KAVO";
                    }},
        PublishCase{"PublishSwappedNumbers", [](SystemFields& f) { f.nRows = 2; },
                    [] {
                        const std::vector<SystemRow> rows = {R({1, 2, 3, 4, 5, 6}), R({1, 2, 3, 4, 5, 8})};
                        PublishSwappedNumbers(rows, "0708", "x_0708");
                    },
                    [](SystemFields& f) {
                        f.rows[0] = R({1, 2, 3, 4, 5, 6});
                        f.rows[1] = R({1, 2, 3, 4, 5, 8});
                        // The two rows hold seven distinct numbers, 1 to 6 and 8. The row width
                        // and the loaded flag keep their values.
                        f.nSystemNumbers = 7;
                        f.countText = "7";
                        f.numbersText = "0708";
                        f.name = "x_0708";
                        f.candidates = false;
                        f.title = "x_0708* - KAVO";
                    }}),
    [](const ::testing::TestParamInfo<PublishCase>& param) {
        std::string name = param.param.label;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(CurrentSystemView, HandsOutOnlyTheValidRows)
{
    ResetProgramState();
    // Three rows are held but only two are counted. The expansion holds 20 entries, more than any
    // view of two rows should hand out.
    g_systemRows = {R({1, 2, 3, 4, 5, 6, 7}), R({8, 9, 10, 11, 12, 13, 14}), R({40, 41, 42, 43, 44, 45})};
    g_nRows = 2;
    g_nNumbersPerRow = 6;
    g_expandedRows.assign(20, R({30, 31, 32, 33, 34, 35}));
    // SetSystemNumberCount sets both the count and its text, as the view's checks show.
    SetSystemNumberCount(14);
    g_strSystemNumbers = "0102";
    g_systemName = "s.txt";
    g_bSystemLoaded = true;

    CurrentSystemView v = CurrentSystem();
    EXPECT_TRUE(v.loaded);
    ASSERT_EQ(v.RowCount(), 2);
    EXPECT_EQ(v.rows[1], g_systemRows[1]);
    // A six-number system is its own six-number form, whatever the expansion holds.
    EXPECT_EQ(v.sixNumberRows.data(), v.rows.data());
    EXPECT_EQ(v.sixNumberRows.size(), 2u);
    EXPECT_EQ(v.nSystemNumbers, 14);
    EXPECT_EQ(v.systemNumberCountText, "14");
    EXPECT_EQ(v.systemNumbersText, "0102");
    EXPECT_EQ(v.name, "s.txt");

    // Seven numbers a row: seven six-number rows each.
    g_nNumbersPerRow = 7;
    // With seven numbers a row, the six-number view comes from the expansion: 2 rows times 7 gives
    // 14.
    v = CurrentSystem();
    EXPECT_EQ(v.sixNumberRows.data(), g_expandedRows.data());
    EXPECT_EQ(v.sixNumberRows.size(), 14u);

    // A count beyond the lists, or below zero, never reaches past them.
    g_nRows = 5;
    // A count of 5 over three rows gives 3. The six-number view is limited by the expansion's 20,
    // not by 5 times 7 = 35.
    v = CurrentSystem();
    EXPECT_EQ(v.RowCount(), 3);
    EXPECT_EQ(v.sixNumberRows.size(), 20u);
    // A negative count gives empty views.
    g_nRows = -1;
    EXPECT_TRUE(ValidSystemRows().empty());
    EXPECT_TRUE(CurrentSystem().sixNumberRows.empty());
    ResetProgramState();
}

// A file read but not applied, then generated systems: the file shown on the
// Load page stays applicable with its own rows, count, numbers per row and
// name; the generated system's candidate draws do not carry over.
TEST(CurrentSystem, StagedFileStaysApplicableAfterGeneratedSystems)
{
    ResetProgramState();
    // Two seven-number rows and an empty entry wait to be staged, under the name that
    // StageSystemName gives first.
    g_loadedRows = {R({1, 2, 3, 4, 5, 6, 7}), R({8, 9, 10, 11, 12, 13, 14}), SystemRow{}};
    StageSystemName("sieben.iiv");
    StageFileSystem(2, 7);
    std::vector<SystemRow> generated(84, R({7, 8, 9, 10, 11, 12}));
    PublishGeneratedSystem(generated, 9, "3_3_9_070809101112131415");
    EXPECT_EQ(g_nRows, 84);
    EXPECT_EQ(GetMainTitle(), "3_3_9_070809101112131415* - KAVO");
    MarkCandidatesBuilt();  // the analysis page used the generated system
    // The second generated system replaces the first. Candidates built for it must not carry over
    // to the file when it is applied.
    PublishGeneratedSystem(std::span(generated).first(4), 8, "3_3_8_0708091011121314");

    // Applying brings back the file's own state: 2 rows of 7, its name, a title without a star, 14
    // six-number rows and 14 distinct numbers.
    ASSERT_EQ(ApplyStagedSystem(), kApplyOk);
    EXPECT_EQ(g_nRows, 2);
    EXPECT_EQ(g_nNumbersPerRow, 7);
    EXPECT_EQ(g_systemName, "sieben.iiv");
    EXPECT_EQ(GetMainTitle(), "sieben.iiv - KAVO");
    EXPECT_EQ(g_systemRows[1], R({8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(CurrentSystem().sixNumberRows.size(), 14u);
    EXPECT_EQ(g_nSystemNumbers, 14);
    EXPECT_FALSE(g_bCandidatesBuilt);
    // Applied once; nothing waits any more.
    EXPECT_EQ(ApplyStagedSystem(), kApplyNothingStaged);

    // TOP 10 and a new reading still take the staged file away.
    g_loadedRows = {R({1, 2, 3, 4, 5, 6}), SystemRow{}};
    StageFileSystem(1, 6);
    PublishGeneratedSystem(generated, 9, "3_3_9_070809101112131415");
    // PublishTop10 after a generated system drops the staged file.
    PublishTop10(std::span(generated).first(10), "3_3_10_07080910111213141516");
    EXPECT_EQ(ApplyStagedSystem(), kApplyNothingStaged);
    StageFileSystem(1, 6);
    PublishGeneratedSystem(generated, 9, "3_3_9_070809101112131415");
    // WithdrawSystem drops the staged file as well, but keeps the rows and counts of the generated
    // system, hence 84.
    WithdrawSystem();
    EXPECT_EQ(ApplyStagedSystem(), kApplyNothingStaged);
    EXPECT_EQ(g_nRows, 84);
    // The next file read is applied as it was read.
    StageSystemName("b.iiv");
    g_loadedRows = {R({1, 2, 3, 4, 5, 6}), R({2, 3, 4, 5, 6, 7}), R({3, 4, 5, 6, 7, 8}), SystemRow{}};
    // Staging after a withdrawal works again and uses the name staged just before.
    StageFileSystem(3, 6);
    ASSERT_EQ(ApplyStagedSystem(), kApplyOk);
    EXPECT_EQ(g_nRows, 3);
    EXPECT_EQ(g_nNumbersPerRow, 6);
    EXPECT_EQ(g_systemName, "b.iiv");
    ResetProgramState();
}
