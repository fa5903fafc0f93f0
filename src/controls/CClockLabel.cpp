/*
 * Draws a digital clock on a label from three bitmaps: a face and two strips of ten digit cells,
 * one large and one small. Start loads and checks them, sizes the label to the face and starts a
 * one-second platform timer. The timer's callback, UpdateDigits, turns the local time into
 * fourteen digits with DigitsFor and asks for a repaint. paintEvent draws ComposeFace, a copy of
 * the face with each digit's cell copied to its place, and the destructor stops the timer. Until
 * Start succeeds the label paints as a plain QLabel.
 */
#include "controls/CClockLabel.h"

#include <QPainter>

#include "platform/Platform.h"
#include "platform/Resources.h"

namespace {

// Cell sizes in the strips; digit d starts at x = d × width, so a big 7 covers x 168 to 191.
constexpr int kBigW = 24, kBigH = 34;
constexpr int kSmallW = 12, kSmallH = 17;

// Where the digits go on the face.
constexpr QPoint kBigAt[4] = {{5, 33}, {32, 33}, {65, 33}, {92, 33}};
constexpr QPoint kSecondAt[2] = {{120, 50}, {134, 50}};
constexpr QPoint kDateAt[8] = {{5, 5}, {19, 5}, {41, 5}, {55, 5}, {77, 5}, {91, 5}, {105, 5}, {119, 5}};

QImage LoadBitmap(int id)
{
    if (id <= 0 || !Resources::Has(id))
        return {};
    return Resources::Bitmap(id).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

CClockLabel::CClockLabel(QWidget* parent) : QLabel(parent) {}

CClockLabel::~CClockLabel()
{
    // The timer fires on the user-interface thread and stops with the label,
    // so no update can outlive it.
    if (m_nTimerId != 0)
        Platform::StopTimer(m_nTimerId);
}

void CClockLabel::ReleaseBitmaps()
{
    m_bmpFace = QImage();
    m_bmpBigDigits = QImage();
    m_bmpSmallDigits = QImage();
}

int CClockLabel::Start(int nFaceId, int nBigDigitsId, int nSmallDigitsId, int nDateOrder)
{
    // A second call keeps the first bitmaps and date order and ignores the new arguments.
    if (IsStarted())
        return kStarted;
    ReleaseBitmaps();
    m_bmpSmallDigits = LoadBitmap(nSmallDigitsId);
    m_bmpBigDigits = LoadBitmap(nBigDigitsId);
    m_bmpFace = LoadBitmap(nFaceId);
    // The strips must hold ten cells each and the face every digit's place.
    if (m_bmpSmallDigits.width() < 10 * kSmallW || m_bmpSmallDigits.height() < kSmallH ||
        m_bmpBigDigits.width() < 10 * kBigW || m_bmpBigDigits.height() < kBigH ||
        m_bmpFace.width() < kSecondAt[1].x() + kSmallW || m_bmpFace.height() < kBigAt[0].y() + kBigH) {
        // No timer is started on failure, so IsStarted stays false and paintEvent falls back to
        // the label.
        ReleaseBitmaps();
        return kNoBitmap;
    }
    // The control takes the face's size, its edge included (a framed
    // control shows the face inside its edge).
    resize(m_bmpFace.size());
    m_nDateOrder = nDateOrder;
    m_nTimerId = Platform::StartTimer(kIntervalMs, [this] { UpdateDigits(); });
    // The first reading at once, then one a second.
    UpdateDigits();
    return kStarted;
}

std::array<std::uint8_t, 14> CClockLabel::DigitsFor(const std::tm& t, int nDateOrder)
{
    auto two = [](int v, std::uint8_t* out) {
        // Wrapped into 0 to 99 even for negative values: -3 becomes 97, and 2024 becomes 24.
        v = ((v % 100) + 100) % 100;
        out[0] = static_cast<std::uint8_t>(v / 10);
        out[1] = static_cast<std::uint8_t>(v % 10);
    };
    std::array<std::uint8_t, 14> d{};
    two(t.tm_hour, &d[0]);
    two(t.tm_min, &d[2]);
    two(t.tm_sec, &d[4]);
    const int day = t.tm_mday;
    const int month = t.tm_mon + 1;
    // Year 2024 gives the digits 2, 0, 2, 4 at [10..13].
    const int year = ((t.tm_year + 1900) % 10000 + 10000) % 10000;
    // Order 1 puts the month first; any other value puts the day first. 5 January with order 0
    // gives 0, 5, 0, 1.
    two(nDateOrder == 1 ? month : day, &d[6]);
    two(nDateOrder == 1 ? day : month, &d[8]);
    two(year / 100, &d[10]);
    two(year % 100, &d[12]);
    return d;
}

void CClockLabel::UpdateDigits()
{
    const std::time_t now = Platform::Now();
    std::tm local{};
    localtime_r(&now, &local);
    m_digits = DigitsFor(local, m_nDateOrder);
    update();
}

QImage CClockLabel::ComposeFace() const
{
    // Painting on the copy leaves the stored face unchanged for the next second.
    QImage face = m_bmpFace;
    if (face.isNull())
        return face;
    QPainter p(&face);
    auto cell = [&](const QImage& strip, int w, int h, int digit, QPoint at) {
        p.drawImage(at, strip, QRect(digit * w, 0, w, h));
    };
    for (int i = 0; i < 4; ++i)
        cell(m_bmpBigDigits, kBigW, kBigH, m_digits[static_cast<std::size_t>(i)], kBigAt[i]);
    for (int i = 0; i < 2; ++i)
        cell(m_bmpSmallDigits, kSmallW, kSmallH, m_digits[static_cast<std::size_t>(4 + i)], kSecondAt[i]);
    for (int i = 0; i < 8; ++i)
        cell(m_bmpSmallDigits, kSmallW, kSmallH, m_digits[static_cast<std::size_t>(6 + i)], kDateAt[i]);
    return face;
}

void CClockLabel::paintEvent(QPaintEvent* event)
{
    if (m_bmpFace.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    const QRect inside = contentsRect();
    // Clipped to the contents, so that the face never covers the frame drawn after it.
    p.setClipRect(inside);
    p.drawImage(inside.topLeft(), ComposeFace());
    p.setClipping(false);
    drawFrame(&p);
}
