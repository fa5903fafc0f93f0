/*
 * Shows a multi-column list in a QTreeView while keeping the rows, texts, per-cell styles and user
 * data in its own storage, which an item model, a delegate and a header read back. Rows live in
 * m_rows, but the view only knows the first m_nShownRows of them: rows appended while redraw is
 * off wait until AnnounceRows reports them, and each change that relies on model indices reports
 * pending rows first. Each painted cell gets its colours and font from DrawnCellStyle and
 * ResolveCellStyle, which combine cell, row and column styles and cache the fonts they build
 * inside those styles. A cell's text comes from the row itself or, for owner rows, from the
 * function set with SetOwnerTexts.
 */
#include "controls/CStyledListCtrl.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/DigitFont.h"

// The view's side of the list: the rows the view knows of, their texts and
// the headings, read straight from the list's own storage.
class StyledListModel : public QAbstractItemModel
{
public:
    // Holds only a pointer back to the list; the list is the model's parent and deletes the model
    // in its destructor.
    explicit StyledListModel(CStyledListCtrl* list) : QAbstractItemModel(list), m_list(list) {}

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        // Only rows below m_nShownRows and existing columns get a valid index, so a row still
        // pending in m_rows gets an invalid one.
        if (parent.isValid() || row < 0 || column < 0 || row >= m_list->m_nShownRows ||
            column >= m_list->m_nColumns)
            return {};
        return createIndex(row, column);
    }
    QModelIndex parent(const QModelIndex& /*child*/) const override { return {}; }
    // The view's row count is m_nShownRows, which can be smaller than the number of stored rows
    // while redraw is off.
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_list->m_nShownRows;
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_list->m_nColumns;
    }
    bool hasChildren(const QModelIndex& parent = {}) const override
    {
        return !parent.isValid() && m_list->m_nShownRows > 0 && m_list->m_nColumns > 0;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                               : Qt::NoItemFlags;
    }
    // Only display text is served; colours and fonts reach the screen through the delegate, not
    // through model roles.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return m_list->CellText(index.row(), index.column());
    }
    // Headings are indexed by logical column, and their alignment follows the column format
    // through ColumnAlignment, centred vertically.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= m_list->m_nColumns)
            return {};
        if (role == Qt::DisplayRole)
            return m_list->m_headings[static_cast<std::size_t>(section)];
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(m_list->ColumnAlignment(section) | Qt::AlignVCenter);
        return {};
    }

    // The list changes its storage between these.
    using QAbstractItemModel::beginInsertColumns;
    using QAbstractItemModel::beginInsertRows;
    using QAbstractItemModel::beginRemoveRows;
    using QAbstractItemModel::beginResetModel;
    using QAbstractItemModel::changePersistentIndexList;
    using QAbstractItemModel::endInsertColumns;
    using QAbstractItemModel::endInsertRows;
    using QAbstractItemModel::endRemoveRows;
    using QAbstractItemModel::endResetModel;
    using QAbstractItemModel::persistentIndexList;

private:
    CStyledListCtrl* m_list;
};

namespace {

// Paints every cell from its resolved style, its text inside the cell's text
// room and nothing outside the cell.
class StyledDelegate : public QStyledItemDelegate
{
public:
    explicit StyledDelegate(CStyledListCtrl* list) : QStyledItemDelegate(list), m_list(list) {}

    // Fills the whole cell with the resolved background, then draws the text elided on the right
    // to fit CellTextRectIn, which keeps the side margins and the grid-line strip at the bottom
    // free. Saving and restoring the painter keeps one cell's clip, font and pen from reaching the
    // next cell.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row();
        const int col = index.column();
        if (option.rect.width() <= 0)
            return;  // a hidden column shows nothing
        // Selected is a state of the whole row.
        const auto style = m_list->DrawnCellStyle(row, col, m_list->GetItemState(row, LVIS_SELECTED) != 0);
        p->save();
        p->setClipRect(option.rect, Qt::IntersectClip);
        p->fillRect(option.rect, ToQColor(style.bkColor));
        // A null resolved font means no level has a font style, so the list's own font is used.
        const QFont font = style.font ? *style.font : m_list->font();
        p->setFont(font);
        p->setPen(ToQColor(style.textColor));
        const QRect text = CStyledListCtrl::CellTextRectIn(option.rect, col);
        const QString shown =
            QFontMetrics(font).elidedText(m_list->CellText(row, col), Qt::ElideRight, text.width());
        p->drawText(text,
                    static_cast<int>(m_list->ColumnAlignment(col) | Qt::AlignVCenter) | Qt::TextSingleLine,
                    shown);
        p->restore();
    }

    // Every row is RowHeight tall, which matches the uniform row heights set in the constructor.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_list->RowHeight()};
    }

private:
    CStyledListCtrl* m_list;
};

