#include "platform/CComboBox.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionComplex>

#include "platform/FontFit.h"

namespace {

// The drop-down button of the pages' combo boxes is as wide as a vertical
// scroll bar and its dividing line, and the field for the text reaches up to
// it: a date in the dialog font fits a combo box of the templates' width.
class ComboBoxStyle : public QProxyStyle
{
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_ComboBox || !option || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
            return rect;
        const QRect box = option->rect;
        const int buttonWidth = pixelMetric(PM_ScrollBarExtent, option, widget) + 1;
        const QRect button(box.right() + 1 - buttonWidth, box.top(), buttonWidth, box.height());
        if (part == SC_ComboBoxArrow)
            return button;
        QRect field = rect;
        field.setRight(button.left() - 2);
        return field;
    }
};

QStyle* TheComboBoxStyle()
{
    // One style for all combo boxes; it goes with the application.
    static QPointer<ComboBoxStyle> style;
    if (!style) {
        style = new ComboBoxStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

// Changes of the list make Qt show an entry in the edit field (the first one
// added to an empty list, say); the field keeps the text it had.
class KeepShownText
{
public:
    explicit KeepShownText(QLineEdit* edit) : m_edit(edit)
    {
        if (m_edit) {
            m_text = m_edit->text();
            m_cursor = m_edit->cursorPosition();
        }
    }
    ~KeepShownText()
    {
        if (m_edit && m_edit->text() != m_text) {
            m_edit->setText(m_text);
            m_edit->setCursorPosition(m_cursor);
        }
    }
    KeepShownText(const KeepShownText&) = delete;
    KeepShownText& operator=(const KeepShownText&) = delete;

private:
    QLineEdit* m_edit;
    QString m_text;
    int m_cursor = 0;
};

// Where an entry made from bytes keeps them.
constexpr int kBytesRole = Qt::UserRole + 1;

}  // namespace

CComboBox::CComboBox(QWidget* parent) : QComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
    setStyle(TheComboBoxStyle());
    connect(this, &QComboBox::activated, this, &CComboBox::OnActivated);
}

CComboBox::~CComboBox() = default;

void CComboBox::PreSubclassWindow(const DlgItem& item)
{
    m_bSort = item.style & kSort;
    SetEditField(item.style & kComboEdit);
}

void CComboBox::SetEditField(bool bEditable)
{
    setEditable(bEditable);
    QLineEdit* edit = lineEdit();
    if (!edit || edit == m_edit)
        return;
    m_edit = edit;
    // No completion of typed texts, and neither Enter nor leaving the field
    // turns the typed text into a chosen entry.
    setCompleter(nullptr);
    disconnect(edit, &QLineEdit::returnPressed, this, nullptr);
    disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this] {
        m_nCurSel = -1;
        emit editTextEdited();
    });
}

// ------------------------------------------------------------------- list

int CComboBox::SortedPosition(const QString& text) const
{
    int at = 0;
    while (at < count() && QString::compare(itemText(at), text, Qt::CaseInsensitive) <= 0)
        ++at;
    return at;
}

int CComboBox::AddString(const QString& text)
{
    return InsertString(m_bSort ? SortedPosition(text) : count(), text);
}

int CComboBox::InsertString(int nIndex, const QString& text)
{
    if (nIndex < 0 || nIndex > count())
        nIndex = count();
    KeepShownText keep(lineEdit());
    insertItem(nIndex, text);
    if (m_nCurSel >= nIndex)
        ++m_nCurSel;
    return nIndex;
}

int CComboBox::AddStringBytes(const std::string& bytes)
{
    const int at = AddString(QString::fromStdString(bytes));
    setItemData(at, QByteArray::fromStdString(bytes), kBytesRole);
    return at;
}

int CComboBox::DeleteString(int nIndex)
{
    if (nIndex < 0 || nIndex >= count())
        return -1;
    KeepShownText keep(lineEdit());
    removeItem(nIndex);
    if (m_nCurSel == nIndex)
        m_nCurSel = -1;
    else if (m_nCurSel > nIndex)
        --m_nCurSel;
    return count();
}

void CComboBox::ResetContent()
{
    clear();
    m_nCurSel = -1;
    if (lineEdit())
        lineEdit()->clear();
}

QString CComboBox::GetLBText(int nIndex) const
{
    return nIndex >= 0 && nIndex < count() ? itemText(nIndex) : QString();
}

