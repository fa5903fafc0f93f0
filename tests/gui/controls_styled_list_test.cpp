#include <QFontMetricsF>
#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>

#include <cmath>

#include "ControlsTestSupport.h"

namespace {

// A list of 'rows' rows and three columns, each row carrying item data 100 + its index.
void Fill(CStyledListCtrl& list, int rows)
{
    list.InsertColumn(0, QStringLiteral("Nr"), LVCFMT_LEFT, 60, -1);
    list.InsertColumn(1, QStringLiteral("Zahlen"), LVCFMT_CENTER, 120, -1);
    list.InsertColumn(2, QStringLiteral("Treffer"), LVCFMT_RIGHT, 80, -1);
    for (int i = 0; i < rows; ++i) {
        const int at = list.InsertItem(LVIF_TEXT | LVIF_PARAM, i, QString::number(i + 1), LVIS_SELECTED,
                                       LVIS_SELECTED, 0, static_cast<std::uintptr_t>(100 + i));
        list.SetItemText(at, 1, QStringLiteral("01 02 03"));
        list.SetItemText(at, 2, QString::number(i));
    }
}

// Selects or deselects a whole row, as a click or the owner does.
void SelectRow(CStyledListCtrl& list, int row, bool select)
{
    list.selectionModel()->select(
        list.model()->index(row, 0),
        (select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows);
}

bool RowSelected(const CStyledListCtrl& list, int row)
{
    return list.selectionModel()->isRowSelected(row);
}

}  // namespace

TEST(StyledList, RowsAlternateWhiteAndGrey)
{
    CStyledListCtrl list;
    Fill(list, 3);
    const COLORREF expected[] = {0xFFFFFF, 0xE8E5E8, 0xFFFFFF};
    for (int i = 0; i < 3; ++i)
        for (int col = 0; col < 3; ++col) {
            const auto s = list.ResolveCellStyle(i, list.CellStyle(i, col), nullptr, nullptr, false);
            EXPECT_EQ(s.bkColor, expected[i]) << "row " << i << " column " << col;
            EXPECT_FALSE(s.font.has_value());
        }
}

TEST(StyledList, CellColoursAndSelection)
{
    CStyledListCtrl list;
    Fill(list, 2);
    list.SetCellBkColor(1, 2, 0x6ECC00, false);
    list.SetCellTextColor(1, 2, 0, false);
    EXPECT_EQ(list.ResolveCellStyle(1, list.CellStyle(1, 2), nullptr, nullptr, false).bkColor, 0xE8E5E8u)
        << "a colour shows only with its flag";
    list.SetCellStyleFlags(1, 2, 0xF0, true);
    auto s = list.ResolveCellStyle(1, list.CellStyle(1, 2), nullptr, nullptr, false);
    EXPECT_EQ(s.bkColor, 0x6ECC00u);
    EXPECT_EQ(s.textColor, 0u);
    s = list.ResolveCellStyle(1, list.CellStyle(1, 2), nullptr, nullptr, true);
    EXPECT_EQ(s.bkColor, GetSysColor(COLOR_HIGHLIGHT)) << "a selected row shows the selection colours";
    EXPECT_EQ(s.textColor, GetSysColor(COLOR_HIGHLIGHTTEXT));
    // Out of range cells are left alone.
    list.SetCellBkColor(9, 0, 1, true);
    list.SetCellBkColor(0, 3, 1, true);
    EXPECT_EQ(list.CellStyle(0, 3), nullptr);
}

TEST(StyledList, FontStylesPerCell)
{
    CStyledListCtrl list;
    Fill(list, 2);
    list.SetCellStyleFlags(0, 1, ListCellStyle::kBold | ListCellStyle::kItalic, false);
    for (bool selected : {false, true}) {
        const auto s = list.ResolveCellStyle(0, list.CellStyle(0, 1), nullptr, nullptr, selected);
        ASSERT_TRUE(s.font.has_value()) << selected;
        EXPECT_EQ(s.font->weight(), QFont::Bold);
        EXPECT_TRUE(s.font->italic());
        EXPECT_FALSE(s.font->underline());
        EXPECT_FALSE(
            list.ResolveCellStyle(0, list.CellStyle(0, 2), nullptr, nullptr, selected).font.has_value())
            << "the cell to its right keeps the list's font";
    }
    list.SetCellStyleFlags(0, 1, ListCellStyle::kUnderline | ListCellStyle::kStrikeOut, false);
    auto s = list.ResolveCellStyle(0, list.CellStyle(0, 1), nullptr, nullptr, false);
    ASSERT_TRUE(s.font.has_value());
    EXPECT_EQ(s.font->weight(), QFont::Normal);
    EXPECT_TRUE(s.font->underline());
    EXPECT_TRUE(s.font->strikeOut());
    list.SetCellStyleFlags(0, 1, 0, false);
    EXPECT_FALSE(list.ResolveCellStyle(0, list.CellStyle(0, 1), nullptr, nullptr, false).font.has_value());
}

TEST(StyledList, CellBeforeRowBeforeColumn)
{
    CStyledListCtrl list;
    Fill(list, 1);
    ListCellStyle row, column;
    row.flags = ListCellStyle::kTextColor | ListCellStyle::kBkColor | ListCellStyle::kItalic;
    row.textColor = RGB(1, 1, 1);
    row.bkColor = RGB(2, 2, 2);
    column.flags = ListCellStyle::kTextColor | ListCellStyle::kBkColor | ListCellStyle::kBold;
    column.textColor = RGB(3, 3, 3);
    column.bkColor = RGB(4, 4, 4);
    ListCellStyle* cell = list.CellStyle(0, 1);
    struct Case
    {
        unsigned cellFlags;
        COLORREF text, bk;
        bool bold, italic;
    };
    const Case cases[] = {
        {0, RGB(1, 1, 1), RGB(2, 2, 2), true, true},  // row first, fonts merged
        {ListCellStyle::kNoRowStyle, RGB(3, 3, 3), RGB(4, 4, 4), true, false},
        {ListCellStyle::kNoColumnStyle, RGB(1, 1, 1), RGB(2, 2, 2), false, true},
        {ListCellStyle::kNoColumnStyle | ListCellStyle::kNoRowStyle, 0, 0xFFFFFF, false, false},
        {ListCellStyle::kTextColor, RGB(9, 9, 9), RGB(2, 2, 2), true, true},
    };
    for (const auto& c : cases) {
        list.SetCellStyleFlags(0, 1, c.cellFlags, false);
        list.SetCellTextColor(0, 1, RGB(9, 9, 9), false);
        const auto s = list.ResolveCellStyle(0, cell, &row, &column, false);
        if (c.text != 0) {
            EXPECT_EQ(s.textColor, c.text) << std::hex << c.cellFlags;
        }
        EXPECT_EQ(s.bkColor, c.bk) << std::hex << c.cellFlags;
        const QFont f = s.font.value_or(list.font());
        EXPECT_EQ(f.weight() == QFont::Bold, c.bold) << std::hex << c.cellFlags;
        EXPECT_EQ(f.italic(), c.italic) << std::hex << c.cellFlags;
    }
}

TEST(StyledList, ItemDataAndSorting)
{
    CStyledListCtrl list;
    Fill(list, 3);
    const int plain = list.InsertItem(3, QStringLiteral("ohne"));
    EXPECT_FALSE(list.SetItemData(plain, 7)) << "a row inserted without item data keeps none";
    EXPECT_EQ(list.GetItemData(plain), 0u);
    EXPECT_TRUE(list.SetItemData(0, 205));
    list.SetCellBkColor(0, 2, 0x123456, false);
    list.SetCellStyleFlags(0, 2, ListCellStyle::kBkColor, false);

    static std::vector<std::uintptr_t> seen;
    seen.clear();
    auto descending = [](std::uintptr_t a, std::uintptr_t b, std::uintptr_t sortData) -> int {
        seen.push_back(a);
        seen.push_back(b);
        EXPECT_EQ(sortData, 42u);
        return a < b ? 1 : a > b ? -1 : 0;
    };
    EXPECT_TRUE(list.SortItems(descending, 42));
    for (std::uintptr_t v : seen)
        EXPECT_TRUE(v == 0 || v == 101 || v == 102 || v == 205) << "the owners' data, never the row records";
    EXPECT_EQ(list.GetItemData(0), 205u);
    EXPECT_EQ(list.GetItemText(0, 0), "1");
    EXPECT_EQ(list.GetItemText(3, 0), "ohne");
    EXPECT_EQ(list.CellStyle(0, 2)->bkColor, 0x123456u) << "styles move with their rows";
}

TEST(StyledList, ColumnsAndDeletion)
{
    CStyledListCtrl list;
    EXPECT_EQ(list.GetColumnCount(), 0);
    Fill(list, 2);
    EXPECT_EQ(list.GetColumnCount(), 3);
    EXPECT_EQ(list.CellStyle(0, 0)->cells.size(), 2u);
    list.SetCellBkColor(0, 1, 0x111111, false);
    EXPECT_EQ(list.InsertColumn(3, QStringLiteral("Neu"), LVCFMT_LEFT, -1, -1), 3);
    EXPECT_EQ(list.CellStyle(0, 0)->cells.size(), 3u);
    EXPECT_EQ(list.InsertColumn(0, QStringLiteral("Vorn"), LVCFMT_LEFT, 40, -1), 0);
    ASSERT_EQ(list.CellStyle(0, 0)->cells.size(), 4u);
    EXPECT_EQ(list.CellStyle(0, 0)->cells[1]->bkColor, 0x111111u)
        << "a record inserted before column 0 goes first";
    EXPECT_EQ(list.GetItemText(0, 1), "1") << "the texts moved right";
    EXPECT_EQ(list.model()->headerData(1, Qt::Horizontal).toString(), "Nr");
    EXPECT_EQ(list.InsertColumn(-1, QStringLiteral("x"), 0, -1, -1), -1);
    EXPECT_EQ(list.InsertColumn(99, QStringLiteral("Ende"), 0, -1, -1), 5);

    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetColumnCount(), 6) << "the columns stay";
    EXPECT_TRUE(list.DeleteAllItems());
}