// The header: every heading drawn within the same margins as the texts of
// its column, and nothing outside its section.
class StyledHeader : public QHeaderView
{
public:
    explicit StyledHeader(CStyledListCtrl* list) : QHeaderView(Qt::Horizontal, list), m_list(list) {}

protected:
    // Lets the style draw the section with its text emptied, then draws the heading itself inside
    // TextRectIn, so the heading uses the same margins and alignment as the texts of its column.
    void paintSection(QPainter* p, const QRect& rect, int logical) const override
    {
        // A section 0 wide, as a hidden column is, gives an invalid rect and draws nothing.
        if (!rect.isValid())
            return;
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        initStyleOptionForIndex(&opt, logical);
        opt.rect = rect;
        const QString text = m_list->GetColumnHeading(logical);
        opt.text.clear();
        p->save();
        p->setClipRect(rect, Qt::IntersectClip);
        style()->drawControl(QStyle::CE_Header, &opt, p, this);
        const QRect room = CStyledListCtrl::TextRectIn(rect, logical);
        p->setFont(font());
        p->setPen(palette().color(QPalette::ButtonText));
        p->drawText(
            room, static_cast<int>(m_list->ColumnAlignment(logical) | Qt::AlignVCenter) | Qt::TextSingleLine,
            fontMetrics().elidedText(text, Qt::ElideRight, room.width()));
        p->restore();
    }

private:
    CStyledListCtrl* m_list;
};

}  // namespace

