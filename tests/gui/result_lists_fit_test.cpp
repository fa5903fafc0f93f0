// Every cell of the result lists is drawn whole: after the actions that give
// the widest values, the text of each cell, in the font the cell is drawn
// with, is no wider than the room the list gives that cell's text, and its
// letters' height (ascent and descent) stands in that room above the row's
// grid line.

#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "../core/loaded_system_support.h"
#include "GuiTestSupport.h"
#include "analysis/ui/AnalysePageTemplate.h"
#include "analysis/ui/CAnalysePage.h"
#include "app/ProgramState.h"
#include "catalogue/CatalogueApply.h"
#include "catalogue/CatalogueRegistry.h"
#include "config/AppConfig.h"
#include "controls/CStyledListCtrl.h"
#include "system/CurrentSystem.h"
#include "system/SystemFileParser.h"
#include "system/SystemFileReader.h"
#include "system/ui/CLoadPage.h"
#include "system/ui/LoadPageTemplate.h"
#include "wincheck/ui/CWinCheckPage.h"
#include "wincheck/ui/WinCheckPageTemplate.h"

namespace {

// The width of a text in a font, each distinct text measured once: a list of
// 50,000 rows repeats most of its texts. And the height of a font's letters,
// from the top of the highest to the bottom of the lowest.
class TextWidths
{
public:
    int Width(const QFont& font, const QString& text)
    {
        PerFont& f = Of(font);
        auto it = f.widths.find(text);
        if (it == f.widths.end())
            it = f.widths.emplace(text, static_cast<int>(std::ceil(f.metrics.horizontalAdvance(text)))).first;
        return it->second;
    }
    int Height(const QFont& font) { return Of(font).height; }

private:
    struct PerFont
    {
        QFontMetricsF metrics;
        int height;
        std::unordered_map<QString, int> widths;
    };
    PerFont& Of(const QFont& font)
    {
        const QString key = font.toString() + (font.kerning() ? QStringLiteral("/k") : QStringLiteral("/-"));
        auto it = m_fonts.find(key);
        if (it == m_fonts.end()) {
            const QFontMetrics whole(font);
            it = m_fonts.emplace(key, PerFont{QFontMetricsF(font), whole.ascent() + whole.descent(), {}})
                     .first;
        }
        return it->second;
    }
    std::map<QString, PerFont> m_fonts;
};

// One line for each column of a list with a heading or cells drawn cut: the
// widest such text, and how many of the column's cells are cut.
class ListFit
{
public:
    void Check(CStyledListCtrl& list, const QString& where)
    {
        QHeaderView* head = list.header();
        for (int c = 0; c < list.GetColumnCount(); ++c) {
            // A column of width 0 is hidden on purpose and shows nothing; a
            // column that the page paints with its own delegate is judged apart.
            if (head->sectionSize(c) == 0 || list.itemDelegateForColumn(c) != nullptr)
                continue;
            const QString heading = list.model()->headerData(c, Qt::Horizontal).toString();
            if (!list.isHeaderHidden() && !heading.trimmed().isEmpty()) {
                const int needed = m_widths.Width(head->font(), heading);
                const int room = list.HeaderTextRect(c).width();
                if (needed > room)
                    Record(where, c, heading, QStringLiteral("heading \"%1\"").arg(heading), needed, room, 1);
            }
            // The cut cells of the column, by width and by height: how many,
            // and the one cut most.
            struct Cut
            {
                int n = 0, needed = 0, room = 0, row = -1;
                void Add(int r, int need, int has)
                {
                    if (need <= has)
                        return;
                    if (row < 0 || need - has > needed - room) {
                        row = r;
                        needed = need;
                        room = has;
                    }
                    ++n;
                }
            } wide, high;
            for (int r = 0; r < list.GetItemCount(); ++r) {
                const QString text = list.GetItemText(r, c);
                if (text.isEmpty())
                    continue;
                const QFont font = list.CellFont(r, c);
                const QRect room = FreeRoom(list, r, c);
                wide.Add(r, m_widths.Width(font, text), room.width());
                high.Add(r, m_widths.Height(font), room.height());
            }
            const Cut* cuts[2] = {&wide, &high};
            for (const Cut* cut : cuts)
                if (cut->n > 0)
                    Record(where, c, heading,
                           QStringLiteral("row %1 \"%2\"%3")
                               .arg(cut->row)
                               .arg(list.GetItemText(cut->row, c))
                               .arg(cut == &high ? QStringLiteral(", its letters' height,") : QString()),
                           cut->needed, cut->room, cut->n);
        }
    }

