/*
 * Draws a push button itself: a background in one of six state colours, an edge only when hovered
 * or pressed, a hover image with an optional rest image, and a caption fitted around the image.
 * Images are either icons with their own alpha or bitmaps whose transparent colour becomes alpha,
 * and each image setter clears both kinds first. Mouse, focus and change events keep m_bHover
 * current. paintEvent reads the pressed, focus and enabled state, then draws background, edge,
 * image and text in that order, with PlaceImage narrowing the caption as the image is placed. A
 * click focuses the button and may open its link.
 */
#include "controls/CImageButton.h"

#include <QEnterEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QToolTip>

#include <algorithm>
#include <cstring>

#include "controls/LinkTarget.h"
#include "platform/Resources.h"

namespace {

// ARGB32 throughout, so that every per-pixel step reads 32-bit QRgb scan lines with alpha.
QImage LoadResourceImage(int id)
{
    if (id <= 0 || !Resources::Has(id))
        return {};
    return Resources::Bitmap(id).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Alpha is ignored: only red, green and blue are compared.
bool SameRgb(QRgb pixel, COLORREF c)
{
    return qRed(pixel) == GetRValue(c) && qGreen(pixel) == GetGValue(c) && qBlue(pixel) == GetBValue(c);
}

// The size an image is drawn at: its own, or scaled down with its aspect
// ratio kept when it is larger than the box.
QSize FitInside(const QSize& image, const QSize& box)
{
    // An image that fits keeps its size; a 64 × 32 image in a 40 × 40 box is drawn at 40 × 20.
    if (image.width() <= box.width() && image.height() <= box.height())
        return image;
    if (box.isEmpty())
        return {0, 0};
    return image.scaled(box, Qt::KeepAspectRatio);
}

// The image at the size it is drawn at.
QImage Fitted(const QImage& image, const QSize& size)
{
    if (image.size() == size)
        return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A rectangle from left, top, right and bottom with right and bottom outside it.
QRect FromEdges(int l, int t, int r, int b)
{
    // FromEdges(0, 0, 10, 5) is the 10 × 5 rectangle at the origin.
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

// Pixel by pixel conversion; 'keep' says which pixels stay.
template <class Keep, class Convert>
QImage ConvertPixels(const QImage& source, Keep keep, Convert convert)
{
    if (source.isNull())
        return {};
    // A converted copy; the source image is left as it is.
    QImage out = source.convertToFormat(QImage::Format_ARGB32);
    if (out.isNull())
        return {};
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            if (!keep(p))
                line[x] = convert(p);
        }
    }
    return out;
}

QRgb GreyPixel(QRgb p)
{
    const int g = CImageButton::GreyValue(qRed(p), qGreen(p), qBlue(p));
    return qRgba(g, g, g, qAlpha(p));
}

QRgb DimPixel(QRgb p)
{
    return qRgba(CImageButton::DimValue(qRed(p)), CImageButton::DimValue(qGreen(p)),
                 CImageButton::DimValue(qBlue(p)), qAlpha(p));
}

}  // namespace

CImageButton::CImageButton(QWidget* parent) : QPushButton(parent)
{
    // The six colours must hold the system face and text colours before the first paint.
    ResetColors();
    // Without tracking, mouseMoveEvent would arrive only while a button is held, and hover would
    // not follow the pointer.
    setMouseTracking(true);
    setAutoDefault(false);
    // Runs before the dialog's own handler of the click (connected later).
    connect(this, &QAbstractButton::clicked, this, [this] { OnClicked(); });
}

CImageButton::~CImageButton() = default;

void CImageButton::PreSubclassWindow(const DlgItem& item)
{
    // A check-box item becomes checkable; all check-box handling below keys on m_bCheckBox.
    m_bCheckBox = item.kind == CtlKind::CheckBox;
    setCheckable(m_bCheckBox);
    m_bDefault = item.kind == CtlKind::DefPushButton;
    setStyleSheet(QString());
}

// ------------------------------------------------------------------ images

void CImageButton::ReleaseImages()
{
    // Both pairs are cleared, so after any image setter at most one pair, icons or bitmaps, holds
    // images.
    m_icons = {};
    m_bitmaps = {};
}

const QImage& CImageButton::HoverImage() const
{
    return HasIcons() ? m_icons[0] : m_bitmaps[0];
}

const QImage& CImageButton::RestImage() const
{
    return HasIcons() ? m_icons[1] : m_bitmaps[1];
}

int CImageButton::SetButtonIcons(int nIconHover, int nIconRest)
{
    // The hover image is loaded before the old images are dropped. A missing hover resource leaves
    // the button without images and still answers kOk.
    const QImage hover = LoadResourceImage(nIconHover);
    ReleaseImages();
    if (hover.isNull()) {
        Redraw();
        return kOk;
    }
    QImage rest;
    // ImageGreyCopy and ImageDimCopy make the rest image from the hover one, ImageNone leaves it
    // null, and any other value is a resource. A missing resource gives a null rest image, which
    // the next call takes as no rest image.
    if (nIconRest == ImageGreyCopy || nIconRest == ImageDimCopy) {
        rest = nIconRest == ImageGreyCopy ? MakeGreyIcon(hover) : MakeDimIcon(hover);
        if (rest.isNull()) {
            Redraw();
            return kBadImage;
        }
    } else if (nIconRest != ImageNone) {
        rest = LoadResourceImage(nIconRest);
    }
    return SetButtonIcons(hover, rest);
}

int CImageButton::SetButtonIcons(const QImage& hover, const QImage& rest)
{
    ReleaseImages();
    if (hover.isNull()) {
        Redraw();
        return kOk;
    }
    m_icons[0] = hover.convertToFormat(QImage::Format_ARGB32);
    if (!rest.isNull())
        m_icons[1] = rest.convertToFormat(QImage::Format_ARGB32);
    // A failed conversion drops both images rather than keep a half-set pair.
    if (m_icons[0].isNull() || (!rest.isNull() && m_icons[1].isNull())) {
        ReleaseImages();
        Redraw();
        return kBadImage;
    }
    Redraw();
    return kOk;
}

int CImageButton::SetButtonBitmaps(int nBitmapHover, COLORREF crTransHover, int nBitmapRest,
                                   COLORREF crTransRest)
{
    const QImage hover = LoadResourceImage(nBitmapHover);
    ReleaseImages();
    if (hover.isNull()) {
        Redraw();
        return kOk;
    }
    QImage rest;
    if (nBitmapRest == ImageGreyCopy || nBitmapRest == ImageDimCopy) {
        // The copy keeps the hover bitmap's transparent colour.
        rest = nBitmapRest == ImageGreyCopy ? MakeGreyBitmap(hover, crTransHover)
                                            : MakeDimBitmap(hover, crTransHover);
        crTransRest = crTransHover;
        if (rest.isNull()) {
            Redraw();
            return kBadImage;
        }
    } else if (nBitmapRest != ImageNone) {
        rest = LoadResourceImage(nBitmapRest);
    }
    return SetButtonBitmaps(hover, crTransHover, rest, crTransRest);
}

int CImageButton::SetButtonBitmaps(const QImage& hover, COLORREF crTransHover, const QImage& rest,
                                   COLORREF crTransRest)
{
    ReleaseImages();
    if (hover.isNull()) {
        Redraw();
        return kOk;
    }
    // Pixels of the transparent colour become fully transparent; an image that cannot be converted
    // answers kNoMask.
    m_bitmaps[0] = BuildTransparencyMask(hover, crTransHover);
    if (m_bitmaps[0].isNull()) {
        ReleaseImages();
        Redraw();
        return kNoMask;
    }
    if (!rest.isNull()) {
        m_bitmaps[1] = BuildTransparencyMask(rest, crTransRest);
        if (m_bitmaps[1].isNull()) {
            ReleaseImages();
            Redraw();
            return kNoMask;
        }
    }
    Redraw();
    return kOk;
}

int CImageButton::GreyValue(int r, int g, int b)
{
    // Green, then blue, then red, in double precision, truncated.
    const double v = (g * 0.587 + b * 0.114) + r * 0.299;
    // Example: r 10, g 20, b 30 give 11.74 + 3.42 + 2.99 = 18.15, so 18.
    return static_cast<int>(v);
}

int CImageButton::DimValue(int c)
{
    // Three quarters of the value, truncated: 255 gives 191, and 1 gives 0.
    return static_cast<int>(c - c * 0.25);
}

QImage CImageButton::MakeGreyBitmap(const QImage& source, COLORREF crTransparent)
{
    return ConvertPixels(
        source, [crTransparent](QRgb p) { return SameRgb(p, crTransparent); }, GreyPixel);
}

QImage CImageButton::MakeDimBitmap(const QImage& source, COLORREF crTransparent)
{
    return ConvertPixels(
        source, [crTransparent](QRgb p) { return SameRgb(p, crTransparent); }, DimPixel);
}

QImage CImageButton::MakeGreyIcon(const QImage& source)
{
    // An icon keeps every pixel whose colour is pure black, whatever its alpha; all other pixels
    // are converted.
    return ConvertPixels(
        source, [](QRgb p) { return (p & 0xFFFFFF) == 0; }, GreyPixel);
}

QImage CImageButton::MakeDimIcon(const QImage& source)
{
    return ConvertPixels(
        source, [](QRgb p) { return (p & 0xFFFFFF) == 0; }, DimPixel);
}

QImage CImageButton::BuildTransparencyMask(const QImage& source, COLORREF crTransparent)
{
    // Pixels of any other colour are kept; those of the transparent colour become transparent
    // black.
    return ConvertPixels(
        source, [crTransparent](QRgb p) { return !SameRgb(p, crTransparent); },
        [](QRgb) { return qRgba(0, 0, 0, 0); });
}

// ----------------------------------------------------------------- setters

int CImageButton::SetImageAlign(int byAlign, bool bRepaint)
{
    // An alignment outside ImageLeft to ImageOverlap is refused and changes nothing.
    if (byAlign < ImageLeft || byAlign > ImageOverlap)
        return kBadAlign;
    m_byAlign = byAlign;
    if (bRepaint)
        Redraw();
    return kOk;
}

int CImageButton::SetStateColor(int byIndex, COLORREF crColor, bool bRepaint)
{
    // Six colours, indexes 0 to 5; any other index answers kBadColor.
    if (byIndex < 0 || byIndex > 5)
        return kBadColor;
    m_colors[static_cast<std::size_t>(byIndex)] = crColor;
    if (bRepaint)
        Redraw();
    return kOk;
}

COLORREF CImageButton::ShadeRgb(COLORREF color, int shade)
{
    const int ch[3] = {GetRValue(color), GetGValue(color), GetBValue(color)};
    // One amount is used for all three channels, cut down so that no channel leaves 0 to 255 and
    // their differences stay. RGB(250, 100, 0) shaded by +20 gives RGB(255, 105, 5); shaded by -30
    // it does not change.
    int amount = shade;
    for (int c : ch) {
        if (shade > 0 && c + shade > 255)
            amount = std::min(amount, 255 - c);
        else if (shade < 0 && c + shade < 0)
            amount = std::max(amount, -c);
    }
    return RGB(ch[0] + amount, ch[1] + amount, ch[2] + amount);
}

int CImageButton::ShadeColor(int byIndex, int shShade, bool bRepaint)
{
    if (byIndex < 0 || byIndex > 5)
        return kBadColor;
    // Shades below -255 or above 255 are refused.
    if (shShade < -255 || shShade > 255)
        return kBadShade;
    auto& c = m_colors[static_cast<std::size_t>(byIndex)];
    c = ShadeRgb(c, shShade);
    if (bRepaint)
        Redraw();
    return kOk;
}

void CImageButton::ResetColors()
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    m_colors = {face, text, face, text, face, text};
}