int CComboBox::FindEntry(int nStartAfter, const std::function<bool(int)>& matches) const
{
    const int n = count();
    const int first = nStartAfter >= 0 && nStartAfter < n ? nStartAfter + 1 : 0;
    for (int k = 0; k < n; ++k) {
        const int i = (first + k) % n;
        if (matches(i))
            return i;
    }
    return -1;
}

int CComboBox::Find(int nStartAfter, const QString& text, bool bExact) const
{
    if (text.isEmpty())
        return -1;
    return FindEntry(nStartAfter, [&](int i) {
        const QString entry = itemText(i);
        return bExact ? QString::compare(entry, text, Qt::CaseInsensitive) == 0
                      : entry.startsWith(text, Qt::CaseInsensitive);
    });
}

std::string CComboBox::GetLBBytes(int nIndex) const
{
    if (nIndex < 0 || nIndex >= count())
        return {};
    const QVariant bytes = itemData(nIndex, kBytesRole);
    return bytes.isValid() ? bytes.toByteArray().toStdString() : itemText(nIndex).toStdString();
}

int CComboBox::FindStringBytes(int nStartAfter, const std::string& bytes) const
{
    if (bytes.empty())
        return -1;
    return FindEntry(nStartAfter, [&](int i) { return GetLBBytes(i) == bytes; });
}

int CComboBox::FindString(int nStartAfter, const QString& prefix) const
{
    return Find(nStartAfter, prefix, false);
}

int CComboBox::FindStringExact(int nStartAfter, const QString& text) const
{
    return Find(nStartAfter, text, true);
}

// -------------------------------------------------------------- selection

int CComboBox::GetCurSel() const
{
    return isEditable() ? m_nCurSel : currentIndex();
}

int CComboBox::SetCurSel(int nIndex)
{
    if (nIndex < 0 || nIndex >= count()) {
        m_nCurSel = -1;
        setCurrentIndex(-1);
        if (lineEdit())
            lineEdit()->clear();
        return -1;
    }
    m_nCurSel = nIndex;
    setCurrentIndex(nIndex);
    SetWindowText(itemText(nIndex));
    return nIndex;
}

int CComboBox::SelectString(int nStartAfter, const QString& prefix)
{
    const int found = FindString(nStartAfter, prefix);
    return found < 0 ? -1 : SetCurSel(found);
}

QString CComboBox::GetWindowText() const
{
    return lineEdit() ? lineEdit()->text() : currentText();
}

void CComboBox::SetWindowText(const QString& text)
{
    // A list without an edit field shows only its entries. A text too long
    // for the field shows its beginning (the caret stands before it).
    if (QLineEdit* edit = lineEdit(); edit && edit->text() != text) {
        edit->setText(text);
        if (!TextFitsEdit(*edit, text, edit->font()))
            edit->setCursorPosition(0);
    }
}

// ------------------------------------------------------------ user events

void CComboBox::OnActivated(int nIndex)
{
    m_nCurSel = nIndex;
    emit selectionChosen();
    // The list closes before the chosen entry arrives: its close-up comes now.
    FinishCloseUp();
}

void CComboBox::ShowDropDown(bool bShow)
{
    if (bShow)
        showPopup();
    else
        hidePopup();
}

void CComboBox::showPopup()
{
    if (!m_bDropped)
        emit listDroppedDown();
    QComboBox::showPopup();
    QWidget* container = view() ? view()->window() : nullptr;
    if (container && container != this && container != m_watchedContainer) {
        m_watchedContainer = container;
        container->installEventFilter(this);
    }
    m_bDropped = container && container != this && container->isVisible();
}

void CComboBox::OnListHidden()
{
    if (!m_bDropped)
        return;
    m_bDropped = false;
    // Wait for the entry chosen with the closing (if any), then report.
    m_bCloseUpPending = true;
    QMetaObject::invokeMethod(
        this, [this] { FinishCloseUp(); }, Qt::QueuedConnection);
}

void CComboBox::FinishCloseUp()
{
    if (!m_bCloseUpPending)
        return;
    m_bCloseUpPending = false;
    emit listClosedUp();
}

bool CComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedContainer && event->type() == QEvent::Hide) {
        OnListHidden();
    } else if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (CDialog* dlg = CDialog::OwnerOf(this))
                QCoreApplication::sendEvent(dlg, event);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}
