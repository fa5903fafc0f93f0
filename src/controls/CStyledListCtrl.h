#pragma once

#include <QFont>
#include <QTreeView>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controls/ColorRef.h"
#include "platform/CDialog.h"

// Item masks, states and column formats of the list operations.
enum ListItemMask : unsigned { LVIF_TEXT = 0x1, LVIF_IMAGE = 0x2, LVIF_PARAM = 0x4, LVIF_STATE = 0x8 };
enum ListItemState : unsigned { LVIS_FOCUSED = 0x1, LVIS_SELECTED = 0x2 };
enum ListColumnFormat : int { LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2 };
// Extended styles of the list, combined with |.
enum ListExtendedStyle : unsigned {
    LVS_EX_GRIDLINES = 0x1,        // lines between the cells, also over the empty part
    LVS_EX_HEADERDRAGDROP = 0x10,  // the user can drag the header sections to reorder the columns
    LVS_EX_FULLROWSELECT = 0x20,   // the whole row shows and takes the selection (else column 0 only)
    LVS_EX_FLATSB = 0x100,         // flat scroll bars (kept; the scroll bars look as they do)
};

class StyledListModel;

// The style of one cell, one row or one column of a CStyledListCtrl.
struct ListCellStyle
{
    // Style flag bits.
    enum Flags : unsigned {
        kBold = 0x01,
        kItalic = 0x02,
        kUnderline = 0x04,
        kStrikeOut = 0x08,
        kTextColor = 0x10,      // textColor is set
        kBkColor = 0x20,        // bkColor is set
        kNoColumnStyle = 0x40,  // take nothing from the column's style
        kNoRowStyle = 0x80,     // take nothing from the row's style
        kFontBits = 0x0F,
    };

    unsigned flags = 0;
    bool hasFontStyle = false;
    COLORREF textColor = 0;
    COLORREF bkColor = 0;
    // Row records: the styles of columns 1 to n - 1 (the record itself styles column 0).
    std::vector<std::unique_ptr<ListCellStyle>> cells;
    std::unique_ptr<ListCellStyle> rowStyle;
    std::unique_ptr<ListCellStyle> selectedStyle;
    // Fonts made when first needed and kept: the style's own, and the one
    // merged from the cell's, the row's and the column's.
    struct Fonts
    {
        std::optional<QFont> own;
        std::optional<QFont> merged;
    };
    std::unique_ptr<Fonts> fonts;
};

// A report list whose every cell has its own text colour, background and font
// style; rows alternate white and light grey, and selected rows are painted
// by the list itself. The owners insert columns and rows, set the cell texts,
// colour single cells and sort by their own comparisons on their item data.
// Whatever font the list is given, it draws it with every digit a whole
// number of pixels wide, and each text within the small margins of a report
// list; a column of width 0 shows nothing. A cell whose text is cut, by its
// column or by the edge of the part of the list in view, shows the whole text
// as a tip.
//
// The list keeps its rows itself, a few words each, and shows them through a
// model of its own: painting touches only the rows in sight, and rows added
// while redraw is off are announced to the view at once when it comes back on,
// so that a fill that drains the event queue now and then stays cheap. An
// owner that keeps the texts of its rows anyway lets the list ask for them
// (SetOwnerTexts) instead of handing over a copy.
class CStyledListCtrl : public QTreeView, public CBoundControl
{
    Q_OBJECT
public:
    // The owners' comparison: two item data values and the sort data.
    using CompareFunc = int (*)(std::uintptr_t left, std::uintptr_t right, std::uintptr_t sortData);
    static constexpr COLORREF kEvenRowColor = 0xFFFFFF;
    static constexpr COLORREF kOddRowColor = 0xE8E5E8;

    explicit CStyledListCtrl(QWidget* parent = nullptr);
    ~CStyledListCtrl() override;