void CImageButton::SetShadowed(bool bShadowed)
{
    // Shadowing sets only the three background colours; unshadowing restores all six, which drops
    // any earlier shade or state colour.
    if (bShadowed) {
        const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
        m_colors[ColorBkIn] = shadow;
        m_colors[ColorBkOut] = shadow;
        m_colors[ColorBkFocus] = shadow;
    } else {
        ResetColors();
    }
    Redraw();
}

QString CImageButton::TipDisplayText(const std::string& hint, const QFont& font, int maxWidth)
{
    // The two-character pairs come first, so that each pair is one break, not two breaks with an
    // empty line between them.
    static const QRegularExpression breaks(QStringLiteral("\n\r|\r\n|\n|\r"));
    const QFontMetrics fm(font);
    QStringList out;
    for (const QString& line : QString::fromUtf8(hint).split(breaks)) {
        if (fm.horizontalAdvance(line) <= maxWidth) {
            out << line;
            continue;
        }
        // Greedy wrap at blanks; a single word wider than the tip stays whole.
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '))) {
            // The first word of a line starts with no blank before it.
            const QString candidate = current.isNull() ? word : current + QLatin1Char(' ') + word;
            if (!current.isNull() && fm.horizontalAdvance(candidate) > maxWidth) {
                out << current;
                current = word;
            } else {
                current = candidate;
            }
        }
        // Whatever is left of the line after the last break.
        out << current;
    }
    return out.join(QLatin1Char('\n'));
}

