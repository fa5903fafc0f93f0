#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

class QWidget;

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
    COLOR_WINDOW = 5,  // the background of edits and lists
    COLOR_WINDOWTEXT = 8,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_3DFACE = COLOR_BTNFACE,  // the face of dialogs and buttons
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,  // the text of disabled controls
    COLOR_BTNTEXT = 18,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DLIGHT = 22,
};

COLORREF GetSysColor(int index);

// The contrast of two colours as the eye sees it, from 1 (equal) to 21
// (black on white).
double ColorContrast(const QColor& a, const QColor& b);

namespace Platform {

// Makes the application's palette the platform's: the text of disabled
// controls in the grey-text colour, now and after every change of the
// palette.
void InstallSystemPalette();

// Draws a one-line or multi-line edit on the face colour while it is
// read-only and on the window colour while it takes input, following every
// change of its read-only state.
void FollowReadOnlyLook(QWidget* edit);

}  // namespace Platform
