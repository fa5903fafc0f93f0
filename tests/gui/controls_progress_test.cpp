/*
 * Tests the bitmap progress bar. The static helpers Percent, InnerRect and FillRect turn a
 * position into a filled rectangle. The setters keep the range, step and a position clamped into
 * that range. Painting on the shown test page draws a black frame, a one-pixel gap and the tiled 1
 * x 1 bitmap over that rectangle, left to right or bottom to top.
 */
#include "ControlsTestSupport.h"

TEST(BitmapProgress, PercentOfPositions)
{
    // The percent is (position - lower) * 100 / span, rounded down. For example, 50 * 100 / 99
    // gives 50 and 98 * 100 / 99 gives 98.
    const int cases[][4] = {
        // position, lower, span, percent
        {99, 0, 99, 100}, {50, 0, 99, 50}, {1, 0, 99, 1}, {0, 0, 99, 0}, {98, 0, 99, 98}, {5, 5, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CBitmapProgressCtrl::Percent(c[0], c[1], c[2]), c[3]) << c[0] << " of " << c[2];
}

TEST(BitmapProgress, RangeStepAndClampedPosition)
{
    CBitmapProgressCtrl bar;
    EXPECT_EQ(bar.GetSpan(), 100);
    EXPECT_EQ(bar.GetStep(), 10);
    bar.SetRange(0, 99);
    bar.SetStep(2);
    EXPECT_EQ(bar.GetStep(), 2);
    struct Case
    {
        int pos, stored;
    };
    // Positions outside the range are clamped to its ends, so 120 is stored as 99 and -5 as 0.
    for (const Case& c : {Case{120, 99}, Case{-5, 0}, Case{50, 50}, Case{99, 99}}) {
        bar.SetPos(c.pos);
        EXPECT_EQ(bar.GetPos(), c.stored) << c.pos;
    }
    EXPECT_EQ(bar.SetPos(10), 99) << "answers the previous position";
    // An empty range still has span 1, which keeps the percent division away from zero.
    bar.SetRange(5, 5);
    EXPECT_EQ(bar.GetSpan(), 1);
    bar.SetRange(0, 40000);
    EXPECT_EQ(bar.GetUpper(), 40000 - 65536) << "the upper end is a signed 16-bit value";
}

TEST(BitmapProgress, FillLengths)
{
    const QRect inner(2, 2, 200, 10);
    // The fill length is width * percent / 100 - 1. At 100 percent that is 200 - 1 = 199, and at
    // 50 percent it is 99.
    EXPECT_EQ(CBitmapProgressCtrl::FillRect(inner, 100, false), QRect(2, 2, 199, 10)) << "one pixel short";
    EXPECT_EQ(CBitmapProgressCtrl::FillRect(inner, 50, false), QRect(2, 2, 99, 10));
    EXPECT_TRUE(CBitmapProgressCtrl::FillRect(inner, 0, false).isEmpty());
    const QRect tall(1, 1, 8, 100);
    // Vertical fills end at the inner bottom row 100. A height of 100 * 50 / 100 - 1 = 49 then
    // starts the fill at row 52.
    EXPECT_EQ(CBitmapProgressCtrl::FillRect(tall, 50, true), QRect(1, 52, 8, 49)) << "from the bottom up";
    // With a border the inside is inset two pixels, one for the frame and one for the gap; without
    // a border it is inset only one.
    EXPECT_EQ(CBitmapProgressCtrl::InnerRect(QRect(0, 0, 100, 20), true), QRect(2, 2, 96, 16));
    EXPECT_EQ(CBitmapProgressCtrl::InnerRect(QRect(0, 0, 100, 20), false), QRect(1, 1, 98, 18));
}

TEST(BitmapProgress, BitmapResults)
{
    CBitmapProgressCtrl bar;
    EXPECT_EQ(bar.SetBitmap(254, true), 0);
    EXPECT_TRUE(bar.HasBitmap());
    // A missing resource clears the bitmap but still returns 0, while a null image returns 1.
    EXPECT_EQ(bar.SetBitmap(9999, true), 0) << "a missing resource still answers 0";
    EXPECT_FALSE(bar.HasBitmap());
    EXPECT_EQ(bar.SetBitmap(QImage(), true), 1);
    EXPECT_FALSE(bar.HasBitmap());
}

TEST(BitmapProgress, PaintsFrameGapAndTiledFill)
{
    ShownControlsPage shown;
    CBitmapProgressCtrl& bar = shown.page.progress;
    CBitmapProgressCtrl& tall = shown.page.progressV;
    EXPECT_TRUE(bar.HasBorder());
    EXPECT_FALSE(tall.HasBorder());
    EXPECT_TRUE(tall.IsVertical());
    const COLORREF fill = RGB(33, 124, 255);
    for (CBitmapProgressCtrl* b : {&bar, &tall}) {
        ASSERT_EQ(b->SetBitmap(254, true), 0);
        b->SetRange(0, 99);
        b->SetStep(2);
        b->SetPos(50);
    }
    QImage img = Grab(&bar);
    EXPECT_EQ(PixelAt(img, 0, 0), RGB(0, 0, 0)) << "black frame";
    EXPECT_NE(PixelAt(img, 1, 5), fill) << "one-pixel gap";
    EXPECT_EQ(PixelAt(img, 2, 5), fill);
    const QRect done =
        CBitmapProgressCtrl::FillRect(CBitmapProgressCtrl::InnerRect(bar.rect(), true), 50, false);
    EXPECT_EQ(PixelAt(img, done.right(), 5), fill);
    EXPECT_NE(PixelAt(img, done.right() + 1, 5), fill);

    img = Grab(&tall);
    EXPECT_EQ(PixelAt(img, 4, tall.height() - 2), fill) << "fills from the bottom";
    EXPECT_NE(PixelAt(img, 4, 2), fill);
    // Without a frame, the one-pixel inset leaves the bottom row as an unfilled gap.
    EXPECT_NE(PixelAt(img, 4, tall.height() - 1), fill) << "gap without a frame";
}