TEST(StyledList, PaintsRowsCellsAndSelection)
{
    ShownControlsPage shown;
    CStyledListCtrl& list = shown.page.list;
    list.resize(400, 200);
    Fill(list, 3);
    list.SetCellBkColor(2, 1, 0x6ECC00, false);
    list.SetCellStyleFlags(2, 1, 0xF0, true);
    QCoreApplication::processEvents();
    const QImage img = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto at = [&](int row, int col) {
        const QRect r = list.visualRect(list.model()->index(row, 0));
        const int x = list.header()->sectionViewportPosition(col) + 2;
        return PixelAt(img, x, r.center().y());
    };
    EXPECT_EQ(at(0, 0), 0xFFFFFFu);
    EXPECT_EQ(at(1, 0), 0xE8E5E8u);
    EXPECT_EQ(at(2, 0), 0xFFFFFFu);
    EXPECT_EQ(at(2, 1), 0x6ECC00u);
    SelectRow(list, 1, true);
    QCoreApplication::processEvents();
    const QImage sel = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect r = list.visualRect(list.model()->index(1, 0));
    EXPECT_EQ(PixelAt(sel, 2, r.center().y()), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_TRUE(RowSelected(list, 1)) << "still selected after painting";
}

namespace {

// The list of the shown test page, painted.
QImage ViewportImage(CStyledListCtrl& list)
{
    QCoreApplication::processEvents();
    return list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect CellRect(CStyledListCtrl& list, int row, int col)
{
    return list.visualRect(list.model()->index(row, col));
}

}  // namespace

TEST(StyledList, GridLinesBetweenCellsAndOverTheEmptyPart)
{
    ShownControlsPage shown;
    CStyledListCtrl& list = shown.page.list;
    Fill(list, 2);
    list.SetColumnWidth(0, 50);
    list.SetColumnWidth(1, 60);
    const QRect cell = CellRect(list, 0, 0);
    const int rowH = cell.height();
    ASSERT_GT(list.viewport()->height(), 5 * rowH) << "room under the rows";
    // Points on the lines: column 0's right edge beside row 0 and under the
    // rows, the first row's bottom and a row step further down in the empty part.
    const QPoint onLines[] = {{cell.right(), cell.center().y()},
                              {cell.right(), 4 * rowH + rowH / 2},
                              {cell.center().x(), cell.bottom()},
                              {cell.center().x(), cell.bottom() + 3 * rowH}};
    for (const bool grid : {false, true}) {
        list.SetExtendedStyle(grid ? LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT : LVS_EX_FULLROWSELECT);
        const QImage img = ViewportImage(list);
        for (const QPoint& at : onLines)
            EXPECT_EQ(PixelAt(img, at.x(), at.y()) == CStyledListCtrl::kGridColor, grid)
                << "grid " << grid << " at " << at.x() << "," << at.y();
        EXPECT_NE(PixelAt(img, cell.center().x() - 10, cell.center().y() - 1), CStyledListCtrl::kGridColor)
            << "inside a cell";
    }
}

TEST(StyledList, FullRowSelectShowsAndTakesTheWholeRow)
{
    ShownControlsPage shown;
    CStyledListCtrl& list = shown.page.list;
    Fill(list, 3);
    for (int i = 0; i < 3; ++i)
        SelectRow(list, i, false);
    for (const bool fullRow : {true, false}) {
        list.SetExtendedStyle(fullRow ? LVS_EX_FULLROWSELECT : 0u);
        list.clearSelection();
        // A click on the second cell of row 1.
        ClickAt(list.viewport(), CellRect(list, 1, 1).center());
        EXPECT_EQ(RowSelected(list, 1), fullRow) << "full row " << fullRow;
        // A click on the first cell always selects.
        ClickAt(list.viewport(), CellRect(list, 2, 0).center());
        ASSERT_TRUE(RowSelected(list, 2));
        const QImage img = ViewportImage(list);
        const QRect second = CellRect(list, 2, 1);
        EXPECT_EQ(PixelAt(img, second.left() + 2, second.top() + 2) == GetSysColor(COLOR_HIGHLIGHT), fullRow)
            << "full row " << fullRow;
        const QRect first = CellRect(list, 2, 0);
        EXPECT_EQ(PixelAt(img, first.left() + 2, first.top() + 2), GetSysColor(COLOR_HIGHLIGHT));
    }
}

TEST(StyledList, HeaderClickReachesTheOwnerWithItsColumn)
{
    ShownControlsPage shown;
    ControlsTestPage& page = shown.page;
    CStyledListCtrl& list = page.list;
    Fill(list, 2);
    QHeaderView* header = list.header();
    auto clickSection = [&](int logical) {
        ClickAt(header->viewport(),
                QPoint(header->sectionViewportPosition(logical) + 5, header->height() / 2));
    };
    clickSection(2);
    clickSection(0);
    EXPECT_EQ(page.columnClicks, (std::vector<int>{2, 0}));

    EXPECT_FALSE(header->sectionsMovable());
    list.SetExtendedStyle(LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT);
    EXPECT_TRUE(header->sectionsMovable());
    header->moveSection(2, 0);  // as the user drags it
    page.columnClicks.clear();
    clickSection(2);
    EXPECT_EQ(page.columnClicks, std::vector<int>{2}) << "a moved column keeps its number";
    EXPECT_EQ(header->visualIndex(2), 0);
}

TEST(StyledList, RecreateStartsAgainWithTheSameIdAndPlace)
{
    ShownControlsPage shown;
    ControlsTestPage& page = shown.page;
    CStyledListCtrl& list = page.list;
    Fill(list, 4);
    list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP);
    list.header()->moveSection(2, 0);
    const QRect place = list.geometry();

    list.Recreate(false);
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetColumnCount(), 0);
    EXPECT_EQ(list.header()->count(), 0);
    EXPECT_TRUE(list.isHeaderHidden());
    EXPECT_EQ(list.GetExtendedStyle(), CStyledListCtrl::kDefaultExtendedStyle);
    EXPECT_FALSE(list.header()->sectionsMovable());
    EXPECT_EQ(page.GetDlgItem(IDC_T_LIST), &list);
    EXPECT_EQ(list.geometry(), place);

    list.Recreate(true);
    Fill(list, 1);
    EXPECT_FALSE(list.isHeaderHidden());
    EXPECT_EQ(list.header()->visualIndex(2), 2) << "the dragged order is gone";
    EXPECT_EQ(list.GetItemText(0, 1), "01 02 03");
    EXPECT_EQ(list.CellStyle(0, 2)->flags, 0u);
    ClickAt(list.header()->viewport(), QPoint(list.header()->sectionViewportPosition(1) + 5, 5));
    EXPECT_EQ(page.columnClicks, std::vector<int>{1}) << "the owner still hears the header";
}