    // The room of a cell's text that nothing covers: in a list with grid
    // lines, the cell's last pixel line and column hold the lines.
    static QRect FreeRoom(CStyledListCtrl& list, int row, int col)
    {
        QRect room = list.CellTextRect(row, col);
        if (list.GetExtendedStyle() & LVS_EX_GRIDLINES) {
            const QRect cell = list.visualRect(list.model()->index(row, col));
            room.setRight(std::min(room.right(), cell.right() - 1));
            room.setBottom(std::min(room.bottom(), cell.bottom() - 1));
        }
        return room;
    }

    // A value that a column can be given although the states shown here
    // do not give it: measured as a cell of row 0 of that column.
    void CheckValue(CStyledListCtrl& list, int column, const QString& text, const QString& where)
    {
        if (list.GetItemCount() == 0 || column >= list.GetColumnCount()) {
            m_lines.push_back(
                (where + QStringLiteral(": no cell to measure in column %1").arg(column)).toStdString());
            return;
        }
        const int needed = m_widths.Width(list.CellFont(0, column), text);
        const int room = list.CellTextRect(0, column).width();
        if (needed > room)
            Record(where, column, list.model()->headerData(column, Qt::Horizontal).toString(),
                   QStringLiteral("\"%1\"").arg(text), needed, room, 1);
    }

    // Failure text: one line per cut column.
    std::string Report() const
    {
        std::string out;
        for (const std::string& line : m_lines)
            out += line + "\n";
        return out;
    }
    bool Empty() const { return m_lines.empty(); }
    int TextWidth(const QFont& font, const QString& text) { return m_widths.Width(font, text); }

private:
    void Record(const QString& where, int column, const QString& heading, const QString& what, int needed,
                int room, int nCut)
    {
        const std::string line = QStringLiteral("%1, column %2 \"%3\": %4 needs %5 px, has %6 (%7 cut)")
                                     .arg(where)
                                     .arg(column)
                                     .arg(heading)
                                     .arg(what)
                                     .arg(needed)
                                     .arg(room)
                                     .arg(nCut)
                                     .toStdString();
        // The interim tables repeat: each cut text is told once.
        if (m_seen.insert((where + QString::number(column) + what).toStdString()).second)
            m_lines.push_back(line);
    }

