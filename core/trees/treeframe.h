#pragma once
// The frame of a tree box: shadow, fill and one of five frame styles. The tree
// settings draw the same frames as their preview.
#include "app/canvas.h"

namespace kinreed {

struct BoxFrame {
    int style = 0;  // 0..4; any other value draws no frame
    bool shadow = false;
    bool rounded = false;
    int frameColour = 0;  // palette indices
    int fillColour = 19;
};

void DrawFrame(Canvas& canvas, const CanvasRect& rect, const BoxFrame& frame);

}  // namespace kinreed
