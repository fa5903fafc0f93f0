/*
 * Drives the Analyse page end to end. Each test puts a system into the global program state,
 * clicks buttons by dialog id, and reads back the results list, caption, progress bar, draw fields
 * and date combo. A ScriptedPlatform records message boxes, beeps and clipboard text and supplies
 * the clock and abort keys. Tests replace Platform::Seams hooks such as drainEvents to watch or
 * interfere whenever an action lets the event queue run. Downloads run against a LocalHttpServer
 * with only the real HTTP hook swapped in, and the win-table tests read the HTML page written into
 * a temporary directory.
 */
#include <QHeaderView>
#include <QtTest/QTest>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../core/loaded_system_support.h"
#include "GuiTestSupport.h"
#include "LocalHttpServer.h"
#include "analysis/AnalysePageModel.h"
#include "analysis/Binomial.h"
#include "analysis/DrawEntry.h"
#include "analysis/DrawResultDocument.h"
#include "analysis/ui/AnalysePageTemplate.h"
#include "analysis/ui/CAnalysePage.h"
#include "app/ProgramState.h"
#include "config/AppConfig.h"
#include "config/MakerServers.h"
#include "controls/CBitmapProgressCtrl.h"
#include "controls/CStyledListCtrl.h"
#include "platform/AbortKeyWatcher.h"
#include "platform/CComboBox.h"
#include "system/CurrentSystem.h"
#include "system/MainTitle.h"

namespace {

// The seven draw fields in entry order, six numbers and then the bonus; EnterDraw, ShownDraw and
// DrawTexts index by the same position so their arrays compare field by field.
constexpr int kDrawIds[7] = {IDC_ANALYSE_DRAW_NUMBER1, IDC_ANALYSE_DRAW_NUMBER2, IDC_ANALYSE_DRAW_NUMBER3,
                             IDC_ANALYSE_DRAW_NUMBER4, IDC_ANALYSE_DRAW_NUMBER5, IDC_ANALYSE_DRAW_NUMBER6,
                             IDC_ANALYSE_DRAW_BONUS};

void SetSevenNumberFullSystem()
{
    // One row of 1 to 7, seven numbers per row and seven system numbers: the third argument is
    // what the caption reports as SZ.
    SetAppliedSystem({Row({1, 2, 3, 4, 5, 6, 7})}, 7, 7);
}

class AnalysePageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The page works on globals such as g_cfg and g_bSystemLoaded, so they are reset before it
        // is created and again after it is destroyed.
        ResetProgramState();
        m_page = std::make_unique<CAnalysePage>();
        m_page->Create(&m_host);
        // The host takes the page's own size so every control lies inside the shown area and can
        // be clicked.
        m_host.resize(m_page->size());
        m_page->show();
        m_host.show();
    }
    void TearDown() override
    {
        // The page goes first, then the state, so the page is gone before its globals are reset.
        m_page.reset();
        ResetProgramState();
    }

    CAnalysePage& Page() { return *m_page; }
    CStyledListCtrl* List() { return m_page->Item<CStyledListCtrl>(IDC_ANALYSE_RESULTS); }
    CComboBox* Combo() { return m_page->Item<CComboBox>(IDC_ANALYSE_DRAW_DATE); }
    QString Text(int id) { return m_page->GetDlgItemText(id); }
    void Click(int id) { ClickButton(Page(), id); }

    int Rows() { return List()->GetItemCount(); }
    QString Cell(int row, int column) { return List()->GetItemText(row, column); }
    // Reads one cell per list row, top to bottom, in the order currently shown, which is how the
    // sort tests see a reordering.
    QStringList Column(int column)
    {
        QStringList out;
        for (int r = 0; r < Rows(); ++r)
            out << Cell(r, column);
        return out;
    }
    QStringList Headings()
    {
        QStringList out;
        for (int c = 0; c < List()->model()->columnCount(); ++c)
            out << List()->model()->headerData(c, Qt::Horizontal).toString();
        return out;
    }
    void EnterDraw(const std::array<int, 7>& draw)
    {
        for (int k = 0; k < 7; ++k)
            Page().SetDlgItemText(kDrawIds[k], QString::number(draw[static_cast<std::size_t>(k)]));
    }
    std::array<QString, 7> ShownDraw()
    {
        std::array<QString, 7> out;
        for (int k = 0; k < 7; ++k)
            out[static_cast<std::size_t>(k)] = Text(kDrawIds[k]);
        return out;
    }
    static std::array<QString, 7> DrawTexts(const std::array<int, 7>& draw)
    {
        std::array<QString, 7> out;
        for (int k = 0; k < 7; ++k)
            out[static_cast<std::size_t>(k)] = QString::number(draw[static_cast<std::size_t>(k)]);
        return out;
    }
    void ExpectActionButtons(bool enabled)
    {
        // Most tests call this with true after an action, to prove the page turns every action
        // button back on however the action ended.
        for (int id : CAnalysePageModel::kActionButtonIds)
            EXPECT_EQ(Page().IsDlgItemEnabled(id), enabled) << id;
    }

    ScriptedPlatform m_platform;
    QWidget m_host;
    std::unique_ptr<CAnalysePage> m_page;
};

}  // namespace

// ---------------------------------------------------------------- start-up

TEST_F(AnalysePageTest, StartsEmptyWithTodayAndTheStoredDatesNewestFirst)
{
    // At start the list has neither rows nor columns, the count shows its xx placeholder, and
    // saving a draw is off.
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(List()->GetColumnCount(), 0);
    EXPECT_EQ(Text(IDC_ANALYSE_GROUP_RESULTS), "Systemeigenschaften");
    EXPECT_EQ(Text(IDC_ANALYSE_NUMBER_COUNT), "xx");
    EXPECT_FALSE(Page().IsDlgItemEnabled(IDC_ANALYSE_SAVE_DRAW));
    ExpectActionButtons(true);

    // The default draws are stored oldest first, 05.01.2011 in slot 0.
    const std::string today = TodayDrawDateText(m_platform.now);
    // The combo lists today first, then every stored date newest first.
    QStringList entries;
    for (int i = 0; i < Combo()->GetCount(); ++i)
        entries << Combo()->GetLBText(i);
    QStringList expected{QString::fromStdString(today)};
    for (const std::string& date : NewestFirstDates(ReadStoredDraws(g_cfg)))
        expected << QString::fromStdString(date);
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(entries.value(1), "05.02.2011");
    EXPECT_EQ(entries.last(), "05.01.2011");
    EXPECT_EQ(Combo()->GetWindowText(), QString::fromStdString(today));
}

TEST_F(AnalysePageTest, StartedOnAStoredDrawDateShowsThatDrawOnce)
{
    // Local noon on 5 January 2011: tm_year counts from 1900 and tm_mon from 0, and tm_isdst -1
    // lets mktime choose daylight saving.
    std::tm noon{};
    noon.tm_mday = 5;
    noon.tm_mon = 0;
    noon.tm_year = 111;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    m_platform.now = std::mktime(&noon);
    QWidget host;
    // A second page built after the clock is set, so it starts on the stored date; the fixture's
    // page was built before.
    CAnalysePage page;
    page.Create(&host);
    auto* combo = page.Item<CComboBox>(IDC_ANALYSE_DRAW_DATE);
    // Today equals a stored date, so it is not listed twice: ten entries, where a day without a
    // stored draw gives eleven.
    ASSERT_EQ(combo->GetCount(), 10);
    EXPECT_EQ(combo->GetLBText(0), "05.01.2011");
    EXPECT_EQ(combo->GetLBText(1), "05.02.2011");
    const EnteredDraw stored = ReadStoredDraws(g_cfg)[0].numbers;
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(page.GetDlgItemText(kDrawIds[k]), QString::number(stored[static_cast<std::size_t>(k)]))
            << k;
}

