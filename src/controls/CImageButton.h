#pragma once

#include <QImage>
#include <QPushButton>

#include <array>
#include <string>

#include "config/LinkLimit.h"
#include "controls/ColorRef.h"
#include "platform/CDialog.h"

// The owner-drawn push button of every page: a flat button with an icon or a
// bitmap beside, above or under its caption, six state colours, a raised frame
// under the pointer and a sunken one while pressed (or checked), a tooltip, an
// optional web address opened by a click, and a dark "shadowed" mark. Bound to
// a template's check box it works as a check box (checkbox mode).
class CImageButton : public QPushButton, public CBoundControl
{
    Q_OBJECT
public:
    // Results of the setters.
    enum Result : int {
        kOk = 0,
        kBadImage = 1,  // an image could not be read
        kNoMask = 2,    // a bitmap's transparency mask could not be made
        kBadColor = 3,  // colour index outside 0 to 5
        kBadAlign = 4,  // alignment outside 0 to 3
        kBadShade = 5,  // shade outside -255 to 255
    };
    // Second image of SetButtonIcons / SetButtonBitmaps.
    enum RestImage : int { ImageNone = 0, ImageGreyCopy = -2, ImageDimCopy = -3 };
    // Placement of the image against the caption.
    enum Align : int { ImageLeft = 0, ImageAbove = 1, ImageRight = 2, ImageOverlap = 3 };
    // The six state colours.
    enum ColorIndex : int {
        ColorBkIn = 0,     // background while hovered or pressed
        ColorFgIn = 1,     // caption while hovered or pressed
        ColorBkOut = 2,    // background at rest
        ColorFgOut = 3,    // caption at rest
        ColorBkFocus = 4,  // background while focused
        ColorFgFocus = 5,  // caption while focused
    };
    static constexpr int kMaxUrlBytes = static_cast<int>(kMaxLinkBytes);
    static constexpr int kTipMaxWidth = 400;

    explicit CImageButton(QWidget* parent = nullptr);
    ~CImageButton() override;

    // Icons by resource number; nIconRest: ImageNone, ImageGreyCopy,
    // ImageDimCopy or a second resource number.
    int SetButtonIcons(int nIconHover, int nIconRest);
    // Icons given as images (null hover image: no image at all).
    int SetButtonIcons(const QImage& hover, const QImage& rest = QImage());
    // Bitmaps by resource number, each with the colour that is drawn transparent.
    int SetButtonBitmaps(int nBitmapHover, COLORREF crTransHover, int nBitmapRest, COLORREF crTransRest);
    int SetButtonBitmaps(const QImage& hover, COLORREF crTransHover, const QImage& rest = QImage(),
                         COLORREF crTransRest = 0);
    int SetImageAlign(int byAlign, bool bRepaint);
    int SetStateColor(int byIndex, COLORREF crColor, bool bRepaint);
    int ShadeColor(int byIndex, int shShade, bool bRepaint);
    // The tooltip text keeps its line breaks ("\n\r") as given; only the shown
    // tip turns them into new lines. A null text does nothing.
    void SetHintText(const char* lpszText, bool bActivate);
    void SetHintText(const QString& text, bool bActivate)
    {
        SetHintText(text.toUtf8().constData(), bActivate);
    }
    int SetLinkUrl(const char* lpszUrl);
    void SetShadowed(bool bShadowed);
    // Check state (checkbox mode only): 1 or 2 checks, anything else unchecks.
    void SetCheck(int nCheck);
    int GetCheck() const;

    // A disabled button draws its bitmap embossed unless this is false.
    bool m_bEmbossDisabledBitmap = true;

