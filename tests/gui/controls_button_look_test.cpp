/*
 * Checks that ApplyButtonLook and ApplyButtonLooks set on a CImageButton only the parts a look
 * names (icons or bitmaps, rest image, hover shade, hover text colour, alignment, tooltip) and
 * leave the rest as an earlier set-up made them. A prepared button starts with right alignment,
 * tooltip "alt" and hover text RGB(1, 2, 3), so each case shows which of these survive. The table
 * test runs a list in which one row has no button.
 */
#include "ControlsTestSupport.h"
#include "controls/ButtonLook.h"

namespace {

// A button that went through an earlier set-up: its own alignment, tooltip
// and hover colours, which a look leaves alone where it names nothing.
struct PreparedButton
{
    PreparedButton()
    {
        button.SetImageAlign(CImageButton::ImageRight, false);
        button.SetHintText("alt", true);
        button.SetStateColor(CImageButton::ColorFgIn, RGB(1, 2, 3), false);
    }
    CImageButton button;
};

TEST(ButtonLook, EachFieldSetsItsPartAndDefaultsKeepTheButtonsOwn)
{
    // A fresh button's hover background, expected wherever a look names no shade.
    const COLORREF face = CImageButton().GetStateColor(CImageButton::ColorBkIn);
    struct Case
    {
        const char* name;
        ButtonLook look;
        bool icons;
        bool restImage;
        COLORREF hoverBk;
        COLORREF hoverText;
        int align;
        const char* hint;
    };
    // The empty look must change nothing. Only a rest of ImageGreyCopy yields a rest image, and
    // shade 30 yields ShadeRgb(face, 30) rather than face.
    const Case cases[] = {
        {"empty look", {}, false, false, face, RGB(1, 2, 3), CImageButton::ImageRight, "alt"},
        {"icon with grey copy",
         {.image = ButtonLook::Image::Icons, .hover = 154, .rest = CImageButton::ImageGreyCopy},
         true,
         true,
         face,
         RGB(1, 2, 3),
         CImageButton::ImageRight,
         "alt"},
        {"icon alone",
         {.image = ButtonLook::Image::Icons, .hover = 187},
         true,
         false,
         face,
         RGB(1, 2, 3),
         CImageButton::ImageRight,
         "alt"},
        {"shade, hover text, alignment, tooltip",
         {.shade = 30,
          .bHoverText = true,
          .hoverText = RGB(0, 0, 128),
          .align = CImageButton::ImageAbove,
          .hint = "neu"},
         false,
         false,
         CImageButton::ShadeRgb(face, 30),
         RGB(0, 0, 128),
         CImageButton::ImageAbove,
         "neu"},
    };
    for (const Case& c : cases) {
        PreparedButton b;
        ApplyButtonLook(b.button, c.look);
        EXPECT_EQ(b.button.HasIcons(), c.icons) << c.name;
        EXPECT_EQ(!b.button.RestImage().isNull(), c.restImage) << c.name;
        EXPECT_EQ(b.button.GetStateColor(CImageButton::ColorBkIn), c.hoverBk) << c.name;
        EXPECT_EQ(b.button.GetStateColor(CImageButton::ColorFgIn), c.hoverText) << c.name;
        EXPECT_EQ(b.button.GetImageAlign(), c.align) << c.name;
        EXPECT_EQ(b.button.GetHintText(), c.hint) << c.name;
        // The tooltip stays active in every case, whether or not the look names a hint.
        EXPECT_TRUE(b.button.IsHintActive()) << c.name;
    }
}

TEST(ButtonLook, TableWithBitmapsIconsAndARowWithoutAButton)
{
    CImageButton banner, close;
    const COLORREF face = close.GetStateColor(CImageButton::ColorBkIn);
    const ButtonBinding table[] = {
        {1,
         &banner,
         {.image = ButtonLook::Image::Bitmaps,
          .hover = 168,
          .transHover = RGB(255, 255, 255),
          .bEmbossDisabled = false}},
        {2, nullptr, {.hint = "ohne Knopf"}},
        {3, &close, {.image = ButtonLook::Image::Icons, .hover = 179, .shade = 30}},
    };
    ApplyButtonLooks(table);
    EXPECT_TRUE(banner.HasBitmaps());
    EXPECT_FALSE(banner.HasIcons());
    // This row sets bEmbossDisabled to false and the flag stays off; the close row names no such
    // field and its flag is expected on.
    EXPECT_FALSE(banner.m_bEmbossDisabledBitmap);
    EXPECT_TRUE(close.HasIcons());
    EXPECT_TRUE(close.m_bEmbossDisabledBitmap);
    EXPECT_EQ(close.GetStateColor(CImageButton::ColorBkIn), CImageButton::ShadeRgb(face, 30));
}

}  // namespace