    TextWidths m_widths;
    std::vector<std::string> m_lines;
    std::set<std::string> m_seen;
};

// The catalogued system named by its prefix, applied to the numbers 1 to n.
void SetCatalogueSystem(const std::string& namePrefix)
{
    for (const CatalogueEntry& entry : CatalogueEntries()) {
        if (entry.namePrefix != namePrefix)
            continue;
        std::vector<int> numbers(static_cast<std::size_t>(entry.numberCount) + 1);
        for (int k = 1; k <= entry.numberCount; ++k)
            numbers[static_cast<std::size_t>(k)] = k;
        PublishCatalogueSystem(entry, numbers);
        return;
    }
    FAIL() << "no catalogued system " << namePrefix;
}

// 'n' rows of six two-digit numbers, and a seven-number variant.
std::vector<SystemRow> TwoDigitRows(int n, int nNumbers)
{
    std::vector<SystemRow> rows;
    rows.reserve(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) {
        SystemRow row{};
        for (int p = 0; p < nNumbers; ++p)
            row.num[p] = static_cast<std::uint8_t>(43 + (r + p) % 7);
        rows.push_back(row);
    }
    return rows;
}

// 'n' rows of six distinct numbers spread over 1 to 49, ascending.
std::vector<SystemRow> SpreadRows(int n)
{
    std::vector<SystemRow> rows;
    rows.reserve(static_cast<std::size_t>(n));
    unsigned state = 12345;
    for (int r = 0; r < n; ++r) {
        bool taken[50] = {};
        SystemRow row{};
        for (int p = 0; p < 6;) {
            state = state * 1103515245u + 12345u;
            const int k = 1 + static_cast<int>((state >> 16) % 49);
            if (!taken[k]) {
                taken[k] = true;
                ++p;
            }
        }
        int p = 0;
        for (int k = 1; k <= 49; ++k)
            if (taken[k])
                row.num[p++] = static_cast<std::uint8_t>(k);
        rows.push_back(row);
    }
    return rows;
}

class ResultListsFitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProgramState();
        ResetAppConfig();
        g_cfg.Load(g_strCfgFileName);
    }
    void TearDown() override
    {
        Platform::ResetSeams();
        ResetAppConfig();
        ResetProgramState();
    }

    // Shows a page in a host window of its size.
    template <class Page>
    std::unique_ptr<Page> Show(QWidget& host)
    {
        auto page = std::make_unique<Page>();
        page->Create(&host);
        host.resize(page->size());
        page->show();
        host.show();
        QCoreApplication::processEvents();
        return page;
    }

    void Check(CStyledListCtrl* list, const QString& where)
    {
        ASSERT_NE(list, nullptr);
        QCoreApplication::processEvents();
        m_fit.Check(*list, where);
    }

    // The interim tables a long action shows while it runs are checked each
    // time it drains the queue.
    void CheckWhileRunning(CStyledListCtrl* list, const QString& where)
    {
        Platform::Seams().drainEvents = [this, list, where] {
            QCoreApplication::processEvents();
            if (list->GetColumnCount() == 2 && list->GetItemCount() <= 20)
                m_fit.Check(*list, where + QStringLiteral(" (while running)"));
        };
    }

    InTempDir m_dir;
    ScriptedPlatform m_platform;
    ListFit m_fit;
};

}  // namespace

