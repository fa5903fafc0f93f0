#include "platform/FontFit.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <cmath>

namespace {

// An edit's own margin left and right of its text, inside its contents.
constexpr int kEditTextMargin = 2;

// Where a one-line edit draws its text: inside its frame, less the text
// margins and its own margin on each side.
QRect EditTextRoom(const QLineEdit& edit)
{
    QStyleOptionFrame opt;
    opt.initFrom(&edit);
    opt.rect = edit.contentsRect();
    opt.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &edit) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    opt.features = QStyleOptionFrame::None;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &edit);
    return contents.marginsRemoved(edit.textMargins()).adjusted(kEditTextMargin, 0, -kEditTextMargin, 0);
}

// The width of a line of text as an edit lays it out (with the overhang of
// its last letter).
qreal NaturalTextWidth(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.isValid() ? line.naturalTextWidth() : 0;
}

// Whether `text` in `font` stands whole in `room` as an edit draws it: its
// width, one pixel for the caret and one more that right-aligned text keeps
// free on its left, and its letters, on a line centred in the room, neither
// losing their top nor their foot.
bool TextFitsEditRoom(const QString& text, const QFont& font, const QRect& room)
{
    const auto width = std::lround(NaturalTextWidth(text, font)) + 2;
    if (width > room.width())
        return false;
    if (text.trimmed().isEmpty())
        return true;
    const QFontMetricsF fm(font);
    const qreal lineTop = (room.height() - std::ceil(fm.height()) + 1) / 2;
    const QRectF ink = fm.tightBoundingRect(text);
    const qreal inkTop = lineTop + fm.ascent() + ink.top();
    return inkTop >= 0 && inkTop + ink.height() <= room.height();
}

// Refits an edit's font when its text or its size changes.
class EditTextFitter : public QObject
{
public:
    EditTextFitter(QLineEdit* edit, const QFont& wanted) : QObject(edit), m_edit(edit), m_wanted(wanted)
    {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this] { Fit(); });
        Fit();
    }

    void SetWanted(const QFont& wanted)
    {
        m_wanted = wanted;
        Fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_edit && event->type() == QEvent::Resize)
            Fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void Fit()
    {
        const QString text = m_edit->displayText();
        const QRect room = EditTextRoom(*m_edit);
        const QFont font =
            LargestFittingFont(m_wanted, [&](const QFont& f) { return TextFitsEditRoom(text, f, room); });
        if (font != m_edit->font())
            m_edit->setFont(font);
    }

    QLineEdit* m_edit;
    QFont m_wanted;
};

}  // namespace

bool TextFitsEdit(const QLineEdit& edit, const QString& text, const QFont& font)
{
    return TextFitsEditRoom(text, font, EditTextRoom(edit));
}

QFont LargestFittingFont(const QFont& wanted, const std::function<bool(const QFont&)>& fits)
{
    if (fits(wanted))
        return wanted;
    const int wantedSize = wanted.pixelSize() > 0 ? wanted.pixelSize() : QFontInfo(wanted).pixelSize();
    QFont font = wanted;
    for (int size = wantedSize - 1; size > 1; --size) {
        font.setPixelSize(size);
        if (fits(font))
            return font;
    }
    font.setPixelSize(1);
    return font;
}

void KeepEditTextWhole(QLineEdit* edit, const QFont& wanted)
{
    if (!edit)
        return;
    for (QObject* child : edit->children()) {
        if (auto* fitter = dynamic_cast<EditTextFitter*>(child)) {
            fitter->SetWanted(wanted);
            return;
        }
    }
    new EditTextFitter(edit, wanted);
}
