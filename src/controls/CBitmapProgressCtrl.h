#pragma once

#include <QImage>
#include <QProgressBar>

#include "platform/CDialog.h"

// A progress bar whose done part is a tiled bitmap. It keeps its own copy of
// range, step and position, from which it paints. Without a bitmap it looks
// like the plain progress bar.
class CBitmapProgressCtrl : public QProgressBar, public CBoundControl
{
    Q_OBJECT
public:
    explicit CBitmapProgressCtrl(QWidget* parent = nullptr);
    ~CBitmapProgressCtrl() override;

    // The fill bitmap by resource number: 0, also when the resource is
    // missing (then no bitmap); 1 when the bitmap's size cannot be read.
    int SetBitmap(int nResourceId, bool bRedraw);
    // A fill image given directly (same results).
    int SetBitmap(const QImage& image, bool bRedraw);
    // Both ends are taken as signed 16-bit values. Answers the previous range
    // (lower in the low 16 bits, upper in the high 16 bits).
    int SetRange(int nLower, int nUpper);
    // Answers the previous step.
    int SetStep(int nStep);
    // Clamps to the range; answers the previous position.
    int SetPos(int nPos);

    int GetLower() const { return m_nLower; }
    int GetUpper() const { return m_nUpper; }
    int GetSpan() const { return m_nSpan; }
    int GetStep() const { return m_nStep; }
    int GetPos() const { return m_nPos; }
    bool HasBitmap() const { return !m_bmpFill.isNull(); }
    bool HasBorder() const { return m_bBorder; }
    bool IsVertical() const { return orientation() == Qt::Vertical; }

    // Percent done for a position in a range (0 to 100 within the range).
    static int Percent(int pos, int lower, int span);
    // The done part of the inner rectangle at a percent.
    static QRect FillRect(const QRect& inner, int percent, bool vertical);
    // The inner rectangle for a client rectangle, with or without the frame.
    static QRect InnerRect(const QRect& client, bool border);

    void PreSubclassWindow(const DlgItem& item) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Called last by every bitmap painting; draws nothing here.
    virtual void DrawOverlay(QPainter& p, int percent, const QRect& client, const QRect& fill, bool vertical);

private:
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nSpan = 100;
    int m_nStep = 10;
    int m_nPos = 0;
    bool m_bBorder = false;
    QImage m_bmpFill;
};