// The selection colours are read from the system here and stored; ResolveCellStyle uses these
// stored values.
CStyledListCtrl::CStyledListCtrl(QWidget* parent)
    : QTreeView(parent),
      m_model(new StyledListModel(this)),
      m_crSelBk(GetSysColor(COLOR_HIGHLIGHT)),
      m_crSelText(GetSysColor(COLOR_HIGHLIGHTTEXT))
{
    setModel(m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(false);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setItemDelegate(new StyledDelegate(this));
    setHeader(new StyledHeader(this));
    // A column takes the width its owner gives it, down to 0 (hidden).
    header()->setMinimumSectionSize(0);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    // Setting the default extended style also decides whether header sections can be dragged.
    SetExtendedStyle(kDefaultExtendedStyle);
    // The list starts with whole-pixel digits, and changeEvent keeps it that way after later font
    // changes.
    setFont(WholePixelDigitFont(font()));
}

CStyledListCtrl::~CStyledListCtrl()
{
    // The view and its header let go of the model before the rows go.
    setModel(nullptr);
    delete m_model;
}

// setFont below raises another FontChange; m_bSettingListFont stops that nested event from coming
// back here, and the equality test returns early once the font already has whole-pixel digits.
void CStyledListCtrl::changeEvent(QEvent* event)
{
    QTreeView::changeEvent(event);
    if (event->type() != QEvent::FontChange || m_bSettingListFont)
        return;
    // Whatever font the list is given, it draws with whole-pixel digits.
    const QFont listFont = WholePixelDigitFont(font());
    if (listFont == font())
        return;
    m_bSettingListFont = true;
    setFont(listFont);
    m_bSettingListFont = false;
}

// A dialog item with the kSingleSel bit gets single selection and any other gets extended
// selection; in both cases the header is shown.
void CStyledListCtrl::PreSubclassWindow(const DlgItem& item)
{
    setSelectionMode((item.style & kSingleSel) ? QAbstractItemView::SingleSelection
                                               : QAbstractItemView::ExtendedSelection);
    setHeaderHidden(false);
}

// nullptr for any index outside 0 to GetItemCount()-1.
CStyledListCtrl::Row* CStyledListCtrl::RowAt(int nItem)
{
    return nItem >= 0 && nItem < GetItemCount() ? &m_rows[static_cast<std::size_t>(nItem)] : nullptr;
}

const CStyledListCtrl::Row* CStyledListCtrl::RowAt(int nItem) const
{
    return nItem >= 0 && nItem < GetItemCount() ? &m_rows[static_cast<std::size_t>(nItem)] : nullptr;
}

// Goes through the model, so a row at or past m_nShownRows, or a column out of range, gives an
// invalid index.
QModelIndex CStyledListCtrl::IndexOf(int nItem, int nSubItem) const
{
    return m_model->index(nItem, nSubItem);
}

// Looks a style up without creating it: the row's record is the style of column 0, and cells[k] is
// the style of column k+1. Returns nullptr when the row has no record, or when the slot is empty
// or past the end of cells.
ListCellStyle* CStyledListCtrl::FindCellStyle(int nItem, int nSubItem) const
{
    const Row* row = RowAt(nItem);
    if (!row || !row->record || nSubItem < 0 || nSubItem >= m_nColumns)
        return nullptr;
    if (nSubItem == 0)
        return row->record.get();
    const auto k = static_cast<std::size_t>(nSubItem - 1);
    return k < row->record->cells.size() ? row->record->cells[k].get() : nullptr;
}

// Like FindCellStyle, but creates whatever is missing: first a row record with one empty slot for
// each column after the first, then the cell's own style. Returns nullptr only for a row or column
// out of range.
ListCellStyle* CStyledListCtrl::CellStyle(int nItem, int nSubItem) const
{
    const Row* row = RowAt(nItem);
    if (!row || nSubItem < 0 || nSubItem >= m_nColumns)
        return nullptr;
    if (!row->record) {
        row->record = std::make_unique<ListCellStyle>();
        row->record->cells.resize(static_cast<std::size_t>(m_nColumns - 1));
    }
    if (nSubItem == 0)
        return row->record.get();
    std::unique_ptr<ListCellStyle>& cell = row->record->cells[static_cast<std::size_t>(nSubItem - 1)];
    if (!cell)
        cell = std::make_unique<ListCellStyle>();
    return cell.get();
}

// A column has a style only where m_columnStyles holds a non-null entry; InsertColumn adds null
// ones.
ListCellStyle* CStyledListCtrl::ColumnStyle(int nCol) const
{
    if (nCol < 0 || static_cast<std::size_t>(nCol) >= m_columnStyles.size())
        return nullptr;
    return m_columnStyles[static_cast<std::size_t>(nCol)].get();
}

// The space for text in a cell or heading: kFirstColumnTextMargin on the left of column 0,
// kTextMargin on the left of any other column, and kTextMargin on the right of every column.
QRect CStyledListCtrl::TextRectIn(const QRect& cell, int nCol)
{
    const int left = nCol == 0 ? kFirstColumnTextMargin : kTextMargin;
    return cell.adjusted(left, 0, -kTextMargin, 0);
}

// Cell text also loses kGridLineWidth at the bottom, the strip where DrawGridLines draws under
// each row; headings use TextRectIn alone.
QRect CStyledListCtrl::CellTextRectIn(const QRect& cell, int nCol)
{
    return TextRectIn(cell.adjusted(0, 0, 0, -kGridLineWidth), nCol);
}

// Empty for a row not yet shown or a column out of range, because IndexOf is then invalid.
QRect CStyledListCtrl::CellTextRect(int nItem, int nSubItem) const
{
    const QModelIndex index = IndexOf(nItem, nSubItem);
    if (!index.isValid())
        return {};
    return CellTextRectIn(visualRect(index), nSubItem);
}

// Row height is the tallest ascent plus descent over the list font and the base font in normal,
// bold, italic and bold italic, plus kGridLineWidth. For example, if bold italic measures 13+4 and
// the others 12+3, rows are 17 plus kGridLineWidth tall.
int CStyledListCtrl::RowHeight() const
{
    // The style fonts are the base font with another weight, slant,
    // underline or strike-out; of these only weight and slant change the
    // letters' height.
    int letters = 0;
    auto take = [&letters](const QFont& f) {
        const QFontMetrics fm(f);
        letters = std::max(letters, fm.ascent() + fm.descent());
    };
    take(font());
    QFont style = m_baseFont.value_or(font());
    for (const QFont::Weight weight : {QFont::Normal, QFont::Bold})
        for (const bool italic : {false, true}) {
            style.setWeight(weight);
            style.setItalic(italic);
            take(style);
        }
    return letters + kGridLineWidth;
}

// Finds the style a cell is painted with, from its own style, the row style hung on the row's
// column-0 record, and the column style, in either the selected or the normal state. Returns an
// empty ResolvedStyle for a row or column out of range.
CStyledListCtrl::ResolvedStyle CStyledListCtrl::DrawnCellStyle(int nItem, int nSubItem, bool bSelected)
{
    if (!RowAt(nItem) || nSubItem < 0 || nSubItem >= m_nColumns)
        return {};
    // A cell or row without a record of its own is drawn as a blank one.
    const ListCellStyle* row = FindCellStyle(nItem, 0);
    return ResolveCellStyle(nItem, FindCellStyle(nItem, nSubItem), row ? row->rowStyle.get() : nullptr,
                            ColumnStyle(nSubItem), bSelected);
}

// Returns the font the cell is drawn with right now, using the row's current selection, because a
// selected style can carry different font flags.
QFont CStyledListCtrl::CellFont(int nItem, int nSubItem)
{
    if (!RowAt(nItem))
        return font();
    const ResolvedStyle style = DrawnCellStyle(nItem, nSubItem, IsRowSelected(nItem));
    return style.font ? *style.font : font();
}

// A row counts as selected when its column-0 index is; the view selects whole rows.
bool CStyledListCtrl::IsRowSelected(int nItem) const
{
    const QModelIndex index = IndexOf(nItem, 0);
    return index.isValid() && selectionModel() && selectionModel()->isSelected(index);
}

// Uses the header's viewport position, so the rect follows horizontal scrolling.
QRect CStyledListCtrl::HeaderTextRect(int nCol) const
{
    if (nCol < 0 || nCol >= m_nColumns)
        return {};
    const QHeaderView* head = header();
    return TextRectIn(QRect(head->sectionViewportPosition(nCol), 0, head->sectionSize(nCol), head->height()),
                      nCol);
}

// Returns the width that shows the column's widest text without eliding: the widest of the heading
// (when the header is shown) and every row's text in its own resolved font, plus the column's side
// margins.
int CStyledListCtrl::ColumnTextWidth(int nCol)
{
    if (nCol < 0 || nCol >= m_nColumns)
        return 0;
    // The margins are read off TextRectIn on a 100-wide rect. For column 1, with kTextMargin m on
    // both sides, the space is 100-2m wide, so the margins come to 2m.
    const int margins = 100 - TextRectIn(QRect(0, 0, 100, 1), nCol).width();
    auto widthOf = [](const QFont& f, const QString& text) {
        return static_cast<int>(std::ceil(QFontMetricsF(f).horizontalAdvance(text)));
    };
    int widest = isHeaderHidden() ? 0 : widthOf(header()->font(), GetColumnHeading(nCol));
    // CellFont resolves each cell's style, which can build and cache fonts in the styles along the
    // way.
    for (int i = 0; i < GetItemCount(); ++i)
        widest = std::max(widest, widthOf(CellFont(i, nCol), CellText(i, nCol)));
    return widest + margins;
}

// The low two bits of the column format choose the alignment; a column with no stored format is
// left-aligned.
Qt::Alignment CStyledListCtrl::ColumnAlignment(int nCol) const
{
    const int format = nCol >= 0 && static_cast<std::size_t>(nCol) < m_columnFormats.size()
                           ? m_columnFormats[static_cast<std::size_t>(nCol)]
                           : LVCFMT_LEFT;
    switch (format & 3) {
        case LVCFMT_RIGHT:
            return Qt::AlignRight;
        case LVCFMT_CENTER:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}

QString CStyledListCtrl::GetColumnHeading(int nCol) const
{
    return nCol >= 0 && nCol < m_nColumns ? m_headings[static_cast<std::size_t>(nCol)] : QString();
}

// An nCol past the end appends and a negative one fails with -1; the index actually used is
// returned. The storage changes between beginInsertColumns and endInsertColumns, so the model is
// consistent again when the view hears of the new column.
int CStyledListCtrl::InsertColumn(int nCol, const QString& heading, int nFormat, int nWidth, int /*nSubItem*/)
{
    if (nCol < 0)
        return -1;
    nCol = std::min(nCol, m_nColumns);
    const auto at = static_cast<std::ptrdiff_t>(nCol);
    m_model->beginInsertColumns({}, nCol, nCol);
    // Texts and styles of the later columns move one to the right.
    m_headings.insert(m_headings.begin() + at, heading);
    m_columnFormats.insert(m_columnFormats.begin() + at, nFormat);
    // m_columnStyles can be shorter than the column count; padding it first keeps the insert
    // position inside the vector.
    m_columnStyles.resize(static_cast<std::size_t>(m_nColumns));
    m_columnStyles.insert(m_columnStyles.begin() + at, nullptr);
    for (Row& row : m_rows) {
        // Rows without texts of their own, such as owner rows or rows inserted without text, stay
        // empty and keep using CellText's fallback.
        if (!row.texts.empty())
            row.texts.insert(row.texts.begin() + at, QString());
        // A blank cell record; one inserted before column 0 goes first.
        if (row.record) {
            std::vector<std::unique_ptr<ListCellStyle>>& cells = row.record->cells;
            // Column 0's style is the record itself and cells[k] belongs to column k+1, so a
            // column at nCol ≥ 1 takes slot nCol-1, and one at 0 also takes slot 0. For example,
            // with 3 columns (2 cells), inserting at 2 puts an empty slot at cells[1], and old
            // column 2's style moves to cells[2].
            const std::ptrdiff_t k = std::min<std::ptrdiff_t>(nCol == 0 ? 0 : at - 1, std::ssize(cells));
            cells.insert(cells.begin() + k, nullptr);
        }
    }
    ++m_nColumns;
    m_model->endInsertColumns();
    // A width of -1 gives 100.
    setColumnWidth(nCol, nWidth != -1 ? nWidth : 100);
    return nCol;
}

// Reports to the model the rows appended to m_rows while redraw was off, from m_nShownRows to
// count-1, so the view's row count again equals GetItemCount.
void CStyledListCtrl::AnnounceRows()
{
    const int count = GetItemCount();
    if (m_nShownRows >= count)
        return;
    m_model->beginInsertRows({}, m_nShownRows, count - 1);
    m_nShownRows = count;
    m_model->endInsertRows();
}

// An nItem beyond the end appends. An append while redraw is off goes into m_rows only. Any other
// insert first reports pending rows, so nItem means the same row to the model as to m_rows, and
// then inserts and reports the new row.
int CStyledListCtrl::InsertRow(int nItem, Row row)
{
    nItem = std::min(nItem, GetItemCount());
    if (nItem == GetItemCount() && !updatesEnabled()) {
        // Told to the view when redraw comes back on.
        m_rows.push_back(std::move(row));
        return nItem;
    }
    AnnounceRows();
    m_model->beginInsertRows({}, nItem, nItem);
    m_rows.insert(m_rows.begin() + nItem, std::move(row));
    ++m_nShownRows;
    m_model->endInsertRows();
    return nItem;
}

// Only the mask bits tested here have an effect; nImage is ignored. The text goes to column 0, and
// only when there are columns; the other columns start empty. With LVIF_STATE, only the selected
// bit is applied.
int CStyledListCtrl::InsertItem(unsigned nMask, int nItem, const QString& text, unsigned nState,
                                unsigned nStateMask, int /*nImage*/, std::uintptr_t lParam)
{
    if (nItem < 0)
        return -1;
    Row row;
    if (nMask & LVIF_PARAM) {
        row.userData = lParam;
        row.hasUserData = true;
    }
    if ((nMask & LVIF_TEXT) && m_nColumns > 0) {
        row.texts.resize(static_cast<std::size_t>(m_nColumns));
        row.texts[0] = text;
    }
    nItem = InsertRow(nItem, std::move(row));
    if ((nMask & LVIF_STATE) && (nStateMask & LVIS_SELECTED))
        SetItemState(nItem, nState, LVIS_SELECTED);
    return nItem;
}

int CStyledListCtrl::InsertItem(int nItem, const QString& text)
{
    return InsertItem(LVIF_TEXT, nItem, text, 0, 0, 0, 0);
}

// Repaints so that owner rows show texts from the new function.
void CStyledListCtrl::SetOwnerTexts(OwnerTextFunc texts)
{
    m_ownerTexts = std::move(texts);
    viewport()->update();
}

// An owner row keeps no texts; CellText calls the owner function with lParam and the column each
// time a text is needed.
int CStyledListCtrl::InsertOwnerItem(int nItem, std::uintptr_t lParam)
{
    if (nItem < 0)
        return -1;
    Row row;
    row.userData = lParam;
    row.hasUserData = true;
    row.ownerTexts = true;
    return InsertRow(nItem, std::move(row));
}

// Rows the view knows of are removed inside begin/endRemoveRows; the second clear also drops rows
// that were appended while redraw was off and never shown.
bool CStyledListCtrl::DeleteAllItems()
{
    // The columns, their widths and order stay.
    if (m_nShownRows > 0) {
        m_model->beginRemoveRows({}, 0, m_nShownRows - 1);
        m_rows.clear();
        m_nShownRows = 0;
        m_model->endRemoveRows();
    }
    m_rows.clear();
    return true;
}

// Pending rows are reported first, so nItem is a row the model knows of even if it was appended
// while redraw was off.
bool CStyledListCtrl::DeleteItem(int nItem)
{
    if (nItem < 0 || nItem >= GetItemCount())
        return false;
    AnnounceRows();
    m_model->beginRemoveRows({}, nItem, nItem);
    m_rows.erase(m_rows.begin() + nItem);
    --m_nShownRows;
    m_model->endRemoveRows();
    return true;
}

// Only a row made with LVIF_PARAM, or made as an owner row, holds user data; for any other row the
// call changes nothing and returns false.
bool CStyledListCtrl::SetItemData(int nItem, std::uintptr_t dwData)
{
    Row* row = RowAt(nItem);
    if (!row)
        return false;
    if (row->hasUserData)
        row->userData = dwData;
    return row->hasUserData;
}

std::uintptr_t CStyledListCtrl::GetItemData(int nItem) const
{
    const Row* row = RowAt(nItem);
    return row ? row->userData : 0;
}

// Orders rows by passing their user data (0 for rows without any) to the caller's function;
// stable_sort keeps rows that compare equal in their current order. For example, user data 30, 10,
// 20 with an ascending compare gives order 1, 2, 0 and newRow 2, 0, 1.
bool CStyledListCtrl::SortItems(CompareFunc compare, std::uintptr_t sortData)
{
    if (!compare)
        return false;
    AnnounceRows();
    const std::size_t n = m_rows.size();
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return compare(m_rows[a].userData, m_rows[b].userData, sortData) < 0;
    });
    // The layout signals surround the move, and persistent indexes are remapped below before
    // layoutChanged, so the view keeps its selection and current row.
    emit m_model->layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRow(n);
    std::vector<Row> sorted;
    sorted.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        newRow[order[i]] = static_cast<int>(i);
        sorted.push_back(std::move(m_rows[order[i]]));
    }
    m_rows = std::move(sorted);
    // The selection, the current row and every other kept index go with their rows.
    const QModelIndexList from = m_model->persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from)
        to.push_back(m_model->index(newRow[static_cast<std::size_t>(index.row())], index.column()));
    m_model->changePersistentIndexList(from, to);
    emit m_model->layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return true;
}

