#pragma once
// The profile's fonts as the canvas takes them.
#include <cstdint>

#include "app/canvas.h"

namespace kinreed {

struct FontDesc;

// Font colours are stored as the system keeps them, blue in the high byte; system colours
// (with the top bit set) are drawn black.
Rgb FontColour(int32_t stored);

// A screen font: the stored pixel height, else the point size at `pixelsPerInch`, else
// `defaultPoints`, so that a profile whose font was never chosen still shows readable text.
CanvasFontSpec ScreenFontSpec(const FontDesc& font, int pixelsPerInch, int defaultPoints);

}  // namespace kinreed