TEST(StyledList, NoPaintingWhileRedrawIsOff)
{
    ShownControlsPage shown;
    CStyledListCtrl& list = shown.page.list;
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } counter;
    list.viewport()->installEventFilter(&counter);

    list.SetRedraw(false);
    Fill(list, 200);
    list.viewport()->update();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    list.SetRedraw(true);
    QCoreApplication::processEvents();
    EXPECT_GE(counter.paints, 1);
    EXPECT_TRUE(list.IsRedrawOn());
    list.viewport()->removeEventFilter(&counter);
}

TEST(StyledList, DrawsEveryDigitAWholeNumberOfPixelsWide)
{
    // The dialog font of the pages: six pixels a digit, in plain and bold cells
    // and in the header alike (bold digits: a whole number of pixels too).
    ShownControlsPage shown;
    CStyledListCtrl& list = shown.page.list;
    Fill(list, 1);
    list.SetCellStyleFlags(0, 1, ListCellStyle::kBold, false);
    const QString digits = QStringLiteral("0123456789");
    EXPECT_EQ(QFontMetricsF(list.CellFont(0, 0)).horizontalAdvance(digits), 60.0);
    EXPECT_EQ(QFontMetricsF(list.header()->font()).horizontalAdvance(digits), 60.0);
    const QFont bold = list.CellFont(0, 1);
    EXPECT_EQ(bold.weight(), QFont::Bold);
    const qreal boldDigit = QFontMetricsF(bold).horizontalAdvance(QStringLiteral("0"));
    EXPECT_EQ(boldDigit, std::floor(boldDigit));
    EXPECT_EQ(QFontMetricsF(bold).horizontalAdvance(digits), 10 * boldDigit);
    // A font given later is drawn the same way.
    QFont larger = list.font();
    larger.setPixelSize(15);
    list.setFont(larger);
    const qreal digit = QFontMetricsF(list.font()).horizontalAdvance(QStringLiteral("0"));
    EXPECT_EQ(digit, std::floor(digit));
}

