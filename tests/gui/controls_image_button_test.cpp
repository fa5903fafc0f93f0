/*
 * Tests the image button. It is exercised on three levels: pure colour and pixel helpers
 * (ShadeRgb, GreyValue, DimValue and the bitmap and icon copies), setters that return result
 * codes, and a shown test page whose clicks, keys, focus and painting are checked. State set
 * through one setter shows up in the others. For example, the hover image picked by
 * SetButtonBitmaps or SetButtonIcons is used to build the rest image, and the stored state colours
 * decide what each paint state draws. Link opening and message boxes go through a scripted
 * platform, which records them instead of performing them.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QToolTip>

#include <cstring>
#include <string>

#include "ControlsTestSupport.h"
#include "platform/Resources.h"

TEST(ImageButton, SetterResultCodes)
{
    CImageButton b;
    struct Case
    {
        const char* name;
        int result;
        int expected;
    };
    // The braced list is evaluated left to right, so each setter runs in the order shown and acts
    // on the same button b. The valid ranges seen here are alignment 0 to 3, colour index 0 to 5
    // and shade -255 to 255.
    const Case cases[] = {
        {"alignment 4", b.SetImageAlign(4, true), CImageButton::kBadAlign},
        {"alignment -1", b.SetImageAlign(-1, true), CImageButton::kBadAlign},
        {"alignment 3 without redraw", b.SetImageAlign(3, false), CImageButton::kOk},
        {"colour index 6", b.SetStateColor(6, RGB(1, 2, 3), true), CImageButton::kBadColor},
        {"colour index 5", b.SetStateColor(5, RGB(1, 2, 3), false), CImageButton::kOk},
        {"shade: index checked first", b.ShadeColor(6, 300, true), CImageButton::kBadColor},
        {"shade 300", b.ShadeColor(0, 300, true), CImageButton::kBadShade},
        {"shade -256", b.ShadeColor(0, -256, true), CImageButton::kBadShade},
        {"shade 255", b.ShadeColor(1, 255, false), CImageButton::kOk},
        {"shade -255", b.ShadeColor(1, -255, false), CImageButton::kOk},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.name;
    // The last accepted alignment was 3; the refused values 4 and -1 came before it in the list.
    EXPECT_EQ(b.GetImageAlign(), 3) << "refused alignments keep the old one";
    EXPECT_EQ(b.GetStateColor(5), RGB(1, 2, 3));
}

TEST(ImageButton, ShadeKeepsEveryChannelInRange)
{
    struct Case
    {
        COLORREF color;
        int shade;
        COLORREF expected;
    };
    // The shade is cut so that no channel leaves 0 to 255, and the same cut amount is added to all
    // three channels. For example, red 236 allows at most +19, so (236, 233, 216) becomes (255,
    // 252, 235). A colour already at the limit does not change.
    const Case cases[] = {
        {RGB(236, 233, 216), 30, RGB(255, 252, 235)},  // cut to 19 by red
        {RGB(10, 100, 200), -30, RGB(0, 90, 190)},     // cut to -10 by red
        {RGB(0, 0, 0), 30, RGB(30, 30, 30)},
        {RGB(255, 255, 255), 30, RGB(255, 255, 255)},
        {RGB(0, 0, 0), -30, RGB(0, 0, 0)},
        {RGB(100, 150, 200), 255, RGB(155, 205, 255)},
        {RGB(100, 150, 200), -255, RGB(0, 50, 100)},
        {RGB(12, 34, 56), 0, RGB(12, 34, 56)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CImageButton::ShadeRgb(c.color, c.shade), c.expected)
            << std::hex << c.color << " shade " << std::dec << c.shade;

    // Repeated shades stop once a channel reaches 255.
    CImageButton b;
    b.SetStateColor(CImageButton::ColorBkIn, RGB(200, 190, 180), false);
    // Starting from (200, 190, 180), the first shade adds the full 30, giving (230, 220, 210). The
    // second is cut to 25 by red, giving (255, 245, 235), and the remaining three add 0.
    for (int i = 0; i < 5; ++i)
        b.ShadeColor(CImageButton::ColorBkIn, 30, false);
    EXPECT_EQ(b.GetStateColor(CImageButton::ColorBkIn), RGB(255, 245, 235));
}

TEST(ImageButton, GreyAndDimValues)
{
    struct Grey
    {
        int r, g, b, grey;
    };
    // The expected grey values are listed case by case rather than derived. Note that an even 254
    // maps to 253, so a formula that returns its input for equal channels would not meet this
    // table.
    const Grey greys[] = {
        {254, 254, 254, 253}, {255, 255, 255, 255}, {255, 0, 0, 76},     {0, 255, 0, 149},
        {0, 0, 255, 29},      {0, 0, 0, 0},         {200, 100, 50, 124},
    };
    for (const auto& c : greys)
        EXPECT_EQ(CImageButton::GreyValue(c.r, c.g, c.b), c.grey) << c.r << "," << c.g << "," << c.b;
    // Each pair matches three quarters of the input rounded down: 255 gives 191, 3 gives 2 and 1
    // gives 0.
    const int dims[][2] = {{255, 191}, {100, 75}, {3, 2}, {1, 0}, {0, 0}, {4, 3}};
    for (const auto& d : dims)
        EXPECT_EQ(CImageButton::DimValue(d[0]), d[1]) << d[0];
}

TEST(ImageButton, CopiesLeaveTransparentAndBlackPixels)
{
    QImage img(3, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgb(255, 255, 255));
    img.setPixel(1, 0, qRgb(254, 254, 254));
    img.setPixel(2, 0, qRgb(255, 0, 0));
    // The second argument is the transparent colour. Pixels equal to it are copied unchanged, and
    // every other pixel is replaced by its grey value.
    const QImage grey = CImageButton::MakeGreyBitmap(img, RGB(255, 255, 255));
    EXPECT_EQ(grey.pixel(0, 0), qRgb(255, 255, 255)) << "the transparent colour stays";
    EXPECT_EQ(grey.pixel(1, 0), qRgb(253, 253, 253));
    EXPECT_EQ(grey.pixel(2, 0), qRgb(76, 76, 76));
    // With red as the transparent colour, red now survives and white is dimmed to 191 on every
    // channel.
    const QImage dim = CImageButton::MakeDimBitmap(img, RGB(255, 0, 0));
    EXPECT_EQ(dim.pixel(0, 0), qRgb(191, 191, 191));
    EXPECT_EQ(dim.pixel(2, 0), qRgb(255, 0, 0));

    QImage icon(3, 1, QImage::Format_ARGB32);
    icon.setPixel(0, 0, qRgba(0, 0, 0, 0));
    icon.setPixel(1, 0, qRgb(0, 0, 0));
    icon.setPixel(2, 0, qRgba(100, 200, 40, 200));
    // Icons carry their own alpha. Fully transparent and pure black pixels are kept, and the
    // others are changed on colour only.
    const QImage greyIcon = CImageButton::MakeGreyIcon(icon);
    EXPECT_EQ(greyIcon.pixel(0, 0), qRgba(0, 0, 0, 0));
    EXPECT_EQ(greyIcon.pixel(1, 0), qRgb(0, 0, 0)) << "black stays black";
    const int g = CImageButton::GreyValue(100, 200, 40);
    EXPECT_EQ(greyIcon.pixel(2, 0), qRgba(g, g, g, 200)) << "the icon's transparency is kept";
    // The dim icon scales each channel to three quarters: 100, 200, 40 become 75, 150, 30, with
    // alpha 200 kept.
    EXPECT_EQ(CImageButton::MakeDimIcon(icon).pixel(2, 0), qRgba(75, 150, 30, 200));

    // Only pixels equal to the given colour lose their alpha; the rest are copied unchanged.
    const QImage masked = CImageButton::BuildTransparencyMask(img, RGB(255, 255, 255));
    EXPECT_EQ(qAlpha(masked.pixel(0, 0)), 0);
    EXPECT_EQ(masked.pixel(1, 0), qRgb(254, 254, 254));
}

TEST(ImageButton, ShadowedResetsAllColours)
{
    CImageButton b;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    b.ShadeColor(CImageButton::ColorBkIn, 30, true);
    b.SetStateColor(CImageButton::ColorFgIn, RGB(0, 128, 0), true);
    b.SetShadowed(true);
    // Indexes 0, 2 and 4 are the background colours, and 1, 3 and 5 are the caption colours, which
    // SetShadowed leaves alone.
    for (int i : {0, 2, 4})
        EXPECT_EQ(b.GetStateColor(i), GetSysColor(COLOR_BTNSHADOW)) << i;
    EXPECT_EQ(b.GetStateColor(CImageButton::ColorFgIn), RGB(0, 128, 0)) << "captions keep their colours";
    // Turning shadowing off resets every entry, including the custom caption colour set above, to
    // the system face or text colour by parity.
    b.SetShadowed(false);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(b.GetStateColor(i), i % 2 ? text : face) << i;
}

TEST(ImageButton, IconsAndBitmapsReplaceEachOther)
{
    CImageButton b;
    EXPECT_EQ(b.SetButtonBitmaps(168, RGB(255, 255, 255), 0, 0), 0);
    EXPECT_TRUE(b.HasBitmaps());
    EXPECT_EQ(b.HoverImage().size(), QSize(585, 100));
    // Setting icons drops the bitmaps, and setting bitmaps later drops the icons, so a button
    // holds only one kind at a time.
    EXPECT_EQ(b.SetButtonIcons(179, CImageButton::ImageGreyCopy), 0);
    EXPECT_FALSE(b.HasBitmaps());
    ASSERT_TRUE(b.HasIcons());
    EXPECT_EQ(b.HoverImage().size(), QSize(32, 32));
    // The rest icon is the grey copy of the hover icon.
    const QImage& hover = b.HoverImage();
    const QImage& rest = b.RestImage();
    ASSERT_EQ(rest.size(), hover.size());
    const QRgb p = hover.pixel(16, 4);
    const int g = CImageButton::GreyValue(qRed(p), qGreen(p), qBlue(p));
    // The grey copy keeps the hover pixel's alpha.
    EXPECT_EQ(rest.pixel(16, 4), qRgba(g, g, g, qAlpha(p)));

    // Resources that do not exist: no image at all, or no rest image.
    EXPECT_EQ(b.SetButtonIcons(223, CImageButton::ImageGreyCopy), 0);
    EXPECT_FALSE(b.HasIcons());
    EXPECT_EQ(b.SetButtonIcons(160, 9999), 0);
    EXPECT_TRUE(b.HasIcons());
    EXPECT_TRUE(b.RestImage().isNull());
    EXPECT_EQ(b.SetButtonIcons(160, 161), 0);
    EXPECT_FALSE(b.RestImage().isNull());
    // ImageDimCopy builds the rest image from the hover bitmap, so no second resource is needed
    // for it.
    EXPECT_EQ(b.SetButtonBitmaps(168, RGB(255, 255, 255), CImageButton::ImageDimCopy, 0), 0);
    EXPECT_FALSE(b.HasIcons());
    EXPECT_FALSE(b.RestImage().isNull());
}

TEST(ImageButton, EveryNamedPictureExists)
{
    // The missing id 223 is skipped in the range loop, so every listed id must resolve. Id 223 is
    // checked to be absent.
    std::vector<int> ids = {128, 137, 138, 149, 154, 160, 161, 168, 179, 186, 187,
                            246, 247, 248, 249, 250, 251, 252, 253, 254, 256, 259,
                            260, 261, 262, 266, 142, 147, 166, 191, 244, 245, 264};
    for (int id = 193; id <= 242; ++id)
        if (id != 223)
            ids.push_back(id);
    for (int id = 267; id <= 315; ++id)
        ids.push_back(id);
    for (int id : ids)
        EXPECT_TRUE(Resources::Has(id)) << id;
    EXPECT_FALSE(Resources::Has(223));
    const struct
    {
        int id;
        QSize size;
    } sizes[] = {{168, {585, 100}}, {250, {151, 72}}, {251, {240, 34}}, {252, {120, 17}}, {254, {1, 1}},
                 {128, {32, 32}},   {179, {32, 32}},  {229, {32, 32}},  {247, {32, 32}}};
    for (const auto& s : sizes)
        EXPECT_EQ(Resources::Bitmap(s.id).size(), s.size) << s.id;
    EXPECT_EQ(Resources::Bitmap(254).toImage().pixel(0, 0), qRgb(33, 124, 255));
}

TEST(ImageButton, PlaceImageByAlignment)
{
    // A 100 x 40 button with a 32 x 32 icon.
    struct Case
    {
        int align;
        bool title;
        bool pressed;
        QPoint image;
        QRect caption;
    };
    // The expected values follow from a 3-pixel margin and centring: (40 - 32) / 2 = 4 and (100 -
    // 32) / 2 = 34. With ImageLeft the caption starts at 3 + 32 = 35; with ImageRight the image
    // starts at 100 - 32 - 3 = 65. Pressing moves the image by one pixel right and down but leaves
    // the caption where it was.
    const Case cases[] = {
        {CImageButton::ImageLeft, true, false, {3, 4}, QRect(35, 0, 65, 40)},
        {CImageButton::ImageAbove, true, false, {34, 3}, QRect(0, 32, 100, 8)},
        {CImageButton::ImageRight, true, false, {65, 4}, QRect(3, 0, 62, 40)},
        {CImageButton::ImageOverlap, true, false, {0, 0}, QRect(0, 0, 100, 40)},
        {CImageButton::ImageLeft, true, true, {4, 5}, QRect(35, 0, 65, 40)},
        {CImageButton::ImageAbove, true, true, {35, 4}, QRect(0, 32, 100, 8)},
        {CImageButton::ImageRight, true, true, {66, 5}, QRect(3, 0, 62, 40)},
        {CImageButton::ImageLeft, false, false, {34, 4}, QRect(0, 0, 100, 40)},
        {CImageButton::ImageAbove, false, false, {34, 4}, QRect(0, 0, 100, 40)},
        {CImageButton::ImageRight, false, false, {34, 0}, QRect(0, 0, 100, 40)},
    };
    CImageButton b;
    b.resize(100, 40);
    for (const auto& c : cases) {
        b.SetImageAlign(c.align, false);
        // PlaceImage narrows the caption rectangle passed in by reference, so it is reset to the
        // full button rectangle on every pass.
        QRect caption = b.rect();
        const QRect image = b.PlaceImage(c.title, b.rect(), caption, c.pressed, 32, 32);
        EXPECT_EQ(image.topLeft(), c.image)
            << "align " << c.align << " title " << c.title << " pressed " << c.pressed;
        EXPECT_EQ(image.size(), QSize(32, 32));
        EXPECT_EQ(caption, c.caption) << "align " << c.align << " title " << c.title;
    }
}

TEST(ImageButton, HintTextKeepsItsLineBreaks)
{
    CImageButton b;
    const char* hint = "Rudaruvu beenden.\n\rDie aktuelle Position\n\rdes Programmfensters";
    // Setting the hint inactive stores the text but shows no tooltip.
    b.SetHintText(hint, false);
    EXPECT_EQ(b.GetHintText(), hint);
    EXPECT_TRUE(b.toolTip().isEmpty()) << "an inactive tooltip shows nothing";
    b.SetHintText(hint, true);
    EXPECT_EQ(b.GetHintText(), hint) << "the stored text keeps \\n\\r";
    EXPECT_EQ(b.toolTip(), "Rudaruvu beenden.\nDie aktuelle Position\ndes Programmfensters");
    // A null text changes neither the stored text nor whether the hint is active.
    b.SetHintText(nullptr, false);
    EXPECT_EQ(b.GetHintText(), hint);
    EXPECT_TRUE(b.IsHintActive());

    // Carriage return and line feed with leading blanks, as the Swap tip has it.
    EXPECT_EQ(CImageButton::TipDisplayText("a\r\n b\r\n c", QToolTip::font()), "a\n b\n c");
    // A long line wraps at 400 pixels; no shown line is wider.
    std::string longLine;
    // Forty words of about seven characters each are far wider than the 400-pixel wrap width, so
    // at least one break is forced.
    for (int i = 0; i < 40; ++i)
        longLine += "Wort" + std::to_string(i) + " ";
    const QString shown = CImageButton::TipDisplayText(longLine, QToolTip::font());
    EXPECT_GT(shown.count('\n'), 0);
    for (const QString& line : shown.split('\n'))
        EXPECT_LE(QFontMetrics(QToolTip::font()).horizontalAdvance(line), 400) << line.toStdString();
}

TEST(ImageButton, LinkUrlIsCutAndOnlyWebAndMailTargetsOpen)
{
    ScriptedPlatform platform;
    CImageButton b;
    const std::string longUrl = "https://example.org/" + std::string(3480, 'a');
    EXPECT_EQ(b.SetLinkUrl(longUrl.c_str()), 0);
    // Addresses are cut to their first 3000 characters.
    EXPECT_EQ(b.GetLinkUrl(), longUrl.substr(0, 3000));
    EXPECT_EQ(b.SetLinkUrl(nullptr), 0);
    EXPECT_TRUE(b.GetLinkUrl().empty());
    // With no address stored, a click opens nothing.
    b.click();
    EXPECT_TRUE(platform.openedUrls.empty()) << "no address, nothing opened";

    struct Case
    {
        const char* url;
        bool opened;
    };
    // Only http, https and mailto targets are opened, and the scheme test ignores case. A scheme
    // with nothing after it is refused.
    const Case cases[] = {
        {"https://www.tipp24.com/lotto?x=1", true},
        {"http://www.example.org", true},
        {"MAILTO:kontakt@example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"https://", false},
    };
    for (const auto& c : cases) {
        platform.openedUrls.clear();
        b.SetLinkUrl(c.url);
        b.click();
        EXPECT_EQ(platform.openedUrls.size(), c.opened ? 1u : 0u) << c.url;
    }
}

TEST(ImageButton, CheckBoxModeFlipsBeforeTheHandler)
{
    ShownControlsPage shown;
    ControlsTestPage& page = shown.page;
    EXPECT_TRUE(page.check.IsCheckBox());
    EXPECT_FALSE(page.button.IsCheckBox());
    EXPECT_TRUE(page.defButton.IsDefault());
    ClickAt(&page.check, {5, 5});
    ClickAt(&page.check, {5, 5});
    ClickAt(&page.check, {5, 5});
    // The handler sees the check state already flipped: the first click reads 1, the second 0, the
    // third 1.
    EXPECT_EQ(page.checkSeenByHandler, (std::vector<int>{1, 0, 1}));
    page.UpdateData(true);
    EXPECT_EQ(page.checked, 1) << "data exchange reads the check state";
    page.check.SetCheck(0);
    EXPECT_EQ(page.IsDlgButtonChecked(IDC_T_CHECK), 0);
    // Any non-zero value is stored as checked, so 2 reads back as 1.
    page.check.SetCheck(2);
    EXPECT_EQ(page.check.GetCheck(), 1);
    // A push button has no check state.
    page.button.SetCheck(1);
    page.CheckDlgButton(IDC_T_BUTTON, BST_CHECKED);
    EXPECT_EQ(page.button.GetCheck(), 0);
    EXPECT_EQ(page.IsDlgButtonChecked(IDC_T_BUTTON), 0);
}

TEST(ImageButton, DoubleClickGivesTwoClicks)
{
    ShownControlsPage shown;
    CImageButton& b = shown.page.button;
    const QPointF pos(5, 5);
    const QPointF global(b.mapToGlobal(pos));
    auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent e(type, pos, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&b, &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    // The double-click event counts as a second press, so its release produces a second click.
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(shown.page.clicks, 2);
}

TEST(ImageButton, DisablingMovesTheFocusOn)
{
    ShownControlsPage shown;
    ControlsTestPage& page = shown.page;
    page.next.setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &page.next);
    // The button does not have the focus; disabling it still moves the focus
    // to the tab stop after it.
    page.button.setEnabled(false);
    EXPECT_EQ(QApplication::focusWidget(), &page.check);
}

TEST(ImageButton, PaintsFrameBackgroundAndImageByState)
{
    ShownControlsPage shown;
    ControlsTestPage& page = shown.page;
    const COLORREF in = RGB(250, 200, 100), out = RGB(20, 120, 220), focus = RGB(100, 220, 40);
    for (CImageButton* b : {&page.button, &page.check}) {
        b->SetStateColor(CImageButton::ColorBkIn, in, false);
        b->SetStateColor(CImageButton::ColorBkOut, out, false);
        b->SetStateColor(CImageButton::ColorBkFocus, focus, false);
        b->SetButtonIcons(179, CImageButton::ImageGreyCopy);
        b->SetImageAlign(CImageButton::ImageOverlap, false);
        b->setText(QString());
    }
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    auto isGrey = [](COLORREF c) { return GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c); };
    // Three pixels in from the right edge is background even with the overlapping icon, which is
    // drawn at the top left.
    const int far = page.button.width() - 3;  // a background pixel away from the image

    page.next.setFocus();
    QImage img = Grab(&page.button);
    EXPECT_EQ(PixelAt(img, far, 5), out) << "at rest";
    EXPECT_EQ(PixelAt(img, 0, 0), out) << "no frame at rest";
    // The next button holds the focus, so this button paints its rest state: out colour, no frame
    // and the grey copy.
    EXPECT_TRUE(isGrey(PixelAt(img, 16, 4))) << "the grey rest icon";

    SendEnter(&page.button);
    img = Grab(&page.button);
    EXPECT_TRUE(page.button.IsHover());
    EXPECT_EQ(PixelAt(img, far, 5), in) << "hovered";
    EXPECT_EQ(PixelAt(img, 0, 0), light) << "raised frame";
    // A raised frame has the highlight colour at the top left and the shadow colour at the bottom
    // right.
    EXPECT_EQ(PixelAt(img, page.button.width() - 1, page.button.height() - 1), shadow);
    EXPECT_FALSE(isGrey(PixelAt(img, 16, 4))) << "the coloured icon under the pointer";
    SendLeave(&page.button);
    EXPECT_FALSE(page.button.IsHover());

    page.button.setFocus();
    img = Grab(&page.button);
    // With the focus on it and no pointer over it, the background takes the focus colour.
    EXPECT_EQ(PixelAt(img, far, 5), focus) << "focused";

    // A checked check box: sunken, hover colour, the hover image, not moved.
    page.check.SetCheck(1);
    img = Grab(&page.check);
    EXPECT_EQ(PixelAt(img, far, 5), in);
    EXPECT_EQ(PixelAt(img, 0, 0), shadow) << "sunken frame";
    EXPECT_FALSE(isGrey(PixelAt(img, 16, 4)));
    // An unchecked one under the pointer: raised, hover colour, rest image.
    page.check.SetCheck(0);
    SendEnter(&page.check);
    img = Grab(&page.check);
    EXPECT_EQ(PixelAt(img, 0, 0), light);
    EXPECT_EQ(PixelAt(img, far, 5), in);
    // Unlike a checked box, an unchecked check box under the pointer keeps the grey rest image.
    EXPECT_TRUE(isGrey(PixelAt(img, 16, 4)));
}

TEST(ImageButton, DisabledCaptionIsEtched)
{
    ShownControlsPage shown;
    CImageButton& b = shown.page.button;
    b.setText(QStringLiteral("WWWW"));
    b.setEnabled(false);
    const QImage img = Grab(&b);
    bool shadow = false, light = false;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const COLORREF c = PixelAt(img, x, y);
            shadow |= c == GetSysColor(COLOR_BTNSHADOW);
            // Highlight pixels count only where they differ from the face colour, so a
            // face-coloured background cannot pass as the light half of the etching.
            light |= c == GetSysColor(COLOR_BTNHIGHLIGHT) && c != GetSysColor(COLOR_BTNFACE);
        }
    EXPECT_TRUE(shadow);
    EXPECT_TRUE(light);
}

TEST(ImageButton, EnterIsARealClickLinkFirst)
{
    ScriptedPlatform platform;
    ShownControlsPage shown;
    ControlsTestPage& page = shown.page;
    const QString ticket = QStringLiteral("https://www.example.org/schein?nr=1");
    const QString ok = QStringLiteral("https://www.example.org/ok");
    page.button.SetLinkUrl(ticket.toUtf8().constData());
    page.defButton.SetLinkUrl(ok.toUtf8().constData());
    std::vector<std::size_t> urlsSeen;
    // Each handler records how many links had been opened when it ran, which shows whether the
    // link opened before it.
    page.onButton = [&] { urlsSeen.push_back(platform.openedUrls.size()); };
    page.onDefault = [&] { urlsSeen.push_back(platform.openedUrls.size()); };

    // Enter on the focused button.
    page.button.setFocus();
    PressKey(&page.button, Qt::Key_Return);
    EXPECT_EQ(platform.openedUrls, std::vector<QString>{ticket});
    EXPECT_EQ(urlsSeen, std::vector<std::size_t>{1}) << "the link opens before the handler runs";
    EXPECT_EQ(page.clicks, 1);

    // Enter where no push button has the focus clicks the default button.
    page.check.setFocus();
    PressKey(&page.check, Qt::Key_Enter);
    EXPECT_EQ(platform.openedUrls, (std::vector<QString>{ticket, ok}));
    EXPECT_EQ(urlsSeen, (std::vector<std::size_t>{1, 2}));
    // The click counter counts only the page's push button, so it stays at 1 after the default
    // button is pressed.
    EXPECT_EQ(page.clicks, 1);
    EXPECT_EQ(page.check.GetCheck(), 0) << "Enter does not toggle a check box";
}
