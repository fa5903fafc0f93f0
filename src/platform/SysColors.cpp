#include "platform/SysColors.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {

// Disabled text is at least this much darker (or lighter) than the face:
// clearly greyed, and still readable.
constexpr double kGrayTextContrast = 4.5;

double Channel(int c)
{
    const double s = c / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c)
{
    return 0.2126 * Channel(c.red()) + 0.7152 * Channel(c.green()) + 0.0722 * Channel(c.blue());
}

QColor Mix(const QColor& from, const QColor& to, double share)
{
    auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// The grey of disabled text on `face`: the face mixed with the text colour,
// as little of the text as gives the contrast wanted.
QColor GrayText(const QColor& face, const QColor& text)
{
    for (int percent = 40; percent < 100; percent += 5) {
        const QColor grey = Mix(face, text, percent / 100.0);
        if (ColorContrast(grey, face) >= kGrayTextContrast)
            return grey;
    }
    return text;
}

// Watches an edit's read-only state and the palette, and sets its background
// to match. An edit with a style sheet takes its background from there.
class ReadOnlyLook : public QObject
{
public:
    explicit ReadOnlyLook(QWidget* edit) : QObject(edit), m_edit(edit)
    {
        edit->installEventFilter(this);
        Apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_edit &&
            (event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::PaletteChange))
            Apply();
        return QObject::eventFilter(watched, event);
    }

private:
    bool IsReadOnly() const
    {
        if (auto* line = qobject_cast<QLineEdit*>(m_edit))
            return line->isReadOnly();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(m_edit))
            return plain->isReadOnly();
        return false;
    }

    void Apply()
    {
        if (!m_edit->styleSheet().isEmpty())
            return;
        // Only the background is the edit's own; everything else it takes
        // from the dialog. Nothing is set when nothing changes, so the
        // palette change this causes ends here.
        const bool bOwnPalette = m_edit->testAttribute(Qt::WA_SetPalette);
        QPalette palette;
        palette.setResolveMask(0);
        if (IsReadOnly()) {
            const QColor face = ToQColor(GetSysColor(COLOR_3DFACE));
            if (bOwnPalette && m_edit->palette().color(QPalette::Active, QPalette::Base) == face)
                return;
            palette.setColor(QPalette::Base, face);
        } else if (!bOwnPalette) {
            return;
        }
        m_edit->setPalette(palette);
    }

    QWidget* m_edit;
};

// Puts the grey of disabled text back into every new palette.
class SystemPaletteKeeper : public QObject
{
public:
    SystemPaletteKeeper()
    {
        setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ApplicationPaletteChange)
            ApplyGrayText();
        return QObject::eventFilter(watched, event);
    }

    static void ApplyGrayText()
    {
        QPalette palette = QApplication::palette();
        const QColor grey = ToQColor(GetSysColor(COLOR_GRAYTEXT));
        bool bChanged = false;
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            if (palette.color(QPalette::Disabled, role) != grey) {
                palette.setColor(QPalette::Disabled, role, grey);
                bChanged = true;
            }
        }
        if (bChanged)
            QApplication::setPalette(palette);
    }
};

}  // namespace

double ColorContrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

COLORREF GetSysColor(int index)
{
    const QPalette pal = QApplication::palette();
    switch (index) {
        case COLOR_WINDOW:
            return FromQColor(pal.color(QPalette::Active, QPalette::Base));
        case COLOR_WINDOWTEXT:
            return FromQColor(pal.color(QPalette::Active, QPalette::WindowText));
        case COLOR_BTNFACE:
            return FromQColor(pal.color(QPalette::Button));
        case COLOR_BTNSHADOW:
            return FromQColor(pal.color(QPalette::Dark));
        case COLOR_GRAYTEXT:
            return FromQColor(GrayText(pal.color(QPalette::Active, QPalette::Button),
                                       pal.color(QPalette::Active, QPalette::ButtonText)));
        case COLOR_BTNTEXT:
            return FromQColor(pal.color(QPalette::ButtonText));
        case COLOR_BTNHIGHLIGHT:
            return FromQColor(pal.color(QPalette::Light));
        case COLOR_3DLIGHT: {
            // The light edge of three-dimensional elements: between the face
            // and the highlight, so always a little lighter than the face.
            const QColor face = pal.color(QPalette::Button);
            const QColor light = pal.color(QPalette::Light);
            return RGB((face.red() + light.red() + 1) / 2, (face.green() + light.green() + 1) / 2,
                       (face.blue() + light.blue() + 1) / 2);
        }
        case COLOR_HIGHLIGHT:
            return FromQColor(pal.color(QPalette::Highlight));
        case COLOR_HIGHLIGHTTEXT:
            return FromQColor(pal.color(QPalette::HighlightedText));
        default:
            return 0;
    }
}

namespace Platform {

void InstallSystemPalette()
{
    static QPointer<SystemPaletteKeeper> keeper;
    if (!keeper && QCoreApplication::instance())
        keeper = new SystemPaletteKeeper;
    SystemPaletteKeeper::ApplyGrayText();
}

void FollowReadOnlyLook(QWidget* edit)
{
    if (!edit)
        return;
    for (QObject* child : edit->children())
        if (dynamic_cast<ReadOnlyLook*>(child))
            return;
    new ReadOnlyLook(edit);
}

}  // namespace Platform