TEST_F(AnalysePageTest, EveryActionWithoutASystemOnlyEmptiesTheList)
{
    const int actions[] = {IDC_ANALYSE_SHOW_SYSTEM, IDC_ANALYSE_SYSTEM_TEST, IDC_ANALYSE_GUARANTEE3,
                           IDC_ANALYSE_GUARANTEE4,  IDC_ANALYSE_GUARANTEE5,  IDC_ANALYSE_COUNT_ALL,
                           IDC_ANALYSE_CHECK_WIN,   IDC_ANALYSE_COUNT_2ER,   IDC_ANALYSE_COUNT_6ER};
    // Each round first makes a two-row 2-er table, then clears g_bSystemLoaded, so the click under
    // test meets a page with a table but no system.
    for (int id : actions) {
        // A table from an earlier action, then the system goes.
        SetAppliedSystem({Row({1, 2, 3, 4, 5, 6})}, 6, 6);
        Click(IDC_ANALYSE_COUNT_2ER);
        ASSERT_EQ(Rows(), 2);
        const QString caption = Text(IDC_ANALYSE_GROUP_RESULTS);
        g_bSystemLoaded = false;

        Click(id);
        // The list loses its rows but keeps the two columns and the caption of the table before,
        // and no message is shown.
        EXPECT_EQ(Rows(), 0) << id;
        EXPECT_EQ(List()->GetColumnCount(), 2) << id;
        EXPECT_EQ(Text(IDC_ANALYSE_GROUP_RESULTS), caption) << id;
        EXPECT_TRUE(m_platform.messages.empty()) << id;
        ExpectActionButtons(true);
    }
}

// ---------------------------------------------------------------- Anzeigen

TEST_F(AnalysePageTest, ShowsThePlainLayoutWithCaptionAndLabels)
{
    std::vector<SystemRow> rows;
    // Twelve rows whose first two numbers step by one: row r holds 1 + r and 10 + r, so row 11 has
    // 21 in column 2.
    for (int r = 0; r < 12; ++r)
        rows.push_back(Row({1 + r, 10 + r, 20, 30, 40, 49}));
    SetAppliedSystem(rows, 6, 26);

    Click(IDC_ANALYSE_SHOW_SYSTEM);
    EXPECT_EQ(Text(IDC_ANALYSE_GROUP_RESULTS), "Systemeigenschaften: 26 SZ, 12 Spielreihen");
    EXPECT_EQ(Text(IDC_ANALYSE_NUMBER_COUNT), "26");
    EXPECT_EQ(Headings(), (QStringList{"Reihe", "  1", "  2", "  3", "  4", "  5", "  6"}));
    ASSERT_EQ(Rows(), 12);
    // Labels pad the row number to a fixed width, so "Reihe     1" and "Reihe   10" line up.
    EXPECT_EQ(Cell(0, 0), "Reihe     1");
    EXPECT_EQ(Cell(9, 0), "Reihe   10");
    EXPECT_EQ(Cell(0, 1), "  1");
    EXPECT_EQ(Cell(11, 2), "21");
    EXPECT_EQ(List()->GetExtendedStyle(),
              unsigned{LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT | LVS_EX_FLATSB});
    EXPECT_TRUE(List()->IsRedrawOn());
    ExpectActionButtons(true);

    // Pressing it again gives the same list.
    const QStringList labels = Column(0);
    Click(IDC_ANALYSE_SHOW_SYSTEM);
    EXPECT_EQ(Column(0), labels);
}

TEST_F(AnalysePageTest, ASystemLargerThanTheListShowsItsFirstRowsAndItsTrueCount)
{
    // 50001 rows: the list stops at 50000, while the caption still reports all 50001.
    SetAppliedSystem(std::vector<SystemRow>(50001, Row({1, 2, 3, 4, 5, 6})), 6, 6);
    Click(IDC_ANALYSE_SHOW_SYSTEM);
    EXPECT_EQ(Text(IDC_ANALYSE_GROUP_RESULTS), "Systemeigenschaften: 6 SZ, 50001 Spielreihen");
    ASSERT_EQ(Rows(), 50000);
    EXPECT_EQ(Cell(49999, 0), "Reihe 50000");
    ExpectActionButtons(true);
}

TEST_F(AnalysePageTest, GrafischTakesEffectAtTheNextDisplay)
{
    SetAppliedSystem({Row({3, 12, 49, 20, 21, 22})}, 6, 6);
    Click(IDC_ANALYSE_SHOW_SYSTEM);
    ASSERT_EQ(List()->GetColumnCount(), 7);

    Click(IDC_ANALYSE_GRAFISCH);
    EXPECT_EQ(List()->GetColumnCount(), 7) << "the tick alone changes nothing";

    Click(IDC_ANALYSE_SHOW_SYSTEM);
    EXPECT_EQ(Headings(), (QStringList{"Reihe", "Kreuzchen-Abrollschema"}));
    const QString cross = Cell(0, 1);
    // One character per position from 1 to 50: position k - 1 holds x when k is in the row and a
    // space otherwise.
    ASSERT_EQ(cross.size(), 50);
    for (int k = 1; k <= 50; ++k) {
        const bool marked = k == 3 || k == 12 || k == 49 || k == 20 || k == 21 || k == 22;
        EXPECT_EQ(cross[k - 1], marked ? QChar('x') : QChar(' ')) << k;
    }
    const ListCellStyle* style = List()->CellStyle(0, 1);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->flags & ListCellStyle::kFontBits,
              unsigned{ListCellStyle::kBold | ListCellStyle::kItalic});
}

TEST_F(AnalysePageTest, SevenNumberSystemCountsSevenTimesAndExpandsWithGrafisch)
{
    // Twenty identical seven-number rows: the caption counts 140 Spielreihen, 20 × 7, while the
    // plain list shows the 20 rows with a label and seven number columns.
    std::vector<SystemRow> rows(20, Row({1, 2, 3, 4, 5, 6, 7}));
    SetAppliedSystem(rows, 7, 7);
    Click(IDC_ANALYSE_SHOW_SYSTEM);
    EXPECT_EQ(Text(IDC_ANALYSE_GROUP_RESULTS), "Systemeigenschaften: 7 SZ, 140 Spielreihen");
    EXPECT_EQ(List()->GetColumnCount(), 8);
    EXPECT_EQ(Rows(), 20);

    Click(IDC_ANALYSE_GRAFISCH);
    Click(IDC_ANALYSE_SHOW_SYSTEM);
    EXPECT_EQ(List()->GetColumnCount(), 7);
    ASSERT_EQ(Rows(), 140);
    // With Grafisch each row expands into seven six-number rows labelled row-subrow, giving 140
    // rows of seven columns.
    EXPECT_EQ(Cell(0, 0), "Reihe     1-1");
    EXPECT_EQ(Cell(139, 0), "Reihe   20-7");
    // The first of the seven leaves out the seventh number.
    EXPECT_EQ(Cell(0, 6), "  6");
    // Sub-row seven, the list's row 6, leaves out 1, so its first number is 2.
    EXPECT_EQ(Cell(6, 1), "  2");
}

// ---------------------------------------------------------- coverage counts

TEST_F(AnalysePageTest, CountShowsItsTwoRowsAndRestsTheBar)
{
    SetAppliedSystem({Row({1, 2, 3, 4, 5, 6})}, 6, 6);
    Click(IDC_ANALYSE_COUNT_2ER);
    // The parameter heading is padded with 25 spaces in front; the column widths are the page's
    // fixed coverage widths.
    EXPECT_EQ(Headings(), (QStringList{QString(25, ' ') + "Parameter", "Wert"}));
    EXPECT_EQ(List()->columnWidth(0), CAnalysePage::kCoverageParameterWidth);
    EXPECT_EQ(List()->columnWidth(1), CAnalysePage::kCoverageValueWidth);
    EXPECT_EQ(List()->GetExtendedStyle(), unsigned{LVS_EX_GRIDLINES});
    EXPECT_EQ(Column(0),
              (QStringList{"Bei 6 Systemzahlen gibt es insgesamt ", "Und dieses System beinhaltet "}));
    // Six numbers hold C(6,2) = 15 pairs and one row covers all 15, hence 100 %.
    EXPECT_EQ(Column(1), (QStringList{"15 2-er", "15 2-er oder 100.0000000 %"}));
    EXPECT_EQ(Text(IDC_ANALYSE_GROUP_RESULTS), "Systemeigenschaften: 6 SZ, 1 Spielreihen");
    // After a count the progress bar goes back to 0.
    EXPECT_EQ(Page().Item<CBitmapProgressCtrl>(IDC_ANALYSE_PROGRESS)->GetPos(), 0);
    ExpectActionButtons(true);
}