// Stored texts take priority over the owner function; a row with neither shows empty cells.
QString CStyledListCtrl::CellText(int nItem, int nSubItem) const
{
    const Row* row = RowAt(nItem);
    if (!row || nSubItem < 0 || nSubItem >= m_nColumns)
        return {};
    if (!row->texts.empty())
        return row->texts[static_cast<std::size_t>(nSubItem)];
    if (row->ownerTexts && m_ownerTexts)
        return m_ownerTexts(row->userData, nSubItem);
    return {};
}

bool CStyledListCtrl::SetItemText(int nItem, int nSubItem, const QString& text)
{
    Row* row = RowAt(nItem);
    if (!row || nSubItem < 0 || nSubItem >= m_nColumns)
        return false;
    if (row->texts.empty()) {
        // From now on the row keeps its texts itself.
        row->texts.resize(static_cast<std::size_t>(m_nColumns));
        // Owner texts are copied first so the other columns keep showing what they showed before.
        if (row->ownerTexts && m_ownerTexts)
            for (int c = 0; c < m_nColumns; ++c)
                row->texts[static_cast<std::size_t>(c)] = m_ownerTexts(row->userData, c);
        row->ownerTexts = false;
    }
    row->texts[static_cast<std::size_t>(nSubItem)] = text;
    // CellChanged repaints only when the row is shown and redraw is on.
    CellChanged(nItem, nSubItem);
    return true;
}

