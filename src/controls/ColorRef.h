#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

#include <cstdint>

// Colours as the pages give them: 0x00BBGGRR, so that values such as
// 0xE8E5E8 or RGB(0, 0, 128) read the same everywhere.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

inline QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
inline COLORREF FromQColor(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

// The system colours the controls draw with, taken from the application's palette.
enum SysColorIndex : int {
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_BTNTEXT = 18,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DLIGHT = 22,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
};

inline COLORREF GetSysColor(int index)
{
    const QPalette pal = QApplication::palette();
    switch (index) {
        case COLOR_BTNFACE:
            return FromQColor(pal.color(QPalette::Button));
        case COLOR_BTNSHADOW:
            return FromQColor(pal.color(QPalette::Dark));
        case COLOR_BTNTEXT:
            return FromQColor(pal.color(QPalette::ButtonText));
        case COLOR_BTNHIGHLIGHT:
            return FromQColor(pal.color(QPalette::Light));
        case COLOR_3DLIGHT: {
            // The light edge of three-dimensional elements: between the face
            // and the highlight, so always a little lighter than the face.
            const QColor face = pal.color(QPalette::Button);
            const QColor light = pal.color(QPalette::Light);
            return RGB((face.red() + light.red() + 1) / 2, (face.green() + light.green() + 1) / 2,
                       (face.blue() + light.blue() + 1) / 2);
        }
        case COLOR_HIGHLIGHT:
            return FromQColor(pal.color(QPalette::Highlight));
        case COLOR_HIGHLIGHTTEXT:
            return FromQColor(pal.color(QPalette::HighlightedText));
        default:
            return 0;
    }
}
