/*
 * Turns a bound label into a clickable hyperlink. Binding through PreSubclassWindow pairs the
 * caption with the target, builds a plain and an underlined font, and sizes the label to its text;
 * fonts and fitting do nothing before binding. Enter, move and leave events keep the hover flag,
 * which picks the font in ApplyFont and the colour in CurrentColor, and paintEvent draws with
 * both. A left-button release inside the label opens the target. Success marks it visited; failure
 * beeps and shows the error text for the code.
 */
#include "controls/CLinkLabel.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include "controls/LinkTarget.h"
#include "platform/Platform.h"

CLinkLabel::CLinkLabel(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Without tracking, moves arrive only while a button is held, so hover could not end inside
    // mouseMoveEvent.
    setMouseTracking(true);
}

CLinkLabel::~CLinkLabel() = default;

void CLinkLabel::PreSubclassWindow(const DlgItem&)
{
    m_bBound = true;
    // An empty target takes the caption and an empty caption takes the target, so a bound label
    // always has both unless both were empty.
    if (m_strUrl.isEmpty())
        m_strUrl = text();
    if (text().isEmpty())
        setText(m_strUrl);
    // Both fonts come from the font at binding time, and ApplyFont replaces any font set later.
    m_fontNormal = font();
    m_fontNormal.setUnderline(false);
    m_fontUnderline = m_fontNormal;
    m_fontUnderline.setUnderline(true);
    setWordWrap(false);
    // FitToText measures with the underlined font, so the size does not change when the underline
    // comes and goes.
    FitToText();
    // A mode given before binding is reset; the owners set theirs afterwards.
    m_nUnderline = UnderlineHover;
    ApplyFont();
    setToolTip(m_strUrl);
}

void CLinkLabel::SetLinkUrl(const QString& url)
{
    m_strUrl = url;
    // Before binding only the target is stored; PreSubclassWindow sizes the label and sets the
    // tooltip. FitToText measures the caption, not the target.
    if (m_bBound) {
        FitToText();
        setToolTip(m_strUrl);
    }
}

void CLinkLabel::ApplyFont()
{
    if (!m_bBound)
        return;
    const bool underlined =
        m_nUnderline == UnderlineAlways || (m_nUnderline == UnderlineHover && m_bHovering);
    setFont(underlined ? m_fontUnderline : m_fontNormal);
    update();
}

void CLinkLabel::SetUnderlineMode(int mode)
{
    if (mode == m_nUnderline)
        return;
    m_nUnderline = mode;
    ApplyFont();
}

void CLinkLabel::FitToText()
{
    if (!m_bBound || !m_bAutoSize)
        return;
    // One frame width is added on each side of the measured text.
    const QFontMetrics fm(m_fontUnderline);
    const QSize text = fm.size(Qt::TextSingleLine, this->text());
    const int frame = 2 * frameWidth();
    const int wantW = text.width() + frame;
    const int wantH = text.height() + frame;
    QRect r = geometry();
    const Qt::Alignment a = alignment();
    int left = r.left(), top = r.top(), right = r.left() + r.width(), bottom = r.top() + r.height();
    // Centred vertically, both edges move in by half the difference: height 31 and wanted 20 give
    // half 5, so the height becomes 21. Otherwise the top stays and the height becomes the wanted
    // one.
    if (a & Qt::AlignVCenter) {
        const int half = (r.height() - wantH) / 2;
        top += half;
        bottom -= half;
    } else {
        bottom = top + wantH;
    }
    // Horizontally the label keeps its centre, its right edge for right alignment, or else its
    // left edge.
    if (a & Qt::AlignHCenter) {
        const int half = (r.width() - wantW) / 2;
        left += half;
        right -= half;
    } else if (a & Qt::AlignRight) {
        left = right - wantW;
    } else {
        right = left + wantW;
    }
    setGeometry(left, top, right - left, bottom - top);
}

COLORREF CLinkLabel::CurrentColor() const
{
    // Hovering wins over visited, so a visited link still shows the hover colour under the
    // pointer.
    if (m_bHovering)
        return m_crHover;
    return m_bVisited ? m_crVisited : m_crLink;
}

void CLinkLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The label's own drawing is replaced, so the background is filled here.
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setFont(font());
    p.setPen(ToQColor(CurrentColor()));
    p.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, text());
}

void CLinkLabel::StartHover()
{
    if (m_bHovering)
        return;
    m_bHovering = true;
    ApplyFont();
    // ApplyFont repaints only when bound; this repaint covers the colour change on an unbound
    // label.
    update();
}

void CLinkLabel::EndHover()
{
    if (!m_bHovering)
        return;
    m_bHovering = false;
    ApplyFont();
    update();
}

void CLinkLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    StartHover();
}

void CLinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    // While a button is held, moves keep arriving after the pointer leaves, so the position
    // decides the hover state.
    if (rect().contains(event->position().toPoint()))
        StartHover();
    else
        EndHover();
}

void CLinkLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    EndHover();
}

void CLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // A release outside the label opens nothing, so dragging off cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        OnClicked();
}

void CLinkLabel::OnClicked()
{
    // Hover is cleared so the label redraws in the visited or link colour right after the click.
    m_bHovering = false;
    const int result = OpenLink(m_strUrl);
    if (result > 32) {
        m_bVisited = true;
        ApplyFont();
        update();
        return;
    }
    // A failed open clears the visited state.
    m_bVisited = false;
    ApplyFont();
    update();
    QApplication::beep();
    ShowOpenError(result);
}

// LinkTarget::Open's answer becomes kOpened or kNoAssociation, so a failed click always reports
// the text for code 31.
int CLinkLabel::OpenLink(const QString& url)
{
    // Only web and mail links are handed to the platform; there is no other
    // way of opening them.
    return LinkTarget::Open(url) ? kOpened : kNoAssociation;
}

QString CLinkLabel::OpenErrorText(int code)
{
    switch (code) {
        case 0:
            return QStringLiteral("The operating system is out\nof memory or resources.");
        case 2:
            return QStringLiteral("The specified file was not found.");
        case 3:
            return QStringLiteral("The specified path was not found.");
        case 5:
            return QStringLiteral("The operating system denied\naccess to the specified file.");
        case 8:
            return QStringLiteral("There was not enough memory to complete the operation.");
        case 11:
            return QStringLiteral("The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).");
        case 26:
            return QStringLiteral("A sharing violation occurred. ");
        case 27:
            return QStringLiteral("The filename association is\nincomplete or invalid.");
        case 28:
            return QStringLiteral(
                "The DDE transaction could not\nbe completed because the request timed out.");
        case 29:
            return QStringLiteral("The DDE transaction failed.");
        case 30:
            return QStringLiteral(
                "The DDE transaction could not\nbe completed because other DDE transactions\nwere being "
                "processed.");
        case 31:
            return QStringLiteral("There is no application associated\nwith the given filename extension.");
        case 32:
            return QStringLiteral("The specified dynamic-link library was not found.");
        // A code without its own text, such as 4, gives "Unknown Error (4) occurred.".
        default:
            return QStringLiteral("Unknown Error (%1) occurred.").arg(code);
    }
}

void CLinkLabel::ShowOpenError(int code)
{
    Platform::MessageBox(QStringLiteral("Unable to open hyperlink:\n\n") + OpenErrorText(code),
                         MB_ICONWARNING);
}