void CImageButton::SetHintText(const char* lpszText, bool bActivate)
{
    // A null text leaves the hint and its activation as they were.
    if (lpszText == nullptr)
        return;
    m_strHint = lpszText;
    m_bHintActive = bActivate;
    UpdateTip();
}

void CImageButton::UpdateTip()
{
    // An inactive or empty hint clears the tooltip.
    setToolTip(m_bHintActive && !m_strHint.empty() ? TipDisplayText(m_strHint, QToolTip::font()) : QString());
}

int CImageButton::SetLinkUrl(const char* lpszUrl)
{
    m_szUrl.clear();
    if (lpszUrl == nullptr)
        return kOk;
    // At most kMaxUrlBytes bytes are kept.
    std::size_t n = strnlen(lpszUrl, kMaxUrlBytes);
    // Never end inside a multi-byte character.
    if (n == static_cast<std::size_t>(kMaxUrlBytes) && lpszUrl[n] != '\0') {
        std::size_t start = n;
        // Walks back from the first byte past the limit over continuation bytes (10xxxxxx). When
        // they lead back to a multi-byte lead byte before the limit, the cut moves to that lead
        // byte, dropping the partial character. A limit that falls on an ASCII byte or on a lead
        // byte stays where it is.
        while (start > 0 && (static_cast<unsigned char>(lpszUrl[start]) & 0xC0) == 0x80)
            --start;
        if (start < n && (static_cast<unsigned char>(lpszUrl[start]) & 0x80))
            n = start;
    }
    m_szUrl.assign(lpszUrl, n);
    return kOk;
}

