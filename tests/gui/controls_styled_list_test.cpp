/*
 * Tests CStyledListCtrl, a list view whose cells, rows and columns each carry a style record of
 * colours, font flags and override flags, drawn over alternating row colours, grid lines and the
 * selection. Each test builds a list, alone or as the list of a shown ControlsTestPage, fills it
 * through InsertColumn, InsertItem, SetItemText and the SetCell calls, and then checks the stored
 * state, the style that ResolveCellStyle or DrawnCellStyle works out, or pixels grabbed from the
 * viewport or read back from the screen. The row-storage helpers make every row recognisable from
 * its key, held as item data, so that after sorts, insertions, deletions and recreations
 * ExpectRows and ExpectPaintedRows can tell where each row went in the store, in the model and on
 * screen. Every pixel check first runs the event loop, since the view lays out and repaints only
 * when it is run.
 */
#include <QFontMetricsF>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ControlsTestSupport.h"

namespace {

// A list of 'rows' rows and three columns, each row carrying item data 100 + its index.
void Fill(CStyledListCtrl& list, int rows)
{
    // Three columns with left, centre and right alignment, so alignment-dependent drawing is
    // covered by every filled list.
    list.InsertColumn(0, QStringLiteral("Nr"), LVCFMT_LEFT, 60, -1);
    list.InsertColumn(1, QStringLiteral("Zahlen"), LVCFMT_CENTER, 120, -1);
    list.InsertColumn(2, QStringLiteral("Treffer"), LVCFMT_RIGHT, 80, -1);
    for (int i = 0; i < rows; ++i) {
        // The index InsertItem answers, not i, is used for the sub-item texts, so each row's texts
        // stay together; row i holds i+1, "01 02 03", i and item data 100+i.
        const int at = list.InsertItem(LVIF_TEXT | LVIF_PARAM, i, QString::number(i + 1), LVIS_SELECTED,
                                       LVIS_SELECTED, 0, static_cast<std::uintptr_t>(100 + i));
        list.SetItemText(at, 1, QStringLiteral("01 02 03"));
        list.SetItemText(at, 2, QString::number(i));
    }
}

// Selects or deselects a whole row, as a click or the owner does.
void SelectRow(CStyledListCtrl& list, int row, bool select)
{
    // Selecting the index of column 0 with the Rows flag spreads the selection to every column of
    // the row, as a full-row click would.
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
    // Row 0 and row 2 take the even-row white and row 1 the grey, in every column, although no row
    // or column style is passed.
    const COLORREF expected[] = {0xFFFFFF, 0xE8E5E8, 0xFFFFFF};
    for (int i = 0; i < 3; ++i)
        for (int col = 0; col < 3; ++col) {
            const auto s = list.ResolveCellStyle(i, list.CellStyle(i, col), nullptr, nullptr, false);
            EXPECT_EQ(s.bkColor, expected[i]) << "row " << i << " column " << col;
            // No font in the result means the cell is drawn in the list's own font.
            EXPECT_FALSE(s.font.has_value());
        }
}

TEST(StyledList, CellColoursAndSelection)
{
    CStyledListCtrl list;
    Fill(list, 2);
    // Both colours are stored on the cell, but until its flags are set the resolved background is
    // still the odd row's grey.
    list.SetCellBkColor(1, 2, 0x6ECC00, false);
    list.SetCellTextColor(1, 2, 0, false);
    EXPECT_EQ(list.ResolveCellStyle(1, list.CellStyle(1, 2), nullptr, nullptr, false).bkColor, 0xE8E5E8u)
        << "a colour shows only with its flag";
    list.SetCellStyleFlags(1, 2, 0xF0, true);
    auto s = list.ResolveCellStyle(1, list.CellStyle(1, 2), nullptr, nullptr, false);
    EXPECT_EQ(s.bkColor, 0x6ECC00u);
    EXPECT_EQ(s.textColor, 0u);
    // The same cell resolved as selected takes the system highlight colours, over its own colours
    // as well.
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
    // The font flags give the same font whether the row is selected or not.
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
    // The new flags replace the old ones rather than adding to them, so the weight falls back to
    // normal and italic goes.
    list.SetCellStyleFlags(0, 1, ListCellStyle::kUnderline | ListCellStyle::kStrikeOut, false);
    auto s = list.ResolveCellStyle(0, list.CellStyle(0, 1), nullptr, nullptr, false);
    ASSERT_TRUE(s.font.has_value());
    EXPECT_EQ(s.font->weight(), QFont::Normal);
    EXPECT_TRUE(s.font->underline());
    EXPECT_TRUE(s.font->strikeOut());
    // With no flags at all the cell no longer overrides the font.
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
    // The same cell record is resolved in every case; only its flags change between cases.
    ListCellStyle* cell = list.CellStyle(0, 1);
    struct Case
    {
        unsigned cellFlags;
        COLORREF text, bk;
        bool bold, italic;
    };
    // Colours go cell first, then row, then column; the font flags of row and column are merged
    // unless a kNo flag shuts one of them out.
    const Case cases[] = {
        {0, RGB(1, 1, 1), RGB(2, 2, 2), true, true},  // row first, fonts merged
        {ListCellStyle::kNoRowStyle, RGB(3, 3, 3), RGB(4, 4, 4), true, false},
        {ListCellStyle::kNoColumnStyle, RGB(1, 1, 1), RGB(2, 2, 2), false, true},
        {ListCellStyle::kNoColumnStyle | ListCellStyle::kNoRowStyle, 0, 0xFFFFFF, false, false},
        {ListCellStyle::kTextColor, RGB(9, 9, 9), RGB(2, 2, 2), true, true},
    };
    for (const auto& c : cases) {
        list.SetCellStyleFlags(0, 1, c.cellFlags, false);
        // The cell's own text colour is set every round, but it wins only in the case whose flags
        // include kTextColor.
        list.SetCellTextColor(0, 1, RGB(9, 9, 9), false);
        const auto s = list.ResolveCellStyle(0, cell, &row, &column, false);
        // A case with text 0 leaves the text colour unchecked and tests only background and font.
        if (c.text != 0) {
            EXPECT_EQ(s.textColor, c.text) << std::hex << c.cellFlags;
        }
        EXPECT_EQ(s.bkColor, c.bk) << std::hex << c.cellFlags;
        // A style without its own font is drawn in the list's font, so that is what the flags are
        // checked against.
        const QFont f = s.font.value_or(list.font());
        EXPECT_EQ(f.weight() == QFont::Bold, c.bold) << std::hex << c.cellFlags;
        EXPECT_EQ(f.italic(), c.italic) << std::hex << c.cellFlags;
    }
}

TEST(StyledList, ItemDataAndSorting)
{
    CStyledListCtrl list;
    Fill(list, 3);
    // The short InsertItem gives the row no item data, so SetItemData is refused on it and
    // GetItemData answers 0.
    const int plain = list.InsertItem(3, QStringLiteral("ohne"));
    EXPECT_FALSE(list.SetItemData(plain, 7)) << "a row inserted without item data keeps none";
    EXPECT_EQ(list.GetItemData(plain), 0u);
    // Row 0's data goes from 100 to 205, so it sorts first downwards.
    EXPECT_TRUE(list.SetItemData(0, 205));
    list.SetCellBkColor(0, 2, 0x123456, false);
    list.SetCellStyleFlags(0, 2, ListCellStyle::kBkColor, false);

    // The lambda captures nothing, so the values it records live in a static vector, cleared
    // before each run.
    static std::vector<std::uintptr_t> seen;
    seen.clear();
    auto descending = [](std::uintptr_t a, std::uintptr_t b, std::uintptr_t sortData) -> int {
        seen.push_back(a);
        seen.push_back(b);
        EXPECT_EQ(sortData, 42u);
        // Larger data first: 205, 102, 101 and 0 give rows "1", "3", "2" and "ohne".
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
    // Each row record keeps one cell style per column, so inserting a column grows every row's
    // cell list.
    EXPECT_EQ(list.CellStyle(0, 0)->cells.size(), 2u);
    list.SetCellBkColor(0, 1, 0x111111, false);
    // A width of -1 is taken, and the answer is the index the column got.
    EXPECT_EQ(list.InsertColumn(3, QStringLiteral("Neu"), LVCFMT_LEFT, -1, -1), 3);
    EXPECT_EQ(list.CellStyle(0, 0)->cells.size(), 3u);
    EXPECT_EQ(list.InsertColumn(0, QStringLiteral("Vorn"), LVCFMT_LEFT, 40, -1), 0);
    ASSERT_EQ(list.CellStyle(0, 0)->cells.size(), 4u);
    EXPECT_EQ(list.CellStyle(0, 0)->cells[1]->bkColor, 0x111111u)
        << "a record inserted before column 0 goes first";
    EXPECT_EQ(list.GetItemText(0, 1), "1") << "the texts moved right";
    EXPECT_EQ(list.model()->headerData(1, Qt::Horizontal).toString(), "Nr");
    // A negative index is refused with -1; one past the end, 99 here, appends at the next free
    // index, 5.
    EXPECT_EQ(list.InsertColumn(-1, QStringLiteral("x"), 0, -1, -1), -1);
    EXPECT_EQ(list.InsertColumn(99, QStringLiteral("Ende"), 0, -1, -1), 5);

    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    // DeleteAllItems removes only rows; a second call on the empty list still answers true.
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
    // The flags are set with redraw true, so the cell is painted in its own background without a
    // further request.
    list.SetCellStyleFlags(2, 1, 0xF0, true);
    QCoreApplication::processEvents();
    const QImage img = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Samples two pixels right of the column's left edge at the row's centre line, clear of grid
    // lines and of the text.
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
    // Two pixels into column 0 of selected row 1 the selection background covers the row's grey.
    EXPECT_EQ(PixelAt(sel, 2, r.center().y()), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_TRUE(RowSelected(list, 1)) << "still selected after painting";
}

namespace {

// The list of the shown test page, painted.
QImage ViewportImage(CStyledListCtrl& list)
{
    // The pending layout and paints run first; grab then renders the widget itself, whatever
    // covers it on screen.
    QCoreApplication::processEvents();
    return list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The list's viewport as its window shows it once the pending repaints are
// done: a part the list does not repaint keeps its former pixels. A view
// lays its rows out on a zero timer and repaints a round later.
QImage ShownImage(CStyledListCtrl& list)
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    // The viewport's origin in window coordinates; grabWindow reads that rectangle from the
    // screen, so a viewport reaching past its window yields a smaller image.
    const QPoint at = list.viewport()->mapTo(list.window(), QPoint(0, 0));
    const QSize size = list.viewport()->size();
    return list.screen()
        ->grabWindow(list.window()->winId(), at.x(), at.y(), size.width(), size.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QRect CellRect(CStyledListCtrl& list, int row, int col)
{
    // The cell's rectangle in viewport coordinates, empty for an index the model does not have.
    return list.visualRect(list.model()->index(row, col));
}

}  // namespace

TEST(StyledList, GridLinesBetweenCellsAndOverTheEmptyPart)
{
    ShownControlsPage shown;
    CStyledListCtrl& list = shown.page.list;
    Fill(list, 2);
    // Fixed widths put column 0's right edge and the row height where the points below expect
    // them.
    list.SetColumnWidth(0, 50);
    list.SetColumnWidth(1, 60);
    const QRect cell = CellRect(list, 0, 0);
    const int rowH = cell.height();
    // The checks below need at least five row heights of viewport, most of it empty.
    ASSERT_GT(list.viewport()->height(), 5 * rowH) << "room under the rows";
    // Points on the lines: column 0's right edge beside row 0 and under the
    // rows, the first row's bottom and a row step further down in the empty part.
    const QPoint onLines[] = {{cell.right(), cell.center().y()},
                              {cell.right(), 4 * rowH + rowH / 2},
                              {cell.center().x(), cell.bottom()},
                              {cell.center().x(), cell.bottom() + 3 * rowH}};
    // Only the grid-line bit changes between rounds, so without it none of the points may be grid
    // colour and with it all of them must be.
    for (const bool grid : {false, true}) {
        list.SetExtendedStyle(grid ? LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT : LVS_EX_FULLROWSELECT);
        const QImage img = ViewportImage(list);
        for (const QPoint& at : onLines)
            EXPECT_EQ(PixelAt(img, at.x(), at.y()) == CStyledListCtrl::kGridColor, grid)
                << "grid " << grid << " at " << at.x() << "," << at.y();
        // A point left of and just above the cell's centre lies inside the cell and is never grid
        // colour.
        EXPECT_NE(PixelAt(img, cell.center().x() - 10, cell.center().y() - 1), CStyledListCtrl::kGridColor)
            << "inside a cell";
    }

    // Emptied, the list draws its lines over the empty part in the steps its
    // rows would take: under each row's place, and nowhere between.
    list.DeleteAllItems();
    // The line positions use the row height measured before the rows went, so the empty list must
    // keep its former row step.
    const QImage empty = ViewportImage(list);
    for (int r = 0; r < 5; ++r) {
        const int y = cell.bottom() + r * rowH;
        EXPECT_EQ(PixelAt(empty, cell.center().x(), y), CStyledListCtrl::kGridColor) << "under row " << r;
        // Between two lines every pixel of the column is something other than grid colour, so no
        // extra line lies inside a row's place.
        for (int above = 1; above < rowH; ++above)
            EXPECT_NE(PixelAt(empty, cell.center().x(), y - above), CStyledListCtrl::kGridColor)
                << "inside row " << r << ", " << above << " px above its line";
    }
}

TEST(StyledList, DescendersStandWholeAboveTheGridLine)
{
    // Every pixel a text draws alone in its font shows in its cell: nothing
    // of "_", "g" or "p" lies on the row's grid line or is cut by the cell,
    // in the list's font and in a bold cell, on white and on grey rows.
    ShownControlsPage shown;
    CStyledListCtrl& list = shown.page.list;
    list.resize(320, 120);
    list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    const QString texts[2] = {QStringLiteral("VEW609_030712192227313841.iiv"), QStringLiteral("gyp_jq")};
    list.InsertColumn(0, QStringLiteral("Datei"), LVCFMT_LEFT, 200);
    list.InsertColumn(1, QStringLiteral("Wert"), LVCFMT_LEFT, 80);
    for (int row = 0; row < 2; ++row) {
        list.InsertItem(row, texts[0]);
        list.SetItemText(row, 1, texts[1]);
        // Row 0 bold in column 1, row 1 in column 0.
        list.SetCellStyleFlags(row, 1 - row, ListCellStyle::kBold, false);
    }
    const QImage img = ViewportImage(list);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            // The colours the cell is painted in, the row's alternation colour here since nothing
            // is selected.
            const auto style = list.DrawnCellStyle(row, col, false);
            const QFont font = list.CellFont(row, col);
            ASSERT_EQ(font.bold(), col == 1 - row);
            const QString& text = texts[col];
            // The text alone, on the cell's background, with room all round.
            const QFontMetrics fm(font);
            // Ten pixels on each side and three line heights leave every glyph room inside the
            // image, so its ink count is the whole text's.
            QImage alone(fm.horizontalAdvance(text) + 20, 3 * fm.height(), QImage::Format_RGB32);
            alone.fill(ToQColor(style.bkColor));
            {
                QPainter p(&alone);
                p.setFont(font);
                p.setPen(ToQColor(style.textColor));
                // The baseline sits one line height plus the ascent down, with a full line free
                // above and below.
                p.drawText(QPoint(10, fm.height() + fm.ascent()), text);
            }
            // Ink is any pixel that is neither the cell's background nor grid colour, so
            // anti-aliased edges count too.
            auto ink = [&](const QImage& image, const QRect& area) {
                int n = 0;
                for (int y = area.top(); y <= area.bottom(); ++y)
                    for (int x = area.left(); x <= area.right(); ++x) {
                        const COLORREF c = PixelAt(image, x, y);
                        n += c != style.bkColor && c != CStyledListCtrl::kGridColor;
                    }
                return n;
            };
            const int expected = ink(alone, alone.rect());
            ASSERT_GT(expected, 0);
            // The cell must hold as many ink pixels as the text drawn alone: a descender hidden by
            // the grid line or clipped by the cell would lower the count.
            EXPECT_EQ(ink(img, CellRect(list, row, col)), expected)
                << "row " << row << ", column " << col << " \"" << text.toStdString() << "\"";
        }
}

TEST(StyledList, FullRowSelectShowsAndTakesTheWholeRow)
{
    // Full-row select decides which clicks select; a selected row is shown
    // selected in every cell either way, also over a cell's own colours.
    ShownControlsPage shown;
    CStyledListCtrl& list = shown.page.list;
    list.resize(300, 120);
    Fill(list, 3);
    // All three rows are deselected first, so only the clicks below decide what is selected.
    for (int i = 0; i < 3; ++i)
        SelectRow(list, i, false);
    list.SetCellBkColor(2, 1, 0x6ECC00, false);
    list.SetCellTextColor(2, 1, 0, false);
    // Cell (2,1) gets its own background and black text, so the selection colours must win over a
    // cell style as well.
    list.SetCellStyleFlags(2, 1, 0xF0, false);
    const COLORREF selBk = GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF selText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    const COLORREF plainText = list.DrawnCellStyle(2, 2, false).textColor;
    ASSERT_EQ(plainText, 0u) << "the cell's own text colour is the list's";
    // Squared distance between two colours in RGB, used to tell which of two text colours a letter
    // pixel leans to.
    auto distance = [](COLORREF a, COLORREF b) {
        const int dr = GetRValue(a) - GetRValue(b), dg = GetGValue(a) - GetGValue(b),
                  db = GetBValue(a) - GetBValue(b);
        return dr * dr + dg * dg + db * db;
    };
    for (const bool fullRow : {true, false}) {
        list.SetExtendedStyle(fullRow ? LVS_EX_FULLROWSELECT : 0u);
        list.clearSelection();
        // A click on the second cell of row 1.
        ClickAt(list.viewport(), CellRect(list, 1, 1).center());
        // A click outside column 0 selects its row only with full-row select.
        EXPECT_EQ(RowSelected(list, 1), fullRow) << "full row " << fullRow;
        // A click on the first cell always selects.
        ClickAt(list.viewport(), CellRect(list, 2, 0).center());
        ASSERT_TRUE(RowSelected(list, 2));
        const QImage img = ViewportImage(list);
        for (int col = 0; col < 3; ++col) {
            // Every pixel of the cell is the selection's background or a
            // letter's pixel leaning to the selection's text colour.
            const QRect cell = CellRect(list, 2, col);
            ASSERT_TRUE(img.rect().contains(cell)) << "column " << col << " in view";
            // A pixel near the cell's top left corner shows the selection background, in every
            // column and in both modes.
            EXPECT_EQ(PixelAt(img, cell.left() + 2, cell.top() + 2), selBk)
                << "full row " << fullRow << ", column " << col;
            int selected = 0;
            int other = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    const COLORREF c = PixelAt(img, x, y);
                    // Any pixel that is not the background counts as selected text when it is
                    // nearer the highlight text colour than the plain black, otherwise as other.
                    if (c != selBk)
                        ++(distance(c, selText) < distance(c, plainText) ? selected : other);
                }
            EXPECT_GT(selected, 0) << "full row " << fullRow << ", column " << col;
            // No pixel of any of the three cells, cell (2,1) with its own colours included, may
            // lean to the plain text colour.
            EXPECT_EQ(other, 0) << "full row " << fullRow << ", column " << col;
        }
    }
}

TEST(StyledList, HeaderClickReachesTheOwnerWithItsColumn)
{
    ShownControlsPage shown;
    ControlsTestPage& page = shown.page;
    CStyledListCtrl& list = page.list;
    Fill(list, 2);
    QHeaderView* header = list.header();
    // Clicks five pixels into the section of a logical column, halfway down the header.
    auto clickSection = [&](int logical) {
        ClickAt(header->viewport(),
                QPoint(header->sectionViewportPosition(logical) + 5, header->height() / 2));
    };
    clickSection(2);
    clickSection(0);
    // The page records the columns its list reports as clicked, in click order.
    EXPECT_EQ(page.columnClicks, (std::vector<int>{2, 0}));

    EXPECT_FALSE(header->sectionsMovable());
    // Sections become movable only with LVS_EX_HEADERDRAGDROP in the extended style.
    list.SetExtendedStyle(LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT);
    EXPECT_TRUE(header->sectionsMovable());
    header->moveSection(2, 0);  // as the user drags it
    page.columnClicks.clear();
    // The click is placed by logical index after the move, so it lands on the moved section at
    // visual 0 and must still be reported as column 2.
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

    // Recreate drops rows, columns, header sections, the extended style and header dragging, but
    // the page still finds the same object under its ID at the same geometry.
    list.Recreate(false);
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetColumnCount(), 0);
    EXPECT_EQ(list.header()->count(), 0);
    EXPECT_TRUE(list.isHeaderHidden());
    EXPECT_EQ(list.GetExtendedStyle(), CStyledListCtrl::kDefaultExtendedStyle);
    EXPECT_FALSE(list.header()->sectionsMovable());
    EXPECT_EQ(page.GetDlgItem(IDC_T_LIST), &list);
    EXPECT_EQ(list.geometry(), place);

    // With true the new list shows its header, and a fresh fill starts from the plain column
    // order.
    list.Recreate(true);
    Fill(list, 1);
    EXPECT_FALSE(list.isHeaderHidden());
    EXPECT_EQ(list.header()->visualIndex(2), 2) << "the dragged order is gone";
    EXPECT_EQ(list.GetItemText(0, 1), "01 02 03");
    // The new rows' cell records start without flags, nothing of the old styles carried over.
    EXPECT_EQ(list.CellStyle(0, 2)->flags, 0u);
    ClickAt(list.header()->viewport(), QPoint(list.header()->sectionViewportPosition(1) + 5, 5));
    // The header of the recreated list still reports its clicks to the page.
    EXPECT_EQ(page.columnClicks, std::vector<int>{1}) << "the owner still hears the header";
}

TEST(StyledList, NoPaintingWhileRedrawIsOff)
{
    ShownControlsPage shown;
    CStyledListCtrl& list = shown.page.list;
    // Counts paint events reaching the viewport; returning false lets each of them through to the
    // list.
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
    // Even an explicit update while redraw is off paints nothing.
    list.viewport()->update();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    list.SetRedraw(true);
    QCoreApplication::processEvents();
    // Turning redraw on again paints at least once of its own accord.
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
    // Ten digits at six pixels each make 60 in the cell font and in the header font alike.
    EXPECT_EQ(QFontMetricsF(list.CellFont(0, 0)).horizontalAdvance(digits), 60.0);
    EXPECT_EQ(QFontMetricsF(list.header()->font()).horizontalAdvance(digits), 60.0);
    const QFont bold = list.CellFont(0, 1);
    EXPECT_EQ(bold.weight(), QFont::Bold);
    // The bold digit's advance is a whole number, and ten of them add up without a fraction.
    const qreal boldDigit = QFontMetricsF(bold).horizontalAdvance(QStringLiteral("0"));
    EXPECT_EQ(boldDigit, std::floor(boldDigit));
    EXPECT_EQ(QFontMetricsF(bold).horizontalAdvance(digits), 10 * boldDigit);
    // A font given later is drawn the same way.
    QFont larger = list.font();
    larger.setPixelSize(15);
    // A font set after the list was made is given the same whole-pixel advances.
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
    // The widths the column texts need, title and cell texts of each column.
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
        // A rectangle of the narrow cell's size at the wide cell's origin: with left-aligned text,
        // equal pixels mean the narrow cell cut nothing off.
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
        // Each render recreates the list, so both images start from the same state and differ only
        // in column 2's texts.
        list.Recreate(true);
        list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        list.InsertColumn(0, QStringLiteral("3Zz"), LVCFMT_CENTER, 31);
        list.InsertColumn(1, QStringLiteral("3er"), LVCFMT_CENTER, 31);
        // Column 2 is zero wide and column 4 one pixel wide with no title.
        list.InsertColumn(2, QStringLiteral("Anzahl"), LVCFMT_CENTER, 0);
        list.InsertColumn(3, QStringLiteral("  %  "), LVCFMT_CENTER, 70);
        list.InsertColumn(4, QString(), LVCFMT_LEFT, 1);
        for (int i = 0; i < 3; ++i) {
            list.InsertItem(i, QStringLiteral("  1"));
            list.SetItemText(i, 2, hiddenText);
        }
        QCoreApplication::processEvents();
        // Grab takes the whole list, header included, so a text leaking anywhere changes the
        // image.
        return Grab(&list);
    };
    const QImage without = render(QString());
    const QImage with = render(QStringLiteral("123456789012"));
    // The zero width is kept, not raised to a minimum section size.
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
    // Column 1 is twice as wide as the 200 pixel view, so row 0's value runs past the view's right
    // edge.
    list.InsertColumn(1, QStringLiteral("Wert"), LVCFMT_LEFT, 400);
    list.InsertItem(0, QStringLiteral("Fehler"));
    list.SetItemText(0, 1, longText);
    list.InsertItem(1, count);
    QCoreApplication::processEvents();
    auto tipAt = [&](int row, int col) {
        const QRect cell = CellRect(list, row, col);
        const QPoint at(cell.left() + 10, cell.center().y());
        // A tool-tip help event ten pixels into the cell, as the mouse resting there would send.
        QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list.viewport(), &help);
        // An empty string when no tip is showing.
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // "Fehler" fits its 120 pixels, so column 0 of row 0 must not show the long text as a tip.
    EXPECT_NE(tipAt(0, 0), longText) << "a text shown whole needs no tip";
    EXPECT_EQ(tipAt(0, 1), longText);
    // At 30 pixels "204600" no longer fits column 0, so row 1's cell shows its whole text as a
    // tip.
    list.SetColumnWidth(0, 30);
    QCoreApplication::processEvents();
    EXPECT_EQ(tipAt(1, 0), count);
    // The tip is hidden so no later test finds it showing.
    QToolTip::hideText();
}

// ------------------------------------------------------------- row storage
//
// Rows known by a key: a row's texts, its item data and the background of
// its column 2 (every third key has one) all follow from its key, so that
// wherever a row went it can be told by each of them.

namespace {

// Key 7 gives "7", "A7" and "B7"; the letter tells the columns apart.
QString KeyText(int key, int col)
{
    return (col == 0   ? QString()
            : col == 1 ? QStringLiteral("A")
                       : QStringLiteral("B")) +
           QString::number(key);
}

bool KeyStyled(int key)
{
    // Keys 0, 3, 6, 9 and 12 of the scrambled keys carry a colour, the others none.
    return key % 3 == 0;
}

COLORREF KeyColour(int key)
{
    // Key 0 gives RGB(20, 60, 140) and key 3 gives RGB(20, 81, 143), so each styled key has a
    // colour of its own.
    return RGB(20, 60 + (key * 7) % 180, 140 + key % 100);
}

// Puts the list of the test page where the page shows all of it.
void PlaceList(CStyledListCtrl& list, int height)
{
    // Raised, so no sibling on the page covers the list when ShownImage reads it from the screen.
    list.setGeometry(10, 10, 420, height);
    list.raise();
}

// The list of a shown test page, placed wholly inside the page.
struct PlacedList
{
    // shown is declared before list, so the page exists when the reference binds and when the
    // constructor places the list.
    explicit PlacedList(int height) { PlaceList(list, height); }
    ShownControlsPage shown;
    CStyledListCtrl& list = shown.page.list;
};

void AddKeyColumns(CStyledListCtrl& list)
{
    // 70 + 80 + 80 pixels of columns fit the 420 pixel wide list without horizontal scrolling.
    list.InsertColumn(0, QStringLiteral("Nr"), LVCFMT_LEFT, 70);
    list.InsertColumn(1, QStringLiteral("Text"), LVCFMT_LEFT, 80);
    list.InsertColumn(2, QStringLiteral("Farbe"), LVCFMT_RIGHT, 80);
}

// Inserts the row of 'key' at 'at' as the pages do; answers its index.
int InsertKeyed(CStyledListCtrl& list, int at, int key)
{
    // State and mask 0 leave the row unselected; the key itself is the item data, so CompareKeys
    // sorts by key.
    const int row = list.InsertItem(LVIF_TEXT | LVIF_PARAM, at, KeyText(key, 0), 0, 0, 0,
                                    static_cast<std::uintptr_t>(key));
    list.SetItemText(row, 1, KeyText(key, 1));
    list.SetItemText(row, 2, KeyText(key, 2));
    // Only keys divisible by 3 get their column 2 background and the flag that shows it.
    if (KeyStyled(key)) {
        list.SetCellBkColor(row, 2, KeyColour(key), false);
        list.SetCellStyleFlags(row, 2, ListCellStyle::kBkColor, false);
    }
    return row;
}

void InsertKeys(CStyledListCtrl& list, const std::vector<int>& keys)
{
    // Each key is appended at the current row count, so the rows hold the keys in the vector's
    // order.
    for (const int key : keys)
        InsertKeyed(list, list.GetItemCount(), key);
}

// The owners' comparison of the tests: by item data, upwards (sort data 0)
// or downwards.
int CompareKeys(std::uintptr_t left, std::uintptr_t right, std::uintptr_t sortData)
{
    // CompareKeys(3, 7, 0) gives -1 and CompareKeys(3, 7, 1) gives 1, turning the order.
    const int order = left < right ? -1 : left > right ? 1 : 0;
    return sortData == 0 ? order : -order;
}

// Row 'row' holds the row of 'key': texts as stored and as the view's model
// shows them, item data and the style of its column 2.
void ExpectRow(const CStyledListCtrl& list, int row, int key)
{
    // Checks both the store behind GetItemText and the model the view paints from, so one left
    // behind by a move is caught.
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(list.GetItemText(row, c), KeyText(key, c)) << "row " << row << " column " << c;
        EXPECT_EQ(list.model()->index(row, c).data().toString(), KeyText(key, c))
            << "row " << row << " column " << c << " as shown";
    }
    EXPECT_EQ(list.GetItemData(row), static_cast<std::uintptr_t>(key)) << "row " << row;
    const ListCellStyle* style = list.CellStyle(row, 2);
    ASSERT_NE(style, nullptr) << "row " << row;
    // The flag must be present exactly for styled keys, so a style left on the wrong row fails
    // here.
    EXPECT_EQ((style->flags & ListCellStyle::kBkColor) != 0, KeyStyled(key)) << "row " << row;
    if (KeyStyled(key)) {
        EXPECT_EQ(style->bkColor, KeyColour(key)) << "row " << row;
    }
}

// The list holds exactly the rows of 'keys', in this order.
void ExpectRows(const CStyledListCtrl& list, const std::vector<int>& keys)
{
    const int n = static_cast<int>(keys.size());
    ASSERT_EQ(list.GetItemCount(), n);
    ASSERT_EQ(list.model()->rowCount(), n);
    for (int r = 0; r < n; ++r) {
        ExpectRow(list, r, keys[static_cast<std::size_t>(r)]);
        // HasFailure reports any failure so far in the test, not only this row's, so once one row
        // fails the rest are not checked.
        if (::testing::Test::HasFailure())
            return;  // one row's faults tell enough
    }
}

// Every row fully in view is painted from its own record: column 0 in the
// row's alternating colour, column 2 in its key's colour where it has one,
// both in the selection colour while the row is selected. Nothing but the
// viewport's own background is painted under the last row. Answers the rows
// seen.
std::vector<int> ExpectPaintedRows(CStyledListCtrl& list, const std::vector<int>& keys)
{
    const QImage img = ShownImage(list);
    // The sizes match only when the whole viewport lies inside its window.
    EXPECT_EQ(img.size(), list.viewport()->size()) << "all of the list in its window";
    const int n = static_cast<int>(keys.size());
    const COLORREF selected = GetSysColor(COLOR_HIGHLIGHT);
    std::vector<int> seen;
    // The row at the viewport's top; with none there, r starts at n and no row is checked.
    const QModelIndex first = list.indexAt(QPoint(1, 1));
    for (int r = first.isValid() ? first.row() : n; r < n; ++r) {
        const QRect c0 = CellRect(list, r, 0);
        // Rows partly above the viewport are skipped, and the first row reaching below its bottom
        // ends the scan.
        if (c0.top() < 0)
            continue;
        if (c0.bottom() >= img.height())
            break;
        const int key = keys[static_cast<std::size_t>(r)];
        const bool sel = RowSelected(list, r);
        // A selected row shows the highlight; otherwise row 1, 3, 5 and so on show the odd-row
        // colour.
        const COLORREF rowColour = sel            ? selected
                                   : (r & 1) != 0 ? CStyledListCtrl::kOddRowColor
                                                  : CStyledListCtrl::kEvenRowColor;
        const QRect c2 = CellRect(list, r, 2);
        EXPECT_EQ(PixelAt(img, c0.left() + 1, c0.center().y()), rowColour) << "row " << r << " column 0";
        // Column 2 shows its key's colour only while the row is unselected and its key is styled.
        EXPECT_EQ(PixelAt(img, c2.left() + 1, c2.center().y()),
                  sel || !KeyStyled(key) ? rowColour : KeyColour(key))
            << "row " << r << " column 2";
        seen.push_back(r);
    }
    // The first line below the last row, or 0 for an empty list.
    const int below = n == 0 ? 0 : CellRect(list, n - 1, 0).bottom() + 1;
    const COLORREF empty = FromQColor(list.viewport()->palette().color(list.viewport()->backgroundRole()));
    // Every third line below the rows is sampled in column 0 and in column 2, each of which must
    // show the viewport's own background.
    for (int y = std::max(below, 0); y < img.height(); y += 3)
        for (const int x : {CellRect(list, 0, 0).left() + 1, list.header()->sectionViewportPosition(2) + 1})
            if (PixelAt(img, x, y) != empty) {
                ADD_FAILURE() << "painted under the last row at " << x << "," << y;
                return seen;
            }
    return seen;
}

std::vector<int> Sorted(std::vector<int> keys, bool descending)
{
    // Ascending, or descending by reversing: kScrambled sorted upwards is 0, 1, 2, 3, 5, 6, 7, 9,
    // 10, 12.
    std::sort(keys.begin(), keys.end());
    if (descending)
        std::reverse(keys.begin(), keys.end());
    return keys;
}

// Ten distinct keys in no order, five of them styled, so a sort moves styled and plain rows past
// each other.
const std::vector<int> kScrambled = {7, 3, 12, 0, 9, 5, 1, 10, 6, 2};

}  // namespace

