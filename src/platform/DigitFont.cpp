/*
 * Resets the spacing, measures the zero's advance, then shifts every character's advance so that
 * digits take whole pixels.
 */
#include "platform/DigitFont.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

QFont WholePixelDigitFont(const QFont& base)
{
    QFont font = base;
    font.setKerning(false);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    const qreal whole = std::max<qreal>(1, std::floor(advance));
    // An advance of 6.4 gives a spacing of -0.4, so each digit advances 6; an advance of 0.6 gives
    // +0.4 and 1.
    font.setLetterSpacing(QFont::AbsoluteSpacing, whole - advance);
    return font;
}
