#include "platform/CDialog.h"

#include "platform/CComboBox.h"
#include "platform/SysColors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

Qt::Alignment StaticAlignment(unsigned style)
{
    Qt::Alignment a = (style & kCenterV) ? Qt::AlignVCenter : Qt::AlignTop;
    if (style & kCenterH)
        a |= Qt::AlignHCenter;
    else if (style & kRight)
        a |= Qt::AlignRight;
    else
        a |= Qt::AlignLeft;
    return a;
}

bool IsPushButton(QWidget* w)
{
    auto* b = qobject_cast<QPushButton*>(w);
    return b && !b->isCheckable();
}

// Reports each time the watched control gains the keyboard focus.
class FocusInWatcher : public QObject
{
public:
    FocusInWatcher(QObject* control, std::function<void()> onFocusIn)
        : QObject(control), m_onFocusIn(std::move(onFocusIn))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_onFocusIn();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onFocusIn;
};

// The filter of a digits-only edit: a typed key that would insert anything
// but digits is refused. Text given in one go (pasted, dropped, committed by
// an input method) arrives whole; the page reads it and keeps what it needs.
class DigitKeysOnly : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false;  // shortcuts: paste, undo, select all, ...
        const QString text = key->text();
        if (text.isEmpty() || !text.front().isPrint())
            return false;  // moving, deleting, Enter, Escape
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c < u'0' || c > u'9'; });
    }
};

}  // namespace

// ---------------------------------------------------------------- exchange

namespace {

// A decimal int with blanks around it and an optional sign.
bool ParseInt(const QString& text, int& value)
{
    std::string digits = text.trimmed().toStdString();
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-')
        digits.erase(0, 1);
    const char* end = digits.data() + digits.size();
    const auto [stop, ec] = std::from_chars(digits.data(), end, value);
    return !digits.empty() && ec == std::errc() && stop == end;
}

}  // namespace

void CDataExchange::Fail(int id)
{
    m_bFailed = true;
    QWidget* w = m_pDlgWnd->GetDlgItem(id);
    if (!w)
        return;
    w->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->selectAll();
}

void DDX_Text(CDataExchange* pDX, int id, QString& value)
{
    if (pDX->m_bFailed)
        return;
    if (pDX->m_bSaveAndValidate)
        value = pDX->m_pDlgWnd->GetDlgItemText(id);
    else
        pDX->m_pDlgWnd->SetDlgItemText(id, value);
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value)
{
    QString text = QString::fromStdString(value);
    DDX_Text(pDX, id, text);
    if (pDX->m_bSaveAndValidate && !pDX->m_bFailed)
        value = text.toStdString();
}

void DDX_Text(CDataExchange* pDX, int id, int& value)
{
    if (pDX->m_bFailed)
        return;
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->SetDlgItemText(id, QString::number(value));
        return;
    }
    int parsed = 0;
    if (!ParseInt(pDX->m_pDlgWnd->GetDlgItemText(id), parsed)) {
        Platform::MessageBox(QStringLiteral("Bitte geben Sie eine ganze Zahl ein."), MB_ICONWARNING);
        pDX->Fail(id);
        return;
    }
    value = parsed;
}

void DDX_Check(CDataExchange* pDX, int id, int& value)
{
    if (pDX->m_bFailed)
        return;
    if (pDX->m_bSaveAndValidate)
        value = pDX->m_pDlgWnd->IsDlgButtonChecked(id);
    else
        pDX->m_pDlgWnd->CheckDlgButton(id, value);
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index)
{
    if (pDX->m_bFailed)
        return;
    if (auto* own = pDX->m_pDlgWnd->Item<CComboBox>(id)) {
        if (pDX->m_bSaveAndValidate)
            index = own->GetCurSel();
        else
            own->SetCurSel(index);
        return;
    }
    auto* combo = pDX->m_pDlgWnd->Item<QComboBox>(id);
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate)
        index = combo->currentIndex();
    else
        combo->setCurrentIndex(index);
}

void DDX_CBString(CDataExchange* pDX, int id, QString& value)
{
    auto* combo = pDX->m_pDlgWnd->Item<CComboBox>(id);
    if (!combo || pDX->m_bSaveAndValidate || pDX->m_bFailed) {
        DDX_Text(pDX, id, value);
        return;
    }
    // The entry that shows the same text becomes the selected one; a text
    // that no entry shows leaves the selection as it is.
    const int entry = combo->FindStringExact(-1, value);
    if (entry >= 0 && entry != combo->GetCurSel())
        combo->SetCurSel(entry);
    combo->SetWindowText(value);
}

