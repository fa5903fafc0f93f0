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

#include "platform/DigitFont.h"

namespace {

// A row of the list: its record styles column 0 and holds the other cells'.
class StyledItem : public QTreeWidgetItem
{
public:
    StyledItem() : record(std::make_unique<ListCellStyle>()) {}
    std::unique_ptr<ListCellStyle> record;
};

// Paints every cell from its resolved style, its text inside the cell's text
// room and nothing outside the cell.
class StyledDelegate : public QStyledItemDelegate
{
public:
    explicit StyledDelegate(CStyledListCtrl* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row();
        const int col = index.column();
        if (!m_list->CellStyle(row, col) || !m_list->CellStyle(row, 0)) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        if (option.rect.width() <= 0)
            return;  // a hidden column shows nothing
        const auto style = m_list->DrawnCellStyle(
            row, col, m_list->ShowsSelection(col, (option.state & QStyle::State_Selected) != 0));
        p->save();
        p->setClipRect(option.rect, Qt::IntersectClip);
        p->fillRect(option.rect, ToQColor(style.bkColor));
        const QFont font = style.font ? *style.font : m_list->font();
        p->setFont(font);
        p->setPen(ToQColor(style.textColor));
        const QRect text = CStyledListCtrl::TextRectIn(option.rect, col);
        const QString shown = QFontMetrics(font).elidedText(index.data(Qt::DisplayRole).toString(),
                                                            Qt::ElideRight, text.width());
        p->drawText(text,
                    static_cast<int>(m_list->ColumnAlignment(col) | Qt::AlignVCenter) | Qt::TextSingleLine,
                    shown);
        p->restore();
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
    void paintSection(QPainter* p, const QRect& rect, int logical) const override
    {
        if (!rect.isValid())
            return;
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        initStyleOptionForIndex(&opt, logical);
        opt.rect = rect;
        const QString text = model() ? model()->headerData(logical, Qt::Horizontal).toString() : QString();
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

CStyledListCtrl::CStyledListCtrl(QWidget* parent)
    : QTreeWidget(parent),
      m_crSelBk(GetSysColor(COLOR_HIGHLIGHT)),
      m_crSelText(GetSysColor(COLOR_HIGHLIGHTTEXT))
{
    setColumnCount(0);
    setRootIsDecorated(false);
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
    SetExtendedStyle(kDefaultExtendedStyle);
    setFont(WholePixelDigitFont(font()));
}

CStyledListCtrl::~CStyledListCtrl()
{
    clear();
}

void CStyledListCtrl::changeEvent(QEvent* event)
{
    QTreeWidget::changeEvent(event);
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

void CStyledListCtrl::PreSubclassWindow(const DlgItem& item)
{
    setSelectionMode((item.style & kSingleSel) ? QAbstractItemView::SingleSelection
                                               : QAbstractItemView::ExtendedSelection);
    setHeaderHidden(false);
}

ListCellStyle* CStyledListCtrl::RowRecord(int nItem) const
{
    auto* it = static_cast<StyledItem*>(topLevelItem(nItem));
    return it ? it->record.get() : nullptr;
}

ListCellStyle* CStyledListCtrl::CellStyle(int nItem, int nSubItem) const
{
    ListCellStyle* row = RowRecord(nItem);
    if (!row || nSubItem < 0)
        return nullptr;
    if (nSubItem == 0)
        return row;
    const auto k = static_cast<std::size_t>(nSubItem - 1);
    return k < row->cells.size() ? row->cells[k].get() : nullptr;
}

ListCellStyle* CStyledListCtrl::ColumnStyle(int nCol) const
{
    if (nCol < 0 || static_cast<std::size_t>(nCol) >= m_columnStyles.size())
        return nullptr;
    return m_columnStyles[static_cast<std::size_t>(nCol)].get();
}

QRect CStyledListCtrl::TextRectIn(const QRect& cell, int nCol)
{
    const int left = nCol == 0 ? kFirstColumnTextMargin : kTextMargin;
    return cell.adjusted(left, 0, -kTextMargin, 0);
}

QRect CStyledListCtrl::CellTextRect(int nItem, int nSubItem) const
{
    QTreeWidgetItem* it = topLevelItem(nItem);
    if (!it || nSubItem < 0 || nSubItem >= m_nColumns)
        return {};
    return TextRectIn(visualRect(indexFromItem(it, nSubItem)), nSubItem);
}

bool CStyledListCtrl::ShowsSelection(int nSubItem, bool bRowSelected) const
{
    // Without full-row select only column 0 shows the selection.
    return bRowSelected && (nSubItem == 0 || (m_dwExStyle & LVS_EX_FULLROWSELECT));
}

CStyledListCtrl::ResolvedStyle CStyledListCtrl::DrawnCellStyle(int nItem, int nSubItem, bool bSelected)
{
    ListCellStyle* cell = CellStyle(nItem, nSubItem);
    ListCellStyle* row = CellStyle(nItem, 0);
    if (!cell || !row)
        return {};
    return ResolveCellStyle(nItem, cell, row->rowStyle.get(), ColumnStyle(nSubItem), bSelected);
}

QFont CStyledListCtrl::CellFont(int nItem, int nSubItem)
{
    QTreeWidgetItem* it = topLevelItem(nItem);
    if (!it)
        return font();
    const ResolvedStyle style = DrawnCellStyle(nItem, nSubItem, ShowsSelection(nSubItem, it->isSelected()));
    return style.font ? *style.font : font();
}

QRect CStyledListCtrl::HeaderTextRect(int nCol) const
{
    if (nCol < 0 || nCol >= m_nColumns)
        return {};
    const QHeaderView* head = header();
    return TextRectIn(QRect(head->sectionViewportPosition(nCol), 0, head->sectionSize(nCol), head->height()),
                      nCol);
}

int CStyledListCtrl::ColumnTextWidth(int nCol)
{
    if (nCol < 0 || nCol >= m_nColumns)
        return 0;
    const int margins = 100 - TextRectIn(QRect(0, 0, 100, 1), nCol).width();
    auto widthOf = [](const QFont& f, const QString& text) {
        return static_cast<int>(std::ceil(QFontMetricsF(f).horizontalAdvance(text)));
    };
    int widest = isHeaderHidden() ? 0 : widthOf(header()->font(), headerItem()->text(nCol));
    for (int i = 0; i < topLevelItemCount(); ++i)
        widest = std::max(widest, widthOf(CellFont(i, nCol), topLevelItem(i)->text(nCol)));
    return widest + margins;
}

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

int CStyledListCtrl::InsertColumn(int nCol, const QString& heading, int nFormat, int nWidth, int /*nSubItem*/)
{
    if (nCol < 0)
        return -1;
    nCol = std::min(nCol, m_nColumns);
    const int oldCount = m_nColumns;
    std::vector<int> widths;
    for (int c = 0; c < oldCount; ++c)
        widths.push_back(columnWidth(c));
    setColumnCount(oldCount + 1);
    ++m_nColumns;
    // Texts, headings and widths of the later columns move one to the right.
    QTreeWidgetItem* head = headerItem();
    for (int c = oldCount; c > nCol; --c) {
        head->setText(c, head->text(c - 1));
        for (int i = 0; i < topLevelItemCount(); ++i)
            topLevelItem(i)->setText(c, topLevelItem(i)->text(c - 1));
        setColumnWidth(c, widths[static_cast<std::size_t>(c - 1)]);
    }
    head->setText(nCol, heading);
    for (int i = 0; i < topLevelItemCount(); ++i)
        topLevelItem(i)->setText(nCol, QString());
    const Qt::Alignment a = (nFormat & 3) == LVCFMT_RIGHT    ? Qt::AlignRight
                            : (nFormat & 3) == LVCFMT_CENTER ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
    head->setTextAlignment(nCol, a | Qt::AlignVCenter);
    setColumnWidth(nCol, nWidth != -1 ? nWidth : 100);

    m_columnFormats.insert(m_columnFormats.begin() + nCol, nFormat);
    m_columnStyles.resize(static_cast<std::size_t>(oldCount));
    m_columnStyles.insert(m_columnStyles.begin() + nCol, nullptr);
    // Every row gets a blank record for the new cell.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        ListCellStyle* row = RowRecord(i);
        const int at = nCol == 0 ? 0 : nCol - 1;
        row->cells.insert(row->cells.begin() + std::min<std::ptrdiff_t>(at, std::ssize(row->cells)),
                          std::make_unique<ListCellStyle>());
    }
    return nCol;
}

int CStyledListCtrl::InsertItem(unsigned nMask, int nItem, const QString& text, unsigned nState,
                                unsigned nStateMask, int /*nImage*/, std::uintptr_t lParam)
{
    if (nItem < 0)
        return -1;
    nItem = std::min(nItem, topLevelItemCount());
    auto* it = new StyledItem;
    ListCellStyle* row = it->record.get();
    if (nMask & LVIF_PARAM) {
        row->userData = lParam;
        row->hasUserData = true;
    }
    for (int c = 1; c < m_nColumns; ++c)
        row->cells.push_back(std::make_unique<ListCellStyle>());
    if (nMask & LVIF_TEXT)
        it->setText(0, text);
    insertTopLevelItem(nItem, it);
    if ((nMask & LVIF_STATE) && (nStateMask & LVIS_SELECTED))
        it->setSelected(nState & LVIS_SELECTED);
    return nItem;
}

int CStyledListCtrl::InsertItem(int nItem, const QString& text)
{
    return InsertItem(LVIF_TEXT, nItem, text, 0, 0, 0, 0);
}

bool CStyledListCtrl::DeleteAllItems()
{
    clear();
    return true;
}

bool CStyledListCtrl::DeleteItem(int nItem)
{
    if (nItem < 0 || nItem >= topLevelItemCount())
        return false;
    delete takeTopLevelItem(nItem);
    return true;
}

bool CStyledListCtrl::SetItemData(int nItem, std::uintptr_t dwData)
{
    ListCellStyle* row = RowRecord(nItem);
    if (!row)
        return false;
    if (row->hasUserData)
        row->userData = dwData;
    return row->hasUserData;
}

std::uintptr_t CStyledListCtrl::GetItemData(int nItem) const
{
    ListCellStyle* row = RowRecord(nItem);
    return row ? row->userData : 0;
}

bool CStyledListCtrl::SortItems(CompareFunc compare, std::uintptr_t sortData)
{
    if (!compare)
        return false;
    QTreeWidgetItem* current = currentItem();
    std::vector<StyledItem*> rows;
    std::vector<bool> selected;
    while (topLevelItemCount() > 0) {
        auto* it = static_cast<StyledItem*>(topLevelItem(0));
        selected.push_back(it->isSelected());
        rows.push_back(static_cast<StyledItem*>(takeTopLevelItem(0)));
    }
    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return compare(rows[a]->record->userData, rows[b]->record->userData, sortData) < 0;
    });
    for (std::size_t i : order)
        addTopLevelItem(rows[i]);
    for (std::size_t i : order)
        rows[i]->setSelected(selected[i]);
    if (current)
        setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    return true;
}

bool CStyledListCtrl::SetItemText(int nItem, int nSubItem, const QString& text)
{
    QTreeWidgetItem* it = topLevelItem(nItem);
    if (!it || nSubItem < 0 || nSubItem >= m_nColumns)
        return false;
    it->setText(nSubItem, text);
    return true;
}

QString CStyledListCtrl::GetItemText(int nItem, int nSubItem) const
{
    QTreeWidgetItem* it = topLevelItem(nItem);
    return it && nSubItem >= 0 && nSubItem < m_nColumns ? it->text(nSubItem) : QString();
}

bool CStyledListCtrl::SetColumnWidth(int nCol, int cx)
{
    if (nCol < 0 || nCol >= m_nColumns)
        return false;
    setColumnWidth(nCol, cx);
    return true;
}

void CStyledListCtrl::RedrawItem(int nItem)
{
    if (QTreeWidgetItem* it = topLevelItem(nItem)) {
        const QRect r = visualItemRect(it);
        viewport()->update(QRect(0, r.top(), viewport()->width(), r.height()));
    }
}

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

void CStyledListCtrl::SetCellStyleFlags(int nItem, int nSubItem, unsigned flags, bool bRedraw)
{
    if (ListCellStyle* s = CellStyle(nItem, nSubItem)) {
        s->flags = flags;
        s->hasFontStyle = (flags & ListCellStyle::kFontBits) != 0;
        s->font.reset();
        s->mergedFont.reset();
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
    return *m_baseFont;
}

QFont CStyledListCtrl::CreateStyleFont(unsigned flags)
{
    QFont f = BaseFont();
    f.setWeight((flags & ListCellStyle::kBold) ? QFont::Bold : QFont::Normal);
    f.setItalic(flags & ListCellStyle::kItalic);
    f.setUnderline(flags & ListCellStyle::kUnderline);
    f.setStrikeOut(flags & ListCellStyle::kStrikeOut);
    return WholePixelDigitFont(f);
}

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

CStyledListCtrl::ResolvedStyle CStyledListCtrl::ResolveCellStyle(int nItem, ListCellStyle* cell,
                                                                 ListCellStyle* row, ListCellStyle* column,
                                                                 bool selected)
{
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
    auto levelFont = [&](ListCellStyle* s) -> const QFont* {
        if (!s)
            return nullptr;
        if (!s->font && (s->flags & ListCellStyle::kFontBits)) {
            s->font = CreateStyleFont(s->flags);
            madeNew = true;
        }
        return s->font ? &*s->font : nullptr;
    };
    const QFont* fc = levelFont(C);
    const QFont* fr = takeRow ? levelFont(R) : nullptr;
    const QFont* fk = takeCol ? levelFont(K) : nullptr;
    const int n = (fc != nullptr) + (fr != nullptr) + (fk != nullptr);
    if (n == 0)
        return out;
    if (madeNew && C)
        C->mergedFont.reset();
    if (n == 1) {
        out.font = fc ? *fc : fr ? *fr : *fk;
        return out;
    }
    if (!C)
        return out;
    if (!C->mergedFont)
        C->mergedFont = MergeFonts(fc, fr, fk);
    out.font = *C->mergedFont;
    return out;
}

// ------------------------------------------------------ extended styles

unsigned CStyledListCtrl::SetExtendedStyle(unsigned dwExStyle)
{
    const unsigned former = m_dwExStyle;
    m_dwExStyle = dwExStyle;
    header()->setSectionsMovable(dwExStyle & LVS_EX_HEADERDRAGDROP);
    viewport()->update();
    return former;
}

void CStyledListCtrl::Recreate(bool bShowHeader)
{
    clear();
    // Dropping the sections also drops the order the user dragged them into.
    setColumnCount(0);
    m_nColumns = 0;
    m_columnFormats.clear();
    m_columnStyles.clear();
    setHeaderHidden(!bShowHeader);
    SetExtendedStyle(kDefaultExtendedStyle);
}

void CStyledListCtrl::SetRedraw(bool bRedraw)
{
    setUpdatesEnabled(bRedraw);
    if (bRedraw)
        viewport()->update();
}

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
    QTreeWidget::mousePressEvent(event);
}

void CStyledListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (MissesSelectablePart(event->position().toPoint())) {
        event->accept();
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

bool CStyledListCtrl::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTreeWidget::viewportEvent(event);
    // A cell whose text is cut, by its column or by the edge of the part of
    // the list in view, shows its whole text as a tip, as long as the pointer
    // stays on the cell.
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = index.isValid() ? index.data(Qt::DisplayRole).toString() : QString();
    const QRect drawn = text.isEmpty() ? QRect() : DrawnTextRect(index.row(), index.column());
    if (!text.isEmpty() && (drawn.width() > CellTextRect(index.row(), index.column()).width() ||
                            !viewport()->rect().contains(drawn))) {
        QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
    } else {
        QToolTip::hideText();
    }
    return true;
}

QRect CStyledListCtrl::DrawnTextRect(int nItem, int nSubItem)
{
    const QRect room = CellTextRect(nItem, nSubItem);
    const QString text = GetItemText(nItem, nSubItem);
    const int width =
        static_cast<int>(std::ceil(QFontMetricsF(CellFont(nItem, nSubItem)).horizontalAdvance(text)));
    return QStyle::alignedRect(layoutDirection(), ColumnAlignment(nSubItem) | Qt::AlignVCenter,
                               QSize(width, room.height()), room);
}

void CStyledListCtrl::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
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
        const int x = head->sectionViewportPosition(logical) + head->sectionSize(logical) - 1;
        p.drawLine(x, 0, x, h);
    }
    // A line under every row, and on in the same steps over the empty part.
    int top = 0;
    int rowHeight = 0;
    if (topLevelItemCount() > 0) {
        const QRect first = visualItemRect(topLevelItem(0));
        top = first.top();
        rowHeight = first.height();
    }
    if (rowHeight <= 0)
        rowHeight = QFontMetrics(font()).height() + 2;
    if (top < 0)
        top += (-top / rowHeight) * rowHeight;  // the first row in sight
    for (int y = top + rowHeight - 1; y < h; y += rowHeight)
        p.drawLine(0, y, w, y);
}