TEST_F(AnalysePageTest, CountOfRowsTooShortOnlyShowsItsMessage)
{
    SetAppliedSystem({Row({1, 2, 3})}, 3, 3);
    Click(IDC_ANALYSE_COUNT_2ER);
    // A 2-er table is made first so the refused 4-er count can be seen to leave it untouched.
    const QStringList before = Column(1);
    Click(IDC_ANALYSE_COUNT_4ER);
    EXPECT_EQ(m_platform.messages, (std::vector<QString>{"Fehler: In der Reihe weniger als 4 Zahlen!"}));
    EXPECT_EQ(Column(1), before);
    ExpectActionButtons(true);
}

TEST_F(AnalysePageTest, AlleListsEveryCountAndKeepsTheButtonsDisabledThroughout)
{
    SetAppliedSystem({Row({1, 2, 3, 4, 5, 6})}, 6, 6);
    // Every time the queue is drained, the action buttons must be off: a
    // click then would start a count in the middle of the batch.
    int nDrains = 0;
    int nEnabledAtDrain = 0;
    // The hook replaces the queue drain for this test: it counts how many action buttons are on
    // each time the batch lets the queue run.
    Platform::Seams().drainEvents = [&] {
        ++nDrains;
        for (int id : CAnalysePageModel::kActionButtonIds)
            if (Page().IsDlgItemEnabled(id))
                ++nEnabledAtDrain;
        QCoreApplication::processEvents();
    };
    Click(IDC_ANALYSE_COUNT_ALL);
    EXPECT_GT(nDrains, 0);
    EXPECT_EQ(nEnabledAtDrain, 0);
    // Six numbers give C(6,k) = 15, 20, 15, 6 and 1 for k = 2 to 6, each fully covered by the one
    // row.
    EXPECT_EQ(Column(1),
              (QStringList{"15 2-er", "15 2-er oder 100.0000000 %", "20 3-er", "20 3-er oder 100.0000000 %",
                           "15 4-er", "15 4-er oder 100.0000000 %", "6 5-er", "6 5-er oder 100.0000000 %",
                           "1 6-er", "1 6-er oder 100.0000000 %"}));
    ExpectActionButtons(true);

    // Rows of three numbers: the 4-er to 6-er refuse, the table has four rows.
    m_platform.messages.clear();
    // With rows of three only the 2-er and 3-er counts run, two rows each, and each of the 4-er to
    // 6-er gives one message.
    SetAppliedSystem({Row({1, 2, 3})}, 3, 3);
    Click(IDC_ANALYSE_COUNT_ALL);
    EXPECT_EQ(Rows(), 4);
    EXPECT_EQ(m_platform.messages.size(), 3u);
}

TEST_F(AnalysePageTest, AlleCountsTheSystemItStartedWith)
{
    SetAppliedSystem({Row({1, 2, 3, 4, 5, 6})}, 6, 6);
    // Another page replaces the system while "Alle" drains the queue.
    Platform::Seams().drainEvents = [] {
        if (g_nNumbersPerRow == 6)
            SetAppliedSystem({Row({1, 2, 3})}, 3, 3);
        QCoreApplication::processEvents();
    };
    Click(IDC_ANALYSE_COUNT_ALL);
    EXPECT_TRUE(m_platform.messages.empty());
    // All ten rows are the six-number results and there is no message, so Alle kept its first
    // system after the swap.
    EXPECT_EQ(Rows(), 10);
    EXPECT_EQ(Cell(9, 1), "1 6-er oder 100.0000000 %");
}

TEST_F(AnalysePageTest, CancelledCountLeavesTheEmptyTableAndAMessage)
{
    // More than 233 rows: the count tests the abort keys.
    std::vector<SystemRow> rows(300, Row({1, 2, 3, 4, 5, 6}));
    SetAppliedSystem(rows, 6, 6);
    // With escapeKey set every abort check sees the key held, so the count stops at its first
    // check.
    m_platform.escapeKey = true;
    Click(IDC_ANALYSE_COUNT_3ER);
    EXPECT_EQ(m_platform.messages, (std::vector<QString>{"Abbruch durch Benutzer!"}));
    // The cancelled count leaves its two empty columns, not the table before.
    EXPECT_EQ(List()->GetColumnCount(), 2);
    EXPECT_EQ(Rows(), 0);
    ExpectActionButtons(true);

    // "Alle": every count is cancelled and "Alle" itself stops after the first.
    m_platform.messages.clear();
    Click(IDC_ANALYSE_COUNT_ALL);
    EXPECT_EQ(m_platform.messages,
              (std::vector<QString>{"Abbruch durch Benutzer!", "Abbruch durch Benutzer!"}));
    EXPECT_EQ(Rows(), 0);
    ExpectActionButtons(true);
}

// ----------------------------------------------- system test and guarantees

TEST_F(AnalysePageTest, SystemTestOfTheSevenNumberFullSystem)
{
    SetSevenNumberFullSystem();
    Click(IDC_ANALYSE_SYSTEM_TEST);
    EXPECT_EQ(Text(IDC_ANALYSE_GROUP_RESULTS), "Systemeigenschaften: 7 Spielreihen");
    EXPECT_EQ(Text(IDC_ANALYSE_NUMBER_COUNT), "7");
    EXPECT_EQ(Column(0), (QStringList{"Dreier", "Vierer", QString::fromUtf8("Fünfer"), "Sechser"}));
    // Only Fünfer and Sechser are non-zero: 42 is 7 × 6 and 7 is 7 × 1.
    EXPECT_EQ(Column(1), (QStringList{"0", "0", "42", "7"}));
    // A finished check leaves the bar at 99, unlike a count, which rests it at 0.
    EXPECT_EQ(Page().Item<CBitmapProgressCtrl>(IDC_ANALYSE_PROGRESS)->GetPos(), 99);
    EXPECT_TRUE(m_platform.messages.empty());
    ExpectActionButtons(true);
}

TEST_F(AnalysePageTest, SystemTestOfShortRowsDoesNothing)
{
    SetAppliedSystem({Row({1, 2, 3, 4, 5})}, 5, 5);
    Click(IDC_ANALYSE_SYSTEM_TEST);
    // Rows of five: the check does nothing at all, so the list keeps no columns and the caption
    // stays the plain one.
    EXPECT_EQ(List()->GetColumnCount(), 0);
    EXPECT_EQ(Text(IDC_ANALYSE_GROUP_RESULTS), "Systemeigenschaften");
}

TEST_F(AnalysePageTest, GuaranteeChecksReportKeptAndFirstProblemDraw)
{
    // Two disjoint rows with 12 system numbers, so the checks run through C(12,6) = 924 draws; 495
    // is C(12,4).
    SetAppliedSystem({Row({1, 2, 3, 4, 5, 6}), Row({7, 8, 9, 10, 11, 12})}, 6, 12);

    Click(IDC_ANALYSE_GUARANTEE3);
    ASSERT_EQ(Rows(), 6);
    EXPECT_EQ(Cell(0, 0), "Die 3-er Garantie");
    EXPECT_EQ(Cell(0, 1), QString::fromUtf8("ist erfüllt !!!"));
    EXPECT_EQ(Cell(4, 1), "924 von 924");
    const ListCellStyle* kept = List()->CellStyle(0, 1);
    ASSERT_NE(kept, nullptr);
    // A kept guarantee is marked green; a broken one is marked red.
    EXPECT_EQ(kept->bkColor, RGB(0, 204, 110));
    EXPECT_EQ(Page().Item<CBitmapProgressCtrl>(IDC_ANALYSE_PROGRESS)->GetPos(), 99);

    Click(IDC_ANALYSE_GUARANTEE4);
    ASSERT_EQ(Rows(), 6);
    EXPECT_EQ(Cell(0, 1), QString::fromUtf8("ist NICHT erfüllt"));
    EXPECT_EQ(Cell(1, 1), "495 4-er insgesamt");
    EXPECT_EQ(Cell(3, 1), "7 %");
    EXPECT_EQ(Cell(4, 0), "Erste Problemreihe ");
    // The first failing draw is number 65 of 924, and 65 / 924 is about 7 %, which both the
    // percentage row and the progress bar show.
    EXPECT_EQ(Cell(4, 1), "65 von 924");
    // The draw 1 2 3 7 8 9 shares only three numbers with either row, so no row holds one of its
    // 4-ers.
    EXPECT_EQ(Cell(5, 1), "1 2 3 7 8 9 ");
    const ListCellStyle* broken = List()->CellStyle(0, 1);
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->bkColor, RGB(244, 104, 110));
    EXPECT_EQ(Page().Item<CBitmapProgressCtrl>(IDC_ANALYSE_PROGRESS)->GetPos(), 7);
    ExpectActionButtons(true);
}

