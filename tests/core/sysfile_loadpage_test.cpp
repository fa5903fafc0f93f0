/*
 * Drives CLoadPageModel through choosing, stepping, applying, Top 10 and saving, and checks both
 * the page's View() flags and the program-wide globals those calls change. Each test starts from
 * the fixture's reset program state, with the page initialised and every main-title change
 * captured in m_title through the title sink. A choice is BeginChoice followed by ChooseFiles or
 * ChoiceCancelled: a single good file is applied at once, while several files are only staged and
 * browsed with StepNext and StepBack until Apply. The static helpers for write paths, the replace
 * question, write refusals and caption texts are checked on their own, without any choice.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sysfile_test_util.h"
#include "system/LoadPageModel.h"
#include "system/LoadStaging.h"
#include "system/SystemFileWriter.h"

namespace {

using Caption = CLoadPageModel::LoadCaption;

// Adds to the shared reset and scratch folder a page model and the last main title it produced, so
// tests can check the title without a window.
class LoadPageModelTest : public SysFileTest
{
protected:
    void SetUp() override
    {
        SysFileTest::SetUp();
        // The sink must be set before Init so that any title the page sets during start-up is
        // already captured.
        SetMainTitleSink([this](const std::string& t) { m_title = t; });
        m_page.Init();
    }
    void TearDown() override
    {
        // Cleared before the base teardown so the lambda, which holds this fixture, is not called
        // after the fixture is gone.
        SetMainTitleSink(nullptr);
        SysFileTest::TearDown();
    }
    // Mirrors the Load button: opening the dialog turns the caption to Search, which is checked
    // here so every test that chooses also proves that step.
    void Choose(const std::vector<std::string>& paths)
    {
        m_page.BeginChoice();
        EXPECT_EQ(m_page.View().loadCaption, Caption::Search);
        m_page.ChooseFiles(paths);
    }

    CLoadPageModel m_page;
    std::string m_title;
};

TEST_F(LoadPageModelTest, OneGoodFileIsAppliedAtOnce)
{
    // A choice of one file is read and applied without pressing Apply, so Apply and stepping are
    // disabled and the title shows the file name.
    Choose({SysFixture("six_crlf.iiv")});
    EXPECT_TRUE(g_bSystemLoaded);
    EXPECT_EQ(m_title, "six_crlf.iiv - KAVO");
    EXPECT_TRUE(m_page.View().bApplied);
    EXPECT_FALSE(m_page.View().bApplyEnabled);
    EXPECT_FALSE(m_page.View().bStepEnabled);
    EXPECT_TRUE(m_page.View().bHintsEnabled);
    EXPECT_EQ(m_page.View().loadCaption, Caption::Load);
    // The file holds 1 to 12, so the count is 12 and the number string joins each number as two
    // digits, "01" through "12".
    EXPECT_EQ(g_nSystemNumbers, 12);
    EXPECT_EQ(g_strSystemNumberCount, "12");
    EXPECT_EQ(g_strSystemNumbers, "010203040506070809101112");
    EXPECT_EQ(m_page.View().top10Texts[9], "10");
}

TEST_F(LoadPageModelTest, StepsWrapWithinTheChoiceAndNothingIsApplied)
{
    // With three files the first is only staged: Back, Next and Apply stay enabled and the current
    // system name follows the staged file.
    Choose({SysFixture("six_crlf.iiv"), SysFixture("seven.iiv"), SysFixture("three.iiv")});
    EXPECT_TRUE(m_page.View().bStepEnabled);
    EXPECT_TRUE(m_page.View().bApplyEnabled);
    EXPECT_EQ(g_systemName, "six_crlf.iiv");
    // Next goes forward from the first file and wraps from the last, index 2, back to index 0.
    const char* nextOrder[] = {"seven.iiv", "three.iiv", "six_crlf.iiv"};
    for (const char* name : nextOrder) {
        m_page.StepNext();
        EXPECT_EQ(g_systemName, name);
    }
    // Back from index 0 wraps to the last file, index 2, instead of stepping to -1.
    m_page.StepBack();
    EXPECT_EQ(g_systemName, "three.iiv");
    EXPECT_EQ(g_nCurrentFile, 2);
    // Stepping only stages, so no system is current and the title keeps the no-system caption.
    EXPECT_FALSE(g_bSystemLoaded);
    EXPECT_EQ(m_title, kNoSystemCaption);

    // A new choice of two starts at its first file.
    Choose({SysFixture("fifty.iiv"), SysFixture("full8.iiv")});
    EXPECT_EQ(g_systemName, "fifty.iiv");
    m_page.StepNext();
    EXPECT_EQ(g_systemName, "full8.iiv");
}

TEST_F(LoadPageModelTest, CancelledDialogKeepsTheChoiceAndNeverStepsOutsideIt)
{
    // Cancelled before any choice: stepping does nothing.
    m_page.BeginChoice();
    // With nothing chosen yet, a cancel returns the caption to Load and leaves the file count at
    // zero, so Back and Next below have no file to reach.
    m_page.ChoiceCancelled();
    EXPECT_EQ(m_page.View().loadCaption, Caption::Load);
    m_page.StepBack();
    m_page.StepNext();
    EXPECT_EQ(g_nCurrentFile, 0);
    EXPECT_EQ(g_nFileInfoRows, 0);

    Choose({SysFixture("six_crlf.iiv"), SysFixture("seven.iiv")});
    // A second dialog cancelled over an existing choice keeps that choice, so stepping stays
    // enabled within its two files.
    m_page.BeginChoice();
    m_page.ChoiceCancelled();
    EXPECT_TRUE(m_page.View().bStepEnabled);
    m_page.StepBack();  // from the first to the last, never to -1
    EXPECT_EQ(g_nCurrentFile, 1);
    EXPECT_EQ(g_systemName, "seven.iiv");
    EXPECT_TRUE(m_page.View().bParseOk);

    m_page.BeginChoice();
    m_page.ChooseFiles({});  // confirmed without a path: as cancelled
    // The earlier choice of two files survives the empty confirmation.
    EXPECT_EQ(g_nSelectedFiles, 2);
    EXPECT_EQ(m_page.View().loadCaption, Caption::Load);
}

TEST_F(LoadPageModelTest, NextFromRefusedToGoodFileMakesApplyUsableAgain)
{
    // The first file is refused: nothing is staged, Apply and hints are off, yet the step buttons
    // stay usable so the user can move on.
    Choose({SysFixture("above50.iiv"), SysFixture("seven.iiv")});
    EXPECT_FALSE(m_page.View().bParseOk);
    EXPECT_FALSE(m_page.View().bApplyEnabled);
    EXPECT_FALSE(m_page.View().bHintsEnabled);
    EXPECT_TRUE(m_page.View().bStepEnabled) << "Back and Next keep their state";
    EXPECT_EQ(g_nRows, 0);

    // Next stages the good second file, which re-enables Apply; applying then disables both Apply
    // and stepping.
    m_page.StepNext();
    EXPECT_TRUE(m_page.View().bParseOk);
    EXPECT_TRUE(m_page.View().bApplyEnabled);
    EXPECT_EQ(m_page.Apply(), kApplyOk);
    EXPECT_TRUE(g_bSystemLoaded);
    EXPECT_EQ(m_title, "seven.iiv - KAVO");
    EXPECT_FALSE(m_page.View().bApplyEnabled);
    EXPECT_FALSE(m_page.View().bStepEnabled);
}

TEST_F(LoadPageModelTest, RefusedSingleFileLeavesNoSystem)
{
    // A good file is applied first so the test shows that a refused file afterwards also withdraws
    // it.
    Choose({SysFixture("six_crlf.iiv")});
    ASSERT_TRUE(g_bSystemLoaded);
    Choose({SysFixture("mixed_3_4.iiv")});
    EXPECT_FALSE(g_bSystemLoaded);
    EXPECT_EQ(g_nRows, 0);
    EXPECT_EQ(g_nNumbersPerRow, 0);
    EXPECT_EQ(g_nSystemNumbers, 0);
    EXPECT_EQ(m_title, kNoSystemCaption);
    std::string message;
    // Saving without a current system is refused with its message instead of writing a file.
    EXPECT_EQ(SaveCurrentSystem(Scratch("x.iiv"), message), kWriteNoSystem);
    EXPECT_EQ(message, "Kein System vorhanden!");
    // A refused file stages nothing, so Apply has nothing to apply and the system stays absent.
    EXPECT_EQ(m_page.Apply(), kApplyNothingStaged);
    EXPECT_FALSE(g_bSystemLoaded);
}

TEST_F(LoadPageModelTest, LoadCaptionForLongLines)
{
    // After Load: "Import" whenever a line held more than six numbers.
    Choose({SysFixture("full8.iiv"), SysFixture("mixed_6_8.iiv"), SysFixture("seven.iiv")});
    EXPECT_EQ(m_page.View().loadCaption, Caption::Import);
    // After Back or Next: "Import" for mixed lines only.
    m_page.StepNext();
    // mixed_6_8 holds lines of six and eight numbers, so the caption stays Import after stepping
    // to it.
    EXPECT_EQ(m_page.View().loadCaption, Caption::Import);
    m_page.StepNext();
    // seven.iiv has seven numbers a line, which is more than six but not mixed, so stepping to it
    // shows Load.
    EXPECT_EQ(m_page.View().loadCaption, Caption::Load);
    m_page.StepNext();
    // Next wraps back to full8.iiv, whose lines all hold eight numbers; again not mixed, so Load.
    EXPECT_EQ(m_page.View().loadCaption, Caption::Load);
}

TEST_F(LoadPageModelTest, AppliedSevenNumberSystemHasSevenExpandedRowsPerRow)
{
    // Applying expands each seven-number row into the seven six-number rows that leave out one of
    // its numbers, with the seventh place 0.
    Choose({SysFixture("seven.iiv")});
    ASSERT_TRUE(g_bSystemLoaded);
    EXPECT_EQ(g_nRows, 2);
    EXPECT_EQ(g_nNumbersPerRow, 7);
    // Guards the indexed reads below against running past the end of the list.
    ASSERT_GE(g_expandedRows.size(), 15u);
    const std::vector<std::string> firstGroup = {
        "1 2 3 4 5 6 0", "1 2 3 4 5 7 0", "1 2 3 4 6 7 0", "1 2 3 5 6 7 0",
        "1 2 4 5 6 7 0", "1 3 4 5 6 7 0", "2 3 4 5 6 7 0",
    };
    // The first row 1 to 7 gives its subsets in order: the first leaves out 7, the last leaves out
    // 1.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(RowText(g_expandedRows[i]), firstGroup[i]);
    // Index 7 starts the second row 8 to 14; its first subset leaves out 14 and its last, index
    // 13, leaves out 8, so 2 rows give 14 expanded rows.
    EXPECT_EQ(RowText(g_expandedRows[7]), "8 9 10 11 12 13 0");
    EXPECT_EQ(RowText(g_expandedRows[13]), "9 10 11 12 13 14 0");
    EXPECT_EQ(g_nSystemNumbers, 14);
}

TEST_F(LoadPageModelTest, Top10AfterFileKeepsItsNumbersAndClearsTheList)
{
    Choose({SysFixture("six_crlf.iiv"), SysFixture("three.iiv")});
    // Reading a file fills the full block of file-info pairs, which Top10 must clear.
    ASSERT_EQ(g_nFileInfoRows, kFileInfoPairs);
    m_page.Top10(1700000000);
    // Top10 replaces the staged choice with its own applied system of 10 rows, keeps the number
    // string read before, and disables Apply and stepping.
    EXPECT_EQ(g_nFileInfoRows, 0);
    EXPECT_EQ(g_strSystemNumbers, "010203040506070809101112");
    EXPECT_EQ(m_page.View().top10Texts[0], "10");
    EXPECT_EQ(m_page.View().top10Texts[9], "44");
    EXPECT_TRUE(m_page.View().bApplied);
    EXPECT_FALSE(m_page.View().bApplyEnabled);
    EXPECT_FALSE(m_page.View().bStepEnabled);
    // The star in the title marks the new system as not yet saved.
    EXPECT_EQ(m_title, "3_3_10_10111318253133354144* - KAVO");
    // The staged file can no longer be applied over it.
    EXPECT_EQ(m_page.Apply(), kApplyNothingStaged);
    // The current name is now the Top 10 name and the row count is its 10 rows, not those of the
    // staged file.
    EXPECT_EQ(g_systemName, "3_3_10_10111318253133354144");
    EXPECT_EQ(g_nRows, 10);
    // Save removes the star.
    std::string message;
    ASSERT_EQ(SaveCurrentSystem(Scratch("t.iiv"), message), kWriteOk);
    EXPECT_EQ(m_title, "3_3_10_10111318253133354144 - KAVO");
}

// The question before a write names the file that would be replaced: the
// name with the extension added where it has none. A folder of that name is
// left to the writer, which reports it.
TEST_F(LoadPageModelTest, ReplaceQuestionAsksAboutTheFileWritten)
{
    // lotto.iiv and nur exist, and ordner.iiv is a folder, so each case below differs in whether
    // the file that would be written already exists.
    WriteScratch("lotto.iiv", "alt\r\n");
    WriteScratch("nur", "alt\r\n");
    std::filesystem::create_directory(Scratch("ordner.iiv"));
    struct Case
    {
        const char* chosen;
        bool bExport;
        const char* written;
        bool asked;
    };
    // Each case gives the chosen name, whether it is an export, the path that would be written and
    // whether the replace question is asked: "lotto" gains ".iiv" or ".txt", "nur." keeps its
    // trailing dot, "neu.dat" keeps its extension, and only an existing regular file is asked
    // about.
    const Case cases[] = {
        {"lotto", false, "lotto.iiv", true},  {"lotto.iiv", false, "lotto.iiv", true},
        {"lotto", true, "lotto.txt", false},  {"nur", false, "nur.iiv", false},
        {"nur.", false, "nur.", false},       {"ordner", false, "ordner.iiv", false},
        {"neu.dat", false, "neu.dat", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CLoadPageModel::WrittenPath(Scratch(c.chosen), c.bExport), Scratch(c.written)) << c.chosen;
        // An empty question means no confirmation is needed before writing.
        const std::string question = CLoadPageModel::ReplaceQuestion(Scratch(c.chosen), c.bExport);
        EXPECT_EQ(question, c.asked ? "Die Datei \"" + std::string(c.written) +
                                          "\" ist bereits vorhanden.\r\nMöchten Sie sie ersetzen?"
                                    : "")
            << c.chosen;
    }
}

TEST_F(LoadPageModelTest, StartsWithNoCountNoNameAndNothingStaged)
{
    // A fresh page at program start: the current system is empty.
    CLoadPageModel fresh;
    // Init on a second page model shows that start-up with the reset state leaves no rows, name,
    // number string or candidates, and nothing to apply.
    fresh.Init();
    EXPECT_EQ(g_nRows, 0);
    EXPECT_EQ(g_systemName, "");
    EXPECT_EQ(g_strSystemNumbers, "");
    EXPECT_FALSE(g_bCandidatesBuilt);
    EXPECT_EQ(fresh.Apply(), kApplyNothingStaged);
    EXPECT_FALSE(fresh.View().bApplyEnabled);
    EXPECT_FALSE(fresh.View().bHintsEnabled);
    // With no system the first Top 10 text is "01".
    EXPECT_EQ(fresh.View().top10Texts[0], "01");
    EXPECT_STREQ(fresh.ApplyCaptionText(), "Übernehmen");
}

TEST_F(LoadPageModelTest, InitLeavesTheCurrentSystemAlone)
{
    // The page's start-up resets what the page shows, never the program's
    // current system.
    Choose({SysFixture("six_crlf.iiv")});
    ASSERT_TRUE(g_bSystemLoaded);
    const int rows = g_nRows;
    ASSERT_GT(rows, 0);
    // Set by hand so the test can show that Init leaves this flag too as it was.
    g_bCandidatesBuilt = true;
    // Init clears only what the page shows: parse result and hints go off, while the applied
    // system, its name, numbers and candidates remain.
    m_page.Init();
    EXPECT_TRUE(g_bSystemLoaded);
    EXPECT_EQ(g_nRows, rows);
    EXPECT_EQ(g_systemName, "six_crlf.iiv");
    EXPECT_EQ(g_strSystemNumbers, "010203040506070809101112");
    EXPECT_TRUE(g_bCandidatesBuilt);
    EXPECT_FALSE(m_page.View().bParseOk);
    EXPECT_FALSE(m_page.View().bHintsEnabled);
}

TEST_F(LoadPageModelTest, SaveAndExportRefuseWithoutASystemAndAddTheirExtension)
{
    // Without a current system the write refusal is the no-system message; with one it is empty.
    EXPECT_EQ(CLoadPageModel::WriteRefusal(), "Kein System vorhanden!");
    Choose({SysFixture("six_crlf.iiv")});
    ASSERT_TRUE(g_bSystemLoaded);
    EXPECT_EQ(CLoadPageModel::WriteRefusal(), "");
    // The name offered in the save dialog is the default file name derived from the current system
    // name.
    EXPECT_EQ(CLoadPageModel::OfferedFileName(), DefaultSystemFileName(g_systemName));
    struct Case
    {
        const char* chosen;
        bool bExport;
        const char* written;
    };
    const Case cases[] = {
        {"a", false, "a.iiv"},
        {"b", true, "b.txt"},
        {"c.dat", false, "c.dat"},
    };
    for (const Case& c : cases) {
        // Write returns an empty string on success and adds ".iiv" for save or ".txt" for export
        // only when the chosen name has no extension.
        EXPECT_EQ(CLoadPageModel::Write(Scratch(c.chosen), c.bExport), "") << c.chosen;
        EXPECT_TRUE(std::filesystem::exists(Scratch(c.written))) << c.written;
    }
}

// A plain test without the fixture, since it only calls the static caption lookups and touches no
// program state.
TEST(LoadPageCaptions, EachLoadCaptionHasItsTextAndIcon)
{
    struct Case
    {
        CLoadPageModel::LoadCaption caption;
        const char* text;
        int icon;
    };
    const Case cases[] = {
        {Caption::Load, "Load", 154},
        {Caption::Import, "Import", 266},
        {Caption::Search, "Suchen", 149},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(CLoadPageModel::LoadCaptionText(c.caption), c.text);
        EXPECT_EQ(CLoadPageModel::LoadCaptionIcon(c.caption), c.icon);
    }
}

}  // namespace
