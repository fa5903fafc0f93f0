/*
 * Tests the About page and the main window's Close button and links on real widgets, with a
 * ScriptedPlatform recording every URL a click would open so nothing leaves the process. The
 * fixture builds the page as a child of a shown host window. Tests find controls by dialog id,
 * grab their painted pixels and click or press keys on them. The clock test moves the scripted
 * time and timers instead of waiting. The main-window test runs its checks inside RunModal's
 * callback and resets the app configuration on both sides so no setting carries between tests.
 */
#include <QLabel>

#include <ctime>

#include "ControlsTestSupport.h"
#include "app/CAboutPage.h"
#include "app/CMainDlg.h"
#include "app/MainDlgTemplate.h"
#include "app/ui/AboutPageTemplate.h"
#include "app/ui/MakerInfo.h"
#include "config/AppConfig.h"
#include "controls/CClockLabel.h"

namespace {

// The About page as the tab control shows it: a child of a visible window.
class AboutPageTest : public ::testing::Test
{
protected:
    // The host is sized, shown and activated and the queue drained so that the page has real
    // geometry and painted content before any test grabs pixels or clicks at coordinates.
    void SetUp() override
    {
        m_host.resize(700, 420);
        m_page.Create(&m_host);
        m_page.show();
        m_host.show();
        m_host.activateWindow();
        QCoreApplication::processEvents();
    }

    // Declared before the page, so it is constructed first and destroyed last; the page's links
    // and clock use it for the whole of the page's life.
    ScriptedPlatform m_platform;
    QWidget m_host;
    CAboutPage m_page;
};

}  // namespace

TEST_F(AboutPageTest, BannerIsADisabledButtonInFullColour)
{
    auto* banner = m_page.Item<CImageButton>(IDC_ABOUT_BANNER);
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isEnabled());
    // The banner is disabled but must not draw its bitmap embossed, which is the usual look of a
    // disabled image button.
    EXPECT_FALSE(banner->m_bEmbossDisabledBitmap);
    ASSERT_TRUE(banner->HasBitmaps());
    EXPECT_EQ(banner->HoverImage().size(), QSize(585, 100));
    // The painted banner shows the picture's own colours, not an etched shape.
    const QImage shot = Grab(banner);
    const QImage& picture = banner->HoverImage();
    // The picture is centred in the button, so its origin in the grab is half the spare width and
    // height: a 600x120 button would put it at (7, 10).
    const QPoint at((banner->width() - 585) / 2, (banner->height() - 100) / 2);
    EXPECT_EQ(shot.pixel(at + QPoint(10, 10)), picture.pixel(10, 10));
    EXPECT_EQ(shot.pixel(at + QPoint(400, 50)), picture.pixel(400, 50));
    // A click on the disabled banner must not open any URL.
    ClickAt(banner, {20, 20});
    EXPECT_TRUE(m_platform.openedUrls.empty());
}

TEST_F(AboutPageTest, LinksOpenThroughThePlatform)
{
    struct Case
    {
        int id;
        const char* text;
        QString url;
    };
    // The homepage link opens its own text unchanged; the two mail links prefix mailto: and add a
    // subject query, and the support subject ends in kMakerHost.
    const Case cases[] = {
        {IDC_ABOUT_HOMEPAGE, kMakerHomePage, QString::fromUtf8(kMakerHomePage)},
        {IDC_ABOUT_CONTACT_MAIL, kMakerContactMail,
         QStringLiteral("mailto:") + kMakerContactMail +
             QStringLiteral("?subject=Frage zum Lottoprogramm KAVO")},
        {IDC_ABOUT_SUPPORT_MAIL, kMakerSupportMail,
         QStringLiteral("mailto:") + kMakerSupportMail + QStringLiteral("?subject=Frage zu ") + kMakerHost},
    };
    for (const auto& c : cases) {
        auto* link = m_page.Item<CLinkLabel>(c.id);
        ASSERT_NE(link, nullptr) << c.id;
        EXPECT_EQ(link->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(link->GetLinkUrl(), c.url);
        EXPECT_EQ(link->GetUnderlineMode(), CLinkLabel::UnderlineAlways);
        EXPECT_TRUE(link->font().underline());
        // Cleared for each case so the size check counts only this click.
        m_platform.openedUrls.clear();
        ClickAt(link, {2, 2});
        ASSERT_EQ(m_platform.openedUrls.size(), 1u) << c.id;
        EXPECT_EQ(m_platform.openedUrls[0], c.url);
        EXPECT_TRUE(link->IsVisited());
    }
}

TEST_F(AboutPageTest, VersionAndDateShowWhole)
{
    // Exactly two labels on the page may carry the version or the date text, and each must be at
    // least as wide as its text's advance so none is clipped.
    int found = 0;
    for (auto* label : m_page.findChildren<QLabel*>()) {
        const QString t = label->text();
        if (t == QString::fromUtf8(kVersionText) || t == QString::fromUtf8(kVersionDate)) {
            ++found;
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(t)) << t.toStdString();
        }
    }
    EXPECT_EQ(found, 2);
}

TEST_F(AboutPageTest, ClockRunsAndTicks)
{
    auto* clock = m_page.Item<CClockLabel>(IDC_ABOUT_CLOCK);
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->IsStarted());
    EXPECT_EQ(clock->size(), QSize(151, 72));
    // The expected position comes from the dialog-unit rectangle (20, 142, 83, 30) converted by
    // the page's own Units, not from fixed pixels.
    EXPECT_EQ(clock->pos(), m_page.Units().ToPixels(20, 142, 83, 30).topLeft());
    const auto before = clock->Digits();
    // Adding 61 seconds always changes the minute, so the digits must differ after one tick
    // whether or not they show seconds.
    m_platform.now += 61;
    // The clock goes on while the page is hidden.
    m_page.hide();
    // One timer interval is enough for the clock to read the new time, even with the page hidden.
    m_platform.AdvanceTimers(CClockLabel::kIntervalMs);
    EXPECT_NE(clock->Digits(), before);
    std::tm local{};
    const std::time_t now = m_platform.now;
    localtime_r(&now, &local);
    EXPECT_EQ(clock->Digits(), CClockLabel::DigitsFor(local, 0));
}