TEST_F(ResultListsFitTest, AnalysePageShowsEveryCellWhole)
{
    QWidget host;
    auto page = Show<CAnalysePage>(host);
    CStyledListCtrl* list = page->Item<CStyledListCtrl>(IDC_ANALYSE_RESULTS);
    auto click = [&](int id, const QString& where) {
        CheckWhileRunning(list, where);
        ClickButton(*page, id);
        Check(list, where);
    };
    auto setGrafisch = [&](bool bTicked) {
        if ((page->IsDlgButtonChecked(IDC_ANALYSE_GRAFISCH) == BST_CHECKED) != bTicked)
            ClickButton(*page, IDC_ANALYSE_GRAFISCH);
    };

    // A 49-number system: the wheel "3 bei 3" of 49 numbers.
    SetCatalogueSystem("3_3_49_");
    click(IDC_ANALYSE_SHOW_SYSTEM, "Anzeigen, 49 numbers");
    setGrafisch(true);
    click(IDC_ANALYSE_SHOW_SYSTEM, "Anzeigen Grafisch, 49 numbers");
    setGrafisch(false);
    click(IDC_ANALYSE_COUNT_ALL, "Alle, 49 numbers");
    // The widest count a system file can give: every 4-er of 49 numbers.
    m_fit.CheckValue(*list, 1, QStringLiteral("211876 4-er oder 100.0000000 %"), QStringLiteral("Alle"));
    click(IDC_ANALYSE_SYSTEM_TEST, "system test, 49 numbers");
    click(IDC_ANALYSE_GUARANTEE3, "3-er guarantee kept, 49 numbers");
    click(IDC_ANALYSE_GUARANTEE4, "4-er guarantee broken, 49 numbers");
    click(IDC_ANALYSE_GUARANTEE5, "5-er guarantee broken, 49 numbers");
    // A win table numbers its rows up to 50000.
    click(IDC_ANALYSE_WIN_TABLE, "detail win table, 49 numbers");
    m_fit.CheckValue(*list, 0, QStringLiteral("50000  "), QStringLiteral("detail win table"));
    setGrafisch(true);
    click(IDC_ANALYSE_WIN_TABLE, "summary win table, 49 numbers");
    m_fit.CheckValue(*list, 0, QStringLiteral("50000  "), QStringLiteral("summary win table"));
    setGrafisch(false);

    // The full system of 16 numbers.
    SetCatalogueSystem("Voll16_");
    click(IDC_ANALYSE_GUARANTEE4, "4-er guarantee kept, 16 numbers");
    click(IDC_ANALYSE_GUARANTEE5, "5-er guarantee kept, 16 numbers");
    click(IDC_ANALYSE_WIN_TABLE, "detail win table, 16 numbers");
    setGrafisch(true);
    click(IDC_ANALYSE_WIN_TABLE, "summary win table, 16 numbers");
    setGrafisch(false);

    // 50,000 rows of two-digit numbers, then 50,000 rows over all 49
    // numbers: the largest counts of the system test.
    SetAppliedSystem(TwoDigitRows(50000, 6), 6, 7);
    click(IDC_ANALYSE_SHOW_SYSTEM, "Anzeigen, 50000 rows");
    setGrafisch(true);
    click(IDC_ANALYSE_SHOW_SYSTEM, "Anzeigen Grafisch, 50000 rows");
    setGrafisch(false);
    SetAppliedSystem(SpreadRows(50000), 6, 49);
    click(IDC_ANALYSE_SYSTEM_TEST, "system test, 50000 rows");

    // Seven numbers a row: seven number columns, and labels of the
    // seven-number layout beyond row 1000.
    SetAppliedSystem(TwoDigitRows(1001, 7), 7, 7);
    click(IDC_ANALYSE_SHOW_SYSTEM, "Anzeigen, 1001 seven-number rows");
    setGrafisch(true);
    click(IDC_ANALYSE_SHOW_SYSTEM, "Anzeigen Grafisch, 1001 seven-number rows");
    setGrafisch(false);

    // The win check: five hits and the bonus number, all of two digits.
    const int draw[7] = {10, 11, 12, 13, 14, 40, 48};
    const int drawIds[7] = {IDC_ANALYSE_DRAW_NUMBER1, IDC_ANALYSE_DRAW_NUMBER2, IDC_ANALYSE_DRAW_NUMBER3,
                            IDC_ANALYSE_DRAW_NUMBER4, IDC_ANALYSE_DRAW_NUMBER5, IDC_ANALYSE_DRAW_NUMBER6,
                            IDC_ANALYSE_DRAW_BONUS};
    for (int k = 0; k < 7; ++k)
        page->SetDlgItemText(drawIds[k], QString::number(draw[k]));
    std::vector<SystemRow> six(120, Row({10, 11, 12, 13, 14, 48}));
    six.push_back(Row({10, 11, 12, 13, 14, 40}));
    SetAppliedSystem(six, 6, 7);
    click(IDC_ANALYSE_CHECK_WIN, "win check, six numbers");
    SetAppliedSystem(std::vector<SystemRow>(120, Row({10, 11, 12, 13, 14, 48, 49})), 7, 7);
    click(IDC_ANALYSE_CHECK_WIN, "win check, seven numbers");

    EXPECT_TRUE(m_fit.Empty()) << m_fit.Report();
    EXPECT_TRUE(m_platform.messages.empty()) << m_platform.messages.front().toStdString();
}

