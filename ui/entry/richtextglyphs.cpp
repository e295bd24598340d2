/*
 * Draws the tool bar's icons with vector strokes and fills instead of loading image files.
 * RichTextIcon picks a drawing function, which sets up a fresh Canvas, paints in grid units from 0
 * to 32 and returns what Done makes of it. Pen and fill stay in force until changed, and later
 * shapes cover earlier ones, so the order of the calls decides how an icon looks.
 */
#include "entry/richtextglyphs.h"

#include <QPainterPath>

#include "app/glyphcanvas.h"

namespace kinreed {

namespace {

// Drawn on a 32 x 32 grid and scaled down by the icon.
constexpr int kGrid = 32;

const QColor& kInk = kGlyphInk;
const QColor& kPaper = kGlyphPaper;
const QColor& kBlue = kGlyphBlue;
const QColor& kRed = kGlyphRed;
const QColor kFolder(0xE0, 0xB0, 0x4A);
const QColor kFolderFront(0xF6, 0xCE, 0x6A);
const QColor kBoard(0x9C, 0x6B, 0x3F);

class Canvas : public GlyphCanvas {
public:
    Canvas() : GlyphCanvas(kGrid, 2) {}
    using GlyphCanvas::Pen;
    // This overload would hide the base's Pen, hence the using line above; it gives a stroke of
    // width 2 when the caller names none.
    void Pen(const QColor& colour) { GlyphCanvas::Pen(colour, 2); }
    void Page(double x, double y, double w, double h) { GlyphCanvas::Page(x, y, w, h, 6); }
    // Lines of text, each from `left` to its own right end.
    void TextLines(const QList<QPair<double, double>>& spans, double top, double step = 6) {
        Pen(kInk, 2.5);
        for (qsizetype i = 0; i < spans.size(); ++i)
            P().drawLine(QPointF(spans[i].first, top + i * step), QPointF(spans[i].second, top + i * step));
    }
    // A capital in the given style, centred.
    void Letter(const QString& letter, bool bold, bool italic) {
        QFont font(QStringLiteral("Serif"));
        // A size in pixels keeps the letter in proportion to the grid, where points would depend
        // on the device's resolution.
        font.setPixelSize(24);
        font.setBold(bold);
        font.setItalic(italic);
        P().setFont(font);
        Pen(kInk);
        // The box ends 4 units above the grid's lower edge, which centres the letter at 14 and
        // leaves room for the line that DrawUnderline puts at 28.
        P().drawText(QRectF(0, 0, kGrid, kGrid - 4), Qt::AlignCenter, letter);
    }
};

QIcon DrawOpen() {
    Canvas c;
    c.Pen(kInk, 1.5);
    c.Fill(kFolder);
    QPainterPath back;
    back.moveTo(3, 8);
    back.lineTo(11, 8);
    back.lineTo(14, 11);
    back.lineTo(27, 11);
    back.lineTo(27, 26);
    back.lineTo(3, 26);
    back.closeSubpath();
    c.P().drawPath(back);
    c.Fill(kFolderFront);
    // The front is painted after the back and covers its lower part, so the folder seems to stand
    // open.
    c.P().drawPolygon(QPolygonF({QPointF(3, 26), QPointF(8, 15), QPointF(30, 15), QPointF(27, 26)}));
    return c.Done();
}

QIcon DrawUndo() {
    Canvas c;
    c.Pen(kBlue, 3);
    c.NoFill();
    QPainterPath curve;
    curve.moveTo(9, 13);
    curve.cubicTo(20, 6, 30, 14, 24, 25);
    c.P().drawPath(curve);
    c.Fill(kBlue);
    c.Pen(kBlue, 1);
    // The arrowhead lies over the curve's starting point (9, 13), so that the two join without a
    // gap.
    c.P().drawPolygon(QPolygonF({QPointF(3, 9), QPointF(13, 6), QPointF(11, 17)}));
    return c.Done();
}

QIcon DrawCut() {
    Canvas c;
    c.Pen(kInk, 2);
    // The blades mirror each other about x = 16, where they cross, and so do the rings at 10 and
    // 22.
    c.P().drawLine(QPointF(9, 3), QPointF(19, 20));
    c.P().drawLine(QPointF(23, 3), QPointF(13, 20));
    c.Pen(kRed, 2.5);
    c.NoFill();
    c.P().drawEllipse(QPointF(10, 24), 4.5, 4.5);
    c.P().drawEllipse(QPointF(22, 24), 4.5, 4.5);
    return c.Done();
}

QIcon DrawCopy() {
    Canvas c;
    c.Pen(kInk, 1.5);
    c.Page(4, 3, 15, 19);
    // Comes second so that it overlaps the first page; the blue lines at 17, 21 and 25 then fall
    // on this front page.
    c.Page(13, 10, 15, 19);
    c.Pen(kBlue, 1.5);
    for (int i = 0; i < 3; ++i) c.P().drawLine(QPointF(16, 17 + 4 * i), QPointF(25, 17 + 4 * i));
    return c.Done();
}

QIcon DrawPaste() {
    Canvas c;
    c.Pen(kInk, 1.5);
    c.Fill(kBoard);
    c.P().drawRoundedRect(QRectF(4, 5, 18, 23), 2, 2);
    c.Fill(QColor(0xC8, 0xCE, 0xD6));
    c.P().drawRoundedRect(QRectF(9, 2, 8, 5), 1.5, 1.5);
    c.Page(13, 12, 15, 17);
    return c.Done();
}

QIcon DrawLetter(const QString& letter, bool bold, bool italic) {
    Canvas c;
    c.Letter(letter, bold, italic);
    return c.Done();
}

QIcon DrawUnderline() {
    Canvas c;
    c.Letter(QStringLiteral("U"), false, false);
    c.Pen(kInk, 2);
    c.P().drawLine(QPointF(8, 28), QPointF(24, 28));
    return c.Done();
}

// Five lines of text set left, centred or right.
QIcon DrawAlignment(Qt::Alignment alignment) {
    Canvas c;
    const double widths[] = {24, 16, 24, 12, 20};
    QList<QPair<double, double>> spans;
    for (double width : widths) {
        double left = 4;
        // The lines keep within 4 to 28. A width of 16 runs from 4 to 20 set left, 8 to 24 centred
        // and 12 to 28 set right.
        if (alignment == Qt::AlignHCenter) left = 16 - width / 2;
        if (alignment == Qt::AlignRight) left = 28 - width;
        spans.append({left, left + width});
    }
    c.TextLines(spans, 5);
    return c.Done();
}

QIcon DrawBullets() {
    Canvas c;
    // The rows lie at 7, 16 and 25; the dots below repeat the same start and step and have to
    // change with them.
    c.TextLines({{13, 28}, {13, 24}, {13, 28}}, 7, 9);
    c.Fill(kBlue);
    c.Pen(kBlue, 1);
    for (int i = 0; i < 3; ++i) c.P().drawEllipse(QPointF(6, 7 + 9 * i), 2.5, 2.5);
    return c.Done();
}

}  // namespace

// Without a default label the compiler can warn about a glyph that has no case; a value outside
// the enum gives an empty icon.
QIcon RichTextIcon(RichTextGlyph glyph) {
    switch (glyph) {
        case RichTextGlyph::Open: return DrawOpen();
        case RichTextGlyph::Undo: return DrawUndo();
        case RichTextGlyph::Cut: return DrawCut();
        case RichTextGlyph::Copy: return DrawCopy();
        case RichTextGlyph::Paste: return DrawPaste();
        case RichTextGlyph::Bold: return DrawLetter(QStringLiteral("B"), true, false);
        case RichTextGlyph::Italic: return DrawLetter(QStringLiteral("I"), false, true);
        case RichTextGlyph::Underline: return DrawUnderline();
        case RichTextGlyph::AlignLeft: return DrawAlignment(Qt::AlignLeft);
        case RichTextGlyph::AlignCentre: return DrawAlignment(Qt::AlignHCenter);
        case RichTextGlyph::AlignRight: return DrawAlignment(Qt::AlignRight);
        case RichTextGlyph::Bullets: return DrawBullets();
    }
    return {};
}

}  // namespace kinreed
