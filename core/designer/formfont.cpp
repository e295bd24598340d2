/*
 * Stores a font as a fixed 53-byte record, or reads the 49-byte one without the relative, and
 * translates it into what a canvas draws with.
 */
#include "designer/formfont.h"

#include <algorithm>
#include <cmath>

#include "app/profile.h"

namespace kinreed {

void FormFont::SaveTo(ByteWriter& out) const {
    out.Int32(Colour);
    uint8_t face[kFaceBytes];
    PutZeroString(face, kFaceBytes, Face);
    out.Bytes(std::string_view(reinterpret_cast<const char*>(face), kFaceBytes));
    for (int16_t value : {Size, Weight, Format, Italic, Underline, LineWidth}) out.UInt16(static_cast<uint16_t>(value));
    out.Int32(Relative);
}

void FormFont::LoadFrom(ByteReader& in, bool withRelative) {
    Colour = in.Int32();
    const std::string face = in.Bytes(kFaceBytes);
    Face = GetZeroString(reinterpret_cast<const uint8_t*>(face.data()), kFaceBytes);
    for (int16_t* value : {&Size, &Weight, &Format, &Italic, &Underline, &LineWidth})
        *value = static_cast<int16_t>(in.UInt16());
    Relative = withRelative ? in.Int32() : kFirstRelative;
}

// Limits the number only when it is used: 0 gives 1 and 40 gives 31, while the stored value is
// saved back unchanged.
int FormFont::RelativeIndex() const { return std::clamp<int32_t>(Relative, kFirstRelative, kLastRelative); }

CanvasFontSpec FormFont::CanvasFont(int pixelsPerInch, double scale) const {
    CanvasFontSpec font;
    font.face = Face;
    // A point is 1/72 inch, so size 10 at 96 pixels per inch and scale 1 gives -13; the height is
    // passed on as a negative number.
    font.height = static_cast<int>(std::lround(Size * -(pixelsPerInch / 72.0) * scale));
    font.colour = PaletteRgb(Colour);
    if (Weight >= kBoldWeight) font.style |= kFontBold;
    if (Italic == 1) font.style |= kFontItalic;
    if (Underline == 1) font.style |= kFontUnderline;
    return font;
}

}  // namespace kinreed