TEST_F(AnalysePageTest, CancelledGuaranteeKeepsItsInterimTable)
{
    SetAppliedSystem({Row({1, 2, 3, 4, 5, 6}), Row({7, 8, 9, 10, 11, 12})}, 6, 12);
    m_platform.escapeKey = true;
    Click(IDC_ANALYSE_GUARANTEE3);
    EXPECT_EQ(m_platform.messages, (std::vector<QString>{"Abbruch durch Benutzer!"}));
    // The cancelled check keeps its interim seven rows: the placeholder result and, last, the hint
    // on how to cancel.
    ASSERT_EQ(Rows(), 7);
    EXPECT_EQ(Cell(0, 1), QString::fromUtf8("... wird geprüft ..."));
    EXPECT_EQ(Cell(6, 0), QString::fromUtf8("Drücken Sie mehrmals"));
    EXPECT_EQ(Cell(6, 1), "Ctrl (Strg) zum Abbrechen!");
    ExpectActionButtons(true);
}

// ------------------------------------------------------------- header sort

TEST_F(AnalysePageTest, HeaderClicksSortByTextAndTheDirectionOutlivesTheTable)
{
    std::vector<SystemRow> rows;
    // Rows start 9, 10, 1 and 23; padding the single digits with spaces makes the text order match
    // the numeric one here.
    for (int n : {9, 10, 1, 23})
        rows.push_back(Row({n, 30, 31, 32, 33, 34}));
    SetAppliedSystem(rows, 6, 9);
    Click(IDC_ANALYSE_SHOW_SYSTEM);
    // Clicks the middle of a header section, in viewport coordinates, so scrolled or dragged
    // sections are still hit.
    auto clickHeader = [&](int column) {
        QHeaderView* header = List()->header();
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        ClickAt(header->viewport(), QPoint(x, header->height() / 2));
    };

    clickHeader(1);
    EXPECT_EQ(Column(1), (QStringList{"  1", "  9", "10", "23"}));
    clickHeader(1);
    EXPECT_EQ(Column(1), (QStringList{"23", "10", "  9", "  1"}));

    // Column 0 sorted once; the next table's first click on it sorts descending.
    clickHeader(0);
    EXPECT_EQ(Column(0).first(), "Reihe     1");
    Click(IDC_ANALYSE_SHOW_SYSTEM);
    clickHeader(0);
    EXPECT_EQ(Column(0), (QStringList{"Reihe     4", "Reihe     3", "Reihe     2", "Reihe     1"}));
    // The rows keep their texts together.
    EXPECT_EQ(Cell(0, 1), "23");
}

// --------------------------------------------------------------- Kopieren

TEST_F(AnalysePageTest, CopyGivesElevenTabsALineAtMostTenThousandRows)
{
    Click(IDC_ANALYSE_COPY_LIST);
    EXPECT_EQ(m_platform.clipboard, "");

    SetAppliedSystem({Row({1, 2, 3, 4, 5, 6})}, 6, 6);
    Click(IDC_ANALYSE_COUNT_2ER);
    Click(IDC_ANALYSE_COPY_LIST);
    // Each line ends up with eleven tabs: two cells with a tab after each, then nine more; the
    // system lines below have seven cells and four more.
    const QString tabs9(9, '\t');
    EXPECT_EQ(m_platform.clipboard, "Bei 6 Systemzahlen gibt es insgesamt \t15 2-er\t" + tabs9 + "\r\n" +
                                        "Und dieses System beinhaltet \t15 2-er oder 100.0000000 %\t" +
                                        tabs9 + "\r\n");

    std::vector<SystemRow> many(10001, Row({1, 2, 3, 4, 5, 6}));
    SetAppliedSystem(many, 6, 6);
    Click(IDC_ANALYSE_SHOW_SYSTEM);
    Click(IDC_ANALYSE_COPY_LIST);
    // 10001 rows are shown, but only 10000 lines are copied.
    EXPECT_EQ(m_platform.clipboard.count("\r\n"), 10000);
    EXPECT_TRUE(m_platform.clipboard.endsWith("Reihe 10000\t  1\t  2\t  3\t  4\t  5\t  6\t\t\t\t\t\r\n"));
}

// -------------------------------------------------------------- win check

TEST_F(AnalysePageTest, WinCheckListsWinningRowsWithTextsAndColours)
{
    // With 1 to 6 drawn and 7 as bonus: row 1 hits five numbers plus the bonus, row 2 hits only 3
    // and is no win, row 3 hits 2, 4 and 6.
    SetAppliedSystem({Row({1, 2, 3, 4, 5, 7}), Row({3, 12, 17, 25, 40, 44}), Row({2, 4, 6, 12, 13, 14})}, 6,
                     16);
    EnterDraw({1, 2, 3, 4, 5, 6, 7});
    Click(IDC_ANALYSE_CHECK_WIN);
    EXPECT_TRUE(m_platform.messages.empty());
    EXPECT_EQ(m_platform.beeps.size(), 1u);
    EXPECT_EQ(Text(IDC_ANALYSE_GROUP_RESULTS), "Systemeigenschaften: 3 Spielreihen");
    EXPECT_EQ(Headings(), (QStringList{"Reihe", "  1", "  2", "  3", "  4", "  5", "  6", "Gewinn"}));
    EXPECT_EQ(List()->columnWidth(7), kWinCheckGewinnWidth);
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Cell(0, 0), "Reihe     1");
    EXPECT_EQ(Cell(0, 7), "5:    1    2    3    4    5  +ZZ:   7");
    EXPECT_EQ(Cell(1, 0), "Reihe     3");
    EXPECT_EQ(Cell(1, 7), "3:    2    4    6  ");

    struct CellCase
    {
        int row, column;
        COLORREF background;  // 0: not marked
    };
    // Hit numbers are green and the bonus hit, 7 in column 6, is blue; row 3's 12 and 13 are no
    // hits and get no background.
    const CellCase cells[] = {
        {0, 1, RGB(0, 204, 110)}, {0, 6, RGB(33, 124, 255)}, {1, 1, RGB(0, 204, 110)}, {1, 4, 0}, {1, 5, 0},
    };
    for (const CellCase& c : cells) {
        const ListCellStyle* style = List()->CellStyle(c.row, c.column);
        if (c.background == 0) {
            EXPECT_TRUE(style == nullptr || (style->flags & ListCellStyle::kBkColor) == 0)
                << c.row << c.column;
            continue;
        }
        ASSERT_NE(style, nullptr) << c.row << c.column;
        EXPECT_EQ(style->bkColor, c.background) << c.row << c.column;
        EXPECT_EQ(style->textColor, RGB(0, 0, 0));
    }
    EXPECT_EQ(Page().Item<CBitmapProgressCtrl>(IDC_ANALYSE_PROGRESS)->GetPos(), 99);
    ExpectActionButtons(true);
}

TEST_F(AnalysePageTest, WinCheckOfASevenNumberSystemJudgesItsSixNumberRows)
{
    SetSevenNumberFullSystem();
    // The sub-row that leaves out 7 holds 1 to 6, all six drawn; the one that leaves out 1 holds 2
    // to 7, five hits plus the bonus.
    EnterDraw({1, 2, 3, 4, 5, 6, 7});
    Click(IDC_ANALYSE_CHECK_WIN);
    EXPECT_EQ(Text(IDC_ANALYSE_GROUP_RESULTS), "Systemeigenschaften: 7 Spielreihen");
    EXPECT_EQ(List()->columnWidth(7), kWinCheckGewinnWidth);
    ASSERT_EQ(Rows(), 7);
    EXPECT_EQ(Cell(0, 0), "Reihe     1-1");
    EXPECT_TRUE(Cell(0, 7).startsWith("6:  ")) << Cell(0, 7).toStdString();
    EXPECT_EQ(Cell(6, 0), "Reihe     1-7");
    EXPECT_TRUE(Cell(6, 7).endsWith("+ZZ:   7")) << Cell(6, 7).toStdString();
}