QString CStyledListCtrl::GetItemText(int nItem, int nSubItem) const
{
    return CellText(nItem, nSubItem);
}

bool CStyledListCtrl::SetColumnWidth(int nCol, int cx)
{
    if (nCol < 0 || nCol >= m_nColumns)
        return false;
    setColumnWidth(nCol, cx);
    return true;
}

// Focused means the view's current index is on this row, in any column.
unsigned CStyledListCtrl::GetItemState(int nItem, unsigned nMask) const
{
    unsigned state = 0;
    if ((nMask & LVIS_SELECTED) && IsRowSelected(nItem))
        state |= LVIS_SELECTED;
    const QModelIndex index = IndexOf(nItem, 0);
    if ((nMask & LVIS_FOCUSED) && index.isValid() && currentIndex().row() == nItem)
        state |= LVIS_FOCUSED;
    return state;
}

// Selection acts on whole rows. The focus bit can only make this row current, never clear it, and
// it leaves the selection alone.
bool CStyledListCtrl::SetItemState(int nItem, unsigned nState, unsigned nMask)
{
    if (!RowAt(nItem))
        return false;
    // Pending rows are reported first so the row has a valid index for the selection model.
    AnnounceRows();
    const QModelIndex index = IndexOf(nItem, 0);
    if (nMask & LVIS_SELECTED)
        selectionModel()->select(
            index, ((nState & LVIS_SELECTED) ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                       QItemSelectionModel::Rows);
    if ((nMask & LVIS_FOCUSED) && (nState & LVIS_FOCUSED))
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    return true;
}

// The union of the row's cells; empty when the row is not shown.
QRect CStyledListCtrl::GetItemRect(int nItem) const
{
    QRect rect;
    for (int c = 0; c < m_nColumns; ++c)
        rect |= visualRect(IndexOf(nItem, c));
    return rect;
}

void CStyledListCtrl::CellChanged(int nItem, int nSubItem)
{
    // Rows not yet shown, and a list whose redraw is off, are drawn whole
    // when they are shown.
    if (nItem >= m_nShownRows || !updatesEnabled())
        return;
    const QModelIndex index = IndexOf(nItem, nSubItem);
    emit m_model->dataChanged(index, index, {Qt::DisplayRole});
}

// Repaints the full viewport width of the row's strip, since a style change can affect any of its
// cells.
void CStyledListCtrl::RedrawItem(int nItem)
{
    if (nItem >= m_nShownRows || !updatesEnabled())
        return;
    const QRect r = visualRect(IndexOf(nItem, 0));
    viewport()->update(QRect(0, r.top(), viewport()->width(), r.height()));
}

// CellStyle creates the cell's style if it has none. Setting the colour does not set kTextColor,
// so ResolveCellStyle uses this colour only once SetCellStyleFlags has included that bit.
void CStyledListCtrl::SetCellTextColor(int nItem, int nSubItem, COLORREF color, bool bRedraw)
{
    if (ListCellStyle* s = CellStyle(nItem, nSubItem)) {
        s->textColor = color;
        if (bRedraw)
            RedrawItem(nItem);
    }
}

void CStyledListCtrl::SetCellBkColor(int nItem, int nSubItem, COLORREF color, bool bRedraw)
{
    if (ListCellStyle* s = CellStyle(nItem, nSubItem)) {
        s->bkColor = color;
        if (bRedraw)
            RedrawItem(nItem);
    }
}

// Replaces all the flags. The style's built fonts are dropped so the next paint rebuilds them from
// the new flags; hasFontStyle tells whether a selected style overrides the normal style's font.
void CStyledListCtrl::SetCellStyleFlags(int nItem, int nSubItem, unsigned flags, bool bRedraw)
{
    if (ListCellStyle* s = CellStyle(nItem, nSubItem)) {
        s->flags = flags;
        s->hasFontStyle = (flags & ListCellStyle::kFontBits) != 0;
        s->fonts.reset();
        if (bRedraw)
            RedrawItem(nItem);
    }
}

// ---------------------------------------------------------------- styles

const QFont& CStyledListCtrl::BaseFont()
{
    // Read once, at the first cell painted.
    if (!m_baseFont)
        m_baseFont = font();
    // Once this copy is set, later font changes of the list no longer reach the style fonts built
    // from it.
    return *m_baseFont;
}

// A font that takes the base's family and size, with weight, slant, underline and strike-out each
// switched on or off by the flags.
QFont CStyledListCtrl::CreateStyleFont(unsigned flags)
{
    QFont f = BaseFont();
    f.setWeight((flags & ListCellStyle::kBold) ? QFont::Bold : QFont::Normal);
    f.setItalic(flags & ListCellStyle::kItalic);
    f.setUnderline(flags & ListCellStyle::kUnderline);
    f.setStrikeOut(flags & ListCellStyle::kStrikeOut);
    return WholePixelDigitFont(f);
}

// Starts from the base font and copies in only the attributes where a level differs from the base:
// column first, then row, then cell, so a later level overwrites an earlier one. An attribute
// equal to the base's is not copied, so a Normal cell font over a Bold column font gives Bold.
QFont CStyledListCtrl::MergeFonts(const QFont* cell, const QFont* row, const QFont* column)
{
    const QFont& base = BaseFont();
    QFont out = base;
    // Later levels win: the cell over the row over the column.
    for (const QFont* f : {column, row, cell}) {
        if (!f)
            continue;
        if (f->family() != base.family())
            out.setFamily(f->family());
        if (f->pointSizeF() != base.pointSizeF() && f->pointSizeF() > 0)
            out.setPointSizeF(f->pointSizeF());
        if (f->pixelSize() != base.pixelSize() && f->pixelSize() > 0)
            out.setPixelSize(f->pixelSize());
        if (f->weight() != base.weight())
            out.setWeight(f->weight());
        if (f->italic() != base.italic())
            out.setItalic(f->italic());
        if (f->underline() != base.underline())
            out.setUnderline(f->underline());
        if (f->strikeOut() != base.strikeOut())
            out.setStrikeOut(f->strikeOut());
        if (f->stretch() != base.stretch())
            out.setStretch(f->stretch());
    }
    return WholePixelDigitFont(out);
}

// Each colour comes from the first of cell, row (if inherited) and column (if inherited) whose
// flags hold that colour's bit, otherwise from the defaults; the font comes from the fonts of
// those levels, merged when several apply. When selected, each level is replaced by its
// selectedStyle.
CStyledListCtrl::ResolvedStyle CStyledListCtrl::ResolveCellStyle(int nItem, ListCellStyle* cell,
                                                                 ListCellStyle* row, ListCellStyle* column,
                                                                 bool selected)
{
    // The cell can refuse the row's or the column's style. Then, while both are still taken, the
    // row can refuse the column, and after that the column can refuse the row. For example, a row
    // with kNoColumnStyle under a cell with no flags gives takeRow true and takeCol false.
    auto inherit = [](ListCellStyle* c, ListCellStyle* r, ListCellStyle* k, bool& takeRow, bool& takeCol) {
        takeRow = takeCol = true;
        if (c) {
            takeCol = !(c->flags & ListCellStyle::kNoColumnStyle);
            takeRow = !(c->flags & ListCellStyle::kNoRowStyle);
        }
        if (r && takeRow && takeCol)
            takeCol = !(r->flags & ListCellStyle::kNoColumnStyle);
        if (k && takeRow && takeCol)
            takeRow = !(k->flags & ListCellStyle::kNoRowStyle);
    };
    auto sel = [](ListCellStyle* s) { return s ? s->selectedStyle.get() : nullptr; };

    ResolvedStyle out;
    ListCellStyle* C = selected ? sel(cell) : cell;
    ListCellStyle* R = selected ? sel(row) : row;
    ListCellStyle* K = selected ? sel(column) : column;
    bool takeRow, takeCol;
    inherit(C, R, K, takeRow, takeCol);

    out.textColor = selected ? m_crSelText : FromQColor(palette().color(QPalette::Text));
    for (ListCellStyle* s : {C, takeRow ? R : nullptr, takeCol ? K : nullptr})
        if (s && (s->flags & ListCellStyle::kTextColor)) {
            out.textColor = s->textColor;
            break;
        }
    // Unselected backgrounds alternate by row index: odd rows get kOddRowColor and even rows
    // kEvenRowColor.
    out.bkColor = selected ? m_crSelBk : ((nItem & 1) ? kOddRowColor : kEvenRowColor);
    for (ListCellStyle* s : {C, takeRow ? R : nullptr, takeCol ? K : nullptr})
        if (s && (s->flags & ListCellStyle::kBkColor)) {
            out.bkColor = s->bkColor;
            break;
        }

    // Fonts: a selected level without a font style of its own keeps its normal one.
    if (selected) {
        auto back = [&](ListCellStyle* normal) {
            ListCellStyle* s = sel(normal);
            return (!s || !s->hasFontStyle) ? normal : s;
        };
        C = back(cell);
        R = back(row);
        K = back(column);
        inherit(C, R, K, takeRow, takeCol);
    }
    bool madeNew = false;
    // A level gives a font only when it has a font flag; that font is built once and cached in the
    // style until SetCellStyleFlags resets it.
    auto levelFont = [&](ListCellStyle* s) -> const QFont* {
        if (!s || !(s->flags & ListCellStyle::kFontBits))
            return nullptr;
        if (!s->fonts)
            s->fonts = std::make_unique<ListCellStyle::Fonts>();
        if (!s->fonts->own) {
            s->fonts->own = CreateStyleFont(s->flags);
            madeNew = true;
        }
        return &*s->fonts->own;
    };
    const QFont* fc = levelFont(C);
    const QFont* fr = takeRow ? levelFont(R) : nullptr;
    const QFont* fk = takeCol ? levelFont(K) : nullptr;
    const int n = (fc != nullptr) + (fr != nullptr) + (fk != nullptr);
    if (n == 0)
        return out;
    // A newly built level font may differ from the fonts behind the cell's cached merge, so that
    // merge is dropped.
    if (madeNew && C && C->fonts)
        C->fonts->merged.reset();
    if (n == 1) {
        out.font = fc ? *fc : fr ? *fr : *fk;
        return out;
    }
    // A cell without a record of its own merges anew each time.
    if (!C) {
        out.font = MergeFonts(fc, fr, fk);
        return out;
    }
    if (!C->fonts)
        C->fonts = std::make_unique<ListCellStyle::Fonts>();
    // The merge is cached in the cell's style and reused until a level font is rebuilt or the
    // cell's flags change.
    if (!C->fonts->merged)
        C->fonts->merged = MergeFonts(fc, fr, fk);
    out.font = *C->fonts->merged;
    return out;
}

// ------------------------------------------------------ extended styles

unsigned CStyledListCtrl::SetExtendedStyle(unsigned dwExStyle)
{
    // Header sections are draggable only with LVS_EX_HEADERDRAGDROP; the previous style is
    // returned.
    const unsigned former = m_dwExStyle;
    m_dwExStyle = dwExStyle;
    header()->setSectionsMovable(dwExStyle & LVS_EX_HEADERDRAGDROP);
    viewport()->update();
    return former;
}

// Empties rows, columns, headings, formats and column styles in a single model reset, shows or
// hides the header per bShowHeader, and restores the default extended style.
void CStyledListCtrl::Recreate(bool bShowHeader)
{
    // Dropping the sections also drops the order the user dragged them into.
    m_model->beginResetModel();
    m_rows.clear();
    m_nShownRows = 0;
    m_nColumns = 0;
    m_headings.clear();
    m_columnFormats.clear();
    m_columnStyles.clear();
    m_model->endResetModel();
    setHeaderHidden(!bShowHeader);
    SetExtendedStyle(kDefaultExtendedStyle);
}

// Pending rows are reported before updates come back on, so the first repaint already includes
// them.
void CStyledListCtrl::SetRedraw(bool bRedraw)
{
    if (bRedraw)
        AnnounceRows();
    setUpdatesEnabled(bRedraw);
    if (bRedraw)
        viewport()->update();
}

// Without full-row select only column 0 can be hit. columnAt gives -1 outside any column, and such
// a point is left to the tree view.
bool CStyledListCtrl::MissesSelectablePart(const QPoint& pos) const
{
    return !(m_dwExStyle & LVS_EX_FULLROWSELECT) && columnAt(pos.x()) > 0;
}

void CStyledListCtrl::mousePressEvent(QMouseEvent* event)
{
    // Like a click on the empty part: the selection goes.
    if (MissesSelectablePart(event->position().toPoint())) {
        clearSelection();
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

// A double click on a part that cannot be selected is swallowed.
void CStyledListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (MissesSelectablePart(event->position().toPoint())) {
        event->accept();
        return;
    }
    QTreeView::mouseDoubleClickEvent(event);
}

// Every tooltip event is handled here and reported as handled, whether a tip is shown or not.
bool CStyledListCtrl::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTreeView::viewportEvent(event);
    // A cell whose text is cut, by its column or by the edge of the part of
    // the list in view, shows its whole text as a tip, as long as the pointer
    // stays on the cell.
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = index.isValid() ? CellText(index.row(), index.column()) : QString();
    const QRect drawn = text.isEmpty() ? QRect() : DrawnTextRect(index.row(), index.column());
    if (!text.isEmpty() && (drawn.width() > CellTextRect(index.row(), index.column()).width() ||
                            !viewport()->rect().contains(drawn))) {
        // visualRect(index) bounds the tip, so the tip goes away when the pointer leaves the cell.
        QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
    } else {
        QToolTip::hideText();
    }
    return true;
}

// Returns where the whole text would be drawn: its full width, aligned in the cell's text space as
// the delegate aligns it, so it can extend past that space.
QRect CStyledListCtrl::DrawnTextRect(int nItem, int nSubItem)
{
    const QRect room = CellTextRect(nItem, nSubItem);
    const QString text = GetItemText(nItem, nSubItem);
    const int width =
        static_cast<int>(std::ceil(QFontMetricsF(CellFont(nItem, nSubItem)).horizontalAdvance(text)));
    return QStyle::alignedRect(layoutDirection(), ColumnAlignment(nSubItem) | Qt::AlignVCenter,
                               QSize(width, room.height()), room);
}

// Grid lines are drawn over the cells after they are painted.
void CStyledListCtrl::paintEvent(QPaintEvent* event)
{
    QTreeView::paintEvent(event);
    if (m_dwExStyle & LVS_EX_GRIDLINES)
        DrawGridLines();
}

void CStyledListCtrl::DrawGridLines()
{
    if (m_nColumns == 0)
        return;
    QPainter p(viewport());
    p.setPen(ToQColor(kGridColor));
    const int w = viewport()->width();
    const int h = viewport()->height();
    // A line at the right edge of every column, in the order shown.
    QHeaderView* head = header();
    for (int visual = 0; visual < head->count(); ++visual) {
        const int logical = head->logicalIndex(visual);
        if (head->isSectionHidden(logical))
            continue;
        // x is the last pixel of the section, so each line sits on the column's right edge, inside
        // the column.
        const int x = head->sectionViewportPosition(logical) + head->sectionSize(logical) - 1;
        p.drawLine(x, 0, x, h);
    }
    // A line under every row, and on in the same steps over the empty part.
    int top = 0;
    int rowHeight = 0;
    if (m_nShownRows > 0) {
        const QRect first = visualRect(IndexOf(0, 0));
        top = first.top();
        rowHeight = first.height();
    }
    // With no rows shown, the row height comes from RowHeight, so lines still run over the empty
    // list.
    if (rowHeight <= 0)
        rowHeight = RowHeight();
    if (top < 0)
        top += (-top / rowHeight) * rowHeight;  // the first row in sight
    // Each line falls on a row's last pixel, the strip that CellTextRectIn keeps free of text.
    for (int y = top + rowHeight - 1; y < h; y += rowHeight)
        p.drawLine(0, y, w, y);
}
