#include "platform/DialogUnits.h"

#include <QFontMetrics>

namespace {

int MulDiv(int a, int b, int c)
{
    const long long p = static_cast<long long>(a) * b;
    // Rounds half away from zero.
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}

}  // namespace

QFont DialogUnits::DialogFont()
{
    // DejaVu Sans Condensed at 11 pixels has the base units the dialog
    // templates are laid out for (an 8-point font at 96 dots per inch): 6 x 13 pixels.
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QSize DialogUnits::BaseUnits(const QFont& font)
{
    const QFontMetrics fm(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int width = fm.horizontalAdvance(letters);
    return {(width / 26 + 1) / 2, fm.height()};
}

DialogUnits::DialogUnits(const QFont& font) : m_base(BaseUnits(font)) {}

int DialogUnits::ToPixelsX(int x) const
{
    return MulDiv(x, m_base.width(), 4);
}

int DialogUnits::ToPixelsY(int y) const
{
    return MulDiv(y, m_base.height(), 8);
}

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const
{
    const int left = ToPixelsX(x);
    const int top = ToPixelsY(y);
    return {left, top, ToPixelsX(x + cx) - left, ToPixelsY(y + cy) - top};
}