void CImageButton::SetCheck(int nCheck)
{
    if (!m_bCheckBox)
        return;
    // 1 and 2 check the box and any other value unchecks it; buttons that are not check boxes
    // ignore the call.
    setChecked(nCheck == 1 || nCheck == 2);
    Redraw();
}

int CImageButton::GetCheck() const
{
    return m_bCheckBox && isChecked() ? 1 : 0;
}

// ------------------------------------------------------------------ events

void CImageButton::OnClicked()
{
    setFocus(Qt::MouseFocusReason);
    // Cleared on every click, so it reflects only the latest click.
    m_bLinkOpenFailed = false;
    if (m_bCheckBox) {
        // The check state has flipped before this runs.
        Redraw();
        return;
    }
    // Only a button that is not a check box opens its link; a failure is kept in
    // m_bLinkOpenFailed.
    if (!m_szUrl.empty())
        m_bLinkOpenFailed =
            !LinkTarget::Open(QString::fromUtf8(m_szUrl.data(), static_cast<qsizetype>(m_szUrl.size())));
}

void CImageButton::SetHover()
{
    // Redraws only when the hover state changes.
    if (!m_bHover) {
        m_bHover = true;
        Redraw();
    }
}

void CImageButton::CancelHover()
{
    if (m_bHover) {
        m_bHover = false;
        Redraw();
    }
}