TEST_F(ResultListsFitTest, ZerizuzuzidezavPageShowsEveryCellWhole)
{
    QWidget host;
    auto page = Show<CWinCheckPage>(host);
    CStyledListCtrl* list = page->Item<CStyledListCtrl>(IDC_WINCHECK_RESULTS);
    auto click = [&](int id, const QString& where) {
        ClickButton(*page, id);
        Check(list, where);
    };
    auto setGrafisch = [&](bool bTicked) {
        if ((page->IsDlgButtonChecked(IDC_WINCHECK_GRAFISCH) == BST_CHECKED) != bTicked)
            ClickButton(*page, IDC_WINCHECK_GRAFISCH);
    };

    // Anzeigen: 10,000 rows plain and crossed, and the seven-number layout
    // of 1428 rows.
    SetAppliedSystem(TwoDigitRows(10000, 6), 6, 7);
    click(IDC_WINCHECK_SHOW_SYSTEM, "Anzeigen, 10000 rows");
    setGrafisch(true);
    click(IDC_WINCHECK_SHOW_SYSTEM, "Anzeigen Grafisch, 10000 rows");
    {
        // The cross cells stand in 6-pixel slots from 80 pixels after the
        // list's outer left edge: every "x" fits its slot, and the 49 slots
        // lie inside the cross column.
        const int x = m_fit.TextWidth(list->font(), QStringLiteral("x"));
        EXPECT_LE(x, 6) << "an x is wider than its slot";
        const int columnEnd = list->viewport()->geometry().left() +
                              list->header()->sectionViewportPosition(1) + list->columnWidth(1);
        EXPECT_GE(columnEnd, 80 + 49 * 6) << "the cross slots run past the cross column";
        EXPECT_EQ(list->columnWidth(2), 1) << "the last column takes the width it is given";
    }
    SetAppliedSystem(TwoDigitRows(1428, 7), 7, 7);
    click(IDC_WINCHECK_SHOW_SYSTEM, "Anzeigen Grafisch, 1428 seven-number rows");
    setGrafisch(false);
    click(IDC_WINCHECK_SHOW_SYSTEM, "Anzeigen, 1428 seven-number rows");

    // "&Gewinn?!" with the largest quotas that can be stored, five hits and
    // the bonus number.
    const int draw[7] = {10, 11, 12, 13, 14, 40, 48};
    const int drawIds[7] = {IDC_WINCHECK_DRAW_NUMBER1, IDC_WINCHECK_DRAW_NUMBER2, IDC_WINCHECK_DRAW_NUMBER3,
                            IDC_WINCHECK_DRAW_NUMBER4, IDC_WINCHECK_DRAW_NUMBER5, IDC_WINCHECK_DRAW_NUMBER6,
                            IDC_WINCHECK_DRAW_BONUS};
    const int quotaIds[6] = {IDC_WINCHECK_QUOTA3,    IDC_WINCHECK_QUOTA3_ZZ, IDC_WINCHECK_QUOTA4,
                             IDC_WINCHECK_QUOTA4_ZZ, IDC_WINCHECK_QUOTA5,    IDC_WINCHECK_QUOTA5_ZZ};
    auto enterDraw = [&] {
        for (int k = 0; k < 7; ++k)
            page->SetDlgItemText(drawIds[k], QString::number(draw[k]));
        for (int id : quotaIds)
            page->SetDlgItemText(id, QStringLiteral("21474836.47"));
    };
    std::vector<SystemRow> rows;
    for (const SystemRow& r : {Row({10, 11, 12, 13, 14, 48}), Row({10, 11, 12, 13, 40, 48}),
                               Row({10, 11, 12, 40, 41, 48}), Row({10, 11, 12, 13, 41, 42})})
        rows.insert(rows.end(), 30, r);
    SetAppliedSystem(rows, 6, 9);
    enterDraw();
    click(IDC_WINCHECK_CALCULATE, "Gewinn, six numbers");
    SetAppliedSystem(std::vector<SystemRow>(30, Row({10, 11, 12, 13, 14, 48, 49})), 7, 7);
    ClickButton(*page, IDC_WINCHECK_SAVE_OR_RESET);  // Reset: the fields take input again
    enterDraw();
    click(IDC_WINCHECK_CALCULATE, "Gewinn, seven numbers");

    EXPECT_TRUE(m_fit.Empty()) << m_fit.Report();
}