    // Inserts a report column (format LVCFMT_*; width -1 keeps the default);
    // answers its index or -1.
    int InsertColumn(int nCol, const QString& heading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    // Inserts a row; its item data is kept when the mask holds LVIF_PARAM.
    // Answers the new row's index or -1.
    int InsertItem(unsigned nMask, int nItem, const QString& text, unsigned nState, unsigned nStateMask,
                   int nImage, std::uintptr_t lParam);
    int InsertItem(int nItem, const QString& text);
    // Where the owner keeps the texts of rows inserted by InsertOwnerItem:
    // answers the text of a cell from its row's item data and its column.
    using OwnerTextFunc = std::function<QString(std::uintptr_t itemData, int nSubItem)>;
    void SetOwnerTexts(OwnerTextFunc texts);
    // Inserts a row with item data whose texts the owner keeps; answers its
    // index or -1. Setting a text of such a row gives the row texts of its own.
    int InsertOwnerItem(int nItem, std::uintptr_t lParam);
    bool DeleteAllItems();
    bool DeleteItem(int nItem);
    // Replaces the item data of a row that was inserted with item data;
    // answers whether it had any.
    bool SetItemData(int nItem, std::uintptr_t data);
    std::uintptr_t GetItemData(int nItem) const;
    bool SortItems(CompareFunc compare, std::uintptr_t sortData);

    bool SetItemText(int nItem, int nSubItem, const QString& text);
    QString GetItemText(int nItem, int nSubItem) const;
    int GetItemCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return m_nColumns; }
    bool SetColumnWidth(int nCol, int cx);
    QString GetColumnHeading(int nCol) const;
    // Whether a row shows the selection (LVIS_SELECTED) and has the focus
    // (LVIS_FOCUSED), of the states in nMask.
    unsigned GetItemState(int nItem, unsigned nMask) const;
    // Sets the states of nMask to those of nState.
    bool SetItemState(int nItem, unsigned nState, unsigned nMask);
    // The rectangle of a row in the viewport (empty when not in the list).
    QRect GetItemRect(int nItem) const;

    // Cell 0 is the row's own record; cells 1 and above its cell records.
    // Items or cells that do not exist are left alone.
    void SetCellTextColor(int nItem, int nSubItem, COLORREF color, bool bRedraw);
    void SetCellBkColor(int nItem, int nSubItem, COLORREF color, bool bRedraw);
    void SetCellStyleFlags(int nItem, int nSubItem, unsigned flags, bool bRedraw);

    // How a cell is drawn.
    struct ResolvedStyle
    {
        COLORREF textColor = 0;
        COLORREF bkColor = 0;
        std::optional<QFont> font;  // none: the list's own font
    };
    ResolvedStyle ResolveCellStyle(int nItem, ListCellStyle* cell, ListCellStyle* row, ListCellStyle* column,
                                   bool selected);
    // The style of a cell, made blank when first asked for (nullptr when the
    // cell does not exist). Cell 0 holds the row's own styles.
    ListCellStyle* CellStyle(int nItem, int nSubItem) const;
    // A column's style slot (nullptr when empty).
    ListCellStyle* ColumnStyle(int nCol) const;
    Qt::Alignment ColumnAlignment(int nCol) const;

