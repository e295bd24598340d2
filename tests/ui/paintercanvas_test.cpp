// The core's canvas drawn onto an image: shapes land where the core's rectangles say,
// with right and bottom outside; texts are measured and drawn from Windows-1252.
#include "app/paintercanvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace kinreed {
namespace {

// Gives each test a white image of 100 by 100 with a painter already open on it; the test puts its
// own canvas on that painter.
class PainterCanvasTest : public ::testing::Test {
protected:
    PainterCanvasTest() : image(100, 100, QImage::Format_RGB32) {
        image.fill(Qt::white);
        painter.begin(&image);
    }
    // Ends the painter before reading, so all drawing has to be done before the first call; later
    // reads can go to the image directly. The mask drops the alpha byte and leaves 0xRRGGBB.
    QRgb At(int x, int y) {
        painter.end();
        return image.pixel(x, y) & 0xFFFFFF;
    }

    // The image is declared before the painter so that it is destroyed after it; a paint device
    // must outlive the painter working on it.
    QImage image;
    QPainter painter;
};

TEST_F(PainterCanvasTest, RectangleIsFilledWithTheBrushAndOutlinedInsideItsEdges) {
    PainterCanvas canvas(painter);
    canvas.SetPen(PaletteRgb(13), 1);
    canvas.SetBrush(PaletteRgb(14));
    // The numbers are left, top, right and bottom. With right 30 and bottom 20 outside, the last
    // outlined pixel is (29, 19).
    canvas.Rectangle({10, 10, 30, 20});
    EXPECT_EQ(At(10, 10), 0xFF0000u);
    EXPECT_EQ(At(29, 19), 0xFF0000u);
    EXPECT_EQ(At(20, 15), 0x00FF00u);
    EXPECT_EQ(image.pixel(30, 15) & 0xFFFFFF, 0xFFFFFFu);  // right lies outside
    EXPECT_EQ(image.pixel(20, 20) & 0xFFFFFF, 0xFFFFFFu);  // and so does bottom
}

TEST_F(PainterCanvasTest, ClearBrushLeavesTheInsideAndLinesFollowTheCurrentPoint) {
    PainterCanvas canvas(painter);
    canvas.SetBrush(std::nullopt);
    canvas.SetPen(kBlack, 1);
    canvas.Rectangle({10, 10, 30, 30});
    canvas.SetPen(PaletteRgb(16), 1);
    canvas.MoveTo(50, 50);
    canvas.LineTo(80, 50);
    // Starts where the previous line ended, at (80, 50), which is why (80, 60) is blue without
    // another MoveTo.
    canvas.LineTo(80, 70);
    EXPECT_EQ(At(20, 20), 0xFFFFFFu);
    EXPECT_EQ(image.pixel(65, 50) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(image.pixel(80, 60) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(PainterCanvasTest, TextIsMeasuredAndDrawnFromWindows1252WithItsBackground) {
    PainterCanvas canvas(painter);
    canvas.SetFont({"Sans", -14, 0, 0, kBlack});
    const int narrow = canvas.TextWidth("e");
    EXPECT_GT(narrow, 0);
    EXPECT_GT(canvas.TextWidth("\xE9\xE9\xE9"), 2 * narrow);  // é is a letter, not lost in conversion
    EXPECT_GE(canvas.TextHeight("Abc"), 14);
    canvas.SetTextBackground(PaletteRgb(15));
    canvas.TextOut(5, 60, "\xC6 1234");
    // One pixel in from the text's origin at (5, 60), where the yellow background is expected and
    // not a letter.
    EXPECT_EQ(At(6, 61), 0xFFFF00u);
    bool ink = false;
    for (int x = 5; x < 40 && !ink; ++x)
        for (int y = 60; y < 78 && !ink; ++y) ink = (image.pixel(x, y) & 0xFFFFFF) == 0;
    EXPECT_TRUE(ink);
}

TEST_F(PainterCanvasTest, LinesAfterATextKeepTheCanvasPen) {
    PainterCanvas canvas(painter);
    canvas.SetPen(PaletteRgb(13), 3);
    canvas.SetFont({"Sans", -14, 0, 0, PaletteRgb(16)});
    // The text is drawn in the font's blue; the line after it must still come out in the red pen,
    // 3 wide.
    canvas.TextOut(5, 5, "Text");
    canvas.MoveTo(10, 80);
    canvas.LineTo(90, 80);
    EXPECT_EQ(At(50, 80), 0xFF0000u);
    EXPECT_EQ(image.pixel(50, 81) & 0xFFFFFF, 0xFF0000u);  // three dots wide
}

TEST_F(PainterCanvasTest, ClipRectIsThePaintersClipOrEverything) {
    PainterCanvas canvas(painter);
    // Without a clip even a rectangle far beyond the 100 by 100 image counts as visible.
    EXPECT_TRUE(canvas.ClipRect().Intersects({5000, 5000, 5001, 5001}));
    painter.setClipRect(QRect(10, 20, 30, 40));
    // QRect takes width and height while CanvasRect takes edges: 10 + 30 gives right 40, and 20 +
    // 40 gives bottom 60.
    EXPECT_EQ(canvas.ClipRect(), (CanvasRect{10, 20, 40, 60}));
}

TEST_F(PainterCanvasTest, ClippedTextStaysInsideItsRectangle) {
    PainterCanvas canvas(painter);
    canvas.SetFont({"Sans", -30, 0, 0, kBlack});
    canvas.TextOutClipped({0, 0, 20, 100}, 5, 10, "WWWWWW");
    // Drawn without a clip of its own, this also shows that the rectangle of the call before does
    // not stay on the painter.
    canvas.TextOut(5, 60, "WWWWWW");
    painter.end();
    auto inkIn = [&](int fromX, int toX, int fromY, int toY) {
        for (int x = fromX; x < toX; ++x)
            for (int y = fromY; y < toY; ++y)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return true;
        return false;
    };
    EXPECT_TRUE(inkIn(5, 20, 10, 45));
    EXPECT_FALSE(inkIn(20, 100, 0, 50));  // cut at the rectangle's right
    EXPECT_TRUE(inkIn(20, 100, 60, 95));   // the same text unclipped runs on
}

TEST_F(PainterCanvasTest, DottedPenLeavesGapsAndPenAndBrushReadBack) {
    PainterCanvas canvas(painter);
    canvas.SetPen(CanvasPen{kBlack, 1, PenStyle::Dotted});
    canvas.SetBrush(std::nullopt);
    EXPECT_EQ(canvas.Pen(), (CanvasPen{kBlack, 1, PenStyle::Dotted}));
    EXPECT_EQ(canvas.Brush(), std::nullopt);
    canvas.MoveTo(10, 50);
    canvas.LineTo(90, 50);
    // Setting a pen by colour and width alone makes it solid again, even after a dotted one.
    canvas.SetPen(kBlack, 1);
    EXPECT_EQ(canvas.Pen().style, PenStyle::Solid);
    canvas.MoveTo(10, 70);
    canvas.LineTo(90, 70);
    painter.end();
    auto inked = [&](int y) {
        int count = 0;
        // Looks at the 80 pixels from x 10 to 89 and counts the pure black ones. A solid line
        // fills all 80; the dotted one must land between 11 and 59, so it is neither missing nor
        // unbroken.
        for (int x = 10; x < 90; ++x) count += (image.pixel(x, y) & 0xFFFFFF) == 0;
        return count;
    };
    EXPECT_GT(inked(50), 10);
    EXPECT_LT(inked(50), 60);
    EXPECT_EQ(inked(70), 80);
}

}  // namespace
}  // namespace kinreed
