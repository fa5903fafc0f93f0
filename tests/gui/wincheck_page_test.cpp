/*
 * Drives the win-check page end to end as a user would: clicking, typing and choosing dates, then
 * checking its fields, result list, configuration file, messages, beeps and pauses. A shown
 * CWinCheckPage is built lazily over a configuration loaded fresh from g_strCfgFileName, with a
 * scripted platform whose clock stands at kSunday13March2011. A "loaded system" is simply the
 * globals that SetSixNumberSystem and SetSevenNumberSystem fill. Several tests replace
 * Platform::Seams().drainEvents to act in the middle of a running calculation, and must restore it
 * before the next case. WinCheckDownloadTest keeps every seam scripted except httpGet, which is
 * pointed through environment variables at a LocalHttpServer.
 */
#include <QLineEdit>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "GuiTestSupport.h"
#include "LocalHttpServer.h"
#include "analysis/ui/AnalysePageTemplate.h"
#include "app/CMainDlg.h"
#include "app/ProgramState.h"
#include "config/AppConfig.h"
#include "config/CfgSchema.h"
#include "config/MakerServers.h"
#include "config/StoredDraws.h"
#include "controls/CBitmapProgressCtrl.h"
#include "controls/CImageButton.h"
#include "controls/CStyledListCtrl.h"
#include "platform/CComboBox.h"
#include "system/CurrentSystem.h"
#include "wincheck/ui/CWinCheckPage.h"
#include "wincheck/ui/WinCheckPageTemplate.h"

namespace {

// The six draw numbers come first and the bonus last, so index 6 is the bonus in SetNumbers,
// Numbers() and every seven-entry expectation below.
constexpr int kNumberIds[7] = {
    IDC_WINCHECK_DRAW_NUMBER1, IDC_WINCHECK_DRAW_NUMBER2, IDC_WINCHECK_DRAW_NUMBER3,
    IDC_WINCHECK_DRAW_NUMBER4, IDC_WINCHECK_DRAW_NUMBER5, IDC_WINCHECK_DRAW_NUMBER6,
    IDC_WINCHECK_DRAW_BONUS,
};
// Pairs per class, in the same order as the quota keys a Save writes: QUOTA3 becomes
// GQ-3-erOhneZz, QUOTA3_ZZ becomes GQ-3-er_MitZz, and so on up to 5.
constexpr int kQuotaIds[6] = {
    IDC_WINCHECK_QUOTA3,    IDC_WINCHECK_QUOTA3_ZZ, IDC_WINCHECK_QUOTA4,
    IDC_WINCHECK_QUOTA4_ZZ, IDC_WINCHECK_QUOTA5,    IDC_WINCHECK_QUOTA5_ZZ,
};
// The text of the quota fields on a fresh page and after Reset, in kQuotaIds order. The first
// value is what a three-hit row wins ("GK8:  10.00") and the second what three hits plus the bonus
// win ("GK7:  24.30").
const QStringList kAverageQuotas = {"10.00", "24.30", "40.60", "166.40", "2705.20", "43699.40"};

// 13.03.2011, a Sunday, in the morning.
constexpr std::time_t kSunday13March2011 = 1300000000;

// Fills num from place 0 in the order given; places past the last number keep SystemRow's default.
// The caller keeps the count within num's size: six numbers for six-number systems, seven for
// seven.
SystemRow Row(std::initializer_list<int> numbers)
{
    SystemRow row;
    int k = 0;
    for (int n : numbers)
        row.num[k++] = static_cast<std::uint8_t>(n);
    return row;
}

// Writes the globals a loaded system consists of, for 49 numbers. For six-number rows the expanded
// rows are the rows themselves, so both lists get the same entries.
void SetSixNumberSystem(std::vector<SystemRow> rows)
{
    g_bSystemLoaded = true;
    g_nNumbersPerRow = 6;
    g_nRows = static_cast<int>(rows.size());
    // Both lists then carry one default row past g_nRows, which counts only the real rows;
    // SetSevenNumberSystem gives g_systemRows the same trailing row.
    rows.push_back(SystemRow{});
    g_systemRows = rows;
    g_expandedRows = rows;
    SetSystemNumberCount(49);
}

// A seven-number system: each row's seven six-number rows leave out its
// places 6, 5, ..., 0 in turn.
void SetSevenNumberSystem(const std::vector<SystemRow>& rows)
{
    g_bSystemLoaded = true;
    g_nNumbersPerRow = 7;
    g_nRows = static_cast<int>(rows.size());
    g_systemRows = rows;
    g_systemRows.push_back(SystemRow{});
    // g_expandedRows gets exactly seven six-number rows per row and no trailing default row. For
    // example, row {1,2,3,4,5,6,7} expands to {1..6} first (place 6 left out) and to {1,2,3,4,6,7}
    // third (place 4 left out).
    g_expandedRows.clear();
    for (const SystemRow& row : rows)
        for (int omit = 6; omit >= 0; --omit) {
            SystemRow six;
            int k = 0;
            for (int p = 0; p < 7; ++p)
                if (p != omit)
                    six.num[k++] = row.num[p];
            g_expandedRows.push_back(six);
        }
    // The number count is 10, which the Anzeigen caption shows as "10 SZ".
    SetSystemNumberCount(10);
}

// Reads the whole file as bytes, so the "\r\n" line ends and any non-UTF-8 bytes survive for the
// byte-exact comparisons below.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A served reply whose only field set is the body; everything else keeps Reply's defaults.
LocalHttpServer::Reply Ok(std::string body)
{
    LocalHttpServer::Reply reply;
    reply.body = std::move(body);
    return reply;
}

// A draw-result document with all fourteen elements.
std::string Document(const std::string& date, const std::array<int, 7>& numbers,
                     const std::array<std::string, 6>& quotasClass8To3)
{
    // The day element is always "Sa", whatever date is passed.
    std::string doc = "<?xml version=\"1.0\"?>\n<ziehung>\n<datum>" + date + "</datum><tag>Sa</tag>\n";
    for (int i = 0; i < 6; ++i)
        doc += "<zahl" + std::to_string(i + 1) + ">" + std::to_string(numbers[i]) + "</zahl" +
               std::to_string(i + 1) + ">\n";
    doc += "<zusatzzahl>" + std::to_string(numbers[6]) + "</zusatzzahl>\n";
    for (int k = 8; k >= 3; --k)
        doc += "<klasse" + std::to_string(k) + "hoehe>" + quotasClass8To3[8 - k] + "</klasse" +
               std::to_string(k) + "hoehe>\n";
    return doc + "</ziehung>\n";
}

// The page inside a shown window, the configuration attached to kavo.cfg in a
// fresh folder, and the outside effects scripted.
class WinCheckPageTest : public ::testing::Test
{
protected:
    // State and configuration are reset before the clock is set and the configuration file is
    // loaded, so every test starts from the same stored draws.
    void SetUp() override
    {
        ResetProgramState();
        ResetAppConfig();
        m_platform.now = kSunday13March2011;
        g_cfg.Load(g_strCfgFileName);
    }
    // The page is destroyed first, so it is gone before the configuration and program state it was
    // built on are reset.
    void TearDown() override
    {
        m_shown.reset();
        ResetAppConfig();
        ResetProgramState();
    }

    // The page is created and shown on the first call only. Whatever a test sets before that call
    // (the system, a stored date) is already in place when the page is built; a bare Page() call
    // fixes that moment.
    CWinCheckPage& Page()
    {
        if (!m_shown)
            m_shown = std::make_unique<ShownPage<CWinCheckPage>>();
        return m_shown->page;
    }
    QString Text(int id) { return Page().GetDlgItemText(id); }
    void SetText(int id, const QString& text) { Page().SetDlgItemText(id, text); }
    CComboBox* Combo() { return Page().Item<CComboBox>(IDC_WINCHECK_DRAW_DATE); }
    CStyledListCtrl* List() { return Page().Item<CStyledListCtrl>(IDC_WINCHECK_RESULTS); }
    // The date combo's own text, which also holds Save refusals and download states such as
    // "Verbinde...".
    QString DateText() { return Combo()->GetWindowText(); }
    QStringList Numbers()
    {
        QStringList out;
        for (int id : kNumberIds)
            out << Text(id);
        return out;
    }
    QStringList Quotas()
    {
        QStringList out;
        for (int id : kQuotaIds)
            out << Text(id);
        return out;
    }
    QStringList ComboEntries()
    {
        QStringList out;
        for (int i = 0; i < Combo()->GetCount(); ++i)
            out << Combo()->GetLBText(i);
        return out;
    }
    // Only sets the field text; no keys are typed, so no handler that reacts to typing runs.
    void SetNumbers(const std::array<int, 7>& numbers)
    {
        for (int i = 0; i < 7; ++i)
            SetText(kNumberIds[i], QString::number(numbers[i]));
    }
    // Types a date into the emptied date field, key by key.
    void TypeDate(const QString& date)
    {
        // The field is emptied first so the typed keys do not append to the date already shown.
        Combo()->lineEdit()->clear();
        TypeText(Combo(), date);
    }
    // Clicks only when the box's state differs from the one asked for, so asking for the current
    // state changes nothing.
    void SetGrafisch(bool bTicked)
    {
        if ((Page().IsDlgButtonChecked(IDC_WINCHECK_GRAFISCH) == BST_CHECKED) != bTicked)
            ClickButton(Page(), IDC_WINCHECK_GRAFISCH);
    }
    bool ReadOnly(int id) { return Page().Item<QLineEdit>(id)->isReadOnly(); }
    // The numbers of stored draw `slot` as the number fields show them.
    static QStringList StoredNumbers(int slot)
    {
        QStringList out;
        for (int n : ReadStoredDraw(g_cfg, slot).numbers)
            out << QString::number(n);
        return out;
    }
    // Opens the date list and closes it again without a choice.
    void CloseListWithoutChoice()
    {
        OpenComboList(Combo());
        CloseComboList(Combo());
    }
    QString Cell(int row, int column) { return List()->GetItemText(row, column); }