void CImageButton::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    // Entering with the left button held does not highlight.
    if ((QApplication::mouseButtons() & Qt::LeftButton) && !m_bHover)
        return;
    SetHover();
}

void CImageButton::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    // A drag that began elsewhere does not highlight the button. A button already hovered still
    // follows the pointer, so pressing and moving off it drops the highlight.
    if ((event->buttons() & Qt::LeftButton) && !m_bHover)
        return;
    if (rect().contains(event->position().toPoint()))
        SetHover();
    else
        CancelHover();
}

void CImageButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    CancelHover();
}

void CImageButton::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    CancelHover();
}

void CImageButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    switch (event->type()) {
        case QEvent::ActivationChange:
            // Losing window activation drops the highlight.
            if (!isActiveWindow())
                CancelHover();
            break;
        case QEvent::ApplicationPaletteChange:
            // A palette change reloads the system colours, losing any shades and set colours.
            ResetColors();
            Redraw();
            break;
        case QEvent::EnabledChange:
            if (!isEnabled()) {
                // The focus moves on to the next tab stop of the dialog, or to
                // the dialog itself, whether or not this button had it.
                QWidget* dlg = CDialog::OwnerOf(this);
                if (!dlg)
                    dlg = parentWidget();
                if (dlg && isVisible()) {
                    QWidget* next = nullptr;
                    // Walks the focus chain from the next widget until it comes back here, taking
                    // the first enabled, visible tab stop inside the dialog. When there is none,
                    // the dialog itself takes the focus.
                    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
                        if (dlg->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
                            w->isVisible()) {
                            next = w;
                            break;
                        }
                    }
                    (next ? next : dlg)->setFocus(Qt::TabFocusReason);
                }
                CancelHover();
            }
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- painting

QRect CImageButton::PlaceImage(bool bHasTitle, const QRect& item, QRect& caption, bool bIsPressed, int w,
                               int h) const
{
    const int W = item.width();
    const int H = item.height();
    int left = item.left();
    int top = item.top();
    int capL = caption.left(), capT = caption.top(), capR = caption.left() + caption.width(),
        capB = caption.top() + caption.height();
    switch (m_byAlign) {
        case ImageLeft:
            if (!bHasTitle) {
                left += (W - w) / 2;
            } else {
                // The image sits at the left offset, and the caption starts past the image plus
                // the offset again: width 16 and offset 4 put the image at 4 and start the caption
                // at 20.
                left += m_ptImageOffset.x();
                capL += w + m_ptImageOffset.x();
            }
            top += (H - h) / 2;
            break;
        case ImageAbove:
            left += (W - w) / 2;
            if (bHasTitle) {
                // The top is the y offset itself, and the caption moves down by the image height.
                top = m_ptImageOffset.y();
                capT += h;
            } else {
                top += (H - h) / 2;
            }
            break;
        case ImageRight:
            if (!bHasTitle) {
                left += (W - w) / 2;
            } else {
                // The caption keeps the left offset and ends before the image: in a 100-wide
                // button with offset 4 and image width 16, the caption runs from 4 to 80 and the
                // image from 80 to 96.
                capR = (capR - capL) - m_ptImageOffset.x() - w;
                capL = m_ptImageOffset.x();
                left = rect().right() + 1 - m_ptImageOffset.x() - w;
                top += (H - h) / 2;
            }
            break;
        // Any other alignment leaves the image at the item's top-left corner and the caption
        // unchanged.
        default:
            break;
    }
    // Pressing shifts the image by the pressed offset; check boxes never shift.
    if (bIsPressed && !m_bCheckBox) {
        left += m_ptPressedOffset.x();
        top += m_ptPressedOffset.y();
    }
    caption = FromEdges(capL, capT, capR, capB);
    return QRect(left, top, w, h);
}

