#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

#include "../core/loaded_system_support.h"
#include "GuiTestSupport.h"
#include "controls/CImageButton.h"
#include "controls/ColorRef.h"
#include "editor/SystemNumberSwap.h"
#include "editor/ui/CGeneratePage.h"
#include "editor/ui/GeneratePageTemplate.h"
#include "platform/Resources.h"
#include "system/CurrentSystem.h"

namespace {

double Channel(int c)
{
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb p)
{
    return 0.2126 * Channel(qRed(p)) + 0.7152 * Channel(qGreen(p)) + 0.0722 * Channel(qBlue(p));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage Icon(int id)
{
    return Resources::Bitmap(id).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The icon as its button shows it: drawn over the face.
QImage OnFace(const QImage& icon, QRgb face)
{
    QImage out(icon.size(), QImage::Format_ARGB32);
    out.fill(face);
    QPainter p(&out);
    p.drawImage(0, 0, icon);
    return out;
}

// The pixels of `image` that the face reaches: from the edges, through
// 4-neighbours that do not stand out 3 : 1 from the face. Light digits inside
// a closed dark outline are not reached.
std::vector<bool> ReachedFromTheFace(const QImage& image, QRgb face)
{
    const int w = image.width(), h = image.height();
    std::vector<bool> reached(static_cast<std::size_t>(w * h), false);
    std::vector<QPoint> todo;
    const auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h || reached[static_cast<std::size_t>(y * w + x)] ||
            Contrast(image.pixel(x, y), face) >= 3.0)
            return;
        reached[static_cast<std::size_t>(y * w + x)] = true;
        todo.emplace_back(x, y);
    };
    for (int x = 0; x < w; ++x) {
        visit(x, 0);
        visit(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        visit(0, y);
        visit(w - 1, y);
    }
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        visit(p.x() - 1, p.y());
        visit(p.x() + 1, p.y());
        visit(p.x(), p.y() - 1);
        visit(p.x(), p.y() + 1);
    }
    return reached;
}

// The all-numbers icons show their number in large coloured digits between
// two bars: most of the digits' pixels can be told from the button face, at
// rest and under the pointer (the face shaded by 30). A pixel can be told
// when it stands out 3 : 1 from the face, or, for light digits set off by a
// dark outline, when it lies inside an outline that does so and stands out
// 3 : 1 from that outline itself.
TEST(Artwork, AllNumbersDigitsStandOutFromTheFace)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (const COLORREF background : {face, CImageButton::ShadeRgb(face, 30)}) {
        const QRgb bg = ToQColor(background).rgb();
        for (const int id : {247, 248, 249}) {
            const QImage icon = Icon(id);
            const QImage shown = OnFace(icon, bg);
            const std::vector<bool> reached = ReachedFromTheFace(shown, bg);
            const auto isOutline = [&](int x, int y) {
                return x >= 0 && y >= 0 && x < shown.width() && y < shown.height() &&
                       !reached[static_cast<std::size_t>(y * shown.width() + x)] &&
                       Contrast(shown.pixel(x, y), bg) >= 3.0;
            };
            int digits = 0, clear = 0;
            // Between the bars (rows 8 to 24 of 32).
            for (int y = icon.height() / 4; y < icon.height() * 3 / 4; ++y)
                for (int x = 0; x < icon.width(); ++x) {
                    if (qAlpha(icon.pixel(x, y)) < 200)
                        continue;
                    ++digits;
                    const QRgb p = shown.pixel(x, y);
                    bool bClear = Contrast(p, bg) >= 3.0;
                    if (!bClear && !reached[static_cast<std::size_t>(y * shown.width() + x)]) {
                        // Inside an outline: against the outline next to it.
                        for (int dy = -2; dy <= 2 && !bClear; ++dy)
                            for (int dx = -2; dx <= 2 && !bClear; ++dx)
                                bClear = isOutline(x + dx, y + dy) &&
                                         Contrast(p, shown.pixel(x + dx, y + dy)) >= 3.0;
                    }
                    clear += bClear;
                }
            ASSERT_GT(digits, 0) << id;
            EXPECT_GE(clear * 10, digits * 8) << id << ": " << clear << " of " << digits << " pixels";
        }
    }
}

// The digits keep the colours of their names: 176 green, 163 red, 131 yellow.
TEST(Artwork, AllNumbersDigitsShowTheirColour)
{
    struct Case
    {
        int id;
        const char* colour;
        bool (*is)(QRgb);
    };
    const Case cases[] = {
        {247, "green", [](QRgb p) { return qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40; }},
        {248, "red", [](QRgb p) { return qRed(p) > qGreen(p) + 80 && qRed(p) > qBlue(p) + 80; }},
        {249, "yellow",
         [](QRgb p) {
             return qRed(p) > 200 && qGreen(p) > 170 && qBlue(p) < 100 && qGreen(p) * 4 > qRed(p) * 3;
         }},
    };
    for (const Case& c : cases) {
        const QImage icon = Icon(c.id);
        int coloured = 0;
        for (int y = icon.height() / 4; y < icon.height() * 3 / 4; ++y)
            for (int x = 0; x < icon.width(); ++x)
                coloured += qAlpha(icon.pixel(x, y)) >= 200 && c.is(icon.pixel(x, y));
        EXPECT_GE(coloured, 20) << c.id << " in " << c.colour;
    }
}

// A number marked for the swap keeps its green number at rest too, so the
// marks show on the grid without the pointer.
TEST(Artwork, MarkedBallKeepsItsGreenAtRest)
{
    ScriptedPlatform platform;
    ResetCurrentSystem();
    ResetSystemNumberSwap();
    SetLoadedSixNumberSystem({SystemRow{{1, 2, 26, 27, 48, 49, 0}}}, 6, "010226274849", "test.iiv");
    {
        QWidget parent;
        CGeneratePage page;
        page.Create(&parent);
        page.SendCommand(IDC_GEN_SWAP);
        for (const int n : {1, 26, 49}) {
            const QImage& rest = page.Button(IDC_GEN_NUMBER_FIRST + n - 1)->RestImage();
            int green = 0;
            for (int y = 0; y < rest.height(); ++y)
                for (int x = 0; x < rest.width(); ++x) {
                    const QRgb p = rest.pixel(x, y);
                    green += qAlpha(p) > 200 && qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40;
                }
            EXPECT_GE(green, 8) << n;
        }
    }
    ResetSystemNumberSwap();
    ResetCurrentSystem();
}

}  // namespace