// The running clock keeps the thin sunken edge of its control: the face
// shows inside it, darker at the top and left, lighter at the bottom and
// right.
TEST_F(AboutPageTest, RunningClockKeepsItsSunkenEdge)
{
    auto* clock = m_page.Item<CClockLabel>(IDC_ABOUT_CLOCK);
    ASSERT_NE(clock, nullptr);
    ASSERT_TRUE(clock->IsStarted());
    EXPECT_EQ(clock->frameStyle(), QFrame::Panel | QFrame::Sunken);
    const QImage shot = Grab(clock);
    // Converted to RGB32 so pixel comparison with the grab is not thrown off by a different image
    // format.
    const QImage face = clock->ComposeFace().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(151, 72));
    // The grab is 151x72; a one-pixel edge on each side leaves 149x70 inside, which must equal the
    // face's top-left 149x70.
    EXPECT_EQ(shot.copy(1, 1, 149, 70), face.copy(0, 0, 149, 70)) << "the face inside the edge";
    // The edge colours are sampled at x = 40 on the top and bottom rows and then required down the
    // whole left and right columns, every seventh row from 1 to 64.
    const QRgb topLeft = shot.pixel(40, 0);
    const QRgb bottomRight = shot.pixel(40, 71);
    for (int y = 1; y < 71; y += 7) {
        EXPECT_EQ(shot.pixel(0, y), topLeft) << "left edge at " << y;
        EXPECT_EQ(shot.pixel(150, y), bottomRight) << "right edge at " << y;
    }
    EXPECT_LT(qGray(topLeft), qGray(bottomRight)) << "sunken: dark top and left, light bottom and right";
    // The edge pixel must differ from the face, so the frame really paints over it.
    EXPECT_NE(shot.pixel(0, 36), face.pixel(0, 36));
}

TEST_F(AboutPageTest, EscapeDoesNothingEnterHidesThePage)
{
    auto* link = m_page.GetDlgItem(IDC_ABOUT_HOMEPAGE);
    PressKey(&m_page, Qt::Key_Escape);
    EXPECT_TRUE(m_page.isVisible());
    PressKey(&m_page, Qt::Key_Return);
    EXPECT_FALSE(m_page.isVisible());
    EXPECT_NE(link, nullptr);
}

// The main window's Close button and links.
TEST(MainWindowControls, CloseButtonHintAndLinks)
{
    // Reset before and after, so the dialog starts from default settings and leaves none behind.
    ResetAppConfig();
    InTempDir dir;
    ScriptedPlatform platform;
    CMainDlg dlg;
    // The checks run in RunModal's callback while the dialog is up; the last step closes it.
    RunModal(dlg, [&] {
        auto* close = dlg.Item<CImageButton>(IDOK);
        ASSERT_NE(close, nullptr);
        // The hint text separates lines with \n\r, while the tooltip shown for it must hold plain
        // \n line breaks.
        EXPECT_EQ(
            close->GetHintText(),
            "Rudaruvu beenden.\n\rDie aktuelle Position\n\rdes Programmfensters\n\rwird dabei abgespeichert");
        EXPECT_TRUE(close->IsHintActive());
        EXPECT_EQ(close->toolTip(),
                  "Rudaruvu beenden.\nDie aktuelle Position\ndes Programmfensters\nwird dabei abgespeichert");
        ASSERT_TRUE(close->HasIcons());
        EXPECT_EQ(close->HoverImage().size(), QSize(32, 32));
        EXPECT_FALSE(close->RestImage().isNull()) << "the grey copy at rest";
        // The background colour for ColorBkIn is the button face colour shaded by 30.
        EXPECT_EQ(close->GetStateColor(CImageButton::ColorBkIn),
                  CImageButton::ShadeRgb(GetSysColor(COLOR_BTNFACE), 30));

        struct Case
        {
            int id;
            QString url;
        };
        // Unlike the About page's contact link, the main window's mail link has no subject query;
        // Help opens the same homepage as the homepage link.
        const Case cases[] = {
            {IDC_MAIN_MAIL, QStringLiteral("mailto:") + kMakerContactMail},
            {IDC_MAIN_HOMEPAGE, QString::fromUtf8(kMakerHomePage)},
            {IDC_MAIN_HELP, QString::fromUtf8(kMakerHomePage)},
        };
        for (const auto& c : cases) {
            auto* link = dlg.Item<CLinkLabel>(c.id);
            ASSERT_NE(link, nullptr) << c.id;
            EXPECT_EQ(link->GetLinkUrl(), c.url);
            EXPECT_TRUE(link->font().underline());
            platform.openedUrls.clear();
            ClickAt(link, {2, 2});
            ASSERT_EQ(platform.openedUrls.size(), 1u) << c.id;
            EXPECT_EQ(platform.openedUrls[0], c.url);
        }
        EXPECT_EQ(dlg.GetDlgItemText(IDC_MAIN_HELP), "Hilfe");

        // The Close button still closes the window as the dialog's OK command.
        ClickButton(dlg, IDOK);
        EXPECT_FALSE(dlg.isVisible());
    });
    ResetAppConfig();
}
