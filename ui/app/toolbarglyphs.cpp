/*
 * Paints the toolbar icons in code and picks one by Tag in ToolbarGlyph. A drawing function makes
 * its own Glyph, paints from back to front and ends with Done(), which yields the icon.
 * Coordinates are grid units with y growing downwards. Pen and fill stay in force until changed,
 * so the order of calls matters: a helper may leave its own pen or fill behind for the next shape.
 */
#include "app/toolbarglyphs.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

#include "app/glyphcanvas.h"

namespace kinreed {

namespace {

// Every glyph is drawn on a 48 x 48 grid and scaled down by the icon.
constexpr int kGrid = 48;

// The references reuse the canvas's colours without copying them; the QColor constants are defined
// for these glyphs.
const QColor& kInk = kGlyphInk;
const QColor& kPaper = kGlyphPaper;
const QColor& kBlue = kGlyphBlue;
const QColor kGreen(0x3E, 0x9B, 0x4F);
const QColor& kRed = kGlyphRed;
const QColor kAmber(0xE8, 0xA8, 0x2E);
const QColor kPurple(0x8A, 0x5C, 0xC7);
const QColor kTeal(0x2A, 0x9D, 0x9A);
const QColor kBrown(0x9C, 0x6B, 0x3F);

class Glyph : public GlyphCanvas {
public:
    Glyph() : GlyphCanvas(kGrid, 2.5) {}
    using GlyphCanvas::Pen;
    // Declaring this overload hides the base class's Pen, which the using line above brings back
    // for calls that give a width.
    void Pen(const QColor& colour) { GlyphCanvas::Pen(colour, 2.5); }
    // A sheet of paper with a folded corner.
    void Page(double x, double y, double w, double h, const QColor& fill = kPaper) {
        GlyphCanvas::Page(x, y, w, h, 10, fill);
        // Draws the two inner edges of the fold. Its 10 units repeat the 10 passed to the base
        // class, so the two must change together. For a page at x 10 with width 26 the fold spans
        // x 26 to 36.
        P().drawPolyline(QPolygonF({QPointF(x + w - 10, y), QPointF(x + w - 10, y + 10), QPointF(x + w, y + 10)}));
    }
    void Lines(double x, double y, double w, int count, double step = 6) {
        for (int i = 0; i < count; ++i) P().drawLine(QPointF(x, y + i * step), QPointF(x + w, y + i * step));
    }
    // Head and shoulders of a person.
    void Person(double cx, double top, double scale, const QColor& colour) {
        // At scale 1 the figure is 22 wide and 27 high, centred on cx and hanging from top, so a
        // larger scale grows it downwards and to both sides.
        Fill(colour);
        P().drawEllipse(QPointF(cx, top + 6 * scale), 6 * scale, 6 * scale);
        QPainterPath body;
        body.moveTo(cx - 11 * scale, top + 27 * scale);
        // The curve stays below its control points: at 14 they give a highest point of 17.25,
        // which leaves a gap under the head, whose foot is at 12.
        body.cubicTo(cx - 11 * scale, top + 14 * scale, cx + 11 * scale, top + 14 * scale, cx + 11 * scale, top + 27 * scale);
        body.closeSubpath();
        P().drawPath(body);
    }
    void Box(double x, double y, double w, double h, const QColor& fill) {
        Fill(fill);
        P().drawRoundedRect(QRectF(x, y, w, h), 2.5, 2.5);
    }
    void Arrow(QPointF from, QPointF to, const QColor& colour) {
        Pen(colour, 4);
        P().drawLine(from, to);
        // atan2 copes with vertical arrows, where a plain slope would divide by zero. The barbs
        // end 8 units from the tip, turned 0.6 radians to either side of the shaft. For an arrow
        // to the right ending at (44, 24) they lie near (37.4, 28.5) and (37.4, 19.5).
        const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
        const double head = 8;
        const QPointF left = to - QPointF(head * std::cos(angle - 0.6), head * std::sin(angle - 0.6));
        const QPointF right = to - QPointF(head * std::cos(angle + 0.6), head * std::sin(angle + 0.6));
        P().drawPolyline(QPolygonF({left, to, right}));
        // Puts the ink pen back, so shapes drawn after an arrow do not inherit its colour and
        // width.
        Pen(kInk);
    }
    void Calendar(double x, double y, double w, double h) {
        Fill(kPaper);
        P().drawRoundedRect(QRectF(x, y, w, h), 3, 3);
        Fill(kRed);
        P().drawRect(QRectF(x, y, w, 9));
        Pen(kInk, 1.5);
        // Twelve dots for the days, in columns from x + 6 to x + w - 6. With w 36 and h 34 the
        // columns are 8 apart and the rows 5.6, the last row at y + 27.2.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                P().drawPoint(QPointF(x + 6 + col * (w - 12) / 3, y + 16 + row * (h - 20) / 2.5));
        Pen(kInk);
    }
    void Disk(double x, double y, double s, const QColor& colour) {
        Fill(colour);
        P().drawRoundedRect(QRectF(x, y, s, s), 3, 3);
        Fill(kPaper);
        // The parts are fractions of s, but the label's foot stays 2 units above the disk's lower
        // edge at any size.
        P().drawRect(QRectF(x + s * 0.22, y + s * 0.52, s * 0.56, s * 0.48 - 2));
        Fill(QColor(0xD8, 0xDE, 0xE6));
        P().drawRect(QRectF(x + s * 0.28, y, s * 0.44, s * 0.3));
    }
};

QIcon DrawClose() {
    Glyph g;
    g.Fill(QColor(0xB8, 0x86, 0x50));
    g.P().drawRect(QRectF(12, 6, 22, 36));
    g.Fill(kInk);
    g.P().drawEllipse(QPointF(28, 25), 1.8, 1.8);
    g.Arrow(QPointF(26, 24), QPointF(44, 24), kRed);
    return g.Done();
}

QIcon DrawNew() {
    Glyph g;
    g.Page(10, 5, 26, 36);
    g.Pen(kAmber, 3);
    // Four lines through (36, 35), 45 degrees apart and reaching 7 units both ways, make a star of
    // eight rays; half a turn is enough.
    for (int i = 0; i < 4; ++i) {
        const double a = i * std::numbers::pi / 4;
        g.P().drawLine(QPointF(36 - 7 * std::cos(a), 35 - 7 * std::sin(a)), QPointF(36 + 7 * std::cos(a), 35 + 7 * std::sin(a)));
    }
    return g.Done();
}

QIcon DrawOpen() {
    Glyph g;
    g.Fill(QColor(0xE0, 0xB0, 0x4A));
    QPainterPath back;
    back.moveTo(4, 12);
    back.lineTo(17, 12);
    back.lineTo(21, 16);
    back.lineTo(40, 16);
    back.lineTo(40, 38);
    back.lineTo(4, 38);
    back.closeSubpath();
    g.P().drawPath(back);
    g.Fill(QColor(0xF6, 0xCE, 0x6A));
    // The front flap shares the lower corners (4, 38) and (40, 38) with the back and leans out to
    // x 45, which makes the folder look open.
    g.P().drawPolygon(QPolygonF({QPointF(4, 38), QPointF(11, 22), QPointF(45, 22), QPointF(40, 38)}));
    return g.Done();
}

QIcon DrawSave() {
    Glyph g;
    g.Disk(7, 7, 34, kBlue);
    return g.Done();
}

QIcon DrawSaveAs() {
    Glyph g;
    g.Disk(4, 8, 30, kBlue);
    g.Pen(kInk, 2);
    g.Fill(kAmber);
    // A slanted pencil with its tip at (26, 40), painted last so that it lies across the disk.
    g.P().drawPolygon(QPolygonF({QPointF(26, 40), QPointF(28, 33), QPointF(42, 19), QPointF(46, 23), QPointF(32, 37)}));
    return g.Done();
}

QIcon DrawInfo() {
    Glyph g;
    g.Fill(kBlue);
    g.P().drawEllipse(QPointF(24, 24), 18, 18);
    g.Pen(Qt::white, 5);
    // A point comes out as large as the pen, so the width of 5 sets both the dot and the stem.
    g.P().drawPoint(QPointF(24, 14));
    g.P().drawLine(QPointF(24, 22), QPointF(24, 34));
    return g.Done();
}

QIcon DrawPersons() {
    Glyph g;
    g.Person(24, 6, 1.35, kBlue);
    return g.Done();
}

QIcon DrawValidate() {
    Glyph g;
    g.Page(8, 5, 28, 36);
    g.Pen(kGreen, 5);
    // The tick runs out to x 42, past the page's right edge at 36.
    g.P().drawPolyline(QPolygonF({QPointF(16, 28), QPointF(24, 36), QPointF(42, 14)}));
    return g.Done();
}

QIcon DrawCompare() {
    Glyph g;
    g.Person(12, 10, 0.85, kBlue);
    g.Person(36, 10, 0.85, kBlue);
    g.Pen(kInk, 3);
    g.P().drawLine(QPointF(20, 38), QPointF(28, 38));
    g.P().drawLine(QPointF(20, 43), QPointF(28, 43));
    return g.Done();
}

QIcon DrawFamilies() {
    Glyph g;
    g.Person(14, 5, 0.9, kBlue);
    g.Person(34, 5, 0.9, kRed);
    // Painted last to stand in front: it starts at y 22, above the feet of the other two at 29.3.
    g.Person(24, 22, 0.7, kGreen);
    return g.Done();
}

QIcon DrawSearch() {
    Glyph g;
    g.Pen(kInk, 4);
    g.Fill(QColor(0xCF, 0xE6, 0xFA));
    g.P().drawEllipse(QPointF(20, 20), 12, 12);
    g.Pen(kBrown, 7);
    // The rim of the lens crosses the diagonal near 28.5, so a handle from 29 joins it.
    g.P().drawLine(QPointF(29, 29), QPointF(42, 42));
    return g.Done();
}

// Boxes joined by lines the way a tree draws them: one root, two parents, four grandparents.
void TreeBoxes(Glyph& g, bool rootAtTop) {
    // Mirrors a height for the upside-down tree: 12 becomes 36. The lines come first, so that the
    // boxes cover their ends.
    const auto y = [rootAtTop](double v) { return rootAtTop ? v : kGrid - v; };
    g.Pen(kInk, 2);
    g.P().drawLine(QPointF(24, y(12)), QPointF(24, y(18)));
    g.P().drawLine(QPointF(12, y(18)), QPointF(36, y(18)));
    g.P().drawLine(QPointF(12, y(18)), QPointF(12, y(28)));
    g.P().drawLine(QPointF(36, y(18)), QPointF(36, y(28)));
    // A box is placed by its top edge, so mirroring must also take off its height of 9: the root's
    // 4 becomes 48 - 4 - 9 = 35, and the 28 of the other two becomes 11.
    g.Box(16, rootAtTop ? 4 : kGrid - 13, 16, 9, kAmber);
    g.Box(4, rootAtTop ? 28 : kGrid - 37, 16, 9, kBlue);
    g.Box(28, rootAtTop ? 28 : kGrid - 37, 16, 9, kRed);
}

QIcon DrawTrees() {
    Glyph g;
    TreeBoxes(g, true);
    g.Pen(kInk, 2);
    // The stems start at 37, the foot of the upper boxes (28 + 9), and end under the green boxes,
    // which begin at 40.
    g.P().drawLine(QPointF(12, 37), QPointF(12, 42));
    g.P().drawLine(QPointF(36, 37), QPointF(36, 42));
    g.Box(6, 40, 12, 6, kGreen);
    g.Box(30, 40, 12, 6, kGreen);
    return g.Done();
}

QIcon DrawStatistics() {
    Glyph g;
    g.Pen(kInk, 2.5);
    g.P().drawLine(QPointF(5, 43), QPointF(44, 43));
    // Top and height of a bar must add up to 43, the base line: 26 + 17, 12 + 31, 20 + 23.
    g.Box(8, 26, 8, 17, kBlue);
    g.Box(20, 12, 8, 31, kRed);
    g.Box(32, 20, 8, 23, kGreen);
    return g.Done();
}

QIcon DrawReports() {
    Glyph g;
    g.Page(8, 3, 32, 42);
    g.Pen(kInk, 2);
    // Five lines at the default step of 6 run from y 16 to 40, inside the page that ends at 45.
    g.Lines(14, 16, 20, 5);
    g.Box(14, 7, 12, 5, kBlue);
    return g.Done();
}

QIcon DrawForms() {
    Glyph g;
    g.Page(6, 4, 30, 40);
    g.Pen(kInk, 1.5);
    g.Fill(QColor(0xE3, 0xEC, 0xF7));
    g.P().drawRect(QRectF(11, 14, 19, 6));
    g.P().drawRect(QRectF(11, 24, 19, 6));
    g.P().drawRect(QRectF(11, 34, 12, 6));
    g.Pen(kInk, 2);
    g.Fill(kAmber);
    g.P().drawPolygon(QPolygonF({QPointF(28, 44), QPointF(30, 37), QPointF(43, 24), QPointF(47, 28), QPointF(34, 41)}));
    return g.Done();
}

QIcon DrawCalendar() {
    Glyph g;
    g.Calendar(6, 7, 36, 34);
    return g.Done();
}

QIcon DrawSettings() {
    Glyph g;
    QPainterPath gear;
    const int teeth = 8;
    // Goes round in 16 directions, 22.5 degrees apart, with tooth tips at radius 20 on even steps
    // and gaps at radius 14 on odd ones.
    for (int i = 0; i < teeth * 2; ++i) {
        const double a = i * std::numbers::pi / teeth;
        const double r = (i % 2 == 0) ? 20 : 14;
        // A tip or gap reaches about 10.2 degrees to either side of its direction. Dividing by 2
        // would let neighbours meet at one angle and give radial flanks; 2.2 leaves about 2
        // degrees between them, so the teeth taper.
        const double spread = std::numbers::pi / teeth / 2.2;
        const QPointF p1(24 + r * std::cos(a - spread), 24 + r * std::sin(a - spread));
        const QPointF p2(24 + r * std::cos(a + spread), 24 + r * std::sin(a + spread));
        if (i == 0)
            gear.moveTo(p1);
        else
            gear.lineTo(p1);
        gear.lineTo(p2);
    }
    gear.closeSubpath();
    // A painter path fills by the odd-even rule by default, so this inner circle becomes a hole.
    gear.addEllipse(QPointF(24, 24), 6, 6);
    g.Fill(QColor(0x8A, 0x97, 0xA6));
    g.Pen(kInk, 2);
    g.P().drawPath(gear);
    return g.Done();
}

QIcon DrawHelp() {
    Glyph g;
    g.Fill(kGreen);
    g.P().drawEllipse(QPointF(24, 24), 18, 18);
    g.Pen(Qt::white, 4.5);
    // An open path is filled as if it were closed, so the fill goes off before the hook is drawn.
    g.NoFill();
    QPainterPath hook;
    hook.moveTo(17, 18);
    hook.cubicTo(17, 10, 31, 10, 31, 18);
    hook.cubicTo(31, 23, 24, 23, 24, 29);
    g.P().drawPath(hook);
    g.P().drawPoint(QPointF(24, 35));
    return g.Done();
}

QIcon DrawBackup() {
    Glyph g;
    g.Disk(4, 14, 28, kTeal);
    g.Arrow(QPointF(38, 40), QPointF(38, 6), kGreen);
    return g.Done();
}

// A tray with an arrow going in (import) or coming out (export).
QIcon DrawTrayArrow(bool into) {
    Glyph g;
    g.Fill(QColor(0xD8, 0xDE, 0xE6));
    g.P().drawPolygon(QPolygonF({QPointF(4, 30), QPointF(14, 30), QPointF(17, 36), QPointF(31, 36), QPointF(34, 30),
                                 QPointF(44, 30), QPointF(44, 44), QPointF(4, 44)}));
    // The same two points serve both ways; their order decides which end gets the head.
    if (into)
        g.Arrow(QPointF(24, 3), QPointF(24, 31), kBlue);
    else
        g.Arrow(QPointF(24, 31), QPointF(24, 3), kGreen);
    return g.Done();
}

QIcon DrawMerge() {
    Glyph g;
    g.Page(3, 4, 20, 24, QColor(0xE3, 0xEC, 0xF7));
    g.Page(25, 4, 20, 24, QColor(0xFD, 0xEB, 0xD0));
    g.Pen(kPurple, 4);
    g.P().drawLine(QPointF(13, 31), QPointF(24, 38));
    g.P().drawLine(QPointF(35, 31), QPointF(24, 38));
    // Starts one unit above the point where the two lines meet, so the joint is covered.
    g.Arrow(QPointF(24, 37), QPointF(24, 46), kPurple);
    return g.Done();
}

QIcon DrawCommonAncestors() {
    Glyph g;
    TreeBoxes(g, false);
    g.Pen(kInk, 2);
    // Marks the single box, which the mirrored tree has at the bottom from y 35 to 44. The circle
    // takes the red fill left by the last box.
    g.P().drawEllipse(QPointF(24, 40), 2, 2);
    return g.Done();
}

QIcon DrawDateConversion() {
    Glyph g;
    g.Calendar(3, 4, 28, 26);
    g.Arrow(QPointF(14, 40), QPointF(44, 40), kPurple);
    g.Arrow(QPointF(38, 30), QPointF(38, 8), kPurple);
    return g.Done();
}

QIcon DrawPictures() {
    Glyph g;
    g.Fill(kBrown);
    g.P().drawRect(QRectF(4, 8, 40, 32));
    g.Fill(QColor(0xBF, 0xE0, 0xF7));
    g.P().drawRect(QRectF(9, 13, 30, 22));
    g.Pen(kInk, 1.5);
    g.Fill(kGreen);
    // The hills stand on the lower edge of the sky, y 35 (13 + 22), and span its full width from 9
    // to 39.
    g.P().drawPolygon(QPolygonF({QPointF(9, 35), QPointF(19, 22), QPointF(26, 29), QPointF(30, 25), QPointF(39, 35)}));
    g.Fill(kAmber);
    g.P().drawEllipse(QPointF(32, 18), 3, 3);
    return g.Done();
}

}  // namespace

// Nothing is cached: a call paints the icon anew. A further Tag needs its own case, or its button
// gets the empty icon.
QIcon ToolbarGlyph(int tag) {
    switch (tag) {
        case 460: return DrawClose();
        case 461: return DrawNew();
        case 462: return DrawOpen();
        case 463: return DrawSave();
        case 464: return DrawSaveAs();
        case 465: return DrawInfo();
        case 466: return DrawPersons();
        case 467: return DrawValidate();
        case 468: return DrawCompare();
        case 469: return DrawFamilies();
        case 470: return DrawSearch();
        case 471: return DrawTrees();
        case 472: return DrawStatistics();
        case 473: return DrawReports();
        case 474: return DrawForms();
        case 475: return DrawCalendar();
        case 476: return DrawSettings();
        case 477: return DrawHelp();
        case 650: return DrawBackup();
        case 651: return DrawTrayArrow(true);
        case 652: return DrawTrayArrow(false);
        case 653: return DrawMerge();
        case 654: return DrawCommonAncestors();
        case 655: return DrawDateConversion();
        case 656: return DrawPictures();
        default: return {};
    }
}

}  // namespace kinreed
