/*
 * Paints the designer's page in layers, each over the one before: white paper, header and footer
 * bands, repeat groups, grid lines, then the objects in list order. Cell positions come from the
 * designer's geometry, and ScreenRect gives each object's box, with the printer canvas passed
 * along for measuring. Markers become plain filled cells, frames an outline with two corner cells,
 * and text-like objects a box with a label. PaintDragLook draws a simpler version of one object
 * and shares the marker colours and text alignment with the page.
 */
#include "designer/formpainting.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <string>

#include "designer/formdesigner.h"

namespace kinreed {

namespace {

constexpr Rgb kBlue = 0x0000FF, kLime = 0x00FF00, kAqua = 0x00FFFF, kGridLine = 0xC8C8C8, kNavy = 0x000080,
              kRed = 0xFF0000, kGreen = 0x008000;
constexpr int kHatchStep = 6;

// The palette colour of a kind's outline and corner cells.
int KindPaletteIndex(int kind) {
    switch (kind) {
        case 1: return 1;
        case 2: return 2;
        case 3: case 7: return 4;
        case 4: return 5;
        case 8: return 12;
        default: return 0;
    }
}

void Outline(Canvas& canvas, const CanvasRect& rect, Rgb colour) {
    canvas.SetPen(colour, 1);
    canvas.SetBrush(std::nullopt);
    canvas.Rectangle(rect);
}

// Forward diagonal lines across the rectangle, kept inside it.
void Hatch(Canvas& canvas, const CanvasRect& rect, Rgb colour) {
    canvas.SetPen(colour, 1);
    const int w = rect.Width(), h = rect.Height();
    // d shifts each line sideways, starting left of the box so that its upper left part is covered
    // too; from and to cut the line at the edges. In a box 20 wide and 10 high, d runs -10, -4, 2,
    // 8, 14: the first has no length and is skipped, and the last climbs 6 pixels before it meets
    // the right edge.
    for (int d = -h; d < w; d += kHatchStep) {
        const int from = std::max(0, -d), to = std::min(h, w - d);
        if (from >= to) continue;
        canvas.MoveTo(rect.left + d + from, rect.bottom - from);
        canvas.LineTo(rect.left + d + to, rect.bottom - to);
    }
}

void AlignedText(Canvas& canvas, const CanvasRect& rect, int format, const std::string& text) {
    int x = rect.left;
    // The low two bits of the format choose the horizontal alignment, and vertical centring is a
    // separate flag. Text wider than a centred box starts left of it and is clipped on both sides.
    if ((format & 3) == kFormatCentre) x = rect.left + (rect.Width() - canvas.TextWidth(text)) / 2;
    if ((format & 3) == kFormatRight) x = rect.right - canvas.TextWidth(text);
    const int y = (format & kFormatVerticalCentre) ? rect.top + (rect.Height() - canvas.TextHeight(text)) / 2 : rect.top;
    canvas.TextOutClipped(rect, x, y, text);
}

// Guards the casts to ttextobject below. Frames derive from it as well but are left out, because
// their text isn't painted.
bool IsTextLike(const tmotherobject& object) {
    const int type = object.TypeCode();
    return type == kTextType || type == kDataType || type == kLogoType || type == kLongType;
}

}  // namespace

Rgb MarkerColour(const tmotherobject& object, bool dragging) {
    switch (object.TypeCode()) {
        case kStartType: case kStopType: case kChildRepeatType: case kChildRepeatEndType:
            return dragging ? kNavy : PaletteRgb(4);
        case kLineFreeType: return dragging ? kRed : PaletteRgb(13);
        case kFamilyRepeatType: case kFamilyRepeatEndType: return dragging ? kGreen : PaletteRgb(2);
        default: return dragging ? kGrey : kBlack;
    }
}

void PaintFormPage(Canvas& screen, Canvas& printer, const FormDesigner& designer, int width, int height) {
    const DesignerGeometry& g = designer.Geometry();
    const FormHeader& header = designer.form.Header;
    screen.FillRect({0, 0, width, height}, kWhite);
    // The header band covers the rows above FirstRegionRow; the footer band starts with the stop
    // row itself.
    screen.FillRect({0, 0, width, g.Y(header.FirstRegionRow)}, kBlue);
    screen.FillRect({0, g.Y(designer.StopRow()), width, g.Y(g.rowsPerPage - 1)}, kBlue);
    for (const auto& [start, end, colour] : {std::tuple{kFamilyRepeatType, kFamilyRepeatEndType, kLime},
                                             std::tuple{kChildRepeatType, kChildRepeatEndType, kAqua}}) {
        // Each end fills from the last start of its type seen before it in the list, so the list
        // order matters. The end's own row is included, hence Row + 1. With no start before it,
        // the band begins at row 0.
        int startRow = 0;
        for (const auto& object : designer.form.Objects) {
            if (object->TypeCode() == start) startRow = object->Row;
            if (object->TypeCode() == end) screen.FillRect({0, g.Y(startRow), width, g.Y(object->Row + 1)}, colour);
        }
    }
    screen.SetPen(kGridLine, 1);
    for (int c = 1; g.X(c) < width; ++c) {
        screen.MoveTo(g.X(c), 0);
        screen.LineTo(g.X(c), height);
    }
    for (int r = 1; g.Y(r) < height; ++r) {
        screen.MoveTo(0, g.Y(r));
        screen.LineTo(width, g.Y(r));
    }
    screen.SetTextBackground(std::nullopt);
    // 25.4 millimetres make an inch. Fonts are built at the printer's resolution and then scaled
    // by scaleY to the screen.
    const double printerPixelsPerInch = g.printerPerMmY * 25.4;
    for (const auto& held : designer.form.Objects) {
        const tmotherobject& object = *held;
        CanvasRect rect;
        designer.ScreenRect(object, printer, rect.left, rect.top, rect.right, rect.bottom);
        if (object.IsMarker()) {
            screen.FillRect(rect, MarkerColour(object, false));
            continue;
        }
        // The first and last cells of the box are filled so that its corners stand out; for an
        // object of one cell the two coincide.
        const CanvasRect anchor{rect.left, rect.top, g.X(object.Column + 1), g.Y(object.Row + 1)};
        const CanvasRect last{rect.right - (g.X(1) - g.X(0)), rect.bottom - (g.Y(1) - g.Y(0)), rect.right, rect.bottom};
        if (object.TypeCode() == kFrameType) {
            Outline(screen, rect, kBlack);
            screen.FillRect(anchor, kBlack);
            screen.FillRect(last, kBlack);
            continue;
        }
        if (!IsTextLike(object)) continue;
        const int kind = object.Kind;
        // Kinds 1 to 3, 7 and 8 get a silver ground and kind 6 a hatch; other kinds let the bands
        // and grid show through.
        if ((kind >= 1 && kind <= 3) || kind == 7 || kind == 8) screen.FillRect(rect, kSilver);
        if (kind == 6) Hatch(screen, rect, object.Code == kFamilyPictureCode ? kLime : object.Code == kPersonPictureCode ? kRed : kBlue);
        const Rgb colour = PaletteRgb(KindPaletteIndex(kind));
        Outline(screen, rect, colour);
        screen.FillRect(anchor, colour);
        screen.FillRect(last, colour);
        const auto& text = static_cast<const ttextobject&>(object);
        screen.SetFont(object.Font.CanvasFont(static_cast<int>(std::lround(printerPixelsPerInch)), g.scaleY));
        // Kinds above 1 show the relative's number after the text, as in "Name (2)".
        const std::string label = kind > 1 ? text.Text() + " (" + std::to_string(object.Font.Relative) + ")" : text.Text();
        // A box never sized is measured from the text alone: the relative's number may run past it.
        CanvasRect labelRect = rect;
        if (object.Width == 0) labelRect.right = std::max(rect.right, rect.left + screen.TextWidth(label));
        AlignedText(screen, labelRect, object.Font.Format, label);
    }
}

void PaintDragLook(Canvas& screen, const tmotherobject& object, const CanvasRect& rect, double dragFontScale) {
    if (object.IsMarker()) {
        screen.FillRect(rect, MarkerColour(object, true));
        return;
    }
    screen.FillRect(rect, kGrey);
    if (!IsTextLike(object)) return;
    CanvasFontSpec font;
    font.face = object.Font.Face;
    // The size is scaled by the caller's factor rather than by the page geometry, which isn't
    // passed in here.
    font.height = -static_cast<int>(std::lround(object.Font.Size * dragFontScale));
    font.colour = kWhite;
    screen.SetFont(font);
    screen.SetTextBackground(std::nullopt);
    AlignedText(screen, rect, object.Font.Format, static_cast<const ttextobject&>(object).Text());
}

}  // namespace kinreed
