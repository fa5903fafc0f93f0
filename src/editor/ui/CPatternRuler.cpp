/*
 * Paints the ruler's text so that it starts where the followed edit's first character starts.
 * Follow gives both widgets the shared font and repaints the ruler on every text or caret change
 * of the edit, and paintEvent draws from TextOrigin.
 */
#include "editor/ui/CPatternRuler.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>

#include <cmath>

#include "platform/DigitFont.h"

void CPatternRuler::Follow(QLineEdit* edit)
{
    m_edit = edit;
    if (!edit)
        return;
    const QFont font = WholePixelDigitFont(edit->font());
    edit->setFont(font);
    setFont(font);
    connect(edit, &QLineEdit::textChanged, this, qOverload<>(&QWidget::update));
    connect(edit, &QLineEdit::cursorPositionChanged, this, qOverload<>(&QWidget::update));
    update();
}

int CPatternRuler::TextOrigin() const
{
    // Without an edit to follow, the text starts at the ruler's own contents edge.
    if (!m_edit)
        return contentsRect().left();
    // The edit's cursor rectangle is centred on the caret; the characters
    // before the caret lie to its left.
    const QRectF caret = m_edit->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    const QString before = m_edit->displayText().left(m_edit->cursorPosition());
    // Caret centre minus the width of the text before the caret is the first character's x inside
    // the edit; it goes negative when the edit has scrolled its text left.
    const qreal inEdit = caret.center().x() - QFontMetricsF(m_edit->font()).horizontalAdvance(before);
    const QPoint at = m_edit->mapTo(window(), QPoint(static_cast<int>(std::lround(inEdit)), 0));
    return at.x() - mapTo(window(), QPoint(0, 0)).x();
}

void CPatternRuler::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QRect r = contentsRect();
    // The rectangle runs from that origin to the contents' right edge.
    p.drawText(QRect(TextOrigin(), r.top(), r.right() + 1 - TextOrigin(), r.height()),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text());
}
