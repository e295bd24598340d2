/*
 * Draws a tree box in layers: the optional shadow first, then the rectangles of the chosen style
 * from the outside in, with the pen changed between them where a style mixes widths.
 */
#include "trees/treeframe.h"

#include <algorithm>

namespace kinreed {

namespace {

// Frames grow with the resolution: one unit per hundred pixels per inch.
int FrameUnit(const Canvas& canvas) { return std::max(1, canvas.PixelsPerInch() / 100); }

}  // namespace

void DrawFrame(Canvas& canvas, const CanvasRect& rect, const BoxFrame& frame) {
    // At 300 pixels per inch the unit is 3, so rounded corners are 45 and the frames of style 1
    // sit 0, 6 and 12 pixels inside the rectangle.
    const int u = FrameUnit(canvas);
    const int corner = frame.rounded ? 15 * u : 0;
    const auto box = [&](const CanvasRect& r) {
        if (corner > 0)
            canvas.RoundRect(r, corner, corner);
        else
            canvas.Rectangle(r);
    };
    if (frame.shadow) {
        // The offset is half the text height of the font in force, so the caller must select the
        // box's font first.
        const int by = canvas.TextHeight("a") / 2;
        canvas.SetBrush(kGrey);
        canvas.SetPen(kBlack, 1);
        box({rect.left + by, rect.top + by, rect.right + by, rect.bottom + by});
    }
    canvas.SetBrush(PaletteRgb(frame.fillColour));
    const Rgb colour = PaletteRgb(frame.frameColour);
    const auto pen = [&](int width) { canvas.SetPen(colour, width); };
    pen(u);
    switch (frame.style) {
        case 0: box(rect); break;
        case 1:  // three thin frames
            box(rect);
            box(rect.Inset(2 * u));
            box(rect.Inset(4 * u));
            break;
        case 2:  // thin, thick, thin
            box(rect);
            pen(3 * u);
            box(rect.Inset(3 * u));
            pen(u);
            box(rect.Inset(3 * u + 3));
            break;
        case 3:
            pen(2 * u);
            box(rect);
            pen(4 * u);
            box(rect.Inset(6 * u));
            break;
        case 4:
            pen(3 * u);
            box(rect);
            pen(u);
            box(rect.Inset(5 * u));
            break;
        default: break;
    }
    // The canvas is left with a one-pixel pen in the frame colour, whichever style was drawn.
    canvas.SetPen(colour, 1);
}

}  // namespace kinreed