void DDX_CBString(CDataExchange* pDX, int id, std::string& value)
{
    auto* combo = pDX->m_pDlgWnd->Item<CComboBox>(id);
    if (!combo || pDX->m_bSaveAndValidate || pDX->m_bFailed) {
        DDX_Text(pDX, id, value);
        return;
    }
    // The entry that holds the same bytes becomes the selected one; the
    // selected entry stays when it holds them. Entries are told apart by
    // their bytes, also where they show alike; bytes that no entry holds
    // leave the selection as it is.
    const int selected = combo->GetCurSel();
    if (selected < 0 || combo->GetLBBytes(selected) != value) {
        const int entry = combo->FindStringBytes(-1, value);
        if (entry >= 0)
            combo->SetCurSel(entry);
    }
    combo->SetWindowText(QString::fromStdString(value));
}

// ------------------------------------------------------------------ dialog

CDialog::CDialog(const DlgTemplate& tpl) : m_template(tpl)
{
    setFont(DialogUnits::DialogFont());
    Platform::InstallSystemPalette();
    m_units = DialogUnits(font());
    if (tpl.caption)
        setWindowTitle(QString::fromUtf8(tpl.caption));
}

CDialog::~CDialog()
{
    // The members of this class go before the controls do: the focus the
    // controls give up on their way is followed no more.
    disconnect(m_focusTracking);
}

void CDialog::BindControl(int id, QWidget* control)
{
    m_bound[id] = control;
}

void CDialog::OnCommand(int id, int code, std::function<void()> handler)
{
    m_handlers[{id, code}] = [handler = std::move(handler)](const NotifyData&) { handler(); };
}

void CDialog::OnNotify(int id, int code, std::function<void(const NotifyData&)> handler)
{
    m_handlers[{id, code}] = std::move(handler);
}

bool CDialog::Create(QWidget* parent)
{
    if (m_bCreated)
        return true;
    setParent(parent, Qt::Widget);
    setAutoFillBackground(true);
    hide();
    BuildControls();
    m_bCreated = true;
    // The page's control that has the focus last; it takes it again when the
    // page gets the focus (focusInEvent).
    m_focusTracking = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != this && isAncestorOf(now))
            m_pLastFocus = now;
    });
    OnInitDialog();
    return true;
}

int CDialog::DoModal()
{
    if (!m_bCreated) {
        Qt::WindowFlags flags =
            Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (m_template.style & kDlgMinMax)
            flags |= Qt::WindowMinMaxButtonsHint;
        setWindowFlags(flags);
        BuildControls();
        m_bCreated = true;
        if (OnInitDialog()) {
            // The first control that takes the focus gets it.
            if (QWidget* first = FirstTabStop())
                first->setFocus();
        }
    }
    m_bModal = true;
    return exec();
}

void CDialog::EndDialog(int result)
{
    if (m_bModal) {
        QDialog::done(result);
    } else {
        // A page ends by hiding itself; its window stays.
        setResult(result);
        hide();
    }
}

void CDialog::BuildControls()
{
    resize(m_units.ToPixels(0, 0, m_template.cx, m_template.cy).size());
    for (const auto& item : m_template.items) {
        QWidget* w = nullptr;
        if (item.id != IDC_STATIC) {
            auto bound = m_bound.find(item.id);
            if (bound != m_bound.end())
                w = bound->second;
        }
        const bool ownControl = w != nullptr;
        if (w)
            w->setParent(this);
        else
            w = MakeControl(item);
        ApplyItem(item, w);
        if (item.id != IDC_STATIC) {
            m_controls[item.id] = w;
            ConnectNotifications(item.id, w);
            if (auto* bound = dynamic_cast<CBoundControl*>(w))
                bound->PreSubclassWindow(item);
        }
        // A static that a page binds to its own control is laid out by the page.
        if (auto* label = qobject_cast<QLabel*>(w); label && !ownControl && item.kind == CtlKind::Static)
            FitStaticText(item, label);
    }
}

