/*
 * Tests the page model of the win check on a configuration of its own. The model holds the entry
 * fields, a list of dates with today in front, a Save or Reset mode and the values in force.
 * Typing or choosing a date shows a stored draw or asks for an archive fetch, and archive answers
 * and Save change the fields. A calculation run goes from CalculateWinnings to FinishWinnings,
 * after which the quota fields show the counts per class under the caption "Anzahl". Writes go
 * through the callback given to the constructor.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "config/AppConfig.h"
#include "config/CfgSchema.h"
#include "sysfile_test_util.h"
#include "wincheck/WinCheckPageModel.h"

namespace {

using Model = CWinCheckPageModel;
using Texts = std::array<std::string, 6>;

// The average quota texts of a fresh configuration, as the page shows them.
const Texts kAverageTexts{"10.00", "24.30", "40.60", "166.40", "2705.20", "43699.40"};
// The dates of a fresh configuration's ten stored draws, newest first. The oldest, 05.01.2011,
// sits in slot 0.
const std::array<std::string, 10> kDefaultDatesNewestFirst{
    "05.02.2011", "02.02.2011", "29.01.2011", "26.01.2011", "22.01.2011",
    "19.01.2011", "15.01.2011", "12.01.2011", "08.01.2011", "05.01.2011"};
constexpr const char* kToday = "13.12.2026";

// A page model on a configuration of its own, initialised on kToday.
class WinCheckPageModelTest : public ::testing::Test
{
protected:
    // The writer callback counts its calls and returns m_nWriteResult, which tests set to -1 when
    // they need a failed write.
    WinCheckPageModelTest()
        : m_model(m_cfg, [this] {
              ++m_nWrites;
              return m_nWriteResult;
          })
    {
        m_model.Init(kToday, kDefaultDatesNewestFirst);
    }

    // Changes the fields as a user typing into the page would.
    template <typename Change>
    void Type(Change change)
    {
        // Reads the fields, changes them and sets them back, so the model gets the whole entry at
        // once.
        DrawEntry fields = m_model.Fields();
        change(fields);
        m_model.SetFields(fields);
    }

    CAppConfig m_cfg;
    int m_nWrites = 0;
    int m_nWriteResult = 0;
    Model m_model;
};

TEST_F(WinCheckPageModelTest, StartsWithTodayTheAveragesAndNumbersZero)
{
    const DrawEntry& f = m_model.Fields();
    EXPECT_EQ(f.date, kToday);
    EXPECT_EQ(f.numbers, (DrawNumbers{}));
    EXPECT_EQ(f.quotaTexts, kAverageTexts);
    EXPECT_EQ(f.stakeText, "0.75");
    EXPECT_EQ(f.feeText, "0.75");
    EXPECT_EQ(m_model.GetMode(), Model::Mode::Save);
    EXPECT_STREQ(m_model.SaveButtonCaption(), "Save");
    EXPECT_EQ(m_model.QuotaCaption(), "Gewinnquoten");
    EXPECT_EQ(m_model.CostsText(), "0.00");
    EXPECT_EQ(m_model.WinningsText(), "0.00");
    // Today goes in front of the ten stored dates, so the list holds eleven.
    ASSERT_EQ(m_model.DateList().size(), 11u);
    EXPECT_EQ(m_model.DateList()[0], kToday);
    EXPECT_EQ(m_model.DateList()[1], "05.02.2011");
    EXPECT_EQ(m_model.DateList()[10], "05.01.2011");
}

TEST_F(WinCheckPageModelTest, StoredDrawDatedTodayIsListedOnceAndStartsInSaveMode)
{
    m_cfg.SetString(DrawValueRowId(3, DrawField::Date), kToday);
    std::array<std::string, 10> dates = kDefaultDatesNewestFirst;
    dates[0] = kToday;
    // This model is built after slot 3's date was set to today, so Init finds today among the
    // stored dates.
    Model model(m_cfg, [] { return 0; });
    model.Init(kToday, dates);
    EXPECT_EQ(model.GetMode(), Model::Mode::Save);
    EXPECT_EQ(model.Fields().numbers, (DrawNumbers{}));
    EXPECT_EQ(model.Fields().quotaTexts, kAverageTexts);
    // Today is not added a second time, and the model still starts in Save mode with zero numbers
    // and the averages.
    EXPECT_EQ(model.DateList().size(), 10u);
}

TEST_F(WinCheckPageModelTest, ChoosingDatesShowsStoredDrawsOrANewDraw)
{
    m_model.DrawDateCloseUp(10);  // 05.01.2011, slot 0
    EXPECT_EQ(m_model.Fields().date, "05.01.2011");
    EXPECT_EQ(m_model.Fields().numbers, (DrawNumbers{24, 29, 36, 42, 46, 49, 39}));
    EXPECT_EQ(m_model.Fields().quotaTexts,
              (Texts{"13.00", "29.20", "56.90", "178.50", "4558.60", "55229.30"}));
    EXPECT_EQ(m_model.GetMode(), Model::Mode::Reset);
    // Showing a stored draw switches to Reset mode, and the save button's tooltip changes with it.
    EXPECT_STREQ(m_model.SaveButtonTooltip(), kResetModeTooltip);

    m_model.DrawDateCloseUp(-1);  // nothing selected: today
    EXPECT_EQ(m_model.Fields().date, kToday);
    EXPECT_EQ(m_model.Fields().numbers, (DrawNumbers{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(m_model.Fields().quotaTexts, kAverageTexts);
    EXPECT_EQ(m_model.GetMode(), Model::Mode::Save);
}

TEST_F(WinCheckPageModelTest, TypedStakeTakesEffectOnlyThroughSave)
{
    // A typed stake changes only the field. Costs still use the stake in force: 12 rows times 0.75
    // plus one fee of 0.75 = 9.75.
    Type([](DrawEntry& f) { f.stakeText = "1.20"; });
    EXPECT_EQ(m_model.ValuesInForce().stake, 7500);
    m_model.ShowSystem(6, 12);
    EXPECT_EQ(m_model.CostsText(), "9.75");

    Type([](DrawEntry& f) {
        f.date = "07.01.2026";
        f.numbers = {1, 2, 3, 4, 5, 6, 7};
    });
    // Saving a new date puts the typed 1.20 in force, so the same 12 rows cost 12 times 1.20 +
    // 0.75 = 15.15.
    ASSERT_EQ(m_model.Save().result, SaveResult::Added);
    EXPECT_EQ(m_model.ValuesInForce().stake, 12000);
    m_model.ShowSystem(6, 12);
    EXPECT_EQ(m_model.CostsText(), "15.15");
    EXPECT_EQ(m_model.SystemCaption(), "Systemeigenschaften: 6 SZ, 12 Spielreihen");

    // Showing a stored draw takes stake and fee from the configuration, whose stake is set back to
    // 75 cents here.
    m_cfg.SetNum(kCfgStakePerRow, 75);
    EXPECT_EQ(m_model.DrawDateEditChange("05.01.2011"), Model::DateAction::ShowedStoredDraw);
    EXPECT_EQ(m_model.ValuesInForce().stake, 7500);
    EXPECT_EQ(m_model.Fields().stakeText, "0.75");
}

TEST_F(WinCheckPageModelTest, TypedDatesShowAStoredDrawOrStartTheArchiveDownload)
{
    const DrawEntry before = m_model.Fields();
    const struct
    {
        const char* text;
        Model::DateAction action;
    } cases[] = {
        {"05.01.201", Model::DateAction::None},
        {"06.01.2026", Model::DateAction::None},
        {"5.1.2011", Model::DateAction::None},
        {"31.02.2011", Model::DateAction::None},
        {kToday, Model::DateAction::None},
        {"07.01.2026", Model::DateAction::FetchArchive},
        {"10.01.2026", Model::DateAction::FetchArchive},
    };
    // Each typed text lands in the date field as it is. Malformed dates, a Tuesday and today do
    // nothing, while the Wednesday 07.01.2026 and the Saturday 10.01.2026 ask for the archive.
    for (const auto& c : cases) {
        EXPECT_EQ(m_model.DrawDateEditChange(c.text), c.action) << c.text;
        EXPECT_EQ(m_model.Fields().date, c.text);
        EXPECT_EQ(m_model.Fields().numbers, before.numbers) << c.text;
        EXPECT_EQ(m_model.Fields().quotaTexts, before.quotaTexts) << c.text;
    }
    // The archive address is built from the date typed last.
    EXPECT_EQ(m_model.ArchiveAddress("http://home.test"), "http://home.test/archiv/2026/10.01.2026.xml");
    EXPECT_EQ(m_model.DrawDateEditChange("12.01.2011"), Model::DateAction::ShowedStoredDraw);
    // 12.01.2011 is a stored date, so typing it brings up that draw's numbers.
    EXPECT_EQ(m_model.Fields().numbers, (DrawNumbers{2, 8, 12, 22, 23, 28, 4}));
}

TEST_F(WinCheckPageModelTest, ArchiveOutcomes)
{
    // Every case offers these quotas, but only a complete answer with nonzero numbers shows them.
    const DrawNumbers fetched{3, 9, 17, 28, 33, 41, 5};
    const Texts fetchedQuotas{"9.80", "30.10", "45.00", "190.20", "3100.70", "51234.50"};
    const struct
    {
        Model::ArchiveOutcome outcome;
        DrawNumbers numbers;
        const char* date;
        DrawNumbers shownNumbers;
        Texts shownQuotas;
        Model::Mode mode;
    } cases[] = {
        {Model::ArchiveOutcome::NoConnection,
         fetched,
         "Verbinde...",
         {1, 2, 3, 4, 5, 6, 7},
         Texts{},
         Model::Mode::Reset},
        {Model::ArchiveOutcome::EmptyAnswer, fetched, "No data", {}, Texts{}, Model::Mode::Reset},
        {Model::ArchiveOutcome::Incomplete, fetched, "Verbinde...", {}, kAverageTexts, Model::Mode::Save},
        {Model::ArchiveOutcome::Complete, fetched, "07.01.2026", fetched, fetchedQuotas, Model::Mode::Save},
        {Model::ArchiveOutcome::Complete,
         {0, 0, 0, 0, 0, 0, 5},
         "07.01.2026",
         {},
         kAverageTexts,
         Model::Mode::Save},
    };
    for (const auto& c : cases) {
        // Start from a finished run: numbers 1 to 7, counts in the quota fields, Reset mode.
        Type([](DrawEntry& f) {
            f.numbers = {1, 2, 3, 4, 5, 6, 7};
            f.quotaTexts = Texts{"1", "2", "3", "4", "5", "6"};
        });
        // One winning row is run and finished, which leaves the counts in the quota fields under
        // the caption "Anzahl".
        m_model.CalculateWinnings({Row({1, 2, 3, 4, 5, 8})}, false);
        m_model.FinishWinnings();
        ASSERT_EQ(m_model.QuotaCaption(), "Anzahl");
        const Texts counts = m_model.Fields().quotaTexts;

        m_model.ArchiveConnecting();
        // The model is told that a connection started, then receives each outcome with the same
        // date and quotas.
        m_model.ArchiveFetched(c.outcome, "07.01.2026", c.numbers, fetchedQuotas);
        // The case's index, used in the failure messages.
        const int i = static_cast<int>(&c - cases);
        // The caption always returns to "Gewinnquoten". A failed connection leaves the numbers and
        // the Reset mode, and an empty answer writes "No data" and clears the numbers. An
        // incomplete answer, or a complete one whose six numbers are zero, clears the numbers and
        // shows the averages in Save mode.
        EXPECT_EQ(m_model.Fields().date, c.date) << i;
        EXPECT_EQ(m_model.Fields().numbers, c.shownNumbers) << i;
        // An empty Texts in the table means the quota fields keep the counts from the run.
        EXPECT_EQ(m_model.Fields().quotaTexts, c.shownQuotas == Texts{} ? counts : c.shownQuotas) << i;
        EXPECT_EQ(m_model.GetMode(), c.mode) << i;
        EXPECT_EQ(m_model.QuotaCaption(), "Gewinnquoten") << i;
    }
}

TEST_F(WinCheckPageModelTest, LatestDrawFillsTheFieldsInSaveMode)
{
    m_model.DrawDateCloseUp(10);
    ASSERT_EQ(m_model.GetMode(), Model::Mode::Reset);
    // The latest draw fills date, numbers and quotas, leaves the stake text at 0.75 and returns
    // the mode to Save.
    m_model.LatestDrawFetched("10.01.2026", {3, 9, 17, 28, 33, 41, 5}, Texts{"1", "2", "3", "4", "5", "6"});
    EXPECT_EQ(m_model.Fields().date, "10.01.2026");
    EXPECT_EQ(m_model.Fields().quotaTexts, (Texts{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(m_model.Fields().stakeText, "0.75");
    EXPECT_EQ(m_model.GetMode(), Model::Mode::Save);
}

TEST_F(WinCheckPageModelTest, SaveMessagesStandInTheDateField)
{
    // Save refuses 06.08.2003, and the refusal text replaces the date in the field.
    Type([](DrawEntry& f) { f.date = "06.08.2003"; });
    EXPECT_EQ(m_model.Save().result, SaveResult::Refused);
    EXPECT_EQ(m_model.Fields().date, kSaveReservedDateText);
    EXPECT_EQ(m_model.GetMode(), Model::Mode::Save);

    Type([](DrawEntry& f) {
        f.date = "07.01.2026";
        f.numbers = {1, 2, 3, 4, 5, 6, 7};
    });
    // The write fails, but the draw is still added. The file error becomes the message, and the
    // date field keeps the date.
    m_nWriteResult = -1;
    const SaveOutcome outcome = m_model.Save();
    EXPECT_EQ(outcome.result, SaveResult::Added);
    EXPECT_EQ(m_model.Message(), kCfgFileErrorText);
    EXPECT_EQ(m_model.Fields().date, "07.01.2026");
    ASSERT_EQ(m_model.DateList().size(), 10u);
    // After the save, the list holds the ten stored dates in slot order without today in front,
    // and the new slot 0 is selected.
    EXPECT_EQ(m_model.DateList()[0], "07.01.2026");
    EXPECT_EQ(m_model.DateList()[1], "05.01.2011");  // slot order
    EXPECT_EQ(m_model.DateListSelection(), 0);
    EXPECT_EQ(m_model.GetMode(), Model::Mode::Save);
}

TEST_F(WinCheckPageModelTest, ResetShowsTheAveragesInSaveMode)
{
    m_model.DrawDateCloseUp(10);
    // Reset keeps the stored draw's numbers but brings back the averages and Save mode.
    m_model.Reset();
    EXPECT_EQ(m_model.GetMode(), Model::Mode::Save);
    EXPECT_EQ(m_model.Fields().quotaTexts, kAverageTexts);
    EXPECT_EQ(m_model.Fields().numbers, (DrawNumbers{24, 29, 36, 42, 46, 49, 39}));
}

TEST_F(WinCheckPageModelTest, ZeroQuotaWithAStoredDateUsesThatDraw)
{
    m_model.DrawDateCloseUp(10);  // 05.01.2011: 24 29 36 42 46 49, ZZ 39
    Type([](DrawEntry& f) {
        f.numbers = {1, 2, 3, 4, 5, 6, 7};
        f.quotaTexts[kQuota4] = "0";
    });
    // The run uses the stored draw and its quotas. The first row hits 24, 29 and 36, a 3-er at
    // 13.00, while the typed numbers would have made the second row a five.
    const WinResult& r =
        m_model.CalculateWinnings({Row({24, 29, 36, 1, 2, 3}), Row({1, 2, 3, 4, 5, 8})}, false);
    m_model.FinishWinnings();
    ASSERT_EQ(r.listed.size(), 1u);
    EXPECT_EQ(r.listed[0].texts[7], "GK8:  13.00");
    EXPECT_EQ(m_model.WinningsText(), "13.00");
    // The fields return to the stored draw, and the quota fields show the counts: one 3-er.
    EXPECT_EQ(m_model.Fields().numbers, (DrawNumbers{24, 29, 36, 42, 46, 49, 39}));
    EXPECT_EQ(m_model.Fields().quotaTexts, (Texts{"1", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(m_model.QuotaCaption(), "Anzahl");
    EXPECT_EQ(m_model.GetMode(), Model::Mode::Reset);
}

TEST_F(WinCheckPageModelTest, ZeroQuotaWithAnUnstoredDateWinsNothing)
{
    Type([](DrawEntry& f) {
        f.numbers = {1, 2, 3, 4, 5, 6, 7};
        // "x" does not read as a number, and the date is not a stored one.
        f.quotaTexts = Texts{"10,50", "x", "1", "1", "1", "1"};
    });
    const WinResult& r =
        m_model.CalculateWinnings({Row({1, 2, 3, 8, 9, 10}), Row({1, 2, 3, 4, 9, 10})}, false);
    m_model.FinishWinnings();
    ASSERT_EQ(r.listed.size(), 2u);
    // The listed rows show the averages in force, yet the total is zero. Costs are 2 times 0.75 +
    // 0.75 = 2.25.
    EXPECT_EQ(r.listed[0].texts[7], "GK8:  10.00");
    EXPECT_EQ(r.listed[1].texts[7], "GK6:  40.60");
    EXPECT_EQ(m_model.WinningsText(), "0.00");
    EXPECT_EQ(m_model.CostsText(), "2.25");
    EXPECT_EQ(m_model.GetMode(), Model::Mode::Reset);
    EXPECT_EQ(m_model.Fields().stakeText, "0.75");
}

TEST_F(WinCheckPageModelTest, SecondRunUsesTheQuotasOfTheFirstNotTheCounts)
{
    Type([](DrawEntry& f) {
        f.numbers = {1, 2, 3, 4, 5, 6, 7};
        f.quotaTexts = Texts{"2", "3", "4", "5", "6", "7"};
    });
    const std::vector<SystemRow> rows{Row({1, 2, 3, 8, 9, 10})};
    m_model.CalculateWinnings(rows, false);
    m_model.FinishWinnings();
    // The row is a 3-er, paid at the typed 2.
    EXPECT_EQ(m_model.WinningsText(), "2.00");
    // The page reads its controls, which now show the counts 1 0 0 0 0 0.
    m_model.SetFields(m_model.Fields());
    // The fields now hold the counts, yet the second run still pays the 3-er at 2, not 1.
    const WinResult& r = m_model.CalculateWinnings(rows, false);
    m_model.FinishWinnings();
    EXPECT_EQ(r.listed.at(0).texts[7], "GK8:  2");
    EXPECT_EQ(m_model.WinningsText(), "2.00");
    EXPECT_EQ(m_model.Fields().quotaTexts, (Texts{"1", "0", "0", "0", "0", "0"}));
}

TEST_F(WinCheckPageModelTest, TheListedRowsAreHandedOverAndTheRunEndsWithoutThem)
{
    Type([](DrawEntry& f) {
        f.numbers = {1, 2, 3, 4, 5, 6, 7};
        f.quotaTexts = Texts{"2", "3", "4", "5", "6", "7"};
    });
    m_model.CalculateWinnings(
        {Row({1, 2, 3, 8, 9, 10}), Row({11, 12, 13, 14, 15, 16}), Row({1, 2, 3, 4, 9, 10})}, false);
    // The listed rows are moved out, so a second take gets nothing.
    const std::vector<WinningRow> listed = m_model.TakeListedRows();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].position, 1);
    EXPECT_EQ(listed[1].texts[7], "GK6:  4");
    EXPECT_TRUE(m_model.LastResult().listed.empty()) << "handed over, not copied";
    EXPECT_TRUE(m_model.TakeListedRows().empty());
    // The end of the run needs none of them.
    m_model.FinishWinnings();
    // Total and counts outlast the handing over: a 3-er at 2 and a four at 4 make 6.00, counted in
    // places 0 and 2.
    EXPECT_EQ(m_model.WinningsText(), "6.00");
    EXPECT_EQ(m_model.Fields().quotaTexts, (Texts{"1", "0", "1", "0", "0", "0"}));
}

// While the page lists a run's rows its other controls work as ever: the
// mode is the one before the run, and the run's end comes after whatever
// they did.
TEST_F(WinCheckPageModelTest, ARunEndsWithItsCountsWhateverIsDoneWhileItsRowsAreListed)
{
    struct Case
    {
        const char* name;
        void (*meanwhile)(Model&);
        Model::Mode modeMeanwhile;
        const char* dateAfter;
        DrawNumbers numbersAfter;
    };
    const DrawNumbers entered{1, 2, 3, 4, 5, 6, 7};
    // Each case names an action taken during the run, the mode that action leaves, and the date
    // and numbers expected once the run ends.
    const Case cases[] = {
        {"nothing", [](Model&) {}, Model::Mode::Save, "07.01.2026", entered},
        {"Save", [](Model& m) { EXPECT_EQ(m.Save().result, SaveResult::Added); }, Model::Mode::Save,
         "07.01.2026", entered},
        {"stored date typed",
         [](Model& m) { m.DrawDateEditChange("05.01.2011"); },
         Model::Mode::Reset,
         "05.01.2011",
         {24, 29, 36, 42, 46, 49, 39}},
        {"list closed on today",
         [](Model& m) { m.DrawDateCloseUp(0); },
         Model::Mode::Save,
         kToday,
         {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh configuration and model, so one case's Save does not reach the
        // next.
        CAppConfig cfg;
        Model model(cfg, [] { return 0; });
        model.Init(kToday, kDefaultDatesNewestFirst);
        DrawEntry fields = model.Fields();
        fields.date = "07.01.2026";
        fields.numbers = entered;
        model.SetFields(fields);

        const WinResult& r = model.CalculateWinnings({Row({1, 2, 3, 8, 9, 10})}, false);
        // Between CalculateWinnings and FinishWinnings the run is open. Mode, caption and quota
        // fields still show the state from before it.
        ASSERT_TRUE(model.WinningsRunning());
        EXPECT_EQ(model.GetMode(), Model::Mode::Save);
        EXPECT_EQ(model.QuotaCaption(), "Gewinnquoten");
        EXPECT_EQ(model.Fields().quotaTexts, kAverageTexts);
        c.meanwhile(model);
        EXPECT_EQ(model.GetMode(), c.modeMeanwhile);

        // Finishing switches to Reset, shows the counts under "Anzahl" and pays the 3-er at the
        // 10.00 average whatever the action changed. Date and numbers stay as the action left
        // them.
        model.FinishWinnings();
        EXPECT_FALSE(model.WinningsRunning());
        // r still refers to the model's result after the run ends.
        EXPECT_EQ(r.totalText, "10.00");
        EXPECT_EQ(model.WinningsText(), "10.00");
        EXPECT_EQ(model.QuotaCaption(), "Anzahl");
        EXPECT_EQ(model.GetMode(), Model::Mode::Reset);
        EXPECT_EQ(model.Fields().quotaTexts, (Texts{"1", "0", "0", "0", "0", "0"}));
        EXPECT_EQ(model.Fields().date, c.dateAfter);
        EXPECT_EQ(model.Fields().numbers, c.numbersAfter);
    }
}

TEST_F(WinCheckPageModelTest, RefusedDrawsShowTheirMessage)
{
    // A zero among the six numbers counts as no draw entered. No run starts and the numbers stay,
    // yet caption and costs are filled: 0.75 + 0.75 = 1.50.
    Type([](DrawEntry& f) { f.numbers = {1, 2, 3, 4, 5, 0, 7}; });
    m_model.CalculateWinnings({Row({1, 2, 3, 4, 5, 6})}, false);
    EXPECT_EQ(m_model.Message(), kTextNoDrawEntered);
    EXPECT_FALSE(m_model.WinningsRunning()) << "a refused draw starts no run";
    EXPECT_EQ(m_model.Fields().numbers, (DrawNumbers{1, 2, 3, 4, 5, 0, 7}));
    EXPECT_EQ(m_model.SystemCaption(), "Systemeigenschaften: 1 Spielreihen");
    EXPECT_EQ(m_model.CostsText(), "1.50");
    EXPECT_EQ(m_model.GetMode(), Model::Mode::Save);

    // A bonus number that repeats a drawn number is refused with its own message, and the numbers
    // are cleared.
    Type([](DrawEntry& f) { f.numbers = {1, 2, 3, 4, 5, 6, 1}; });
    m_model.CalculateWinnings({Row({1, 2, 3, 4, 5, 6})}, false);
    EXPECT_EQ(m_model.Message(), kTextDrawRepeated);
    EXPECT_EQ(m_model.Fields().numbers, (DrawNumbers{}));
    EXPECT_EQ(m_model.QuotaCaption(), "Gewinnquoten");
}

}  // namespace
