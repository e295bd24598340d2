/*
 * Turns a stored font into the canvas's form by reordering the colour bytes and settling on a
 * height.
 */
#include "app/profilefont.h"

#include <cmath>

#include "app/profile.h"

namespace kinreed {

namespace {

constexpr double kPointsPerInch = 72.0;

}  // namespace

Rgb FontColour(int32_t stored) {
    if (stored < 0) return kBlack;
    const auto bgr = static_cast<uint32_t>(stored);
    // Swaps the outer bytes and keeps green: 0x112233 becomes 0x332211.
    return (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF);
}

CanvasFontSpec ScreenFontSpec(const FontDesc& font, int pixelsPerInch, int defaultPoints) {
    CanvasFontSpec screenFont;
    screenFont.face = font.name;
    screenFont.style = font.style;
    screenFont.colour = FontColour(font.colour);
    const int points = font.size > 0 ? font.size : defaultPoints;
    // With no stored height, 10 points at 96 pixels per inch give 13.3, so -13.
    screenFont.height = font.height != 0 ? font.height
                                         : -static_cast<int>(std::lround(points * pixelsPerInch / kPointsPerInch));
    return screenFont;
}

}  // namespace kinreed