void CDialog::FitStaticText(const DlgItem& item, QLabel* label)
{
    // A static of one line whose text is a little wider in our font than in
    // the template's (our letters differ a little from the template font's):
    // it stays on one line, takes the free room on its right (left-aligned
    // texts only) and, where that is not enough, sets its letters just so
    // much closer that the text fits.
    const QString text = label->text();
    const QFontMetrics fm(label->font());
    QRect r = label->geometry();
    if (text.isEmpty() || text.contains(QLatin1Char('\n')) || r.height() >= 2 * fm.height())
        return;
    const int needed = fm.size(Qt::TextSingleLine, text).width();
    // Up to a twentieth wider is a difference of the fonts; more is a static
    // too small for its text, which stays as it is.
    if (needed <= r.width() || needed * 20 > r.width() * 21)
        return;
    label->setWordWrap(false);
    if (!(item.style & (kCenterH | kRight))) {
        int free = m_units.ToPixelsX(m_template.cx);
        for (const DlgItem& other : m_template.items) {
            if (&other == &item || other.kind == CtlKind::GroupBox || (other.style & kHidden))
                continue;
            const QRect o = m_units.ToPixels(other.x, other.y, other.cx, other.cy);
            if (o.left() >= r.right() && o.top() <= r.bottom() && o.bottom() >= r.top())
                free = std::min(free, o.left());
        }
        r.setWidth(std::min(needed, free - r.left()));
        label->setGeometry(r);
    }
    if (needed > r.width()) {
        // Each letter a little closer to the next.
        QFont narrow = label->font();
        narrow.setLetterSpacing(QFont::AbsoluteSpacing,
                                -(needed - r.width() + 0.5) / static_cast<double>(text.size()));
        label->setFont(narrow);
    }
}

QWidget* CDialog::MakeControl(const DlgItem& item)
{
    switch (item.kind) {
        case CtlKind::PushButton:
        case CtlKind::DefPushButton:
            return new QPushButton(this);
        case CtlKind::CheckBox:
            if (item.style & kPushLike) {
                auto* b = new QPushButton(this);
                b->setCheckable(true);
                return b;
            }
            return new QCheckBox(this);
        case CtlKind::RadioButton:
            return new QRadioButton(this);
        case CtlKind::GroupBox:
            return new QGroupBox(this);
        case CtlKind::Static:
            return new QLabel(this);
        case CtlKind::Edit:
            if (item.style & kMultiLine)
                return new QPlainTextEdit(this);
            return new QLineEdit(this);
        case CtlKind::ComboBox: {
            auto* combo = new CComboBox(this);
            combo->setEditable(item.style & kComboEdit);
            return combo;
        }
        case CtlKind::ListView: {
            auto* list = new QTreeWidget(this);
            list->setRootIsDecorated(false);
            list->setUniformRowHeights(true);
            list->setHeaderHidden(false);
            // A report list starts without columns: an empty header, no section.
            list->setColumnCount(0);
            return list;
        }
        case CtlKind::TabControl:
            return new QTabWidget(this);
        case CtlKind::Progress: {
            auto* bar = new QProgressBar(this);
            bar->setTextVisible(false);
            if (item.style & kVertical)
                bar->setOrientation(Qt::Vertical);
            return bar;
        }
    }
    return new QWidget(this);
}