TEST(StyledList, ATextAsWideAsItsRoomIsDrawnWhole)
{
    // Each column exactly as wide as its texts need, then wider: the texts'
    // pixels are the same, so the narrow cells cut nothing.
    ShownControlsPage shown;
    CStyledListCtrl& list = shown.page.list;
    list.resize(300, 100);
    list.InsertColumn(0, QStringLiteral("Reihe"), LVCFMT_LEFT, 100);
    list.InsertColumn(1, QStringLiteral("  1"), LVCFMT_LEFT, 100);
    list.InsertItem(0, QStringLiteral("Reihe 50000"));
    list.SetItemText(0, 1, QStringLiteral("49"));
    const int widths[2] = {list.ColumnTextWidth(0), list.ColumnTextWidth(1)};
    ASSERT_LT(widths[1], 24) << "a number column of the result lists holds two digits";
    QImage images[2];
    QRect cells[2][2];
    for (int wide = 0; wide < 2; ++wide) {
        for (int c = 0; c < 2; ++c)
            list.SetColumnWidth(c, widths[c] + (wide ? 40 : 0));
        images[wide] = ViewportImage(list);
        for (int c = 0; c < 2; ++c)
            cells[wide][c] = CellRect(list, 0, c);
    }
    for (int c = 0; c < 2; ++c) {
        ASSERT_EQ(cells[0][c].width(), widths[c]);
        const QRect wide(cells[1][c].topLeft(), cells[0][c].size());
        EXPECT_EQ(images[0].copy(cells[0][c]), images[1].copy(wide)) << "column " << c;
    }
}

