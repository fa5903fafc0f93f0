/*
 * Gives an image button a ButtonLook: first the images its kind names, then only the settings that
 * differ from their defaults, each set without its own repaint, and one redraw at the end.
 * ApplyButtonLooks does this for each table row that has a button.
 */
#include "controls/ButtonLook.h"

void ApplyButtonLook(CImageButton& button, const ButtonLook& look)
{
    switch (look.image) {
        case ButtonLook::Image::None:
            break;
        case ButtonLook::Image::Icons:
            button.SetButtonIcons(look.hover, look.rest);
            break;
        case ButtonLook::Image::Bitmaps:
            // Set before the bitmaps, so that the setter's own redraw already uses it.
            button.m_bEmbossDisabledBitmap = look.bEmbossDisabled;
            button.SetButtonBitmaps(look.hover, look.transHover, look.rest, look.transRest);
            break;
    }
    if (look.shade != 0)
        button.ShadeColor(CImageButton::ColorBkIn, look.shade, false);
    if (look.bHoverText)
        button.SetStateColor(CImageButton::ColorFgIn, look.hoverText, false);
    if (look.align != ButtonLook::kKeepAlign)
        button.SetImageAlign(look.align, false);
    if (look.hint != nullptr)
        button.SetHintText(look.hint, true);
    button.update();
}

void ApplyButtonLooks(std::span<const ButtonBinding> table)
{
    for (const ButtonBinding& row : table)
        if (row.button != nullptr)
            ApplyButtonLook(*row.button, row.look);
}
