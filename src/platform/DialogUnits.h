#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

// Dialog units, the measure of the dialog templates: a horizontal unit
// is a quarter of the dialog font's average character width, a vertical unit
// an eighth of its height.
class DialogUnits
{
public:
    // The dialog font: a sans font with the metrics of an 8-point
    // "MS Sans Serif", which the dialog layouts are measured in.
    static QFont DialogFont();

    // Average character width and height of a font, in pixels.
    static QSize BaseUnits(const QFont& font);

    explicit DialogUnits(const QFont& font = DialogFont());

    int ToPixelsX(int x) const;
    int ToPixelsY(int y) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;
    QSize Base() const { return m_base; }

private:
    QSize m_base;
};