TEST(StyledListRows, SortingByItemDataMovesTextsDataAndStylesWithTheirRows)
{
    struct Case
    {
        const char* name;
        bool recreateFirst;  // the list showed other rows and columns before
        bool descending;
    };
    const Case cases[] = {
        {"after a fill, upwards", false, false},
        {"after a fill, downwards", false, true},
        {"after a Recreate, upwards", true, false},
        {"after a Recreate, downwards", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacedList placed(300);
        CStyledListCtrl& list = placed.list;
        // The earlier fill has a fourth column and other keys, sorted downwards, so nothing of it
        // may survive the Recreate into the new rows or their paint.
        if (c.recreateFirst) {
            AddKeyColumns(list);
            list.InsertColumn(3, QStringLiteral("Alt"), LVCFMT_LEFT, 40);
            InsertKeys(list, {30, 21, 42, 33});
            list.SortItems(CompareKeys, 1);
            QCoreApplication::processEvents();
            list.Recreate(true);
        }
        AddKeyColumns(list);
        InsertKeys(list, kScrambled);
        QCoreApplication::processEvents();
        ASSERT_TRUE(list.SortItems(CompareKeys, c.descending ? 1 : 0));
        const std::vector<int> expected = Sorted(kScrambled, c.descending);
        ExpectRows(list, expected);
        // Ten rows fit the 300 pixel high list, so every row must be seen painted.
        EXPECT_EQ(ExpectPaintedRows(list, expected).size(), expected.size()) << "all rows in view";
        // Sorting the other way round turns the rows once more.
        ASSERT_TRUE(list.SortItems(CompareKeys, c.descending ? 0 : 1));
        ExpectRows(list, Sorted(kScrambled, !c.descending));
        ExpectPaintedRows(list, Sorted(kScrambled, !c.descending));
    }
}

TEST(StyledListRows, ACellStyleIsPaintedWhetherSetBeforeOrAfterItsRowIsShown)
{
    enum class When {
        kBeforeFirstPaint,  // with the row inserted, before the list painted it
        kAfterPaint,        // on the painted row, redrawn at once
        kRecolour,          // a painted coloured cell given another colour
        kWhileRedrawOff,    // on the painted row while redraw is off, then on again
        kOutOfView,         // on a row below the part in view, then scrolled to
    };
    struct Case
    {
        const char* name;
        When when;
        int row;
    };
    const Case cases[] = {
        {"before the first paint", When::kBeforeFirstPaint, 1},
        {"after the paint", When::kAfterPaint, 2},
        {"recoloured after the paint", When::kRecolour, 3},
        {"while redraw is off", When::kWhileRedrawOff, 1},
        {"on a row out of view", When::kOutOfView, 70},
    };
    constexpr COLORREF kFirst = RGB(0, 204, 110);
    constexpr COLORREF kSecond = RGB(33, 124, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacedList placed(200);
        CStyledListCtrl& list = placed.list;
        AddKeyColumns(list);
        std::vector<int> keys;
        // Keys 4, 7, 10 and on are never divisible by 3, so no row has a colour of its own and
        // only the test's cell can show one.
        for (int k = 1; k <= 80; ++k)
            keys.push_back(3 * k + 1);  // no key colours of their own
        InsertKeys(list, keys);
        auto setStyle = [&](COLORREF colour, bool redraw) {
            list.SetCellBkColor(c.row, 1, colour, redraw);
            list.SetCellStyleFlags(c.row, 1, ListCellStyle::kBkColor | ListCellStyle::kBold, redraw);
        };
        // Set before the first paint, or for the recolour case set to kSecond first, so the later
        // kFirst must replace a colour already painted.
        if (c.when == When::kBeforeFirstPaint)
            setStyle(kFirst, false);
        if (c.when == When::kRecolour)
            setStyle(kSecond, false);
        // The list is painted once before the style changes of the other cases.
        const QImage before = ShownImage(list);
        ASSERT_EQ(before.size(), list.viewport()->size()) << "all of the list in its window";
        switch (c.when) {
            case When::kBeforeFirstPaint:
                break;
            case When::kAfterPaint:
            case When::kRecolour:
            case When::kOutOfView:
                setStyle(kFirst, true);
                break;
            case When::kWhileRedrawOff:
                list.SetRedraw(false);
                setStyle(kFirst, false);
                list.SetRedraw(true);
                break;
        }
        if (c.when == When::kOutOfView) {
            // Row 70 lies below the 200 pixel viewport and only comes into view by scrolling.
            ASSERT_GT(CellRect(list, c.row, 0).top(), list.viewport()->height()) << "out of view";
            list.scrollTo(list.model()->index(c.row, 0));
        }
        // What the screen shows: the list repaints the cell of its own accord.
        const QImage img = ShownImage(list);
        const QRect cell = CellRect(list, c.row, 1);
        ASSERT_TRUE(list.viewport()->rect().contains(cell));
        EXPECT_EQ(PixelAt(img, cell.left() + 1, cell.center().y()), kFirst);
        EXPECT_EQ(list.CellFont(c.row, 1).weight(), QFont::Bold);
        // Its neighbours keep their own colours.
        const QRect left = CellRect(list, c.row, 0);
        // The same row's column 0 keeps its row colour, even for 1 and odd for 1.
        EXPECT_EQ(PixelAt(img, left.left() + 1, left.center().y()),
                  (c.row & 1) ? CStyledListCtrl::kOddRowColor : CStyledListCtrl::kEvenRowColor);
        // The cells above and below in column 1 keep their row colours, so the style reached only
        // its own row.
        for (const int other : {c.row - 1, c.row + 1}) {
            const QRect below = CellRect(list, other, 1);
            EXPECT_EQ(PixelAt(img, below.left() + 1, below.center().y()),
                      (other & 1) ? CStyledListCtrl::kOddRowColor : CStyledListCtrl::kEvenRowColor)
                << "row " << other;
        }
    }
}

TEST(StyledListRows, DeletingAndInsertingInTheMiddleKeepsTheNeighbours)
{
    struct Op
    {
        bool insert;
        int at;
        int key;       // the key inserted
        int expected;  // the answer: the new row's index, or 1/0 for a deletion done or refused
    };
    struct Case
    {
        const char* name;
        std::vector<Op> ops;
        bool redrawOff;  // done while redraw is off, then on again
    };
    const Case cases[] = {
        {"delete in the middle", {{false, 4, 0, 1}}, false},
        {"insert in the middle", {{true, 4, 99, 4}}, false},
        {"insert a styled row in the middle", {{true, 5, 300, 5}}, false},
        {"delete, then insert in its place", {{false, 3, 0, 1}, {true, 3, 303, 3}}, true},
        {"delete the first, append", {{false, 0, 0, 1}, {true, 9, 44, 9}}, true},
        {"insert at the top, delete the last", {{true, 0, 45, 0}, {false, 10, 0, 1}}, false},
        {"insert beyond the end appends", {{true, 99, 46, 10}}, false},
        {"deletions out of range are refused", {{false, 10, 0, 0}, {false, -1, 0, 0}}, false},
        {"many in a row", {{false, 2, 0, 1}, {false, 2, 0, 1}, {true, 5, 48, 5}, {true, 1, 51, 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacedList placed(300);
        CStyledListCtrl& list = placed.list;
        AddKeyColumns(list);
        std::vector<int> keys = kScrambled;
        InsertKeys(list, keys);
        // The rows are painted before the changes, so the checks cover repainting rows already
        // shown.
        ShownImage(list);
        if (c.redrawOff)
            list.SetRedraw(false);
        for (const Op& op : c.ops) {
            if (op.insert) {
                const int row = InsertKeyed(list, op.at, op.key);
                EXPECT_EQ(row, op.expected);
                // The expected keys follow the list: an insert past the end is clamped to an
                // append, as the list does with 99.
                keys.insert(keys.begin() + std::min<std::ptrdiff_t>(op.at, std::ssize(keys)), op.key);
            } else {
                const bool done = list.DeleteItem(op.at);
                EXPECT_EQ(done, op.expected == 1) << "delete " << op.at;
                // A refused deletion leaves the expected keys as they are.
                if (done)
                    keys.erase(keys.begin() + op.at);
            }
            // With redraw off the queue is drained after each operation, so any queued work runs
            // while redraw is off.
            if (c.redrawOff)
                QCoreApplication::processEvents();
        }
        if (c.redrawOff)
            list.SetRedraw(true);
        ExpectRows(list, keys);
        EXPECT_EQ(ExpectPaintedRows(list, keys).size(), keys.size()) << "all rows in view";
    }
}

TEST(StyledListRows, TheSelectionAndTheCurrentRowStayWithTheirRowsThroughASort)
{
    struct Case
    {
        const char* name;
        std::vector<int> selectedKeys;
        int currentKey;
        bool descending;
    };
    const Case cases[] = {
        {"one row, current", {9}, 9, false},
        {"two rows, current elsewhere", {7, 2}, 12, true},
        {"first and last rows", {7, 10}, 10, false},
        {"none, current only", {}, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacedList placed(300);
        CStyledListCtrl& list = placed.list;
        AddKeyColumns(list);
        InsertKeys(list, kScrambled);
        // The row that holds a key, found by its item data, or -1 when none does.
        auto rowOf = [&](int key) {
            for (int r = 0; r < list.GetItemCount(); ++r)
                if (list.GetItemData(r) == static_cast<std::uintptr_t>(key))
                    return r;
            return -1;
        };
        for (const int key : c.selectedKeys)
            SelectRow(list, rowOf(key), true);
        // NoUpdate makes the row current without changing which rows are selected.
        list.selectionModel()->setCurrentIndex(list.model()->index(rowOf(c.currentKey), 0),
                                               QItemSelectionModel::NoUpdate);
        // The list is painted before the sort, so the selection must move with rows already shown.
        ShownImage(list);

        ASSERT_TRUE(list.SortItems(CompareKeys, c.descending ? 1 : 0));
        const std::vector<int> expected = Sorted(kScrambled, c.descending);
        ExpectRows(list, expected);
        for (int r = 0; r < list.GetItemCount(); ++r) {
            const int key = expected[static_cast<std::size_t>(r)];
            // A row must be selected exactly when its key was one of the selected keys.
            const bool wanted =
                std::find(c.selectedKeys.begin(), c.selectedKeys.end(), key) != c.selectedKeys.end();
            EXPECT_EQ(RowSelected(list, r), wanted)
                << "row " << r << " \"" << KeyText(key, 0).toStdString() << "\"";
        }
        const QModelIndex current = list.currentIndex();
        ASSERT_TRUE(current.isValid());
        // The current index must point to the row of the current key after the sort.
        EXPECT_EQ(list.GetItemData(current.row()), static_cast<std::uintptr_t>(c.currentKey));
        EXPECT_EQ(current.data().toString(), KeyText(c.currentKey, 0));
        ExpectPaintedRows(list, expected);
    }
}

TEST(StyledListRows, MoreThan65536Rows)
{
    // One row past 65,536, in an order of their own, sorted, scrolled to the
    // end and thinned out.
    PlacedList placed(200);
    CStyledListCtrl& list = placed.list;
    AddKeyColumns(list);
    constexpr int n = 65537;  // a prime: key i * 7919 mod n runs through every key once
    std::vector<int> keys(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        keys[static_cast<std::size_t>(i)] = static_cast<int>(static_cast<std::int64_t>(i) * 7919 % n);
    // Redraw stays off while the 65537 rows go in, so the fill does not repaint on each row.
    list.SetRedraw(false);
    InsertKeys(list, keys);
    list.SetRedraw(true);
    auto expectSampled = [&] {
        ASSERT_EQ(list.GetItemCount(), static_cast<int>(keys.size()));
        ASSERT_EQ(list.model()->rowCount(), static_cast<int>(keys.size()));
        const int last = static_cast<int>(keys.size()) - 1;
        // The two first, two middle and two last rows, then every 997th row, stand for the whole
        // list.
        for (const int r : {0, 1, last / 2, last / 2 + 1, last - 1, last})
            ExpectRow(list, r, keys[static_cast<std::size_t>(r)]);
        for (int r = 0; r <= last; r += 997)
            ExpectRow(list, r, keys[static_cast<std::size_t>(r)]);
    };
    expectSampled();
    EXPECT_EQ(list.GetItemText(n - 1, 0), QString::number(keys.back()));

    ASSERT_TRUE(list.SortItems(CompareKeys, 0));
    std::sort(keys.begin(), keys.end());
    expectSampled();
    // After the sort the keys are 0 to n-1, so the last row holds n-1.
    EXPECT_EQ(list.GetItemText(n - 1, 0), QString::number(n - 1));

    // The last rows painted, once scrolled to the bottom.
    QCoreApplication::processEvents();
    // Scrolled to the bottom, the rows painted must end with the last row.
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    const std::vector<int> seen = ExpectPaintedRows(list, keys);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), n - 1) << "the last row in view";
    EXPECT_GE(seen.size(), 3u);

    // A row deleted in the middle.
    ASSERT_TRUE(list.DeleteItem(n / 2));
    keys.erase(keys.begin() + n / 2);
    expectSampled();
    // Deleting row 32768 moves key 32769 up into its place and leaves the last key on row n-2.
    ExpectRow(list, n / 2, n / 2 + 1);
    EXPECT_EQ(list.GetItemText(n - 2, 0), QString::number(n - 1));
    const std::vector<int> after = ExpectPaintedRows(list, keys);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back(), n - 2) << "the last row in view";
}

TEST(StyledListRows, AFillThatDrainsTheQueueShowsTheRowsOfTheLastRecreate)
{
    // A page fills the list with redraw off and drains the queue every few
    // rows; another action the user starts meanwhile makes the list anew
    // with other columns and fills it, and the first fill stops.
    struct Case
    {
        const char* name;
        int oldRows;        // rows of the first fill
        int recreateAfter;  // its rows before the other action starts; -1: none starts
        int newRows;
        int drainEvery;
        bool redrawOffAgain;  // the other action turns redraw off and on itself
        bool header;
    };
    const Case cases[] = {
        {"no other action", 40, -1, 0, 3, false, true},
        {"fewer rows after", 40, 20, 6, 3, false, true},
        {"more rows after, redraw toggled again", 7, 5, 25, 1, true, true},
        {"at once, without header", 30, 0, 10, 2, true, false},
        {"no rows after", 20, 9, 0, 4, false, true},
    };
    constexpr COLORREF kOld = RGB(200, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacedList placed(300);
        CStyledListCtrl& list = placed.list;
        std::vector<int> newKeys;
        bool otherDone = false;
        // The other action makes the list anew, with three columns and its own keys, while the
        // first fill is still running underneath it.
        auto otherAction = [&] {
            list.Recreate(c.header);
            AddKeyColumns(list);
            if (c.redrawOffAgain)
                list.SetRedraw(false);
            for (int i = 0; i < c.newRows; ++i) {
                // Key 3i + i%2: 0, 4, 6, 10 and on, so every even i gives a styled key.
                newKeys.push_back(3 * i + (i % 2));  // styled and plain rows
                InsertKeyed(list, i, newKeys.back());
                // The action drains the queue while it fills, as the first fill does.
                if (i % c.drainEvery == 0)
                    QCoreApplication::processEvents();
            }
            if (c.redrawOffAgain)
                list.SetRedraw(true);
            otherDone = true;
        };

        // The first fill: four columns, every cell in the colour of the old rows.
        list.SetRedraw(false);
        for (int col = 0; col < 4; ++col)
            list.InsertColumn(col, QStringLiteral("Alt %1").arg(col), LVCFMT_LEFT, 60);
        // The first fill checks otherDone on each round and stops once the other action has run.
        for (int i = 0; i < c.oldRows && !otherDone; ++i) {
            // The action is queued on a zero timer and runs in the first drain after it, from
            // within the fill loop.
            if (i == c.recreateAfter)
                QTimer::singleShot(0, &list, otherAction);
            list.InsertItem(LVIF_TEXT | LVIF_PARAM, i, QStringLiteral("alt %1").arg(i), 0, 0, 0, 1000 + i);
            for (int col = 0; col < 4; ++col) {
                if (col > 0)
                    list.SetItemText(i, col, QStringLiteral("alt"));
                list.SetCellBkColor(i, col, kOld, false);
                list.SetCellStyleFlags(i, col, ListCellStyle::kBkColor, false);
            }
            if (i % c.drainEvery == 0)
                QCoreApplication::processEvents();
        }
        // Redraw is turned on at the end of the first fill even when the other action turned it on
        // and off itself.
        list.SetRedraw(true);
        ASSERT_EQ(otherDone, c.recreateAfter >= 0);
        const QImage img = ShownImage(list);

        EXPECT_TRUE(list.IsRedrawOn());
        if (!otherDone) {
            EXPECT_EQ(list.GetItemCount(), c.oldRows);
            EXPECT_EQ(list.model()->rowCount(), c.oldRows);
            EXPECT_EQ(list.model()->index(c.oldRows - 1, 0).data().toString(),
                      QStringLiteral("alt %1").arg(c.oldRows - 1));
            // A row near the top, at most row 5, so it is in view; its column 3 must show the old
            // rows' colour.
            const QRect last = CellRect(list, std::min(c.oldRows - 1, 5), 3);
            EXPECT_EQ(PixelAt(img, last.left() + 1, last.center().y()), kOld);
            continue;
        }
        ExpectRows(list, newKeys);
        // Three columns and header sections, with the other action's titles.
        EXPECT_EQ(list.model()->columnCount(), 3);
        EXPECT_EQ(list.header()->count(), 3);
        EXPECT_EQ(list.isHeaderHidden(), !c.header);
        EXPECT_EQ(list.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Farbe"));
        const std::vector<int> seen = ExpectPaintedRows(list, newKeys);
        // Up to ten rows fit the view; more must be seen from row 0 on.
        if (newKeys.size() <= 10) {
            EXPECT_EQ(seen.size(), newKeys.size()) << "all rows in view";
        } else {
            ASSERT_FALSE(seen.empty());
            EXPECT_EQ(seen.front(), 0);
        }
        // No pixel of the old rows' colour may show anywhere; y set to the height ends both loops
        // at the first.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (PixelAt(img, x, y) == kOld) {
                    ADD_FAILURE() << "an old row painted at " << x << "," << y;
                    y = img.height();
                    break;
                }
    }
}

TEST(StyledListRows, RowsInsertedWhileRedrawIsOffShowOnceTheListIsShown)
{
    struct Case
    {
        int rows;
        bool redrawOnBeforeShow;
    };
    const Case cases[] = {{0, false}, {1, false}, {500, false}, {1, true}, {500, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rows << " rows, redraw on " << (c.redrawOnBeforeShow ? "before" : "after")
                     << " the list is shown");
        // Its own host, not ShownControlsPage, so the list is filled before it is ever shown.
        QWidget host;
        host.resize(700, 500);
        ControlsTestPage page;
        page.Create(&host);
        CStyledListCtrl& list = page.list;
        PlaceList(list, 300);
        list.SetRedraw(false);
        AddKeyColumns(list);
        std::vector<int> keys;
        for (int k = 0; k < c.rows; ++k)
            keys.push_back(k);
        InsertKeys(list, keys);
        if (c.redrawOnBeforeShow)
            list.SetRedraw(true);
        page.show();
        host.show();
        QCoreApplication::processEvents();
        // In the other cases redraw is turned on only after the list has been shown.
        if (!c.redrawOnBeforeShow)
            list.SetRedraw(true);
        EXPECT_EQ(list.model()->rowCount(), list.GetItemCount());
        ExpectRows(list, keys);
        const std::vector<int> seen = ExpectPaintedRows(list, keys);
        // Some row must be seen painted exactly when there are rows.
        EXPECT_EQ(seen.empty(), keys.empty());
    }
}
