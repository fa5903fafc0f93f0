#include <QImage>

#include <QLineEdit>
#include <algorithm>
#include <cstdlib>

#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "catalogue/CatalogueApply.h"
#include "editor/PatternNumbers.h"
#include "editor/ui/CGeneratePage.h"
#include "editor/ui/GeneratePageTemplate.h"
#include "system/CurrentSystem.h"

namespace {

// How much ink each column of 'strip' holds, by the page's x: pixels darker
// than the light backgrounds of page and edit count. Columns outside are blank.
std::vector<int> Darkness(const QImage& picture, const QRect& strip)
{
    std::vector<int> dark(static_cast<std::size_t>(picture.width()), 0);
    for (int x = strip.left(); x <= strip.right(); ++x)
        for (int y = strip.top(); y <= strip.bottom(); ++y)
            dark[static_cast<std::size_t>(x)] += std::max(0, 200 - qGray(picture.pixel(x, y)));
    return dark;
}

int FirstInk(const std::vector<int>& dark)
{
    for (std::size_t x = 0; x < dark.size(); ++x)
        if (dark[x] > 0)
            return static_cast<int>(x);
    return -1;
}

int LastInk(const std::vector<int>& dark)
{
    for (std::size_t x = dark.size(); x-- > 0;)
        if (dark[x] > 0)
            return static_cast<int>(x);
    return -1;
}

class PatternRulerTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ResetCurrentSystem();
        ResetPatternNumbers();
        ResetCatalogueScratch();
        m_page.Create(&m_parent);
        m_parent.resize(m_page.size());
        m_parent.show();
        m_page.show();
    }
    void TearDown() override
    {
        ResetPatternNumbers();
        ResetCatalogueScratch();
        ResetCurrentSystem();
    }

    ScriptedPlatform m_platform;
    QWidget m_parent;
    CGeneratePage m_page;
};

// The ruler's digits stand exactly under the same characters of the edit, and
// all 98 of them show, whether few or all numbers are chosen.
TEST_P(PatternRulerTest, DigitsStandUnderTheSameCharactersOfTheEdit)
{
    const int count = GetParam();
    for (int n = 1; n <= count; ++n)
        ClickButton(m_page, IDC_GEN_NUMBER_FIRST + n - 1);
    auto* edit = m_page.Item<QLineEdit>(IDC_GEN_PATTERN_EDIT);
    ASSERT_EQ(edit->text().size(), 2 * count);
    edit->setFocus();
    edit->end(false);
    edit->clearFocus();  // no caret in the picture
    const QImage picture = m_page.grab().toImage();

    QWidget* ruler = m_page.GetDlgItem(IDC_GEN_RULER);
    const std::vector<int> rulerDark = Darkness(picture, ruler->geometry());
    // Inside the edit's frame.
    const std::vector<int> editDark = Darkness(picture, edit->geometry().adjusted(3, 3, -3, -3));
    const int first = FirstInk(editDark);
    const int last = LastInk(editDark);
    ASSERT_GE(first, 0);

    // The ruler begins with the same characters as the edit: its columns
    // under the edit's text, moved by the best shift, are the edit's columns.
    int bestShift = 0;
    long bestDiff = -1;
    long editInk = 0;
    for (int x = first; x <= last; ++x)
        editInk += editDark[static_cast<std::size_t>(x)];
    for (int shift = -4; shift <= 4; ++shift) {
        long diff = 0;
        for (int x = first; x <= last; ++x)
            diff += std::abs(editDark[static_cast<std::size_t>(x)] -
                             rulerDark[static_cast<std::size_t>(x + shift)]);
        if (bestDiff < 0 || diff < bestDiff) {
            bestDiff = diff;
            bestShift = shift;
        }
    }
    EXPECT_LE(std::abs(bestShift), 1) << "the ruler stands " << bestShift << " px beside the edit's text";
    EXPECT_LE(bestDiff * 5, editInk) << "the ruler's digits are not the edit's digits at one place";

    // All 98 digits of the ruler show: the ink ends before the ruler's right
    // edge, and as far right of its start as the edit's 2n characters are
    // wide, 49 / n times over.
    const int rulerFirst = FirstInk(rulerDark);
    const int rulerLast = LastInk(rulerDark);
    EXPECT_GE(rulerFirst, ruler->geometry().left());
    EXPECT_LT(rulerLast, ruler->geometry().right());
    const double pitch = double(last + 1 - first) / (2 * count);
    EXPECT_NEAR(rulerLast + 1 - rulerFirst, pitch * 98, pitch) << "pitch " << pitch;
}

INSTANTIATE_TEST_SUITE_P(ChosenNumbers, PatternRulerTest, ::testing::Values(10, 49));

}  // namespace
