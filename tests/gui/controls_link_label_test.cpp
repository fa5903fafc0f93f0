/*
 * Tests the hyperlink label on the shown test page and on its own. The text and URL stand in for
 * each other when one is empty. The underline mode and the hover state decide the font and colour.
 * A click opens the URL through the scripted platform and marks the label visited, and a failed
 * open shows an error message built from an error code. Binding to the page also shrinks the label
 * to its text while keeping the aligned edge in place.
 */
#include "ControlsTestSupport.h"

TEST(LinkLabel, TextAndUrlStandForEachOther)
{
    ShownControlsPage shown;
    ControlsTestPage& page = shown.page;
    EXPECT_EQ(page.link.GetLinkUrl(), "https://www.example.org") << "no URL: the text is the URL";
    EXPECT_EQ(page.link.toolTip(), "https://www.example.org");
    page.linkEmpty.SetLinkUrl(QStringLiteral("mailto:a@example.org"));
    // Before binding, setting a URL leaves the text empty; the empty text is filled from the URL
    // only when the page is created.
    EXPECT_EQ(page.linkEmpty.text(), QString()) << "the text is taken only when the label is bound";

    // A label bound with an empty text shows its URL.
    QWidget host;
    ControlsTestPage other;
    other.linkEmpty.SetLinkUrl(QStringLiteral("mailto:a@example.org"));
    other.Create(&host);
    EXPECT_EQ(other.linkEmpty.text(), "mailto:a@example.org");
}

TEST(LinkLabel, UnderlineModesAndColours)
{
    ShownControlsPage shown;
    CLinkLabel& link = shown.page.link;
    // The label starts in hover mode because the page binding sets mode -1.
    EXPECT_EQ(link.GetUnderlineMode(), CLinkLabel::UnderlineHover) << "binding sets -1";
    struct Case
    {
        int mode;
        bool before, during, after;
    };
    const Case cases[] = {
        {CLinkLabel::UnderlineAlways, true, true, true},
        {CLinkLabel::UnderlineHover, false, true, false},
        {CLinkLabel::UnderlineNever, false, false, false},
    };
    // Each row gives the underline before, while and after the pointer is over the label. The
    // colour check does not depend on the mode: link colour at rest, hover colour inside.
    for (const auto& c : cases) {
        link.SetUnderlineMode(c.mode);
        EXPECT_EQ(link.font().underline(), c.before) << "mode " << c.mode;
        EXPECT_EQ(link.CurrentColor(), CLinkLabel::kLinkColor);
        SendEnter(&link);
        EXPECT_EQ(link.font().underline(), c.during) << "mode " << c.mode;
        EXPECT_EQ(link.CurrentColor(), CLinkLabel::kHoverColor);
        SendLeave(&link);
        EXPECT_EQ(link.font().underline(), c.after) << "mode " << c.mode;
        EXPECT_EQ(link.CurrentColor(), CLinkLabel::kLinkColor);
    }
    EXPECT_EQ(CLinkLabel::kLinkColor, RGB(8, 117, 228));
    EXPECT_EQ(CLinkLabel::kHoverColor, RGB(242, 182, 0));
    EXPECT_EQ(CLinkLabel::kVisitedColor, RGB(153, 153, 153));

    // The painted text takes the colour of the state.
    link.SetUnderlineMode(CLinkLabel::UnderlineNever);
    auto hasColour = [&](COLORREF c) {
        const QImage img = Grab(&link);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (PixelAt(img, x, y) == c)
                    return true;
        return false;
    };
    EXPECT_TRUE(hasColour(CLinkLabel::kLinkColor));
    SendEnter(&link);
    EXPECT_TRUE(hasColour(CLinkLabel::kHoverColor));
    // Under the pointer no pixel keeps the rest colour, so the whole text is repainted in the
    // hover colour.
    EXPECT_FALSE(hasColour(CLinkLabel::kLinkColor));
    SendLeave(&link);
}

