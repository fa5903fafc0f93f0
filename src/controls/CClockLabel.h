#pragma once

#include <QImage>
#include <QLabel>

#include <array>
#include <cstdint>
#include <ctime>

// A small digital clock drawn from bitmaps: the date in small digits at the
// top, hours and minutes in large digits and the seconds in small ones. Once
// started it reads the time once a second from a timer of the user-interface
// thread (the platform's timer) and repaints; before it is started it is a
// plain static text.
class CClockLabel : public QLabel
{
    Q_OBJECT
public:
    enum StartResult : int { kStarted = 0, kNoBitmap = 1 };
    static constexpr int kIntervalMs = 1000;

    explicit CClockLabel(QWidget* parent = nullptr);
    ~CClockLabel() override;

    // Loads the face and the two digit strips and starts the clock; nDateOrder
    // 1 shows the month before the day. A started clock stays as it is (0).
    int Start(int nFaceId, int nBigDigitsId, int nSmallDigitsId, int nDateOrder);
    bool IsStarted() const { return m_nTimerId != 0; }

    // Reads the current time into the digits and asks for a repaint.
    void UpdateDigits();
    // The digits for a given local time: [0..3] hour and minute, [4..5]
    // second, [6..13] the date in display order.
    static std::array<std::uint8_t, 14> DigitsFor(const std::tm& local, int nDateOrder);
    const std::array<std::uint8_t, 14>& Digits() const { return m_digits; }
    // The face with the current digits, as the next paint shows it.
    QImage ComposeFace() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ReleaseBitmaps();

    int m_nTimerId = 0;  // 0: not started
    std::array<std::uint8_t, 14> m_digits{};
    QImage m_bmpFace;
    QImage m_bmpBigDigits;
    QImage m_bmpSmallDigits;
    int m_nDateOrder = 0;
};
