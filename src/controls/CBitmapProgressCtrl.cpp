/*
 * Paints a progress bar whose done part is a bitmap, tiled from the fill's corner. SetRange,
 * SetPos and SetStep keep their own 16-bit range, span and position beside the base progress bar's
 * values. paintEvent turns the position into a percent with Percent, the client rectangle into an
 * inner one with InnerRect, and the percent into the done rectangle with FillRect; it tiles the
 * bitmap there and calls DrawOverlay last. Without a bitmap the base class paints, and the dialog
 * item's style bits choose the frame and the orientation.
 */
#include "controls/CBitmapProgressCtrl.h"

#include <QPainter>

#include <cstdint>
#include <cstdlib>

#include "platform/Resources.h"

CBitmapProgressCtrl::CBitmapProgressCtrl(QWidget* parent) : QProgressBar(parent)
{
    setTextVisible(false);
    QProgressBar::setRange(0, 100);
    QProgressBar::setValue(0);
}

CBitmapProgressCtrl::~CBitmapProgressCtrl() = default;

void CBitmapProgressCtrl::PreSubclassWindow(const DlgItem& item)
{
    m_bBorder = (item.style & kBorder) != 0;
    setOrientation((item.style & kVertical) ? Qt::Vertical : Qt::Horizontal);
    setTextVisible(false);
}

int CBitmapProgressCtrl::SetBitmap(int nResourceId, bool bRedraw)
{
    if (nResourceId <= 0 || !Resources::Has(nResourceId)) {
        m_bmpFill = QImage();
        if (bRedraw)
            update();
        return 0;
    }
    return SetBitmap(Resources::Bitmap(nResourceId).toImage(), bRedraw);
}

int CBitmapProgressCtrl::SetBitmap(const QImage& image, bool bRedraw)
{
    // Cleared first, so that an image that cannot be used leaves no bitmap rather than the old
    // one.
    m_bmpFill = QImage();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return 1;
    m_bmpFill = image.convertToFormat(QImage::Format_RGB32);
    if (bRedraw)
        update();
    return 0;
}

int CBitmapProgressCtrl::SetRange(int nLower, int nUpper)
{
    // The old ends are packed: lower -5 and upper 100 give 0xFFFB | 100 << 16, which is
    // 0x0064FFFB.
    const int previous = (m_nLower & 0xFFFF) | ((m_nUpper & 0xFFFF) << 16);
    // Only the low 16 bits count: 70000 becomes 4464.
    m_nLower = static_cast<std::int16_t>(nLower);
    m_nUpper = static_cast<std::int16_t>(nUpper);
    // An empty range gets span 1, so that Percent never divides by zero.
    m_nSpan = std::abs(m_nUpper - m_nLower);
    if (m_nSpan == 0)
        m_nSpan = 1;
    QProgressBar::setRange(m_nLower, m_nUpper);
    return previous;
}

int CBitmapProgressCtrl::SetStep(int nStep)
{
    const int previous = m_nStep;
    m_nStep = nStep;
    return previous;
}

int CBitmapProgressCtrl::SetPos(int nPos)
{
    const int previous = m_nPos;
    if (nPos < m_nLower)
        nPos = m_nLower;
    if (nPos > m_nUpper)
        nPos = m_nUpper;
    m_nPos = nPos;
    QProgressBar::setValue(nPos);
    // A long run sets the same place again and again: only a new one is drawn.
    if (nPos != previous)
        update();
    return previous;
}

int CBitmapProgressCtrl::Percent(int pos, int lower, int span)
{
    if (span == 0)
        span = 1;
    // Truncated toward zero: position 30 in 20 to 120 (span 100) gives 10.
    return static_cast<int>((static_cast<double>(pos) - lower) * (100.0 / span));
}

QRect CBitmapProgressCtrl::InnerRect(const QRect& client, bool border)
{
    // One pixel of margin, or two with the frame, whose line takes the outer pixel.
    const int shrink = border ? 2 : 1;
    return client.adjusted(shrink, shrink, -shrink, -shrink);
}

QRect CBitmapProgressCtrl::FillRect(const QRect& inner, int percent, bool vertical)
{
    // 0.01 as a single-precision value, the product in double precision: a
    // full bar stays one pixel short.
    const double step = static_cast<double>(0.01f);
    int left = inner.left(), top = inner.top();
    int right = inner.left() + inner.width(), bottom = inner.top() + inner.height();
    if (vertical) {
        // Grows up from the bottom edge. With the single-precision step, a full bar of height 100
        // gives 100 × 0.0099999998 × 100, just under 100, which is cut to 99.
        const int fill = static_cast<int>(inner.height() * step * percent);
        int newTop = bottom - fill;
        if (newTop < top)
            newTop = top + 1;
        top = newTop;
    } else {
        const int fill = static_cast<int>(inner.width() * step * percent);
        int newRight = left + fill;
        if (newRight > right)
            newRight = right - 1;
        right = newRight;
    }
    // At 0 percent the fill has no width or height, so an empty rectangle comes back and nothing
    // is tiled.
    if (right <= left || bottom <= top)
        return QRect();
    return QRect(left, top, right - left, bottom - top);
}

void CBitmapProgressCtrl::paintEvent(QPaintEvent* event)
{
    if (m_bmpFill.isNull()) {
        QProgressBar::paintEvent(event);
        return;
    }
    QPainter p(this);
    const QRect client = rect();
    const bool vertical = IsVertical();
    if (m_bBorder) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // A one-pixel frame along the client rectangle.
        p.drawRect(client.left(), client.top(), client.width(), 1);
        p.drawRect(client.left(), client.bottom(), client.width(), 1);
        p.drawRect(client.left(), client.top(), 1, client.height());
        p.drawRect(client.right(), client.top(), 1, client.height());
    }
    const QRect inner = InnerRect(client, m_bBorder);
    const int percent = Percent(m_nPos, m_nLower, m_nSpan);
    const QRect fill = FillRect(inner, percent, vertical);
    if (!fill.isEmpty()) {
        // Built off screen, tiled from the fill's top-left corner, and copied
        // in one transfer.
        QImage done(fill.size(), QImage::Format_RGB32);
        QPainter mp(&done);
        mp.drawTiledPixmap(done.rect(), QPixmap::fromImage(m_bmpFill));
        mp.end();
        p.drawImage(fill.topLeft(), done);
    }
    // Runs even when nothing was filled.
    DrawOverlay(p, percent, rect(), fill, vertical);
}

void CBitmapProgressCtrl::DrawOverlay(QPainter&, int, const QRect&, const QRect&, bool) {}