    // Read access for the pages and tests.
    COLORREF GetStateColor(int index) const { return m_colors[static_cast<std::size_t>(index)]; }
    int GetImageAlign() const { return m_byAlign; }
    bool IsCheckBox() const { return m_bCheckBox; }
    bool IsDefault() const { return m_bDefault; }
    bool IsHover() const { return m_bHover; }
    const std::string& GetLinkUrl() const { return m_szUrl; }
    // The last click tried to open the button's address and it could not be
    // opened (no browser started). The page's own click handler, which runs
    // after the button's, reads it.
    bool LinkOpenFailed() const { return m_bLinkOpenFailed; }
    const std::string& GetHintText() const { return m_strHint; }
    bool IsHintActive() const { return m_bHintActive; }
    // The images in use: [0] hover, [1] rest (null when absent).
    const QImage& HoverImage() const;
    const QImage& RestImage() const;
    bool HasIcons() const { return !m_icons[0].isNull(); }
    bool HasBitmaps() const { return !m_bitmaps[0].isNull(); }

    // Where the image goes for this button's alignment: 'item' is the whole
    // button, 'caption' starts as 'item' and may be narrowed. Answers the
    // image's rectangle of size w x h.
    QRect PlaceImage(bool bHasTitle, const QRect& item, QRect& caption, bool bIsPressed, int w, int h) const;
    // Where the image is drawn at rest: at its own size, or scaled down with
    // its aspect ratio kept to fit the button. 'caption' receives the
    // rectangle left for the caption. Empty without an image.
    QRect ImageRect(QRect* caption = nullptr) const;

    // The shown tip for a stored hint: line breaks as "\n\r", "\r\n", "\n" or
    // "\r" become new lines, and lines wider than maxWidth pixels wrap.
    static QString TipDisplayText(const std::string& hint, const QFont& font, int maxWidth = kTipMaxWidth);
    // Colour arithmetic of the shades and copies.
    static COLORREF ShadeRgb(COLORREF color, int shade);
    static int GreyValue(int r, int g, int b);
    static int DimValue(int c);
    // Copies: pixels of the transparent colour (bitmaps) or black pixels
    // (icons) stay as they are.
    static QImage MakeGreyBitmap(const QImage& source, COLORREF crTransparent);
    static QImage MakeDimBitmap(const QImage& source, COLORREF crTransparent);
    static QImage MakeGreyIcon(const QImage& source);
    static QImage MakeDimIcon(const QImage& source);
    // The bitmap with its transparent colour made see-through.
    static QImage BuildTransparencyMask(const QImage& source, COLORREF crTransparent);

    void PreSubclassWindow(const DlgItem& item) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

    virtual void DrawButtonBackground(QPainter& p, const QRect& rect);
    virtual void DrawButtonBorder(QPainter& p, const QRect& rect);
    virtual void DrawButtonIcon(QPainter& p, bool bHasTitle, const QRect& item, QRect& caption,
                                bool bIsPressed, bool bIsDisabled);
    virtual void DrawButtonBitmap(QPainter& p, bool bHasTitle, const QRect& item, QRect& caption,
                                  bool bIsPressed, bool bIsDisabled);
    virtual void DrawButtonText(QPainter& p, const QString& text, const QRect& item, QRect& caption,
                                bool bIsPressed, bool bIsDisabled);

private:
    void OnClicked();
    void CancelHover();
    void SetHover();
    void ReleaseImages();
    void ResetColors();
    void Redraw() { update(); }
    void UpdateTip();
    // Index of the image to draw: 1 (rest) or 0 (hover).
    int ChosenImage(const std::array<QImage, 2>& images) const;
    void DrawEmbossed(QPainter& p, const QPoint& at, const QImage& image);

    bool m_bHover = false;
    bool m_bPressed = false;
    bool m_bFocused = false;
    bool m_bDisabled = false;
    bool m_bDefault = false;
    bool m_bCheckBox = false;
    int m_byAlign = ImageLeft;
    QPoint m_ptImageOffset{3, 3};
    QPoint m_ptPressedOffset{1, 1};
    std::array<COLORREF, 6> m_colors{};
    std::string m_strHint;
    bool m_bHintActive = false;
    std::string m_szUrl;
    bool m_bLinkOpenFailed = false;
    std::array<QImage, 2> m_icons;
    std::array<QImage, 2> m_bitmaps;  // as drawn: transparent colour see-through
};