QRect CImageButton::ImageRect(QRect* caption) const
{
    QRect cap = rect();
    QRect at;
    // The place is computed unpressed, over the whole button. Both hover images are tried, so if
    // both were set the bitmap's place would win.
    for (const QImage* image : {&m_icons[0], &m_bitmaps[0]}) {
        if (image->isNull())
            continue;
        const QSize size = FitInside(image->size(), rect().size());
        at = PlaceImage(!text().isEmpty(), rect(), cap, false, size.width(), size.height());
    }
    if (caption)
        *caption = cap;
    return at;
}

int CImageButton::ChosenImage(const std::array<QImage, 2>& images) const
{
    // The rest image shows when there is one and the button is not pressed. A plain button shows
    // it only while not hovered; a check box shows it even under the pointer.
    if (!images[1].isNull() && !m_bPressed && (m_bCheckBox || !m_bHover))
        return 1;
    return 0;
}

void CImageButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A checked check box draws as pressed.
    m_bPressed = isDown() || (m_bCheckBox && isChecked());
    m_bFocused = hasFocus();
    m_bDisabled = !isEnabled();
    const QRect item = rect();
    DrawButtonBackground(p, item);
    DrawButtonBorder(p, item);
    const QString title = text();
    QRect caption = item;
    // Each image drawing narrows the caption through PlaceImage before the text is drawn.
    if (HasIcons())
        DrawButtonIcon(p, !title.isEmpty(), item, caption, m_bPressed, m_bDisabled);
    if (HasBitmaps())
        DrawButtonBitmap(p, !title.isEmpty(), item, caption, m_bPressed, m_bDisabled);
    if (!title.isEmpty())
        DrawButtonText(p, title, item, caption, m_bPressed, m_bDisabled);
}

void CImageButton::DrawButtonBackground(QPainter& p, const QRect& rect)
{
    COLORREF c = m_colors[ColorBkOut];
    // Hover or press takes precedence over focus, and focus over rest.
    if (m_bHover || m_bPressed)
        c = m_colors[ColorBkIn];
    else if (m_bFocused)
        c = m_colors[ColorBkFocus];
    p.fillRect(rect, ToQColor(c));
}

void CImageButton::DrawButtonBorder(QPainter& p, const QRect& rect)
{
    // A button at rest has no edge. Pressed, it looks sunken (shadow at top left); hovered, it
    // looks raised.
    if (!m_bPressed && !m_bHover)
        return;
    const QColor shadow = ToQColor(GetSysColor(COLOR_BTNSHADOW));
    const QColor light = ToQColor(GetSysColor(COLOR_BTNHIGHLIGHT));
    const QColor topLeft = m_bPressed ? shadow : light;
    const QColor bottomRight = m_bPressed ? light : shadow;
    p.save();
    // Antialiasing is off so that the edge lines stay on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(topLeft);
    p.drawLine(rect.topLeft(), rect.topRight());
    p.drawLine(rect.topLeft(), rect.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(rect.bottomLeft(), rect.bottomRight());
    p.drawLine(rect.topRight(), rect.bottomRight());
    p.restore();
}

void CImageButton::DrawEmbossed(QPainter& p, const QPoint& at, const QImage& image)
{
    // The picture's darker shapes, etched: highlight one pixel right and
    // down, shadow on top.
    QImage shape(image.size(), QImage::Format_ARGB32);
    shape.fill(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(shape.scanLine(y));
        // A pixel belongs to the shape when its alpha is at least 128 and its grey value is below
        // 192.
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(src[x]) >= 128 && GreyValue(qRed(src[x]), qGreen(src[x]), qBlue(src[x])) < 192)
                dst[x] = 0xFF000000;
    }
    auto tinted = [&shape](const QColor& c) {
        QImage t = shape;
        QPainter tp(&t);
        tp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tp.fillRect(t.rect(), c);
        return t;
    };
    p.drawImage(at + QPoint(1, 1), tinted(ToQColor(GetSysColor(COLOR_BTNHIGHLIGHT))));
    p.drawImage(at, tinted(ToQColor(GetSysColor(COLOR_BTNSHADOW))));
}

