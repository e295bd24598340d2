#pragma once
// The font record every form object and the form header carry: colour, face, size, style,
// single-line text format, a frame's line width and the relative the object prints.
#include <cstdint>
#include <string>

#include "app/canvas.h"
#include "data/bytestream.h"

namespace kinreed {

// Text format flags of single-line drawing.
inline constexpr int kFormatLeft = 0, kFormatCentre = 1, kFormatRight = 2, kFormatVerticalCentre = 4,
                     kFormatSingleLine = 32;
inline constexpr int kDefaultFormat = kFormatVerticalCentre | kFormatSingleLine;  // 36
inline constexpr int kBoldWeight = 700, kNormalWeight = 400;
// A frame whose weight is this grows with the content it encloses.
inline constexpr int kStretchWeight = 1;
inline constexpr int kFirstRelative = 1, kLastRelative = 31;

struct FormFont {
    static constexpr size_t kStoredSize = 53;
    static constexpr size_t kOldStoredSize = 49;  // before the relative number
    static constexpr size_t kFaceBytes = 33;

    int32_t Colour = 0;  // palette index 0..19
    std::string Face = "Arial";
    int16_t Size = 10;   // points
    int16_t Weight = kNormalWeight;
    int16_t Format = kDefaultFormat;
    int16_t Italic = 0;
    int16_t Underline = 0;
    int16_t LineWidth = 0;  // frames: 0..4
    int32_t Relative = kFirstRelative;

    bool operator==(const FormFont&) const = default;

    void SaveTo(ByteWriter& out) const;
    // Files before version 20 have no relative number: it becomes the form's person.
    void LoadFrom(ByteReader& in, bool withRelative);

    // The relative number kept within the relative table.
    int RelativeIndex() const;
    // The font as a canvas draws it, for a device of `pixelsPerInch` scaled by `scale`.
    CanvasFontSpec CanvasFont(int pixelsPerInch, double scale = 1) const;
};

}  // namespace kinreed
