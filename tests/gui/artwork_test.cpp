#include <QImage>

#include <cmath>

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

// The all-numbers icons show their number in large coloured digits between
// two bars: most of the digits' pixels stand out 3 : 1 from the button face,
// at rest and under the pointer (the face shaded by 30).
TEST(Artwork, AllNumbersDigitsStandOutFromTheFace)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (const COLORREF background : {face, CImageButton::ShadeRgb(face, 30)}) {
        const QRgb bg = ToQColor(background).rgb();
        for (const int id : {247, 248, 249}) {
            const QImage icon = Icon(id);
            int digits = 0, clear = 0;
            // Between the bars (rows 8 to 24 of 32).
            for (int y = icon.height() / 4; y < icon.height() * 3 / 4; ++y)
                for (int x = 0; x < icon.width(); ++x) {
                    const QRgb p = icon.pixel(x, y);
                    if (qAlpha(p) < 200)
                        continue;
                    ++digits;
                    if (Contrast(p, bg) >= 3.0)
                        ++clear;
                }
            ASSERT_GT(digits, 0) << id;
            EXPECT_GE(clear * 10, digits * 8) << id << ": " << clear << " of " << digits << " pixels";
        }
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