TEST(StyledList, AColumnTakesItsWidthDownToZeroAndPaintsNothingOutsideIt)
{
    ShownControlsPage shown;
    CStyledListCtrl& list = shown.page.list;
    list.resize(300, 100);
    auto render = [&](const QString& hiddenText) {
        list.Recreate(true);
        list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        list.InsertColumn(0, QStringLiteral("3Zz"), LVCFMT_CENTER, 31);
        list.InsertColumn(1, QStringLiteral("3er"), LVCFMT_CENTER, 31);
        list.InsertColumn(2, QStringLiteral("Anzahl"), LVCFMT_CENTER, 0);
        list.InsertColumn(3, QStringLiteral("  %  "), LVCFMT_CENTER, 70);
        list.InsertColumn(4, QString(), LVCFMT_LEFT, 1);
        for (int i = 0; i < 3; ++i) {
            list.InsertItem(i, QStringLiteral("  1"));
            list.SetItemText(i, 2, hiddenText);
        }
        QCoreApplication::processEvents();
        return Grab(&list);
    };
    const QImage without = render(QString());
    const QImage with = render(QStringLiteral("123456789012"));
    EXPECT_EQ(list.columnWidth(2), 0);
    EXPECT_EQ(list.header()->sectionSize(2), 0);
    EXPECT_EQ(list.columnWidth(4), 1);
    EXPECT_EQ(with, without) << "the hidden column's texts show nowhere";
}