TEST(LinkLabel, ClickOpensThroughThePlatformAndMarksVisited)
{
    ShownControlsPage shown;
    ScriptedPlatform platform;
    CLinkLabel& link = shown.page.link;
    link.SetLinkUrl(QStringLiteral("https://www.example.org/hilfe"));
    ClickAt(&link, {2, 2});
    ASSERT_EQ(platform.openedUrls.size(), 1u);
    EXPECT_EQ(platform.openedUrls[0], "https://www.example.org/hilfe");
    EXPECT_TRUE(link.IsVisited());
    EXPECT_EQ(link.CurrentColor(), CLinkLabel::kVisitedColor);
    EXPECT_TRUE(platform.messages.empty());

    // A failed opening clears visited and says why.
    Platform::Seams().shellOpen = [](const QString&) { return false; };
    ClickAt(&link, {2, 2});
    EXPECT_FALSE(link.IsVisited());
    EXPECT_EQ(link.CurrentColor(), CLinkLabel::kLinkColor);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0],
              "Unable to open hyperlink:\n\nThere is no application associated\nwith the given filename "
              "extension.");
}

TEST(LinkLabel, OnlyWebAndMailTargetsAreOpened)
{
    ScriptedPlatform platform;
    CLinkLabel link;
    struct Case
    {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://www.example.org", true},
        {"http://www.example.org", true},
        {"mailto:kontakt@example.org?subject=Frage zum Lottoprogramm KAVO", true},
        {"Https://www.example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"C:\\Windows\\notepad.exe", false},
        {"/bin/sh", false},
        {"", false},
        {"mailto:", false},
    };
    for (const auto& c : cases) {
        platform.openedUrls.clear();
        const int result = link.OpenLink(QString::fromUtf8(c.url));
        // A result greater than 32 means the target was opened. The case list checks that this
        // holds exactly for the opened targets.
        EXPECT_EQ(result > 32, c.opened) << c.url;
        EXPECT_EQ(platform.openedUrls.size(), c.opened ? 1u : 0u) << c.url;
    }
}

TEST(LinkLabel, ErrorTexts)
{
    EXPECT_EQ(CLinkLabel::OpenErrorText(26), "A sharing violation occurred. ");
    // An error code with no text of its own falls back to a generic message that names the number.
    EXPECT_EQ(CLinkLabel::OpenErrorText(4), "Unknown Error (4) occurred.");
    EXPECT_EQ(CLinkLabel::OpenErrorText(0), "The operating system is out\nof memory or resources.");
    EXPECT_EQ(CLinkLabel::OpenErrorText(32), "The specified dynamic-link library was not found.");
    ScriptedPlatform platform;
    CLinkLabel link;
    // ShowOpenError puts the same prefix used after a failed click in front of the error text.
    link.ShowOpenError(2);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], "Unable to open hyperlink:\n\nThe specified file was not found.");
}

TEST(LinkLabel, FitToTextKeepsTheAlignedEdge)
{
    ShownControlsPage shown;
    ControlsTestPage& page = shown.page;
    const DialogUnits& du = page.Units();
    // Dialog units are turned into pixels with the page's own unit converter, so the expected
    // boxes match the layout however the font scales.
    const QRect left = du.ToPixels(100, 10, 150, 8);
    const QRect right = du.ToPixels(100, 22, 150, 8);
    const QRect centre = du.ToPixels(100, 34, 150, 8);
    EXPECT_EQ(page.link.geometry().left(), left.left());
    EXPECT_LT(page.link.width(), left.width());
    EXPECT_EQ(page.linkRight.geometry().right(), right.right());
    EXPECT_LT(page.linkRight.width(), right.width());
    // Halving the shrink between both sides can round by one pixel, hence the tolerance.
    EXPECT_LE(std::abs(page.linkCenter.geometry().center().x() - centre.center().x()), 1);
    EXPECT_LT(page.linkCenter.width(), centre.width());
    const QFontMetrics fm(page.link.font());
    // The shrunk width is never below the text's advance, so no text is cut off.
    EXPECT_GE(page.link.width(), fm.horizontalAdvance(page.link.text()));
}