    // Declared first, so the temporary folder is constructed before the platform and the page and
    // is destroyed after them.
    InTempDir m_dir;
    ScriptedPlatform m_platform;
    std::unique_ptr<ShownPage<CWinCheckPage>> m_shown;
};

// ------------------------------------------------------------------ start-up

TEST_F(WinCheckPageTest, StartsWithZerosAveragesAndTodayThenStoredDatesNewestFirst)
{
    // A fresh page shows all zeros, the average quotas and 0.75 for both stake and fee.
    EXPECT_EQ(Numbers(), QStringList({"0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(Quotas(), kAverageQuotas);
    EXPECT_EQ(Text(IDC_WINCHECK_STAKE), "0.75");
    EXPECT_EQ(Text(IDC_WINCHECK_FEE), "0.75");
    for (int id : {IDC_WINCHECK_EXPENSES, IDC_WINCHECK_WINNINGS}) {
        EXPECT_EQ(Text(id), "0.00");
        // The totals start in the bold 20-pixel font that small amounts keep.
        EXPECT_EQ(Page().GetDlgItem(id)->font().pixelSize(), 20);
        EXPECT_TRUE(Page().GetDlgItem(id)->font().bold());
    }
    EXPECT_EQ(Text(IDC_WINCHECK_SAVE_OR_RESET), "Save");
    EXPECT_FALSE(ReadOnly(IDC_WINCHECK_QUOTA3));
    EXPECT_EQ(Text(IDC_WINCHECK_GROUP_RESULTS), "Systemeigenschaften");
    EXPECT_EQ(Text(IDC_WINCHECK_GROUP_QUOTAS), "Gewinnquoten");
    EXPECT_EQ(DateText(), "13.03.2011");
    // Today comes first, followed by the ten stored dates, newest first.
    EXPECT_EQ(ComboEntries(),
              QStringList({"13.03.2011", "05.02.2011", "02.02.2011", "29.01.2011", "26.01.2011", "22.01.2011",
                           "19.01.2011", "15.01.2011", "12.01.2011", "08.01.2011", "05.01.2011"}));
    EXPECT_EQ(List()->GetColumnCount(), 0);
    // The progress bar's upper bound is 99, which is also the position a finished run leaves it
    // at.
    EXPECT_EQ(Page().Item<CBitmapProgressCtrl>(IDC_WINCHECK_PROGRESS)->GetUpper(), 99);
    EXPECT_EQ(Page().Item<CImageButton>(IDC_WINCHECK_CALCULATE)->GetHintText(),
              "Führt eine Gewinnberechnung durch");
    EXPECT_EQ(Page().Item<CImageButton>(IDC_WINCHECK_SAVE_OR_RESET)->GetHintText(), kSaveModeTooltip);

    // Neither Escape nor Return closes the page inside its host window.
    for (int key : {Qt::Key_Escape, Qt::Key_Return}) {
        PressKey(&Page(), key);
        EXPECT_TRUE(Page().isVisible()) << key;
    }
}

TEST_F(WinCheckPageTest, StoredDrawOfTodayIsListedOnceAndStartsInSaveMode)
{
    // Slot 4 normally holds 19.01.2011. Giving it today's date shrinks the list from 11 entries to
    // 10, because today is not listed twice, and the page still starts in Save mode with zeros
    // rather than loading that draw.
    g_cfg.SetString(DrawValueRowId(4, DrawField::Date), "13.03.2011");
    EXPECT_EQ(ComboEntries().size(), 10);
    EXPECT_EQ(ComboEntries().count("13.03.2011"), 1);
    EXPECT_EQ(ComboEntries().front(), "13.03.2011");
    EXPECT_EQ(Text(IDC_WINCHECK_SAVE_OR_RESET), "Save");
    EXPECT_EQ(Numbers(), QStringList({"0", "0", "0", "0", "0", "0", "0"}));
}

// ---------------------------------------------------- stored draws and Reset

TEST_F(WinCheckPageTest, ChosenStoredDrawIsShownReadOnlyAndResetBringsBackTheAverages)
{
    // The page is built before the list is opened, so the opening acts on the shown combo.
    Page();
    OpenComboList(Combo());
    // Entry 10 is the last and oldest listed date, which is stored in slot 0.
    ChooseComboEntry(Combo(), 10);  // 05.01.2011, slot 0
    EXPECT_EQ(DateText(), "05.01.2011");
    EXPECT_EQ(Numbers(), QStringList({"24", "29", "36", "42", "46", "49", "39"}));
    EXPECT_EQ(Text(IDC_WINCHECK_QUOTA3), "13.00");
    EXPECT_EQ(Text(IDC_WINCHECK_SAVE_OR_RESET), "Reset");
    // In Reset mode the quotas, stake, fee and numbers are all read-only.
    for (int id : {IDC_WINCHECK_QUOTA5_ZZ, IDC_WINCHECK_STAKE, IDC_WINCHECK_FEE, IDC_WINCHECK_DRAW_BONUS})
        EXPECT_TRUE(ReadOnly(id)) << id;

    // Reset brings the quotas back to their averages but keeps the numbers. It pauses once for
    // kResetPauseMs and requests no URL.
    ClickButton(Page(), IDC_WINCHECK_SAVE_OR_RESET);
    EXPECT_EQ(Quotas(), kAverageQuotas);
    EXPECT_EQ(Text(IDC_WINCHECK_SAVE_OR_RESET), "Save");
    EXPECT_FALSE(ReadOnly(IDC_WINCHECK_DRAW_BONUS));
    EXPECT_EQ(Numbers(), QStringList({"24", "29", "36", "42", "46", "49", "39"}));
    EXPECT_EQ(m_platform.pauses, std::vector<int>({CWinCheckPage::kResetPauseMs}));
    EXPECT_TRUE(m_platform.requestedUrls.empty());
}

TEST_F(WinCheckPageTest, TypedDatesShowAStoredDrawOnlyWhenComplete)
{
    Page();
    // One digit short of a full date: nothing is loaded.
    TypeDate("05.01.201");
    EXPECT_EQ(Numbers(), QStringList({"0", "0", "0", "0", "0", "0", "0"}));
    // The last digit completes "05.01.2011", which loads slot 0's draw and switches to Reset mode.
    TypeText(Combo(), "1");
    EXPECT_EQ(Numbers(), QStringList({"24", "29", "36", "42", "46", "49", "39"}));
    EXPECT_EQ(Text(IDC_WINCHECK_SAVE_OR_RESET), "Reset");

    // An unstored Tuesday and a short form change nothing and fetch nothing.
    for (const QString& date : {QStringLiteral("08.03.2011"), QStringLiteral("5.1.2011")}) {
        TypeDate(date);
        EXPECT_EQ(Numbers(), QStringList({"24", "29", "36", "42", "46", "49", "39"})) << date.toStdString();
    }
    EXPECT_TRUE(m_platform.requestedUrls.empty());
}

TEST_F(WinCheckPageTest, ClosingTheListWithoutChoiceTakesTodayAsANewDraw)
{
    Page();
    // With no entry selected, closing the list takes today's date as a new draw: the page shows
    // numbers 1 to 7 and the averages, in Save mode.
    Combo()->SetCurSel(-1);
    OpenComboList(Combo());
    CloseComboList(Combo());
    EXPECT_EQ(DateText(), "13.03.2011");
    EXPECT_EQ(Numbers(), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(Quotas(), kAverageQuotas);
    EXPECT_EQ(Text(IDC_WINCHECK_SAVE_OR_RESET), "Save");
}

TEST_F(WinCheckPageTest, RefusedSaveKeepsTheChosenDateSelected)
{
    Page();
    OpenComboList(Combo());
    // Reset returns to Save mode and keeps the date, so the Save that follows works on slot 4's
    // date with number 1 set to 50.
    ChooseComboEntry(Combo(), 6);                     // 19.01.2011, slot 4
    ClickButton(Page(), IDC_WINCHECK_SAVE_OR_RESET);  // Reset: Save mode, the date stays
    SetText(IDC_WINCHECK_DRAW_NUMBER1, "50");
    ClickButton(Page(), IDC_WINCHECK_SAVE_OR_RESET);
    // The refusal replaces the date text, but the selection index stays at 6.
    ASSERT_EQ(DateText(), "Fehler, Gewinnzahlen < 1 oder > 49");
    EXPECT_EQ(Combo()->GetCurSel(), 6);

    // Because the selection was kept, closing the list restores 19.01.2011 and slot 4's draw in
    // Reset mode.
    CloseListWithoutChoice();
    EXPECT_EQ(DateText(), "19.01.2011");
    EXPECT_EQ(Numbers(), StoredNumbers(4));
    EXPECT_EQ(Text(IDC_WINCHECK_SAVE_OR_RESET), "Reset");
}

// ------------------------------------------------------------------ Anzeigen

struct ShowCase
{
    const char* name;
    int nRows;
    bool bSeven;
    bool bGrafisch;
    const char* costs;
    const char* caption;
    bool bHeader;
    int columns;
    int listRows;
    int cell;  // the column whose text of row 0 is checked
    const char* cellText;
    // Whether the grey grid of the cross scheme must be drawn.
    bool bCrossGrid;
};

TEST_F(WinCheckPageTest, AnzeigenShowsCostsAndTheChosenLayout)
{
    // Row 0's expected cross-scheme text: a mark for each of 1 to 5, two blanks for each of the 43
    // numbers 6 to 48, and a mark for 49, 92 characters in all.
    const std::string cross = "xxxxx" + std::string(43 * 2, ' ') + "x";
    // The expected costs fit rows × 0.75 plus the 0.75 fee once per started twelve rows. For
    // example, 13 rows give 9.75 + 2 × 0.75 = 11.25, 12 rows give 9.00 + 0.75 = 9.75, and 2
    // seven-number rows give 14 six-number rows, so 10.50 + 1.50 = 12.00.
    const ShowCase cases[] = {
        {"plain", 13, false, false, "11.25", "Systemeigenschaften: 49 SZ, 13 Spielreihen", true, 7, 13, 6,
         "49", false},
        {"cross", 12, false, true, "9.75", "Systemeigenschaften: 49 SZ, 12 Spielreihen", false, 3, 12, 1,
         cross.c_str(), true},
        {"seven", 2, true, true, "12.00", "Systemeigenschaften: 10 SZ, 14 Spielreihen", true, 7, 14, 0,
         "Reihe     1-1", false},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bSeven)
            SetSevenNumberSystem(std::vector<SystemRow>(c.nRows, Row({1, 2, 3, 4, 5, 6, 49})));
        else
            SetSixNumberSystem(std::vector<SystemRow>(c.nRows, Row({1, 2, 3, 4, 5, 49})));
        // Grafisch chooses the cross scheme; without it the list shows the plain columns.
        SetGrafisch(c.bGrafisch);
        // The same page is reused across cases, so each case's Anzeigen replaces the previous
        // list.
        ClickButton(Page(), IDC_WINCHECK_SHOW_SYSTEM);
        EXPECT_EQ(Text(IDC_WINCHECK_EXPENSES), c.costs);
        EXPECT_EQ(Text(IDC_WINCHECK_GROUP_RESULTS), c.caption);
        EXPECT_EQ(List()->isHeaderHidden(), !c.bHeader);
        EXPECT_EQ(List()->GetColumnCount(), c.columns);
        EXPECT_EQ(List()->GetItemCount(), c.listRows);
        EXPECT_EQ(Cell(0, c.cell).toStdString(), c.cellText);
        EXPECT_TRUE(Page().IsDlgItemEnabled(IDC_WINCHECK_SHOW_SYSTEM));
        EXPECT_TRUE(Page().IsDlgItemEnabled(IDC_WINCHECK_CALCULATE));

        // The grey grid lies over the cross scheme only, at every cross position.
        const QImage shot = Page().grab().toImage();
        const QRect list = List()->geometry();
        const QColor grid(212, 208, 200);
        // The sample row runs across the middle of the list, in page coordinates, because shot is
        // a grab of the whole page.
        const int y = list.top() + list.height() / 2;
        // Every sampled offset must match the grid colour in the cross case and none may match in
        // the other two, so the grid appears or is absent as a whole.
        for (int x : {0, 1, 72, 79, 80, 86, 374, 375, 380})
            EXPECT_EQ(shot.pixelColor(list.left() + x, y) == grid, c.bCrossGrid) << "x = L + " << x;
        if (!c.bCrossGrid)
            continue;
        // Each cross stands between two lines of the grid: numbers 1 to 5 and
        // 49 of row 1 are marked, 6 to 48 are not.
        const QRect row = List()->visualRect(List()->model()->index(0, 0));
        // The item rectangle is in viewport coordinates and is mapped to the page so it can index
        // into shot.
        const QPoint rowTop = List()->viewport()->mapTo(&Page(), row.topLeft());
        for (int number = 1; number <= 49; ++number) {
            bool dark = false;
            // Each number has a 6-pixel slot starting 80 pixels into the list: number 1 at L+80
            // and number 2 at L+86, both of which are grid offsets sampled above. Scanning from
            // slot+1 to slot+5 skips the grid line at the slot's left edge.
            const int slot = list.left() + 80 + 6 * (number - 1);
            for (int x = slot + 1; x < slot + 6; ++x)
                for (int yy = rowTop.y(); yy < rowTop.y() + row.height(); ++yy)
                    dark = dark || shot.pixelColor(x, yy).lightness() < 128;
            EXPECT_EQ(dark, number <= 5 || number == 49) << number;
        }
    }
}

TEST_F(WinCheckPageTest, AnzeigenWithoutASystemChangesNothing)
{
    SetSixNumberSystem({Row({1, 2, 3, 4, 5, 6})});
    ClickButton(Page(), IDC_WINCHECK_SHOW_SYSTEM);
    // With the loaded system cleared, the second Anzeigen must leave the first one's single row
    // and its cost of 1.50 (0.75 stake plus 0.75 fee) untouched.
    ResetProgramState();
    ClickButton(Page(), IDC_WINCHECK_SHOW_SYSTEM);
    EXPECT_EQ(List()->GetItemCount(), 1);
    EXPECT_EQ(Text(IDC_WINCHECK_EXPENSES), "1.50");
    EXPECT_TRUE(Page().IsDlgItemEnabled(IDC_WINCHECK_SHOW_SYSTEM));
}

TEST_F(WinCheckPageTest, HeaderClickSortsAscendingByTheColumnsBytes)
{
    // Column 1 holds 10, 9 and 1; padded to width three, their byte order matches numeric order: "
    // 1" < "  9" < "10".
    SetSixNumberSystem(
        {Row({10, 11, 12, 13, 14, 15}), Row({9, 11, 12, 13, 14, 15}), Row({1, 11, 12, 13, 14, 15})});
    ClickButton(Page(), IDC_WINCHECK_SHOW_SYSTEM);
    // Two clicks give the same ascending order, so a second click on the column does not reverse
    // it.
    for (int click = 0; click < 2; ++click) {
        Page().Notify(IDC_WINCHECK_RESULTS, LVN_COLUMNCLICK, {-1, 1});
        EXPECT_EQ(QStringList({Cell(0, 1), Cell(1, 1), Cell(2, 1)}), QStringList({"  1", "  9", "10"}));
        // The row holding 1 was the third, so its label travels with it to the top.
        EXPECT_EQ(Cell(0, 0), "Reihe     3");
    }
}

// ---------------------------------------------------------------- &Gewinn?!

TEST_F(WinCheckPageTest, GewinnListsClassesColoursTotalsAndCounts)
{
    // Row 1 has three hits (class 8, 10.00), row 2 has three hits plus bonus 7 (class 7, 24.30),
    // row 3 has nothing and is not listed, and row 4 is a six. The winnings are 10.00 + 24.30 =
    // 34.30, and the costs are 4 × 0.75 + 0.75 = 3.75.
    SetSixNumberSystem({Row({1, 2, 3, 10, 11, 12}), Row({1, 2, 3, 7, 11, 12}), Row({20, 21, 22, 23, 24, 25}),
                        Row({1, 2, 3, 4, 5, 6})});
    SetNumbers({1, 2, 3, 4, 5, 6, 7});
    ClickButton(Page(), IDC_WINCHECK_CALCULATE);

    // A six is announced once by message and once by a simple beep, naming its row number.
    EXPECT_EQ(m_platform.messages, std::vector<QString>({"Ein Sechser in der Reihe 4!"}));
    EXPECT_EQ(m_platform.beeps, std::vector<unsigned>({Platform::kSimpleBeep}));
    ASSERT_EQ(List()->GetItemCount(), 3);
    EXPECT_FALSE(List()->isHeaderHidden());
    EXPECT_EQ(List()->model()->headerData(7, Qt::Horizontal).toString(), "Gewinn");
    EXPECT_EQ(QStringList({Cell(0, 0), Cell(0, 7)}), QStringList({"Reihe     1", "GK8:  10.00"}));
    EXPECT_EQ(QStringList({Cell(1, 0), Cell(1, 4), Cell(1, 7)}),
              QStringList({"Reihe     2", "  7", "GK7:  24.30"}));
    // A six's text has no amount after its class.
    EXPECT_EQ(QStringList({Cell(2, 0), Cell(2, 7)}), QStringList({"Reihe     4", "GK2:  "}));
    // Row 2: 1, 2 and 3 hit (green), 7 is the bonus number (blue), 11 and 12 nothing.
    const COLORREF expected[6] = {
        RGB(0, 204, 110), RGB(0, 204, 110), RGB(0, 204, 110), RGB(33, 124, 255), 0, 0};
    for (int k = 0; k < 6; ++k) {
        const ListCellStyle* style = List()->CellStyle(1, k + 1);
        // A zero entry means the cell must have no background colour: either no style at all or
        // one without kBkColor.
        if (expected[k] == 0) {
            EXPECT_TRUE(style == nullptr || !(style->flags & ListCellStyle::kBkColor)) << k;
            continue;
        }
        ASSERT_NE(style, nullptr) << k;
        EXPECT_EQ(style->bkColor, expected[k]) << k;
        EXPECT_EQ(style->textColor, RGB(0, 0, 0)) << k;
        EXPECT_EQ(style->flags, 0xF0u) << k;
    }

    EXPECT_EQ(Text(IDC_WINCHECK_EXPENSES), "3.75");
    EXPECT_EQ(Text(IDC_WINCHECK_WINNINGS), "34.30");
    EXPECT_EQ(Text(IDC_WINCHECK_GROUP_RESULTS), "Systemeigenschaften: 4 Spielreihen");
    EXPECT_EQ(Text(IDC_WINCHECK_GROUP_QUOTAS), "Anzahl");
    // After a run the quota fields hold the count of wins per field, one three and one three with
    // the bonus, under the caption "Anzahl".
    EXPECT_EQ(Quotas(), QStringList({"1", "1", "0", "0", "0", "0"}));
    EXPECT_EQ(Text(IDC_WINCHECK_SAVE_OR_RESET), "Reset");
    EXPECT_TRUE(ReadOnly(IDC_WINCHECK_QUOTA3));
    EXPECT_EQ(Page().Item<CBitmapProgressCtrl>(IDC_WINCHECK_PROGRESS)->GetPos(), 99);
    EXPECT_TRUE(Page().IsDlgItemEnabled(IDC_WINCHECK_CALCULATE));

    // Again at once: the quotas of the run count, not the counts shown.
    m_platform.messages.clear();
    // The quota fields now read "1", yet class 8 still pays 10.00, so the run used the quotas it
    // kept from the earlier run.
    ClickButton(Page(), IDC_WINCHECK_CALCULATE);
    EXPECT_EQ(Text(IDC_WINCHECK_WINNINGS), "34.30");
    EXPECT_EQ(Cell(0, 7), "GK8:  10.00");
}

TEST_F(WinCheckPageTest, GewinnNamesTheSixByItsPlaceAmongTheSixNumberRows)
{
    // Row 1 hits nothing. Row 2's seven expansions each leave one place out, against draw 1, 2, 3,
    // 4, 6, 7: leaving out 5 gives a six, and the other six expansions give fives. So all seven
    // expansions of row 2 are listed, and row 1 is not.
    SetSevenNumberSystem({Row({30, 31, 32, 33, 34, 35, 36}), Row({1, 2, 3, 4, 5, 6, 7})});
    // The third six-number row of row 2 leaves out its place 4.
    SetNumbers({1, 2, 3, 4, 6, 7, 40});
    ClickButton(Page(), IDC_WINCHECK_CALCULATE);
    // Row 2's third expansion is the 7 + 3 = 10th six-number row, which the message names; the
    // list labels it "2-3".
    EXPECT_EQ(m_platform.messages, std::vector<QString>({"Ein Sechser in der Reihe 10!"}));
    // 14 six-number rows: 14 × 0.75 + 2 × 0.75 = 12.00.
    EXPECT_EQ(Text(IDC_WINCHECK_EXPENSES), "12.00");
    EXPECT_EQ(Text(IDC_WINCHECK_GROUP_RESULTS), "Systemeigenschaften: 14 Spielreihen");
    ASSERT_EQ(List()->GetItemCount(), 7);
    EXPECT_EQ(Cell(2, 0), "Reihe     2-3");
    EXPECT_EQ(Cell(2, 7), "GK2:  ");
    EXPECT_EQ(Cell(0, 7), "GK4:  2705.20");
}

TEST_F(WinCheckPageTest, GewinnRefusesAMissingOrRepeatedNumber)
{
    struct Case
    {
        std::array<int, 7> numbers;
        const char* message;
        QStringList numbersAfter;
    } cases[] = {
        {{1, 2, 3, 4, 5, 0, 7}, "Keine Gewinnzahlen eingegeben?!", {"1", "2", "3", "4", "5", "0", "7"}},
        {{7, 2, 3, 4, 5, 6, 7},
         "Die Gewinnzahlen gleich oder falsch eingegeben.",
         {"0", "0", "0", "0", "0", "0", "0"}},
    };
    SetSixNumberSystem({Row({1, 2, 3, 4, 5, 6})});
    for (const Case& c : cases) {
        m_platform.messages.clear();
        SetNumbers(c.numbers);
        ClickButton(Page(), IDC_WINCHECK_CALCULATE);
        EXPECT_EQ(m_platform.messages, std::vector<QString>({c.message}));
        EXPECT_EQ(Numbers(), c.numbersAfter);
        EXPECT_EQ(List()->GetItemCount(), 0);
        EXPECT_EQ(Text(IDC_WINCHECK_SAVE_OR_RESET), "Save");
        EXPECT_TRUE(Page().IsDlgItemEnabled(IDC_WINCHECK_CALCULATE));
    }
    // Neither refusal beeps; the page stays in Save mode with an empty list.
    EXPECT_TRUE(m_platform.beeps.empty());
}

TEST_F(WinCheckPageTest, GewinnStopsWhenANumberFieldHoldsNoInteger)
{
    SetSixNumberSystem({Row({1, 2, 3, 4, 5, 6})});
    SetNumbers({1, 2, 3, 4, 5, 6, 7});
    // The third field holds a word, so the run stops with the integer prompt before anything is
    // listed.
    SetText(IDC_WINCHECK_DRAW_NUMBER3, "drei");
    ClickButton(Page(), IDC_WINCHECK_CALCULATE);
    EXPECT_EQ(m_platform.messages, std::vector<QString>({"Bitte geben Sie eine ganze Zahl ein."}));
    EXPECT_TRUE(m_platform.beeps.empty());
    EXPECT_EQ(List()->GetItemCount(), 0);
    EXPECT_EQ(Text(IDC_WINCHECK_SAVE_OR_RESET), "Save");
    EXPECT_TRUE(Page().IsDlgItemEnabled(IDC_WINCHECK_CALCULATE));
}

TEST_F(WinCheckPageTest, ZeroQuotaWithAStoredDateUsesThatDraw)
{
    SetSixNumberSystem({Row({24, 29, 36, 1, 2, 3})});
    Page();
    // The complete date loads slot 0, whose class-3 quota is 13.00; Reset makes the fields
    // editable and keeps the numbers.
    TypeDate("05.01.2011");
    ClickButton(Page(), IDC_WINCHECK_SAVE_OR_RESET);  // Reset: editable again, numbers kept
    SetText(IDC_WINCHECK_QUOTA4, "0");
    SetText(IDC_WINCHECK_QUOTA3, "99.00");
    // With QUOTA4 at zero and a stored date shown, the stored quotas win over the typed 99.00. Row
    // {24,29,36,1,2,3} hits three of slot 0's numbers and wins 13.00.
    ClickButton(Page(), IDC_WINCHECK_CALCULATE);
    ASSERT_EQ(List()->GetItemCount(), 1);
    EXPECT_EQ(Cell(0, 7), "GK8:  13.00");
    EXPECT_EQ(Text(IDC_WINCHECK_WINNINGS), "13.00");
}

TEST_F(WinCheckPageTest, ZeroQuotaWithANewDateListsAverageTextsButWinsNothing)
{
    SetSixNumberSystem({Row({1, 2, 3, 10, 11, 12})});
    SetNumbers({1, 2, 3, 4, 5, 6, 7});
    // "0,50" reads as zero: a comma cuts the amount off, just as the fee "8,50" is saved as 800
    // further below.
    SetText(IDC_WINCHECK_QUOTA5, "0,50");
    ClickButton(Page(), IDC_WINCHECK_CALCULATE);
    ASSERT_EQ(List()->GetItemCount(), 1);
    // The list still names the average amount, but the total shows nothing won.
    EXPECT_EQ(Cell(0, 7), "GK8:  10.00");
    EXPECT_EQ(Text(IDC_WINCHECK_WINNINGS), "0.00");
    EXPECT_EQ(Text(IDC_WINCHECK_SAVE_OR_RESET), "Reset");
}

TEST_F(WinCheckPageTest, ClicksWhileTheListFillsRunAndTheRunStillEndsWithItsCounts)
{
    struct Case
    {
        const char* name;
        std::function<void()> meanwhile;
        QStringList numbersAfter;  // what the number fields show after the run
        const char* storedInSlot0;
        std::vector<int> pauses;
    };
    // The text the number fields hold when the run starts.
    const QStringList typed = {"1", "2", "3", "4", "5", "6", "7"};
    const Case cases[] = {
        // The page is in Save mode until the run ends: Save stores the draw.
        {"Save", [this] { ClickButton(Page(), IDC_WINCHECK_SAVE_OR_RESET); }, typed, "10.03.2011", {}},
        // A stored date shows its draw; the run's counts still follow.
        {"stored date typed", [this] { TypeDate("05.01.2011"); }, StoredNumbers(0), "05.01.2011", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new page and a configuration loaded after the file is removed, so the
        // first case's Save does not carry over.
        m_shown.reset();
        ResetAppConfig();
        std::filesystem::remove(g_strCfgFileName);
        g_cfg.Load(g_strCfgFileName);
        m_platform.pauses.clear();
        SetSixNumberSystem(std::vector<SystemRow>(100, Row({1, 2, 3, 10, 11, 12})));
        Combo()->SetWindowText("10.03.2011");
        SetNumbers({1, 2, 3, 4, 5, 6, 7});
        int drains = 0;
        // Only the first drain of the run triggers the user action; later drains do nothing.
        Platform::Seams().drainEvents = [&] {
            if (drains++ == 0)
                c.meanwhile();
        };
        ClickButton(Page(), IDC_WINCHECK_CALCULATE);
        // At least one drain is needed, or the action would never have happened during the run.
        ASSERT_GT(drains, 0);
        // The calculation ran on what the fields held when it started.
        ASSERT_EQ(List()->GetItemCount(), 100);
        for (int r = 0; r < 100; ++r)
            ASSERT_EQ(Cell(r, 7), "GK8:  10.00") << r;
        // 100 rows with three hits each: 100 × 10.00 = 1000.00.
        EXPECT_EQ(Text(IDC_WINCHECK_WINNINGS), "1000.00");
        // It ends with its counts under "Anzahl", in Reset mode.
        EXPECT_EQ(Text(IDC_WINCHECK_GROUP_QUOTAS), "Anzahl");
        EXPECT_EQ(Quotas(), QStringList({"100", "0", "0", "0", "0", "0"}));
        EXPECT_EQ(Text(IDC_WINCHECK_SAVE_OR_RESET), "Reset");
        EXPECT_TRUE(ReadOnly(IDC_WINCHECK_QUOTA3));
        EXPECT_EQ(Numbers(), c.numbersAfter);
        EXPECT_EQ(g_cfg.GetString(DrawValueRowId(0, DrawField::Date)), c.storedInSlot0);
        // Both cases expect no Reset pause, so neither action ran a Reset.
        EXPECT_EQ(m_platform.pauses, c.pauses) << "Reset ran";
        EXPECT_TRUE(Page().IsDlgItemEnabled(IDC_WINCHECK_CALCULATE));
        // The seam captured this iteration's locals, so it goes back to plain event processing
        // before they go out of scope.
        Platform::Seams().drainEvents = [] { QCoreApplication::processEvents(); };
    }
}

TEST_F(WinCheckPageTest, ClosingTheWindowWhileTheListFillsEndsTheRunSilently)
{
    struct Case
    {
        const char* name;
        bool bCloseBox;  // the window's close box, or the window ended by the program
    };
    // The window is closed through its close box in one case and hidden by the program in the
    // other.
    for (const Case c : {Case{"close box", true}, Case{"ended", false}}) {
        SCOPED_TRACE(c.name);
        m_shown.reset();
        m_platform.messages.clear();
        // Many winning rows, and a six at the end.
        std::vector<SystemRow> rows(5000, Row({1, 2, 3, 10, 11, 12}));
        rows.push_back(Row({1, 2, 3, 4, 5, 6}));
        SetSixNumberSystem(rows);
        SetNumbers({1, 2, 3, 4, 5, 6, 7});
        Page();
        QWidget& window = m_shown->host;
        bool bClosedWhileRunning = false;
        int drains = 0;
        Platform::Seams().drainEvents = [&] {
            ++drains;
            // Once the window is hidden, later drains leave it alone.
            if (!window.isVisible())
                return;
            if (c.bCloseBox) {
                window.close();
                // Records whether close() hid the window while the run was still going; the test
                // expects it not to.
                bClosedWhileRunning = !window.isVisible();
            } else {
                window.hide();
            }
        };
        ClickButton(Page(), IDC_WINCHECK_CALCULATE);
        EXPECT_FALSE(bClosedWhileRunning) << "the window waits for the run's end";
        // Exactly one drain means the run ended at the first drain after the close.
        EXPECT_EQ(drains, 1) << "the run stopped at once";
        EXPECT_LT(List()->GetItemCount(), 5001);
        EXPECT_TRUE(m_platform.messages.empty()) << m_platform.messages.front().toStdString();
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(Page().IsDlgItemEnabled(IDC_WINCHECK_CALCULATE));
        Platform::Seams().drainEvents = [] { QCoreApplication::processEvents(); };
    }
}

// The same in the program's main window: its close box and its Close button.
TEST_F(WinCheckPageTest, ClosingTheMainWindowWhileTheListFillsEndsTheRunSilently)
{
    std::vector<SystemRow> rows(5000, Row({1, 2, 3, 10, 11, 12}));
    rows.push_back(Row({1, 2, 3, 4, 5, 6}));
    SetSixNumberSystem(rows);
    // IDCANCEL comes from closing the dialog, IDOK from its OK button, and RunModal must return
    // that same result.
    for (const int result : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(result);
        m_platform.messages.clear();
        CMainDlg dlg;
        int drains = 0;
        Platform::Seams().drainEvents = [&] {
            // Only the first drain closes the dialog.
            if (drains++ > 0)
                return;
            if (result == IDOK)
                ClickButton(dlg, IDOK);
            else
                dlg.close();
        };
        CDialog* page = nullptr;
        const int ended = RunModal(dlg, [&] {
            // Tab 2 is the win-check page; it is chosen before its fields are filled.
            ClickTab(dlg.TabCtrl().TabBar(), 2);
            page = dlg.TabCtrl().Page(2);
            for (int i = 0; i < 7; ++i)
                page->SetDlgItemText(kNumberIds[i], QString::number(i + 1));
            ClickButton(*page, IDC_WINCHECK_CALCULATE);
            // Checked inside the modal run, right after the click returns, while the dialog is
            // still running.
            EXPECT_EQ(drains, 1) << "the run stopped at once";
        });
        EXPECT_EQ(ended, result);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_TRUE(m_platform.messages.empty()) << m_platform.messages.front().toStdString();
        ASSERT_NE(page, nullptr);
        EXPECT_LT(page->Item<CStyledListCtrl>(IDC_WINCHECK_RESULTS)->GetItemCount(), 5000);
        Platform::Seams().drainEvents = [] { QCoreApplication::processEvents(); };
    }
}

// The user starts the win table in a drain of the list fill, or the fill in
// a drain of the win table, and closes the window while the inner one runs:
// both stop, silently, the win table writes no page, and the window goes
// when the outer one has ended.
TEST_F(WinCheckPageTest, ClosingTheMainWindowStopsTheRunsOfBothPagesInEitherNesting)
{
    std::vector<SystemRow> rows(5000, Row({1, 2, 3, 10, 11, 12}));
    rows.push_back(Row({1, 2, 3, 4, 5, 6}));
    SetSixNumberSystem(rows);
    // Tab indexes of the two pages in the main dialog.
    constexpr int kAnalyseTab = 1;
    constexpr int kWinCheckTab = 2;
    struct Case
    {
        const char* name;
        int outerTab, outerButton;
        int innerTab, innerButton;
    };
    const Case cases[] = {
        {"win table inside the fill", kWinCheckTab, IDC_WINCHECK_CALCULATE, kAnalyseTab,
         IDC_ANALYSE_WIN_TABLE},
        {"fill inside the win table", kAnalyseTab, IDC_ANALYSE_WIN_TABLE, kWinCheckTab,
         IDC_WINCHECK_CALCULATE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_platform.messages.clear();
        // Any win table left by an earlier case is removed so the exists check sees only this
        // case.
        std::filesystem::remove(m_dir.Path() / "gewinntabelle.html");
        CMainDlg dlg;
        // The outer run's first drain starts the inner run; the inner run's
        // first drain closes the window.
        enum { kOuterRuns, kInnerRuns, kClosed } step = kOuterRuns;
        bool bVisibleAfterClose = false;
        bool bVisibleAfterInner = false;
        Platform::Seams().drainEvents = [&] {
            if (step == kOuterRuns) {
                step = kInnerRuns;
                ClickTab(dlg.TabCtrl().TabBar(), c.innerTab);
                ClickButton(*dlg.TabCtrl().Page(c.innerTab), c.innerButton);
                bVisibleAfterInner = dlg.isVisible();
            } else if (step == kInnerRuns) {
                step = kClosed;
                dlg.close();
                bVisibleAfterClose = dlg.isVisible();
            }
            // Events are processed on every drain so the clicks and the close are actually
            // delivered.
            QCoreApplication::processEvents();
        };
        CDialog* winCheck = nullptr;
        const int ended = RunModal(dlg, [&] {
            winCheck = dlg.TabCtrl().Page(kWinCheckTab);
            for (int i = 0; i < 7; ++i)
                winCheck->SetDlgItemText(kNumberIds[i], QString::number(i + 1));
            ClickTab(dlg.TabCtrl().TabBar(), c.outerTab);
            ClickButton(*dlg.TabCtrl().Page(c.outerTab), c.outerButton);
        });
        EXPECT_EQ(step, kClosed) << "the window was closed while both ran";
        EXPECT_TRUE(bVisibleAfterClose) << "the window waits for the runs";
        EXPECT_TRUE(bVisibleAfterInner) << "the window waits for the outer run";
        // A closed window ends with IDCANCEL even though both runs were still going.
        EXPECT_EQ(ended, IDCANCEL);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_TRUE(m_platform.messages.empty()) << m_platform.messages.front().toStdString();
        EXPECT_FALSE(std::filesystem::exists(m_dir.Path() / "gewinntabelle.html"))
            << "the win table was stopped";
        ASSERT_NE(winCheck, nullptr);
        EXPECT_LT(winCheck->Item<CStyledListCtrl>(IDC_WINCHECK_RESULTS)->GetItemCount(), 5000)
            << "the fill was stopped";
        Platform::Seams().drainEvents = [] { QCoreApplication::processEvents(); };
    }
}

// --------------------------------------------------------------------- Save

TEST_F(WinCheckPageTest, SaveRefusalsStandInTheDateField)
{
    struct Case
    {
        const char* date;
        int bonus;
        const char* quota5;
        const char* stake;
        const char* message;
    } cases[] = {
        {"5.1.2011", 7, "2705.20", "0.75", "Fehler, Falsches Datumformat"},
        {"01.03.20\"1", 7, "2705.20", "0.75", "Fehler, Falsches Datumformat"},
        {"06.08.2003", 7, "2705.20", "0.75", "Fehler, Daten sind vorhanden"},
        {"10.03.2011", 50, "2705.20", "0.75", "Fehler, Gewinnzahlen < 1 oder > 49"},
        {"10.03.2011", 7, "0,50", "0.75", "Fehler, Gewinnquoten sind fehlerhaft!"},
        {"10.03.2011", 7, "2705.20", "abc", "Fehler, Ausgabenangaben sind fehlerhaft!"},
    };
    Page();
    // The file is taken once the page stands, so the comparison covers only the refused Saves.
    const std::string before = ReadFile("kavo.cfg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Combo()->SetWindowText(QString::fromUtf8(c.date));
        SetNumbers({1, 2, 3, 4, 5, 6, c.bonus});
        SetText(IDC_WINCHECK_QUOTA5, c.quota5);
        SetText(IDC_WINCHECK_STAKE, c.stake);
        ClickButton(Page(), IDC_WINCHECK_SAVE_OR_RESET);
        EXPECT_EQ(DateText(), c.message);
        EXPECT_EQ(Text(IDC_WINCHECK_SAVE_OR_RESET), "Save");
    }
    // None of the six refusals wrote a byte, slot 0 is unchanged, and refusals appear only in the
    // date field, never as messages.
    EXPECT_EQ(ReadFile("kavo.cfg"), before);
    EXPECT_EQ(g_cfg.GetString(DrawValueRowId(0, DrawField::Date)), "05.01.2011");
    EXPECT_TRUE(m_platform.messages.empty());
}

TEST_F(WinCheckPageTest, SaveStopsWhenANumberFieldHoldsNoInteger)
{
    Page();
    Combo()->SetWindowText("10.03.2011");
    SetNumbers({1, 2, 3, 4, 5, 6, 7});
    // The bonus field holds no integer, so Save stops with the prompt and stores nothing.
    SetText(IDC_WINCHECK_DRAW_BONUS, "x");
    ClickButton(Page(), IDC_WINCHECK_SAVE_OR_RESET);
    EXPECT_EQ(m_platform.messages, std::vector<QString>({"Bitte geben Sie eine ganze Zahl ein."}));
    EXPECT_EQ(g_cfg.GetString(DrawValueRowId(0, DrawField::Date)), "05.01.2011");
}

TEST_F(WinCheckPageTest, NewDateSaveShiftsTheSlotsWritesKavoCfgAndRefillsTheList)
{
    Page();
    Combo()->SetWindowText("10.03.2011");
    SetNumbers({3, 14, 15, 26, 35, 48, 9});
    // Three decimals: stored as 1234 cents, the third digit dropped.
    SetText(IDC_WINCHECK_QUOTA3, "12.345");
    SetText(IDC_WINCHECK_QUOTA5_ZZ, "-5.00");
    SetText(IDC_WINCHECK_STAKE, "1.00");
    // Stored as 800: the part after the comma is dropped.
    SetText(IDC_WINCHECK_FEE, "8,50");
    ClickButton(Page(), IDC_WINCHECK_SAVE_OR_RESET);

    EXPECT_EQ(DateText(), "10.03.2011");
    // The new draw takes slot 0 and the list is refilled: the new date first, then the older slots
    // in slot order, with today no longer listed.
    EXPECT_EQ(Combo()->GetCurSel(), 0);
    EXPECT_EQ(ComboEntries(),
              QStringList({"10.03.2011", "05.01.2011", "08.01.2011", "12.01.2011", "15.01.2011", "19.01.2011",
                           "22.01.2011", "26.01.2011", "29.01.2011", "02.02.2011"}));
    EXPECT_EQ(Text(IDC_WINCHECK_SAVE_OR_RESET), "Save");
    EXPECT_TRUE(m_platform.messages.empty());

    const std::string file = ReadFile("kavo.cfg");
    const std::string slot0 =
        "[Ziehung #0]\r\n"
        "Ziehung#0: \"10.03.2011\"\r\n"
        "0-Z1: 3\r\n"
        "0-Z2: 14\r\n"
        "0-Z3: 15\r\n"
        "0-Z4: 26\r\n"
        "0-Z5: 35\r\n"
        "0-Z6: 48\r\n"
        "0-ZZ: 9\r\n"
        "0-GQ-3-erOhneZz: 1234\r\n"
        "0-GQ-3-er_MitZz: 2430\r\n"
        "0-GQ-4-erOhneZz: 4060\r\n"
        "0-GQ-4-er_MitZz: 16640\r\n"
        "0-GQ-5-erOhneZz: 270520\r\n"
        "0-GQ-5-er_MitZz: -499\r\n"
        "\r\n"
        "[Ziehung #1]\r\n"
        "Ziehung#1: \"05.01.2011\"\r\n"
        "1-Z1: 24\r\n";
    // Amounts are stored as whole cents, so the average 24.30 becomes 2430 and the stake 1.00
    // becomes 100. The other slots move up one, which puts 05.01.2011 into slot 1.
    EXPECT_NE(file.find(slot0), std::string::npos) << file;
    // The oldest draw falls out of the ten slots.
    EXPECT_EQ(file.find("05.02.2011"), std::string::npos);
    EXPECT_NE(file.find("SpieleinsatzProReihe: 100\r\n"), std::string::npos);
    EXPECT_NE(file.find("BearbeitungsgebuehrPro12Reihen: 800\r\n"), std::string::npos);
}

TEST_F(WinCheckPageTest, SaveUnderAStoredDateOverwritesItsSlotAndWritesTheFileAtOnce)
{
    Page();
    // A typed complete date selects slot 1 in Reset mode.
    TypeDate("08.01.2011");                           // slot 1
    ClickButton(Page(), IDC_WINCHECK_SAVE_OR_RESET);  // Reset: editable
    SetText(IDC_WINCHECK_DRAW_NUMBER1, "2");
    ClickButton(Page(), IDC_WINCHECK_SAVE_OR_RESET);  // Save
    EXPECT_EQ(g_cfg.GetNum(DrawNumberRowId(1, 0)), 2);
    // Overwriting a slot in place shifts nothing: slot 0 keeps its date and the list keeps 11
    // entries.
    EXPECT_EQ(g_cfg.GetString(DrawValueRowId(0, DrawField::Date)), "05.01.2011");
    EXPECT_NE(ReadFile("kavo.cfg").find("1-Z1: 2\r\n"), std::string::npos);
    EXPECT_EQ(ComboEntries().size(), 11);
}

TEST_F(WinCheckPageTest, AStoredDateThatIsNotUtf8IsSavedUnderItsOwnBytes)
{
    // kavo.cfg written by hand in another encoding: slot 4's date ends in a Latin-1 byte.
    const std::string date = "19.01.201\xE4";
    std::string file = ReadFile("kavo.cfg");
    const std::size_t at = file.find("\"19.01.2011\"");
    ASSERT_NE(at, std::string::npos);
    // 12 is the length of the quoted date "\"19.01.2011\"", which is replaced as a whole, quotes
    // included.
    file.replace(at, 12, "\"" + date + "\"");
    std::ofstream(g_strCfgFileName, std::ios::binary) << file;
    ResetAppConfig();
    g_cfg.Load(g_strCfgFileName);
    ASSERT_EQ(g_cfg.GetString(DrawValueRowId(4, DrawField::Date)), date);

    // Not a calendar date: it is listed last.
    Page();
    ASSERT_EQ(ComboEntries().size(), 11);
    OpenComboList(Combo());
    // Entry 10, the last one, is the date that is not a calendar date.
    ChooseComboEntry(Combo(), 10);
    EXPECT_EQ(Numbers(), StoredNumbers(4));
    ClickButton(Page(), IDC_WINCHECK_SAVE_OR_RESET);  // Reset: editable
    SetText(IDC_WINCHECK_DRAW_NUMBER1, "2");
    ClickButton(Page(), IDC_WINCHECK_SAVE_OR_RESET);  // Save

    // Stored once, in its own slot, under the same bytes.
    EXPECT_EQ(g_cfg.GetNum(DrawNumberRowId(4, 0)), 2);
    EXPECT_EQ(g_cfg.GetString(DrawValueRowId(0, DrawField::Date)), "05.01.2011");
    file = ReadFile("kavo.cfg");
    EXPECT_NE(file.find("Ziehung#4: \"" + date + "\"\r\n4-Z1: 2\r\n"), std::string::npos) << file;
    // The replacement-character form of the date must not appear, so the date was not written back
    // a second time in decoded form.
    EXPECT_EQ(file.find("19.01.201\xEF\xBF\xBD"), std::string::npos) << "no second, re-encoded date";
    // No slot shifted, so the oldest draw is still stored.
    EXPECT_NE(file.find("05.02.2011"), std::string::npos) << "the oldest draw is kept";
    EXPECT_EQ(ComboEntries().size(), 11);
    EXPECT_TRUE(m_platform.messages.empty());
}

TEST_F(WinCheckPageTest, StoredDatesThatShowAlikeEachShowTheirOwnDraw)
{
    // Two dates in another encoding: both are listed as "19.01.201\uFFFD".
    g_cfg.SetString(DrawValueRowId(4, DrawField::Date), "19.01.201\xE4");
    g_cfg.SetString(DrawValueRowId(5, DrawField::Date), "19.01.201\xF6");
    SetSixNumberSystem({Row({1, 2, 3, 4, 5, 6})});
    Page();
    ASSERT_EQ(ComboEntries().size(), 11);
    // Both dates display alike, so the two last entries share one text.
    ASSERT_EQ(ComboEntries()[9], ComboEntries()[10]);
    ASSERT_NE(StoredNumbers(4), StoredNumbers(5));

    // Not calendar dates, so they are listed last, in an order the test does
    // not assume: each of the two entries shows one of the two draws, and
    // never the other's.
    std::map<int, QStringList> shown;
    // Entry 10 is visited twice to show that choosing it again gives the same draw as the first
    // time.
    for (int entry : {10, 9, 10}) {
        OpenComboList(Combo());
        ChooseComboEntry(Combo(), entry);
        EXPECT_EQ(Combo()->GetCurSel(), entry);
        const QStringList numbers = Numbers();
        EXPECT_TRUE(numbers == StoredNumbers(4) || numbers == StoredNumbers(5)) << entry;
        if (shown.count(entry)) {
            EXPECT_EQ(numbers, shown[entry]) << entry;
        }
        shown[entry] = numbers;
        EXPECT_EQ(Text(IDC_WINCHECK_SAVE_OR_RESET), "Reset");

        // Closing the list without a choice and a win calculation keep the
        // entry and its draw.
        CloseListWithoutChoice();
        EXPECT_EQ(Combo()->GetCurSel(), entry);
        EXPECT_EQ(Numbers(), numbers) << entry;
        ClickButton(Page(), IDC_WINCHECK_CALCULATE);
        EXPECT_EQ(Combo()->GetCurSel(), entry);
        // A zero quota makes the calculation take the draw of the date shown.
        ClickButton(Page(), IDC_WINCHECK_SAVE_OR_RESET);  // Reset: editable
        SetText(IDC_WINCHECK_QUOTA3, "0");
        ClickButton(Page(), IDC_WINCHECK_CALCULATE);
        EXPECT_EQ(Combo()->GetCurSel(), entry);
        EXPECT_EQ(Numbers(), numbers) << entry;
    }
    EXPECT_NE(shown[9], shown[10]);
    EXPECT_TRUE(m_platform.messages.empty());
}

TEST_F(WinCheckPageTest, FailedWriteOfKavoCfgIsReported)
{
    Page();
    // A folder under the file's name makes the write fail.
    std::filesystem::remove("kavo.cfg");
    std::filesystem::create_directory("kavo.cfg");
    Combo()->SetWindowText("10.03.2011");
    SetNumbers({1, 2, 3, 4, 5, 6, 7});
    ClickButton(Page(), IDC_WINCHECK_SAVE_OR_RESET);
    EXPECT_EQ(m_platform.messages, std::vector<QString>({QString::fromUtf8(kCfgFileErrorText)}));
    // The write failed, yet the draw stays in the in-memory configuration.
    EXPECT_EQ(g_cfg.GetString(DrawValueRowId(0, DrawField::Date)), "10.03.2011");
}

// ---------------------------------------------------------------- downloads

// The downloads against a server on 127.0.0.1 through the real HTTP seam.
class WinCheckDownloadTest : public WinCheckPageTest
{
protected:
    void SetUp() override
    {
        WinCheckPageTest::SetUp();
        // The scripted seams are kept aside while ResetSeams yields the real ones. They are then
        // restored, and only httpGet is taken from the real set, so every other effect stays
        // scripted.
        PlatformSeams real;
        {
            PlatformSeams& seams = Platform::Seams();
            const PlatformSeams scripted = seams;
            Platform::ResetSeams();
            real = Platform::Seams();
            seams = scripted;
        }
        Platform::Seams().httpGet = real.httpGet;
        ASSERT_TRUE(m_server.IsListening());
        // Both the draw server and the home server point at the local server; TearDown removes
        // both variables again.
        setenv(MakerServers::kDrawServerVar, m_server.Base().c_str(), 1);
        setenv(MakerServers::kHomeServerVar, m_server.Base().c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv(MakerServers::kDrawServerVar);
        unsetenv(MakerServers::kHomeServerVar);
        WinCheckPageTest::TearDown();
    }
    std::vector<std::string> Paths()
    {
        std::vector<std::string> out;
        for (const auto& r : m_server.Requests())
            out.push_back(r.line.substr(4, r.line.rfind(' ') - 4));
        return out;
    }

    LocalHttpServer m_server;
};

TEST_F(WinCheckDownloadTest, LatestDrawFillsTheFieldsInSaveModeAfterARun)
{
    SetSixNumberSystem({Row({1, 2, 3, 10, 11, 12})});
    SetNumbers({1, 2, 3, 4, 5, 6, 7});
    // The run leaves the page showing counts under "Anzahl" in Reset mode, the state the download
    // must undo.
    ClickButton(Page(), IDC_WINCHECK_CALCULATE);
    ASSERT_EQ(Text(IDC_WINCHECK_GROUP_QUOTAS), "Anzahl");
    SetText(IDC_WINCHECK_STAKE, "1.10");

    m_server.Serve("/acache_wed.xml",
                   Ok(Document("09.03.11", {4, 8, 15, 16, 23, 42, 9},
                               {"9,10", "27,40", "1.234,50", "150,00", "3.000,00", "40.000,00"})));
    ClickButton(Page(), IDC_WINCHECK_DOWNLOAD_WEDNESDAY);
    EXPECT_EQ(Paths(), std::vector<std::string>({"/acache_wed.xml"}));
    // The two-digit year becomes four digits, and the quotas are read from the "1.234,50" form
    // into "1234.50".
    EXPECT_EQ(DateText(), "09.03.2011");
    EXPECT_EQ(Numbers(), QStringList({"4", "8", "15", "16", "23", "42", "9"}));
    EXPECT_EQ(Quotas(), QStringList({"9.10", "27.40", "1234.50", "150.00", "3000.00", "40000.00"}));
    EXPECT_EQ(Text(IDC_WINCHECK_SAVE_OR_RESET), "Save");
    EXPECT_FALSE(ReadOnly(IDC_WINCHECK_QUOTA3));
    EXPECT_EQ(Text(IDC_WINCHECK_GROUP_QUOTAS), "Gewinnquoten");
    // The stake typed after the run is not touched by the download.
    EXPECT_EQ(Text(IDC_WINCHECK_STAKE), "1.10");
}

TEST_F(WinCheckDownloadTest, OnlyTheWednesdayDownloadClearsTheChosenDate)
{
    struct Case
    {
        int button;
        const char* path;
        const char* downloaded;
        int selectedAfter;
        const char* dateAfterClosing;  // the list closed without a choice
        QStringList numbersAfterClosing;
    };
    // A Saturday download keeps selection 6, so closing the list brings back 19.01.2011 with slot
    // 4's draw. A Wednesday download clears the selection, so closing the list takes today with
    // numbers 1 to 7.
    const Case cases[] = {
        {IDC_WINCHECK_DOWNLOAD_SATURDAY, "/acache_sat.xml", "12.03.11", 6, "19.01.2011", StoredNumbers(4)},
        {IDC_WINCHECK_DOWNLOAD_WEDNESDAY,
         "/acache_wed.xml",
         "09.03.11",
         -1,
         "13.03.2011",
         {"1", "2", "3", "4", "5", "6", "7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        m_server.Serve(c.path, Ok(Document(c.downloaded, {4, 8, 15, 16, 23, 42, 9},
                                           {"9,10", "27,40", "1.234,50", "150,00", "3,00", "4,00"})));
        OpenComboList(Combo());
        ChooseComboEntry(Combo(), 6);  // 19.01.2011, slot 4
        ClickButton(Page(), c.button);
        ASSERT_EQ(Numbers(), QStringList({"4", "8", "15", "16", "23", "42", "9"}));
        EXPECT_EQ(Combo()->GetCurSel(), c.selectedAfter);

        CloseListWithoutChoice();
        EXPECT_EQ(DateText(), c.dateAfterClosing);
        EXPECT_EQ(Numbers(), c.numbersAfterClosing);
    }
}

// The page after a Saturday download, with the date list open on the date
// still chosen, for a look with one's own eyes.
TEST_F(WinCheckDownloadTest, Screenshot)
{
    // Runs only when the environment names a folder, and writes the page and the open list there
    // as PNG files.
    const QByteArray dir = qgetenv("KAVO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "KAVO_SCREENSHOT_DIR not set";
    m_server.Serve("/acache_sat.xml", Ok(Document("12.03.11", {4, 8, 15, 16, 23, 42, 9},
                                                  {"9,10", "27,40", "1.234,50", "150,00", "3,00", "4,00"})));
    OpenComboList(Combo());
    ChooseComboEntry(Combo(), 6);
    ClickButton(Page(), IDC_WINCHECK_DOWNLOAD_SATURDAY);
    Page().grab().save(QString::fromUtf8(dir) + QStringLiteral("/wincheck_saturday.png"));
    OpenComboList(Combo());
    QCoreApplication::processEvents();
    Combo()->view()->window()->grab().save(QString::fromUtf8(dir) +
                                           QStringLiteral("/wincheck_saturday_list.png"));
    CloseComboList(Combo());
}

TEST_F(WinCheckDownloadTest, LatestDrawThatIsMissingOrIncompleteChangesNothing)
{
    m_server.Serve("/acache_sat.xml", Ok("<html>kaputt</html>"));
    Page();
    ClickButton(Page(), IDC_WINCHECK_DOWNLOAD_SATURDAY);
    // With no reply registered for this path, the server answers with an error page.
    ClickButton(Page(), IDC_WINCHECK_DOWNLOAD_WEDNESDAY);  // not served: a 404 page
    EXPECT_EQ(Paths(), std::vector<std::string>({"/acache_sat.xml", "/acache_wed.xml"}));
    EXPECT_EQ(DateText(), "13.03.2011");
    EXPECT_EQ(Numbers(), QStringList({"0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(Quotas(), kAverageQuotas);
    EXPECT_TRUE(m_platform.messages.empty());

    // Every answer is read with the fields read before it and shown again
    // after it, so a field without a number gets its prompt also when the
    // answer is no draw; that field and those read after it show the
    // numbers the page holds again.
    for (const int button : {IDC_WINCHECK_DOWNLOAD_SATURDAY, IDC_WINCHECK_DOWNLOAD_WEDNESDAY}) {
        SCOPED_TRACE(button);
        SetNumbers({1, 2, 3, 4, 5, 6, 7});
        SetText(IDC_WINCHECK_DRAW_NUMBER3, "x");
        ClickButton(Page(), button);
        // Takes the messages and empties the list in one step, so the next button starts with
        // none.
        EXPECT_EQ(std::exchange(m_platform.messages, {}),
                  std::vector<QString>({"Bitte geben Sie eine ganze Zahl ein."}));
        EXPECT_EQ(Numbers(), QStringList({"1", "2", "0", "0", "0", "0", "0"}));
        EXPECT_EQ(DateText(), "13.03.2011");
        EXPECT_EQ(Quotas(), kAverageQuotas);
    }
}

TEST_F(WinCheckDownloadTest, ArchiveOutcomes)
{
    // Typing a complete date that is not stored fetches this archive path from the home server.
    const std::string archive = "/archiv/2011/12.03.2011.xml";
    const std::string complete = Document("12.03.2011", {4, 8, 15, 16, 23, 42, 9},
                                          {"9,10", "27,40", "1.234,50", "150,00", "3,00", "4,00"});
    const std::string zeros = Document("12.03.2011", {0, 0, 0, 0, 0, 0, 9},
                                       {"9,10", "27,40", "1.234,50", "150,00", "3,00", "4,00"});
    struct Case
    {
        const char* name;
        bool bServe;
        LocalHttpServer::Reply reply;
        const char* date;
        QStringList numbers;
        QStringList quotas;
    } cases[] = {
        {"complete",
         true,
         Ok(complete),
         "12.03.2011",
         {"4", "8", "15", "16", "23", "42", "9"},
         {"9.10", "27.40", "1234.50", "150.00", "3.00", "4.00"}},
        {"error page", false, Ok(""), "Verbinde...", {"0", "0", "0", "0", "0", "0", "0"}, kAverageQuotas},
        {"empty",
         true,
         Ok(""),
         "No data",
         {"0", "0", "0", "0", "0", "0", "0"},
         {"1", "2", "3", "4", "5", "6"}},
        {"all numbers 0", true, Ok(zeros), "12.03.2011", {"0", "0", "0", "0", "0", "0", "0"}, kAverageQuotas},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_shown.reset();
        // A new server per case, so Requests() counts only this case's single fetch.
        LocalHttpServer server;
        setenv(MakerServers::kHomeServerVar, server.Base().c_str(), 1);
        if (c.bServe)
            server.Serve(archive, c.reply);
        Page();
        SetNumbers({1, 1, 1, 1, 1, 1, 1});
        for (int q = 0; q < 6; ++q)
            SetText(kQuotaIds[q], QString::number(q + 1));
        TypeDate("12.03.2011");
        ASSERT_EQ(server.Requests().size(), 1u);
        EXPECT_NE(server.Requests()[0].line.find(archive), std::string::npos);
        EXPECT_EQ(DateText(), c.date);
        EXPECT_EQ(Numbers(), c.numbers);
        EXPECT_EQ(Quotas(), c.quotas);
        EXPECT_EQ(Text(IDC_WINCHECK_GROUP_QUOTAS), "Gewinnquoten");
    }
}

TEST_F(WinCheckDownloadTest, ArchiveWithoutConnectionLeavesVerbinde)
{
    // Nothing listens on port 1, so the archive fetch cannot connect.
    setenv(MakerServers::kHomeServerVar, "http://127.0.0.1:1", 1);
    Page();
    SetNumbers({1, 2, 3, 4, 5, 6, 7});
    TypeDate("09.03.2011");
    // Without a connection the typed numbers stay, and the date field keeps "Verbinde...".
    EXPECT_EQ(DateText(), "Verbinde...");
    EXPECT_EQ(Numbers(), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(Quotas(), kAverageQuotas);
}

TEST_F(WinCheckDownloadTest, ADownloadInProgressIgnoresFurtherDownloadClicks)
{
    Page();
    std::vector<std::string> urls;
    // During the fetch, a Saturday click and a typed archive date are both attempted. The fetch
    // then fails with an empty body, and the test expects that neither attempt fetched anything
    // further.
    Platform::Seams().httpGet = [&](const std::string& url, std::string& body) {
        urls.push_back(url);
        Page().Item<QAbstractButton>(IDC_WINCHECK_DOWNLOAD_SATURDAY)->click();
        TypeDate("12.03.2011");
        body.clear();
        return false;
    };
    ClickButton(Page(), IDC_WINCHECK_DOWNLOAD_WEDNESDAY);
    EXPECT_EQ(urls, std::vector<std::string>({m_server.Base() + "/acache_wed.xml"}));
}

}  // namespace
