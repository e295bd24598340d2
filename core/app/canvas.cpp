#include "app/canvas.h"

#include <array>

namespace kinreed {

namespace {

// The system's default palette: 8 dark colours, 4 reserved tints, 8 bright colours.
constexpr std::array<Rgb, kPaletteColours> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0, 0xC0DCC0, 0xA6CAF0,
    0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

}  // namespace

Rgb PaletteRgb(int index) {
    if (index < 0 || index >= kPaletteColours) return kBlack;
    return kPalette[static_cast<size_t>(index)];
}

}  // namespace kinreed