void CDialog::ApplyItem(const DlgItem& item, QWidget* w)
{
    QRect r = m_units.ToPixels(item.x, item.y, item.cx, item.cy);
    if (item.kind == CtlKind::ComboBox)
        r.setHeight(std::min(r.height(), w->sizeHint().height()));
    w->setGeometry(r);
    w->setFont(font());
    const QString text = item.text ? QString::fromUtf8(item.text) : QString();

    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(text);
        if (auto* pb = qobject_cast<QPushButton*>(w)) {
            pb->setAutoDefault(false);
            if (item.style & kLeft)
                pb->setStyleSheet(QStringLiteral("text-align: left; padding-left: 4px;"));
        }
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(text);
        label->setAlignment(StaticAlignment(item.style));
        label->setWordWrap(!(item.style & kNoWrap) && !(item.style & kCenterV));
        if (item.style & kSunken)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        else if (item.style & kBorder)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(text);
        group->setAlignment((item.style & kCenterH) ? Qt::AlignHCenter : Qt::AlignLeft);
        group->lower();
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(text);
        // An edit is framed only when its style asks for an edge.
        edit->setFrame(item.style & (kBorder | kSunken | kDialogFrame));
        if (item.style & kDialogFrame)
            edit->setStyleSheet(
                QStringLiteral("QLineEdit { border: 3px outset palette(mid); background: palette(base); } "
                               "QLineEdit:read-only { background: palette(button); }"));
        edit->setReadOnly(item.style & kReadOnly);
        Platform::FollowReadOnlyLook(edit);
        if (item.style & kPassword)
            edit->setEchoMode(QLineEdit::Password);
        if (item.limit > 0)
            edit->setMaxLength(item.limit);
        if (item.style & kRight)
            edit->setAlignment(Qt::AlignRight);
        if (item.style & kNumber)
            edit->installEventFilter(new DigitKeysOnly(edit));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        plain->setPlainText(text);
        plain->setReadOnly(item.style & kReadOnly);
        Platform::FollowReadOnlyLook(plain);
        plain->setVerticalScrollBarPolicy((item.style & kVScroll) ? Qt::ScrollBarAsNeeded
                                                                  : Qt::ScrollBarAlwaysOff);
        plain->setHorizontalScrollBarPolicy((item.style & kHScroll) ? Qt::ScrollBarAsNeeded
                                                                    : Qt::ScrollBarAlwaysOff);
        if (!(item.style & kHScroll) && !(item.style & kAutoHScroll))
            plain->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        else
            plain->setLineWrapMode(QPlainTextEdit::NoWrap);
    } else if (!text.isEmpty()) {
        w->setWindowTitle(text);
    }

    // A control in the tab order takes the focus by keyboard and click. Of the
    // others, those the user works with (buttons, edits, lists) take it by a
    // click; statics, group boxes, progress bars and a tab control outside the
    // tab order never do, so a click on them leaves the focus where it was.
    switch (item.kind) {
        case CtlKind::Static:
        case CtlKind::GroupBox:
        case CtlKind::Progress:
            w->setFocusPolicy(Qt::NoFocus);
            break;
        case CtlKind::TabControl:
            w->setFocusPolicy((item.style & kTabStop) ? Qt::StrongFocus : Qt::NoFocus);
            break;
        default:
            w->setFocusPolicy((item.style & kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
            break;
    }
    w->setEnabled(!(item.style & kDisabled));
    w->setVisible(!(item.style & kHidden));
}

void CDialog::ConnectNotifications(int id, QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        connect(b, &QAbstractButton::clicked, this, [this, id] { Notify(id, BN_CLICKED); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        connect(edit, &QLineEdit::textChanged, this, [this, id] { Notify(id, EN_CHANGE); });
        connect(edit, &QLineEdit::editingFinished, this, [this, id] { Notify(id, EN_KILLFOCUS); });
        new FocusInWatcher(edit, [this, id] { Notify(id, EN_SETFOCUS); });
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        connect(plain, &QPlainTextEdit::textChanged, this, [this, id] { Notify(id, EN_CHANGE); });
    } else if (auto* own = qobject_cast<CComboBox*>(w)) {
        connect(own, &CComboBox::selectionChosen, this, [this, id] { Notify(id, CBN_SELCHANGE); });
        connect(own, &CComboBox::editTextEdited, this, [this, id] { Notify(id, CBN_EDITCHANGE); });
        connect(own, &CComboBox::listDroppedDown, this, [this, id] { Notify(id, CBN_DROPDOWN); });
        connect(own, &CComboBox::listClosedUp, this, [this, id] { Notify(id, CBN_CLOSEUP); });
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        connect(combo, &QComboBox::activated, this, [this, id] { Notify(id, CBN_SELCHANGE); });
    } else if (auto* tree = qobject_cast<QTreeView*>(w)) {
        connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, id] { Notify(id, LVN_ITEMCHANGED); });
        connect(tree->header(), &QHeaderView::sectionClicked, this, [this, id](int column) {
            Notify(id, LVN_COLUMNCLICK, {-1, column});
        });
        connect(tree, &QAbstractItemView::clicked, this, [this, id] { Notify(id, NM_CLICK); });
        connect(tree, &QAbstractItemView::doubleClicked, this, [this, id] { Notify(id, NM_DBLCLK); });
    }
}

void CDialog::Notify(int id, int code, const NotifyData& info)
{
    if (m_nExchangeDepth > 0)
        return;
    auto it = m_handlers.find({id, code});
    if (it != m_handlers.end()) {
        // Copy: a handler may replace its own table entry.
        auto handler = it->second;
        handler(info);
        return;
    }
    if (code == BN_CLICKED && id == IDOK)
        OnOK();
    else if (code == BN_CLICKED && id == IDCANCEL)
        OnCancel();
}

