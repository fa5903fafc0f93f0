#pragma once

#include <span>

#include "controls/CImageButton.h"
#include "controls/ColorRef.h"

// How an image button looks at start: its images, the shade of its background
// under the pointer, its caption colour under the pointer, where the image
// sits and its tooltip. Every field keeps the button's own setting at its
// default value, so a look names only what differs.
struct ButtonLook
{
    enum class Image {
        None,     // no image is set
        Icons,    // hover and rest are icon resources
        Bitmaps,  // hover and rest are bitmap resources, with their transparent colours
    };
    static constexpr int kKeepAlign = -1;

    Image image = Image::None;
    int hover = 0;                       // resource under the pointer
    int rest = CImageButton::ImageNone;  // at rest: ImageNone, ImageGreyCopy, ImageDimCopy or a resource
    COLORREF transHover = 0;             // bitmaps: the colour drawn transparent
    COLORREF transRest = 0;
    bool bEmbossDisabled = true;  // a disabled button draws its bitmap embossed
    int shade = 0;                // added to the background under the pointer
    bool bHoverText = false;      // hoverText is the caption colour under the pointer
    COLORREF hoverText = 0;
    int align = kKeepAlign;      // CImageButton::Align
    const char* hint = nullptr;  // the tooltip, activated
};

// One row of a page's button table: the control id the button stands for,
// the button and its look.
struct ButtonBinding
{
    int controlId = 0;
    CImageButton* button = nullptr;
    ButtonLook look;
};

// Gives the button its look, then redraws it once.
void ApplyButtonLook(CImageButton& button, const ButtonLook& look);
// Every row of a table, in table order.
void ApplyButtonLooks(std::span<const ButtonBinding> table);