TEST_F(AnalysePageTest, WinCheckComparesWholeNumbers)
{
    // 257 and 1 share their low eight bits; 257 hits nothing.
    SetAppliedSystem({Row({1, 2, 3, 4, 5, 6})}, 6, 6);
    EnterDraw({257, 2, 3, 10, 11, 12, 13});
    Click(IDC_ANALYSE_CHECK_WIN);
    EXPECT_TRUE(m_platform.messages.empty());
    EXPECT_EQ(Rows(), 0);
    // 256 must count as an entered number: the row then hits 2, 3 and 4 and is listed as a 3-er.
    EnterDraw({256, 2, 3, 4, 11, 12, 13});
    Click(IDC_ANALYSE_CHECK_WIN);
    EXPECT_TRUE(m_platform.messages.empty()) << "256 is a number, not an empty field";
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, 7), "3:    2    3    4  ");
}

TEST_F(AnalysePageTest, WinCheckRefusesMissingAndRepeatedNumbers)
{
    SetAppliedSystem({Row({1, 2, 3, 4, 5, 6})}, 6, 6);
    EnterDraw({1, 2, 3, 4, 5, 6, 7});
    Click(IDC_ANALYSE_CHECK_WIN);
    ASSERT_EQ(Rows(), 1);

    struct Case
    {
        std::array<int, 7> draw;
        const char* message;
        std::array<int, 7> shown;
    };
    // A 0 in any field reports that no numbers were entered and leaves the fields as typed; a
    // repeated number, the bonus included, resets all seven fields to 0.
    const Case cases[] = {
        {{1, 2, 0, 4, 5, 6, 7}, "Keine Gewinnzahlen eingegeben?!", {1, 2, 0, 4, 5, 6, 7}},
        {{1, 2, 3, 4, 5, 0, 7}, "Keine Gewinnzahlen eingegeben?!", {1, 2, 3, 4, 5, 0, 7}},
        {{1, 2, 3, 2, 5, 6, 7}, "Die Gewinnzahlen gleich oder falsch eingegeben.", {0, 0, 0, 0, 0, 0, 0}},
        {{1, 2, 3, 4, 5, 6, 1}, "Die Gewinnzahlen gleich oder falsch eingegeben.", {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        m_platform.messages.clear();
        EnterDraw(c.draw);
        Click(IDC_ANALYSE_CHECK_WIN);
        EXPECT_EQ(m_platform.messages, (std::vector<QString>{QString::fromUtf8(c.message)}));
        EXPECT_EQ(ShownDraw(), DrawTexts(c.shown));
        // A refused check keeps the one row of the earlier check.
        EXPECT_EQ(Rows(), 1) << "the list keeps its rows";
        ExpectActionButtons(true);
    }
}

// ------------------------------------------------------------- draw entry

TEST_F(AnalysePageTest, TypingAStoredDateShowsItsDrawAndOtherTextsChangeNothing)
{
    const StoredDraws stored = ReadStoredDraws(g_cfg);
    EnterDraw({11, 12, 13, 14, 15, 16, 17});
    // Typed one character at a time: the partial date matches no entry, so the fields keep their
    // numbers until the last digit completes a stored date.
    Combo()->SetWindowText("");
    TypeText(Combo(), "05.01.201");
    EXPECT_EQ(ShownDraw(), DrawTexts({11, 12, 13, 14, 15, 16, 17}));
    TypeText(Combo(), "1");
    EXPECT_EQ(ShownDraw(), DrawTexts(stored[0].numbers));

    // A field without a number does not prompt while the date is typed.
    Page().SetDlgItemText(IDC_ANALYSE_DRAW_NUMBER1, "x");
    TypeText(Combo(), "2");
    EXPECT_TRUE(m_platform.messages.empty());
}

TEST_F(AnalysePageTest, CloseUpTakesTheChosenOrTheTypedEntry)
{
    const StoredDraws stored = ReadStoredDraws(g_cfg);
    // Chosen in the list.
    OpenComboList(Combo());
    // The last entry is the oldest, slot 0 of the stored draws.
    ChooseComboEntry(Combo(), Combo()->GetCount() - 1);
    EXPECT_EQ(Combo()->GetWindowText(), "05.01.2011");
    EXPECT_EQ(ShownDraw(), DrawTexts(stored[0].numbers));

    // Typed, then the list opened and closed without a choice: the entry
    // equal to the text.
    Combo()->SetWindowText("");
    TypeText(Combo(), "05.02.2011");
    OpenComboList(Combo());
    CloseComboList(Combo());
    EXPECT_EQ(Combo()->GetWindowText(), "05.02.2011");
    // 05.02.2011 is in slot 9, the newest of the ten stored draws.
    EXPECT_EQ(ShownDraw(), DrawTexts(stored[9].numbers));

    // Neither: the fallback date and 1 to 7.
    Combo()->SetWindowText("");
    TypeText(Combo(), "31.12.1999");
    OpenComboList(Combo());
    CloseComboList(Combo());
    // A date with no entry falls back to 19.10.2002 and the numbers 1 to 7.
    EXPECT_EQ(Combo()->GetWindowText(), "19.10.2002");
    EXPECT_EQ(ShownDraw(), DrawTexts({1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(AnalysePageTest, StoredDatesThatShowAlikeEachShowTheirOwnDraw)
{
    // Two dates in another encoding: both are listed as "19.01.201\uFFFD".
    struct DefaultDrawsAfter
    {
        // The stored dates are changed below; this restores the defaults when the test ends,
        // whether it passes or not.
        ~DefaultDrawsAfter() { ResetAppConfig(); }
    } defaultDrawsAfter;
    g_cfg.SetString(DrawValueRowId(4, DrawField::Date), "19.01.201\xE4");
    g_cfg.SetString(DrawValueRowId(5, DrawField::Date), "19.01.201\xF6");
    const StoredDraws stored = ReadStoredDraws(g_cfg);
    ASSERT_NE(stored[4].numbers, stored[5].numbers);
    // The page is built again so it reads the changed dates.
    m_page = std::make_unique<CAnalysePage>();
    m_page->Create(&m_host);
    m_page->show();
    const int count = Combo()->GetCount();
    // Today plus the ten stored dates, since today matches none of them.
    ASSERT_EQ(count, 11);
    ASSERT_EQ(Combo()->GetLBText(count - 2), Combo()->GetLBText(count - 1));

    // Not calendar dates, so they are listed last, in an order the test does
    // not assume: each of the two entries shows one of the two draws, and
    // never the other's.
    std::map<int, std::array<QString, 7>> shown;
    // The last entry is visited twice, so the second visit must show the same draw as the first.
    for (int entry : {count - 1, count - 2, count - 1}) {
        OpenComboList(Combo());
        ChooseComboEntry(Combo(), entry);
        EXPECT_EQ(Combo()->GetCurSel(), entry);
        const std::array<QString, 7> numbers = ShownDraw();
        EXPECT_TRUE(numbers == DrawTexts(stored[4].numbers) || numbers == DrawTexts(stored[5].numbers))
            << entry;
        if (shown.count(entry)) {
            EXPECT_EQ(numbers, shown[entry]) << entry;
        }
        shown[entry] = numbers;

        // Opening and closing the list without a choice must keep the chosen entry and its draw.
        OpenComboList(Combo());
        CloseComboList(Combo());
        EXPECT_EQ(Combo()->GetCurSel(), entry);
        EXPECT_EQ(ShownDraw(), numbers) << entry;
    }
    EXPECT_NE(shown[count - 2], shown[count - 1]);
}

// --------------------------------------------------------------- downloads

namespace {

// The fifth number is split as 3, line end, 8, so a reader must take 38 across the line break;
// lineEnd lets the same document use \n or \r\n.
std::string DrawDocument(const std::string& date, const char* lineEnd = "\n")
{
    return std::string("<?xml version=\"1.0\"?>") + lineEnd + "<lotto>" + lineEnd + "<datum>" + date +
           "</datum>" + lineEnd + "<tag>Samstag</tag>" + lineEnd +
           "<zahl1>3</zahl1><zahl2>11</zahl2><zahl3>19</zahl3>" + lineEnd + "<zahl4>25</zahl4><zahl5>3" +
           lineEnd + "8</zahl5><zahl6>49</zahl6>" + lineEnd + "<zusatzzahl>7</zusatzzahl>" + lineEnd +
           "</lotto>" + lineEnd;
}

// The document without the element `tag`.
std::string WithoutTag(std::string doc)
{
    const std::string tag = "<tag>Samstag</tag>";
    // The element must be present: find would return npos otherwise.
    doc.erase(doc.find(tag), tag.size());
    return doc;
}

// The document from its element `datum` on.
std::string FromDatum(const std::string& doc)
{
    return doc.substr(doc.find("<datum>"));
}

std::string PathOf(LatestDraw draw)
{
    // Used both as the path the server answers on and in the expected request line.
    return LatestDrawAddress("", draw);
}

}  // namespace

TEST_F(AnalysePageTest, DownloadsFillTheEntryOnlyFromCompleteDocuments)
{
    // Both spellings are set, so a proxy taken from the environment does not intercept requests to
    // 127.0.0.1.
    ScopedEnv noProxy{"no_proxy", "127.0.0.1"};
    ScopedEnv noProxyUpper{"NO_PROXY", "127.0.0.1"};
    LocalHttpServer server;
    ASSERT_TRUE(server.IsListening());
    ScopedEnv drawServer(MakerServers::kDrawServerVar, server.Base());
    // The real HTTP seam; every other effect stays scripted.
    const PlatformSeams scripted = Platform::Seams();
    Platform::ResetSeams();
    const auto realHttpGet = Platform::Seams().httpGet;
    Platform::Seams() = scripted;
    Platform::Seams().httpGet = realHttpGet;

    const std::string wed = PathOf(LatestDraw::kWednesday);
    const std::string sat = PathOf(LatestDraw::kSaturday);
    // What became of the answer: not read at all (an answer too large to
    // read), read but not a complete document, or taken into the entry.
    enum Outcome { kNotRead, kRead, kTaken };
    struct Case
    {
        const char* what;
        LocalHttpServer::Reply reply;
        Outcome outcome;
    };
    const char rawBytes[] = "\x00\xff<datum>\x01\x02</datum>\x80";
    // The length drops the literal's terminating zero, and the pointer-and-length constructor
    // keeps the embedded zero byte.
    const std::string binary(rawBytes, sizeof rawBytes - 1);
    const Case cases[] = {
        {"an error page", {404, "<html><body>Nicht gefunden</body></html>", {}, true}, kRead},
        {"an empty answer", {200, "", {}, true}, kRead},
        {"no tag element", {200, WithoutTag(DrawDocument("09.03.11")), {}, true}, kRead},
        {"beginning with <datum>", {200, FromDatum(DrawDocument("09.03.11")), {}, true}, kRead},
        {"5 MB", {200, std::string(5 * 1024 * 1024, '<'), {}, true}, kNotRead},
        {"binary bytes", {200, binary, {}, true}, kRead},
        {"the latest document", {200, DrawDocument("09.03.11"), {}, true}, kTaken},
        {"with CR LF", {200, DrawDocument("05.02.2011", "\r\n"), {}, true}, kTaken},
    };
    const std::vector<QString> prompt{"Bitte geben Sie eine ganze Zahl ein."};
    for (const Case& c : cases) {
        // Once with a number in every field, once with a field that holds
        // none: every answer that is read reads the fields first, so that
        // field gets its prompt and shows the number the page holds again,
        // which is the one the click before read.
        for (const bool bBadField : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (bBadField ? ", a field without a number" : ""));
            EnterDraw({1, 2, 3, 4, 5, 6, 7});
            if (bBadField)
                Page().SetDlgItemText(IDC_ANALYSE_DRAW_NUMBER3, "x");
            Combo()->SetWindowText("01.01.2001");
            server.Serve(wed, c.reply);
            Click(IDC_ANALYSE_DOWNLOAD_WEDNESDAY);
            // std::exchange takes the recorded messages and empties the list in one step; a prompt
            // is expected only with a bad field and an answer that was read.
            EXPECT_EQ(std::exchange(m_platform.messages, {}),
                      bBadField && c.outcome != kNotRead ? prompt : std::vector<QString>{});
            if (c.outcome == kTaken) {
                EXPECT_EQ(ShownDraw(), DrawTexts({3, 11, 19, 25, 38, 49, 7}));
                continue;
            }
            std::array<QString, 7> untouched = DrawTexts({1, 2, 3, 4, 5, 6, 7});
            if (bBadField && c.outcome == kNotRead)
                untouched[2] = "x";
            EXPECT_EQ(ShownDraw(), untouched);
            EXPECT_EQ(Combo()->GetWindowText(), "01.01.2001");
        }
    }
    EXPECT_EQ(server.Requests().back().line, "GET " + wed + " HTTP/1.1");
    // The date as read; an entry is chosen only when it is that date.
    EXPECT_EQ(Combo()->GetWindowText(), "05.02.2011");
    EXPECT_EQ(Combo()->GetCurSel(), 1);

    server.Serve(sat, {200, DrawDocument("09.03.11"), {}, true});
    Click(IDC_ANALYSE_DOWNLOAD_SATURDAY);
    EXPECT_EQ(server.Requests().back().line, "GET " + sat + " HTTP/1.1");
    // The two-digit year 11 is shown as 2011.
    EXPECT_EQ(Combo()->GetWindowText(), "09.03.2011");
    // A date the list does not hold keeps the entry chosen before: closing the
    // list without a choice takes that entry's date and draw.
    EXPECT_EQ(Combo()->GetCurSel(), 1);
    EXPECT_TRUE(m_platform.messages.empty());
    OpenComboList(Combo());
    CloseComboList(Combo());
    EXPECT_EQ(Combo()->GetWindowText(), "05.02.2011");
    EXPECT_EQ(ShownDraw(), DrawTexts(ReadStoredDraws(g_cfg)[9].numbers));
}

TEST_F(AnalysePageTest, DownloadFromAClosedPortChangesNothing)
{
    std::string closedBase;
    {
        LocalHttpServer gone;
        closedBase = gone.Base();
    }
    ScopedEnv drawServer(MakerServers::kDrawServerVar, closedBase);
    const PlatformSeams scripted = Platform::Seams();
    Platform::ResetSeams();
    const auto realHttpGet = Platform::Seams().httpGet;
    Platform::Seams() = scripted;
    Platform::Seams().httpGet = realHttpGet;

    // Nothing is read, so a field without a number gets no prompt.
    EnterDraw({1, 2, 3, 4, 5, 6, 7});
    Page().SetDlgItemText(IDC_ANALYSE_DRAW_NUMBER3, "x");
    const QString date = Combo()->GetWindowText();
    Click(IDC_ANALYSE_DOWNLOAD_SATURDAY);
    std::array<QString, 7> untouched = DrawTexts({1, 2, 3, 4, 5, 6, 7});
    untouched[2] = "x";
    EXPECT_EQ(ShownDraw(), untouched);
    EXPECT_EQ(Combo()->GetWindowText(), date);
    EXPECT_TRUE(m_platform.messages.empty());
}

// ---------------------------------------------------------------- win table

namespace {

// The seven six-number rows of the numbers 1 to 7: one win pattern a stage.
std::vector<SystemRow> SixOfSeven()
{
    std::vector<SystemRow> rows;
    // skip runs from 7 down, so row 0 is 1 to 6 and row 6 is 2 to 7; row{} zeroes the slots not
    // written.
    for (int skip = 7; skip >= 1; --skip) {
        SystemRow row{};
        int j = 0;
        for (int n = 1; n <= 7; ++n)
            if (n != skip)
                row.num[j++] = static_cast<std::uint8_t>(n);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST_F(AnalysePageTest, DetailWinTableListsStagesAndWritesThePage)
{
    InTempDir dir;
    SetAppliedSystem(SixOfSeven(), 6, 7);
    // The title holds & and < >, so the written page's title must show them escaped.
    SetTitleGenerated("A&B <7>");

    Click(IDC_ANALYSE_WIN_TABLE);
    EXPECT_TRUE(m_platform.messages.empty());
    EXPECT_EQ(Text(IDC_ANALYSE_GROUP_RESULTS), "Anzahl der Gewinne der Klassen. 7 SZ, 7 Spiele");
    EXPECT_EQ(List()->GetColumnCount(), 11);
    // One pattern a stage: with m of the seven drawn, the rows that leave out
    // an undrawn number have m hits, the others m - 1; the bonus number is in
    // every row but the one that leaves it out.
    ASSERT_EQ(Rows(), 8);
    // One row per stage, numbered with four digits.
    EXPECT_EQ(Column(0),
              (QStringList{"0001  ", "0002  ", "0003  ", "0004  ", "0005  ", "0006  ", "0007  ", "0008  "}));
    EXPECT_EQ(Column(9), (QStringList{"35", "140", "35", "105", "21", "42", "7", "7"}));
    EXPECT_EQ(Column(10), QStringList(8, "100.000000"));
    struct Counts
    {
        int row;
        QStringList cells;  // 6er, 5Zz, 5er, 4Zz, 4er, 3Zz, 3er
    };
    const Counts counts[] = {
        {0, {"  -", "  -", "  -", "  -", "  -", "  -", "  4"}},
        {1, {"  -", "  -", "  -", "  -", "  -", "  3", "  1"}},
        {2, {"  -", "  -", "  -", "  -", "  3", "  -", "  4"}},
        {3, {"  -", "  -", "  -", "  2", "  1", "  4", "  -"}},
        {4, {"  -", "  -", "  2", "  -", "  5", "  -", "  -"}},
        {5, {"  -", "  1", "  1", "  5", "  -", "  -", "  -"}},
        {6, {"  1", "  -", "  6", "  -", "  -", "  -", "  -"}},
        {7, {"  1", "  6", "  -", "  -", "  -", "  -", "  -"}},
    };
    for (const Counts& c : counts) {
        QStringList cells;
        for (int col = 2; col <= 8; ++col)
            cells << Cell(c.row, col);
        EXPECT_EQ(cells, c.cells) << c.row;
    }
    EXPECT_EQ(Page().Item<CBitmapProgressCtrl>(IDC_ANALYSE_PROGRESS)->GetPos(), 99);
    ExpectActionButtons(true);

    // Read in binary mode so the page's \r\n line ends reach the checks unchanged.
    std::ifstream in(dir.Path() / "gewinntabelle.html", std::ios::binary);
    ASSERT_TRUE(in.good());
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(page.find("<title>Gewinntabelle A&amp;B &lt;7&gt; - KAVO</title>\r\n"), std::string::npos);
    EXPECT_NE(page.find("mit <strong>7 Systemzahlen</strong> in <strong>7 Spielreihen</strong>"),
              std::string::npos);
    EXPECT_NE(page.find("<td width=\"51\">-</td><td width=\"51\">-</td><td width=\"51\">-</td>"
                        "<td width=\"51\">-</td><td width=\"51\">-</td><td width=\"51\">-</td>"
                        "<td width=\"51\">4</td>\r\n    <td>35</td>\r\n    <td>100.000000</td>\r\n</tr>\r\n"),
              std::string::npos);
    EXPECT_NE(page.find("<td>1</td><td>6</td><td>-</td><td>-</td><td>-</td><td>-</td><td>-</td>\r\n    "
                        "<td>7</td>\r\n    <td>100.000000</td>\r\n</tr>\r\n"),
              std::string::npos);
    std::size_t nRowsInPage = 0;
    // Each table row in the page starts with a class beginning with z, and there must be as many
    // as there are list rows.
    for (std::size_t at = page.find("<tr class=\"z"); at != std::string::npos;
         at = page.find("<tr class=\"z", at + 1))
        ++nRowsInPage;
    EXPECT_EQ(nRowsInPage, static_cast<std::size_t>(Rows()));
}

TEST_F(AnalysePageTest, EachStageOfTheWinTableIsShownBeforeTheNextIsComputed)
{
    // The window answers between the stages: after each stage's rows are in,
    // the queue runs with the list showing exactly the rows so far.
    InTempDir dir;
    SetAppliedSystem(SixOfSeven(), 6, 7);
    std::vector<int> shownAtDrains;
    Platform::Seams().drainEvents = [&] {
        // Only drains where redraw is on and the model's rows equal the list's count are recorded,
        // that is, where the list is fully shown.
        if (List()->IsRedrawOn() && List()->model()->rowCount() == List()->GetItemCount())
            shownAtDrains.push_back(List()->GetItemCount());
        QCoreApplication::processEvents();
    };
    Click(IDC_ANALYSE_WIN_TABLE);
    ASSERT_EQ(Rows(), 8);
    // Each stage's row count from 1 to 8 must be among those recorded.
    for (int stage = 1; stage <= 8; ++stage)
        EXPECT_NE(std::find(shownAtDrains.begin(), shownAtDrains.end(), stage), shownAtDrains.end())
            << "no drain with the rows of stage " << stage << " shown";
}

TEST_F(AnalysePageTest, SummaryWinTableStrikesOutEmptyPatternsAndWritesNoPage)
{
    InTempDir dir;
    SetAppliedSystem({Row({1, 2, 3, 4, 5, 6}), Row({7, 8, 9, 10, 11, 12})}, 6, 12);
    // With Grafisch the win table is the summary: eight columns, struck-out empty patterns, and no
    // page written.
    Click(IDC_ANALYSE_GRAFISCH);
    Click(IDC_ANALYSE_WIN_TABLE);
    EXPECT_EQ(List()->GetColumnCount(), 8);
    int nStruck = 0;
    for (int r = 0; r < Rows(); ++r) {
        const bool empty =
            Cell(r, 2) == "  -" && Cell(r, 3) == "  -" && Cell(r, 4) == "  -" && Cell(r, 5) == "  -";
        const ListCellStyle* style = List()->CellStyle(r, 2);
        const bool struck = style != nullptr && (style->flags & ListCellStyle::kStrikeOut) != 0;
        EXPECT_EQ(struck, empty) << r;
        nStruck += struck ? 1 : 0;
    }
    EXPECT_GT(nStruck, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "gewinntabelle.html"));
}

TEST_F(AnalysePageTest, WinTableRefusesOtherRowSizesAndSmallSystems)
{
    SetAppliedSystem({Row({1, 2, 3, 4, 5, 6, 7})}, 7, 7);
    Click(IDC_ANALYSE_WIN_TABLE);
    SetAppliedSystem({Row({1, 2, 3, 4, 5, 6})}, 6, 6);
    Click(IDC_ANALYSE_WIN_TABLE);
    // First the seven-number rows are refused, then six system numbers are too few; the messages
    // come in that order.
    EXPECT_EQ(
        m_platform.messages,
        (std::vector<QString>{
            QString::fromUtf8("Fehler: Derzeit werden nur 6 Zahlen pro Spielreihe unterstützt!\r\nDie "
                              "Operation wurde abgebrochen!"),
            "Fehler: Lottosystem hat weniger als 7 Systemzahlen!\r\nDie Operation wurde abgebrochen!"}));
    ExpectActionButtons(true);
}

// The win table, summary and detail, on the interface thread and on the
// worker threads, stops for Escape alone: Ctrl held does not stop it. The
// page's other long actions stop for either key. The keys are held in the
// program, as the key watcher follows them.
TEST_F(AnalysePageTest, TheWinTableStopsForEscapeOnlyTheOtherActionsForCtrlToo)
{
    InTempDir dir;
    const AbortKeyWatcher& watcher = AbortKeyWatcher::Instance();
    // The hook reads the watcher, so real key events decide when the actions see an abort key.
    Platform::Seams().abortKeyDown = [&watcher](AbortKey key) { return watcher.IsKeyDown(key); };
    // The keys go to the window that has the keyboard.
    m_host.activateWindow();
    QCoreApplication::processEvents();
    QWindow* window = m_host.windowHandle();
    ASSERT_NE(window, nullptr);
    // Three rows covering 1 to 16, a system of 16 numbers.
    const std::vector<SystemRow> sixteen = {Row({1, 2, 3, 4, 5, 6}), Row({7, 8, 9, 10, 11, 12}),
                                            Row({11, 12, 13, 14, 15, 16})};
    const std::vector<SystemRow> manyRows(300, Row({1, 2, 3, 4, 5, 6}));
    struct Case
    {
        const char* what;
        const std::vector<SystemRow>* rows;  // nullptr: the seven six-number rows of 1 to 7
        int nSystemNumbers;
        bool bGrafisch;
        int button;
        AbortKey key;
        bool bCancelled;
        bool bPage;  // gewinntabelle.html written
    };
    const Case cases[] = {
        {"detail win table, interface thread, Ctrl", nullptr, 7, false, IDC_ANALYSE_WIN_TABLE,
         AbortKey::kCtrl, false, true},
        {"detail win table, interface thread, Escape", nullptr, 7, false, IDC_ANALYSE_WIN_TABLE,
         AbortKey::kEscape, true, false},
        {"detail win table, worker threads, Ctrl", &sixteen, 16, false, IDC_ANALYSE_WIN_TABLE,
         AbortKey::kCtrl, false, true},
        {"detail win table, worker threads, Escape", &sixteen, 16, false, IDC_ANALYSE_WIN_TABLE,
         AbortKey::kEscape, true, false},
        {"summary win table, Ctrl", nullptr, 7, true, IDC_ANALYSE_WIN_TABLE, AbortKey::kCtrl, false, false},
        {"summary win table, Escape", nullptr, 7, true, IDC_ANALYSE_WIN_TABLE, AbortKey::kEscape, true,
         false},
        {"3-er count of 300 rows, Ctrl", &manyRows, 6, false, IDC_ANALYSE_COUNT_3ER, AbortKey::kCtrl, true,
         false},
        {"3-er count of 300 rows, Escape", &manyRows, 6, false, IDC_ANALYSE_COUNT_3ER, AbortKey::kEscape,
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir.Path() / "gewinntabelle.html");
        m_platform.messages.clear();
        SetAppliedSystem(c.rows ? *c.rows : SixOfSeven(), 6, c.nSystemNumbers);
        // Grafisch is clicked only when its state differs from the case's.
        if ((Page().IsDlgButtonChecked(IDC_ANALYSE_GRAFISCH) != 0) != c.bGrafisch)
            Click(IDC_ANALYSE_GRAFISCH);
        // The key is pressed before the click and released after it, so it is held through the
        // whole action.
        QTest::keyPress(window, QtKeyOf(c.key));
        ASSERT_TRUE(watcher.IsKeyDown(c.key)) << "the key is not held";
        Click(c.button);
        EXPECT_TRUE(watcher.IsKeyDown(c.key)) << "the key was let go during the action";
        QTest::keyRelease(window, QtKeyOf(c.key));
        if (c.bCancelled) {
            EXPECT_EQ(m_platform.messages, (std::vector<QString>{"Abbruch durch Benutzer!"}));
        } else {
            EXPECT_TRUE(m_platform.messages.empty());
            EXPECT_GT(Rows(), 0);
            EXPECT_EQ(Page().Item<CBitmapProgressCtrl>(IDC_ANALYSE_PROGRESS)->GetPos(), 99);
        }
        EXPECT_EQ(std::filesystem::exists(dir.Path() / "gewinntabelle.html"), c.bPage);
        ExpectActionButtons(true);
    }
}

TEST_F(AnalysePageTest, ClosingTheWindowDuringAnActionStopsItSilentlyThenCloses)
{
    std::vector<SystemRow> rows(300, Row({1, 2, 3, 4, 5, 6}));
    SetAppliedSystem(rows, 6, 6);
    // Starts true so the expectation fails if no drain ever runs the close.
    bool bClosedWhileRunning = true;
    Platform::Seams().drainEvents = [&] {
        if (m_host.isVisible()) {
            m_host.close();
            // The close must not hide the window while the count runs; the window is hidden only
            // after the count has stopped.
            bClosedWhileRunning = !m_host.isVisible();
        }
        QCoreApplication::processEvents();
    };
    Click(IDC_ANALYSE_COUNT_3ER);
    EXPECT_FALSE(bClosedWhileRunning) << "the window waits for the action";
    EXPECT_TRUE(m_platform.messages.empty());
    EXPECT_EQ(Rows(), 0) << "the count was stopped";
    EXPECT_FALSE(m_host.isVisible());
    ExpectActionButtons(true);
}

TEST_F(AnalysePageTest, EndingTheWindowDuringAnActionStopsItSilently)
{
    std::vector<SystemRow> rows(300, Row({1, 2, 3, 4, 5, 6}));
    SetAppliedSystem(rows, 6, 6);
    Platform::Seams().drainEvents = [&] {
        // Every drain hides the host, and the count must stop without a message.
        m_host.hide();
        QCoreApplication::processEvents();
    };
    Click(IDC_ANALYSE_COUNT_3ER);
    EXPECT_TRUE(m_platform.messages.empty());
    EXPECT_EQ(Rows(), 0) << "the count was stopped";
    ExpectActionButtons(true);
}

// Wherever the win table lets the queue run, up to the display of its last
// stage: a close there stops it silently, and it writes no page.
TEST_F(AnalysePageTest, ClosingTheWindowAtAnyDrainOfTheWinTableWritesNoPage)
{
    InTempDir dir;
    SetAppliedSystem(SixOfSeven(), 6, 7);
    // A first run without closing counts its drains and proves the page is written when nothing
    // interferes.
    int nDrains = 0;
    Platform::Seams().drainEvents = [&] {
        ++nDrains;
        QCoreApplication::processEvents();
    };
    Click(IDC_ANALYSE_WIN_TABLE);
    ASSERT_TRUE(std::filesystem::exists(dir.Path() / "gewinntabelle.html"));
    ASSERT_GT(nDrains, 8) << "a drain at least after each stage";
    // How often the table drains by time depends on the machine's load: the
    // closes go on, drain by drain, until one comes after the last drain of
    // its run.
    for (const bool bCloseBox : {true, false})
        for (int closeAt = 1; closeAt <= 10 * nDrains; ++closeAt) {
            SCOPED_TRACE(std::string(bCloseBox ? "close box" : "ended") + " at drain " +
                         std::to_string(closeAt));
            std::filesystem::remove(dir.Path() / "gewinntabelle.html");
            m_platform.messages.clear();
            // A new page for each close point, since the run before may have closed the host.
            m_page = std::make_unique<CAnalysePage>();
            m_page->Create(&m_host);
            m_page->show();
            m_host.show();
            int drain = 0;
            bool bClosedWhileRunning = false;
            Platform::Seams().drainEvents = [&] {
                if (++drain == closeAt) {
                    if (bCloseBox) {
                        m_host.close();
                        bClosedWhileRunning = !m_host.isVisible();
                    } else {
                        m_host.hide();
                    }
                }
                QCoreApplication::processEvents();
            };
            Click(IDC_ANALYSE_WIN_TABLE);
            // The drain count depends on timing: when this run never reached closeAt, every
            // earlier drain has been tried and the loop ends.
            if (drain < closeAt) {
                EXPECT_GT(drain, 8) << "a drain at least after each stage";
                break;
            }
            EXPECT_FALSE(bClosedWhileRunning) << "the window waits for the win table";
            EXPECT_FALSE(m_host.isVisible());
            EXPECT_TRUE(m_platform.messages.empty());
            EXPECT_FALSE(std::filesystem::exists(dir.Path() / "gewinntabelle.html"));
            ExpectActionButtons(true);
        }
}

TEST_F(AnalysePageTest, BinomialOfABadKShowsItsMessageInABoxOfThePage)
{
    // A k above 7 or below 0 returns 0 and shows the error in a box of the page.
    EXPECT_EQ(Binomial(49, 8), 0);
    EXPECT_EQ(Binomial(49, -1), 0);
    const QString text =
        QStringLiteral("In der Funktion Binomial(n,k) falscher \r\nParameter k ( <0 oder >7) !");
    EXPECT_EQ(m_platform.messages, (std::vector<QString>{text, text}));

    // A good k shows nothing; the page gone, the message has no box to go to.
    EXPECT_EQ(Binomial(49, 6), 13983816);
    m_page.reset();
    // With the page destroyed the bad k still returns 0, but no message is recorded.
    EXPECT_EQ(Binomial(49, 8), 0);
    EXPECT_EQ(m_platform.messages.size(), 2u);
}