    // The text margins of a report list: a cell's text stands this far from
    // the cell's edges, in column 0 a little further from the left edge.
    static constexpr int kTextMargin = 2;
    static constexpr int kFirstColumnTextMargin = 4;
    // The room of a cell's text within the rectangle of a cell of column
    // nCol, and of a heading within its section.
    static QRect TextRectIn(const QRect& cell, int nCol);
    // A row's last pixel line is its grid line's, drawn or not; the text of
    // a cell stands above it.
    static constexpr int kGridLineWidth = 1;
    // The room of a cell's text within the rectangle of a cell of column
    // nCol: inside the margins and above the grid line.
    static QRect CellTextRectIn(const QRect& cell, int nCol);
    // Where a cell's text is drawn, in the viewport's coordinates. Empty for
    // a cell that does not exist.
    QRect CellTextRect(int nItem, int nSubItem) const;
    // Where a column's heading is drawn, in the header's coordinates.
    QRect HeaderTextRect(int nCol) const;
    // The height of every row: the letters of each font the list may draw a
    // cell in (its own, and the bold and italic forms of its cells' styles),
    // from the top of the highest to the bottom of the lowest ("_", "g"),
    // and the grid line under them.
    int RowHeight() const;
    // The style a cell is drawn with while its row is selected or not: a
    // selected row shows the selection in every cell, with or without
    // full-row select.
    ResolvedStyle DrawnCellStyle(int nItem, int nSubItem, bool bSelected);
    // The font a cell's text is drawn in now (its resolved style's, else the
    // list's).
    QFont CellFont(int nItem, int nSubItem);
    // The width column nCol needs to show its heading and every cell's text
    // whole.
    int ColumnTextWidth(int nCol);
    // Where a cell's text lies as drawn (aligned in its room; wider than the
    // room when the text does not fit), in the viewport's coordinates.
    QRect DrawnTextRect(int nItem, int nSubItem);

    void PreSubclassWindow(const DlgItem& item) override;

    // The extended styles (LVS_EX_*); a new list has full-row select alone.
    // Answers the former styles.
    static constexpr unsigned kDefaultExtendedStyle = LVS_EX_FULLROWSELECT;
    unsigned SetExtendedStyle(unsigned dwExStyle);
    unsigned GetExtendedStyle() const { return m_dwExStyle; }
    static constexpr COLORREF kGridColor = RGB(212, 208, 200);
    // Makes the list anew in its place: rows, columns, column styles and the
    // column order are gone and the extended styles are those of a new list;
    // the header shows or not. Id, place, selection mode and the owner's
    // notifications stay.
    void Recreate(bool bShowHeader = true);
    // Redraw off while many rows go in; on again repaints the list once.
    void SetRedraw(bool bRedraw);
    bool IsRedrawOn() const { return updatesEnabled(); }

    // The texts of a cell as the list shows them (the owner's, for a row
    // whose texts the owner keeps).
    QString CellText(int nItem, int nSubItem) const;

protected:
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class StyledListModel;
    // One row: item data, texts (none when the owner keeps them) and styles.
    struct Row
    {
        std::uintptr_t userData = 0;
        // Made when a style is first set or asked for: a blank record draws
        // as no record does.
        mutable std::unique_ptr<ListCellStyle> record;
        std::vector<QString> texts;  // one a column, or none
        bool hasUserData = false;
        bool ownerTexts = false;
    };

    void DrawGridLines();
    // A click that misses the selectable part: a cell right of column 0
    // without full-row select.
    bool MissesSelectablePart(const QPoint& pos) const;

    bool IsRowSelected(int nItem) const;
    // The style of a cell as kept, without making one (nullptr: none yet).
    ListCellStyle* FindCellStyle(int nItem, int nSubItem) const;
    Row* RowAt(int nItem);
    const Row* RowAt(int nItem) const;
    // Rows added while redraw is off are told to the view in one step, here.
    void AnnounceRows();
    int InsertRow(int nItem, Row row);
    QModelIndex IndexOf(int nItem, int nSubItem) const;
    void CellChanged(int nItem, int nSubItem);
    void RedrawItem(int nItem);
    const QFont& BaseFont();
    QFont CreateStyleFont(unsigned flags);
    QFont MergeFonts(const QFont* cell, const QFont* row, const QFont* column);

    StyledListModel* m_model;
    std::vector<Row> m_rows;
    // The rows the view knows of: the first m_nShownRows of m_rows.
    int m_nShownRows = 0;
    OwnerTextFunc m_ownerTexts;
    int m_nColumns = 0;
    std::vector<QString> m_headings;
    std::vector<int> m_columnFormats;
    std::vector<std::unique_ptr<ListCellStyle>> m_columnStyles;
    std::optional<QFont> m_baseFont;
    COLORREF m_crSelBk;
    COLORREF m_crSelText;
    unsigned m_dwExStyle = 0;
    bool m_bSettingListFont = false;
};