void CImageButton::DrawButtonIcon(QPainter& p, bool bHasTitle, const QRect& item, QRect& caption,
                                  bool bIsPressed, bool bIsDisabled)
{
    const QImage& chosen = m_icons[static_cast<std::size_t>(ChosenImage(m_icons))];
    // Scaled down only when larger than the button.
    const QImage icon = Fitted(chosen, FitInside(chosen.size(), item.size()));
    const QRect at = PlaceImage(bHasTitle, item, caption, bIsPressed, icon.width(), icon.height());
    if (bIsDisabled)
        DrawEmbossed(p, at.topLeft(), icon);
    else
        p.drawImage(at.topLeft(), icon);
}

void CImageButton::DrawButtonBitmap(QPainter& p, bool bHasTitle, const QRect& item, QRect& caption,
                                    bool bIsPressed, bool bIsDisabled)
{
    const QImage& chosen = m_bitmaps[static_cast<std::size_t>(ChosenImage(m_bitmaps))];
    const QImage bitmap = Fitted(chosen, FitInside(chosen.size(), item.size()));
    const QRect at = PlaceImage(bHasTitle, item, caption, bIsPressed, bitmap.width(), bitmap.height());
    // Bitmaps are embossed only with m_bEmbossDisabledBitmap set; otherwise a disabled button
    // draws its bitmap as usual.
    if (bIsDisabled && m_bEmbossDisabledBitmap)
        DrawEmbossed(p, at.topLeft(), bitmap);
    else
        p.drawImage(at.topLeft(), bitmap);
}

void CImageButton::DrawButtonText(QPainter& p, const QString& text, const QRect&, QRect& caption,
                                  bool bIsPressed, bool bIsDisabled)
{
    QRect cap = caption;
    if (bIsPressed && !m_bCheckBox)
        cap.translate(m_ptPressedOffset);
    constexpr int flags = Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic;
    p.setFont(font());
    // Measured with word wrap at the caption width and a practically unbounded height.
    const QSize measured =
        p.fontMetrics().boundingRect(QRect(cap.left(), cap.top(), cap.width(), 0x7FFF), flags, text).size();
    // Centred both ways; a text taller than the caption sticks out above and below it.
    QRect centred(cap.left() + (cap.width() - measured.width()) / 2,
                  cap.top() + (cap.height() - measured.height()) / 2, measured.width(), measured.height());
    const QFontMetrics& fm = p.fontMetrics();
    if (measured.height() > cap.height() && measured.height() <= fm.height()) {
        // One line in a caption lower than the line: its letters, not the
        // line, are centred, so that no letter loses its top or bottom.
        const QRect ink = fm.tightBoundingRect(text);
        centred.moveTop(cap.top() + (cap.height() - ink.height()) / 2 - fm.ascent() - ink.top());
    }
    // Disabled text is etched like disabled images, in the system highlight and shadow colours.
    if (bIsDisabled) {
        p.setPen(ToQColor(GetSysColor(COLOR_BTNHIGHLIGHT)));
        p.drawText(centred.translated(1, 1), flags, text);
        p.setPen(ToQColor(GetSysColor(COLOR_BTNSHADOW)));
        p.drawText(centred, flags, text);
        return;
    }
    // Same precedence as the background: hover or press, then focus, then rest.
    COLORREF c = m_colors[ColorFgOut];
    if (m_bHover || m_bPressed)
        c = m_colors[ColorFgIn];
    else if (m_bFocused)
        c = m_colors[ColorFgFocus];
    p.setPen(ToQColor(c));
    p.drawText(centred, flags, text);
}