CDialog* CDialog::OwnerOf(QWidget* control)
{
    for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* dlg = qobject_cast<CDialog*>(w))
            return dlg;
    return nullptr;
}

void CDialog::SetWindowText(const QString& text)
{
    // Qt shows "[*][*]" as "[*]", and each "[*]" alone not at all.
    QString title = text;
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(title);
}

QWidget* CDialog::GetDlgItem(int id) const
{
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

void CDialog::SetDlgItemText(int id, const QString& text)
{
    QWidget* w = GetDlgItem(id);
    if (!w)
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->setPlainText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(text);
    else if (auto* own = qobject_cast<CComboBox*>(w))
        own->SetWindowText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setCurrentText(text);
    else
        w->setWindowTitle(text);
}

QString CDialog::GetDlgItemText(int id) const
{
    QWidget* w = GetDlgItem(id);
    if (!w)
        return {};
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        return plain->toPlainText();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return group->title();
    if (auto* own = qobject_cast<CComboBox*>(w))
        return own->GetWindowText();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    return w->windowTitle();
}

void CDialog::ShowDlgItem(int id, bool show)
{
    if (QWidget* w = GetDlgItem(id))
        w->setVisible(show);
}

bool CDialog::IsDlgItemVisible(int id) const
{
    QWidget* w = GetDlgItem(id);
    return w && !w->isHidden();
}

void CDialog::EnableDlgItem(int id, bool enable)
{
    if (QWidget* w = GetDlgItem(id))
        w->setEnabled(enable);
}

bool CDialog::IsDlgItemEnabled(int id) const
{
    QWidget* w = GetDlgItem(id);
    return w && w->isEnabled();
}

void CDialog::CheckDlgButton(int id, int check)
{
    // A plain push button has no check state and ignores the call.
    if (auto* b = Item<QAbstractButton>(id); b && b->isCheckable())
        b->setChecked(check == BST_CHECKED);
}

int CDialog::IsDlgButtonChecked(int id) const
{
    auto* b = Item<QAbstractButton>(id);
    return b && b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

bool CDialog::UpdateData(bool bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    ++m_nExchangeDepth;
    DoDataExchange(&dx);
    --m_nExchangeDepth;
    return !dx.m_bFailed;
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

int CDialog::DefaultButtonId() const
{
    for (const auto& item : m_template.items)
        if (item.kind == CtlKind::DefPushButton)
            return item.id;
    return IDOK;
}

QWidget* CDialog::FirstTabStop() const
{
    for (const auto& item : m_template.items) {
        QWidget* w = GetDlgItem(item.id);
        if (w && (item.style & kTabStop) && w->isEnabled() && !w->isHidden())
            return w;
    }
    return nullptr;
}

void CDialog::focusInEvent(QFocusEvent* event)
{
    QDialog::focusInEvent(event);
    if (isWindow())
        return;
    // A page shown by its tab control, or given the focus otherwise: the
    // keyboard goes on where the user left the page.
    QWidget* target = m_pLastFocus;
    if (!target || !isAncestorOf(target) || !target->isEnabled() || !target->isVisibleTo(this))
        target = FirstTabStop();
    if (target)
        target->setFocus(event->reason());
}

void CDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // A focused push button is the default one while it has the focus.
            QWidget* focus = focusWidget();
            int id = DefaultButtonId();
            if (IsPushButton(focus) && isAncestorOf(focus)) {
                for (const auto& [cid, w] : m_controls)
                    if (w == focus)
                        id = cid;
            }
            QWidget* target = GetDlgItem(id);
            if (target && !target->isEnabled())
                break;
            // A shown push button is clicked, so its own click behaviour (an
            // image button's link) runs before the handler, as with the mouse.
            if (IsPushButton(target) && !target->isHidden())
                static_cast<QAbstractButton*>(target)->click();
            else
                SendCommand(id);
            break;
        }
        case Qt::Key_Escape:
            SendCommand(IDCANCEL);
            break;
        default:
            QDialog::keyPressEvent(event);
            return;
    }
    event->accept();
}

void CDialog::reject()
{
    // The close box and the system menu's close command.
    SendCommand(IDCANCEL);
}

void CDialog::accept()
{
    SendCommand(IDOK);
}
