#include "reports/rtfmeasure.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "app/profile.h"

namespace kinreed {

namespace {

constexpr int kDefaultEm = 10;
constexpr int kUnitsPerEm = 1000;
constexpr int kWideCharacter = 556;  // accented letters and signs above 126
constexpr double kBoldWidening = 1.08;

// Advance widths of the printable ASCII characters, from the blank to the tilde, in
// thousandths of the em, as the common sans-serif faces have them.
constexpr std::array<short, 95> kWidths = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // blank to /
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0 to ?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @ to O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P to _
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // ` to o
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,       // p to ~
};

int CharacterWidth(unsigned char c) {
    if (c >= 0x20 && c <= 0x7E) return kWidths[c - 0x20];
    return c < 0x20 ? 0 : kWideCharacter;
}

}  // namespace

int RtfMeasuringCanvas::EmHeight() const { return font_.height == 0 ? kDefaultEm : std::abs(font_.height); }

int RtfMeasuringCanvas::TextWidth(std::string_view text) const {
    long long units = 0;
    for (char c : text) units += CharacterWidth(static_cast<unsigned char>(c));
    double width = static_cast<double>(units) * EmHeight() / kUnitsPerEm;
    if (font_.style & kFontBold) width *= kBoldWidening;
    return static_cast<int>(std::lround(width));
}

int RtfMeasuringCanvas::TextHeight(std::string_view) const { return EmHeight(); }

CanvasRect RtfMeasuringCanvas::ClipRect() const {
    constexpr int kLargest = std::numeric_limits<int>::max() / 2;
    return {0, 0, kLargest, kLargest};
}

}  // namespace kinreed