TEST_F(ResultListsFitTest, LoadPageShowsEveryInformationTextWhole)
{
    QWidget host;
    auto page = Show<CLoadPage>(host);
    CStyledListCtrl* list = page->Item<CStyledListCtrl>(IDC_LOAD_FILE_INFO);
    auto write = [&](const char* name, const std::string& bytes) {
        const std::filesystem::path path = m_dir.Path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return QString::fromStdString(path.string());
    };
    auto load = [&](const QString& path, const QString& where) {
        m_platform.filesToOpen = {path};
        ClickButton(*page, IDC_LOAD_LOAD);
        Check(list, where);
    };

    // Every reason to refuse a file.
    std::string sixteen;
    for (int n = 10; n <= 25; ++n)
        sixteen += std::to_string(n) + " ";
    sixteen += "\n";
    std::string tooManyRows;
    for (int i = 0; i < 125; ++i)
        tooManyRows += sixteen;
    const QString tooLarge = write("zu_gross.iiv", "1 2 3 4 5 6\n");
    std::filesystem::resize_file(tooLarge.toStdString(), kMaxSystemFileBytes);
    const struct
    {
        const char* name;
        std::string bytes;
    } refused[] = {
        {"above50.iiv", "1 2 3 4 5 51\n"},
        {"fewer3.iiv", "1 2 3 4 5 6\n00 1 2\n"},
        {"mixed_5_6.iiv", "1 2 3 4 5\n1 2 3 4 5 6\n"},
        {"mixed_3_4.iiv", "1 2 3\n1 2 3 4\n"},
        {"norows.iiv", "# nur ein Kommentar\n"},
        {"too_many_rows.iiv", tooManyRows},
    };
    for (const auto& f : refused)
        load(write(f.name, f.bytes), QString::fromUtf8(f.name));
    load(tooLarge, QStringLiteral("10500000 bytes"));
    load(QString::fromStdString((m_dir.Path() / "fehlt.iiv").string()), QStringLiteral("a missing file"));
    SetSystemFileSource([](const std::string&, std::vector<std::uint8_t>& bytes, std::uint64_t& length) {
        length = 100;
        bytes.assign(40, '1');
        return static_cast<int>(kFileReadShort);
    });
    load(write("kurz.iiv", "1 2 3 4 5 6\n"), QStringLiteral("a short read"));
    SetSystemFileSource(nullptr);

    // Every information row: a normal file, full systems of 16 numbers, the
    // largest file that is read, and lines of 6 and 16 numbers mixed.
    std::string normal;
    for (int i = 0; i < 12; ++i)
        normal += "10 21 32 43 44 49\r\n";
    load(write("normal.iiv", normal), QStringLiteral("a normal file"));
    load(write("voll16.iiv", sixteen + sixteen), QStringLiteral("full systems of 16 numbers"));
    std::string unix;
    for (int i = 0; i < 100; ++i)
        unix += "1, 2, 3, 4, 5, 6\n";
    load(write("unix.iiv", unix), QStringLiteral("100 lines with LF"));
    load(write("gemischt.iiv", "10 11 12 13 14 15\n" + sixteen), QStringLiteral("6 and 16 numbers mixed"));
    const QString largest = write("gross.iiv", "10 11 12 13 14 15\n");
    std::filesystem::resize_file(largest.toStdString(), kMaxSystemFileBytes - 1);
    load(largest, QStringLiteral("10499999 bytes"));

    EXPECT_TRUE(m_fit.Empty()) << m_fit.Report();
}
