/*
 * Paints the editor's button pictures in code instead of loading images. Each picture is drawn on
 * its own GlyphCanvas in grid coordinates, and Done() returns it as an icon. SexGlyph picks one of
 * three drawings, while the place, source and page pictures vary one drawing by a flag.
 */
#include "entry/personeditglyphs.h"

#include <QPainterPath>

#include "app/glyphcanvas.h"
#include "entry/personsaving.h"

namespace kinreed {

namespace {

// Drawn on a 32 x 32 grid and scaled down by the icon.
constexpr int kGrid = 32;

const QColor kGrey(0x90, 0x96, 0x9E);
const QColor kMale(0x2A, 0x62, 0xC8);
const QColor kFemale(0xC8, 0x2E, 0x4A);
const QColor kMarker(0xF4, 0xC2, 0x30);
const QColor kBook(0x5A, 0x7D, 0x3C);
const QColor kContent(0x3C, 0xA0, 0x50);

// A small yellow dot in the lower right corner: there is more to see behind the button.
void DrawMarker(GlyphCanvas& c) {
    // Replaces the canvas's pen and fill and covers what lies beneath, so the marker has to be
    // drawn last.
    c.Pen(kGlyphInk, 1);
    c.Fill(kMarker);
    c.P().drawEllipse(QPointF(25, 25), 5.5, 5.5);
}

QIcon DrawMale() {
    GlyphCanvas c(kGrid, 3);
    c.Pen(kMale, 3);
    c.NoFill();
    c.P().drawEllipse(QPointF(13, 19), 8, 8);
    c.P().drawLine(QPointF(19, 13), QPointF(28, 4));
    c.P().drawLine(QPointF(20, 4), QPointF(28, 4));
    c.P().drawLine(QPointF(28, 4), QPointF(28, 12));
    return c.Done();
}

QIcon DrawFemale() {
    GlyphCanvas c(kGrid, 3);
    c.Pen(kFemale, 3);
    c.NoFill();
    c.P().drawEllipse(QPointF(16, 11), 8, 8);
    c.P().drawLine(QPointF(16, 19), QPointF(16, 30));
    c.P().drawLine(QPointF(10, 25), QPointF(22, 25));
    return c.Done();
}

QIcon DrawUnknownSex() {
    GlyphCanvas c(kGrid, 1);
    QFont font;
    font.setPixelSize(26);
    font.setBold(true);
    c.P().setFont(font);
    c.Pen(kGrey, 1);
    c.P().drawText(QRectF(0, 0, kGrid, kGrid), Qt::AlignCenter, QStringLiteral("?"));
    return c.Done();
}

}  // namespace

QIcon SexGlyph(SexState sex) {
    switch (sex) {
        case SexState::Male: return DrawMale();
        case SexState::Female: return DrawFemale();
        case SexState::NotChosen: return DrawUnknownSex();
    }
    // Reached only with a value outside the three states, which gives an empty icon.
    return {};
}

// A map pin.
QIcon PlaceGlyph(bool marked) {
    GlyphCanvas c(kGrid, 1.5);
    QPainterPath pin;
    // Outline from the tip at (14, 30) up the left side to (4, 12), clockwise over the top to (24,
    // 12) and back down to the tip.
    pin.moveTo(14, 30);
    pin.cubicTo(4, 17, 4, 13, 4, 12);
    pin.arcTo(QRectF(4, 2, 20, 20), 180, -180);
    pin.cubicTo(24, 13, 24, 17, 14, 30);
    c.Fill(kGlyphRed);
    c.P().drawPath(pin);
    c.Fill(kGlyphPaper);
    c.P().drawEllipse(QPointF(14, 12), 4, 4);
    if (marked) DrawMarker(c);
    return c.Done();
}

// A closed book.
QIcon SourceGlyph(bool marked) {
    GlyphCanvas c(kGrid, 1.5);
    c.Fill(kGlyphPaper);
    // The pages come first; the cover, shifted up and left, leaves 2 units of them visible at the
    // right and 3 at the bottom.
    c.P().drawRect(QRectF(7, 6, 18, 22));
    c.Fill(kBook);
    c.P().drawRoundedRect(QRectF(5, 3, 18, 22), 2, 2);
    c.Pen(kGlyphPaper, 2);
    c.P().drawLine(QPointF(10, 10), QPointF(19, 10));
    c.P().drawLine(QPointF(10, 14), QPointF(17, 14));
    if (marked) DrawMarker(c);
    return c.Done();
}

// A sheet, with lines of writing when the page holds something.
QIcon PageGlyph(bool content) {
    GlyphCanvas c(kGrid, 1.5);
    c.Page(6, 3, 20, 26, 6);
    if (content) {
        c.Pen(kContent, 3);
        // Lines lie at heights 9, 14, 19 and 24; the last one stops at 17 instead of 22.
        for (int i = 0; i < 4; ++i) c.P().drawLine(QPointF(10, 9 + 5 * i), QPointF(i == 3 ? 17 : 22, 9 + 5 * i));
    }
    return c.Done();
}

}  // namespace kinreed