TEST(StyledList, ACutTextShowsWholeAsATip)
{
    // Row 0's value runs past the view, row 1's is cut by its column.
    ShownControlsPage shown;
    CStyledListCtrl& list = shown.page.list;
    list.resize(200, 100);
    const QString longText = QStringLiteral("weniger als 6 Zahlen ungleich Null, die andere(n) > 6 Zahlen?!");
    const QString count = QStringLiteral("204600");
    list.InsertColumn(0, QStringLiteral("Parameter"), LVCFMT_LEFT, 120);
    list.InsertColumn(1, QStringLiteral("Wert"), LVCFMT_LEFT, 400);
    list.InsertItem(0, QStringLiteral("Fehler"));
    list.SetItemText(0, 1, longText);
    list.InsertItem(1, count);
    QCoreApplication::processEvents();
    auto tipAt = [&](int row, int col) {
        const QRect cell = CellRect(list, row, col);
        const QPoint at(cell.left() + 10, cell.center().y());
        QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list.viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_NE(tipAt(0, 0), longText) << "a text shown whole needs no tip";
    EXPECT_EQ(tipAt(0, 1), longText);
    list.SetColumnWidth(0, 30);
    QCoreApplication::processEvents();
    EXPECT_EQ(tipAt(1, 0), count);
    QToolTip::hideText();
}
