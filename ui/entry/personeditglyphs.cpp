#include "entry/personeditglyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "entry/personsaving.h"

namespace kinreed {

namespace {

// Drawn on a 32 x 32 grid and scaled down by the icon.
constexpr int kGrid = 32;

const QColor kInk(0x2B, 0x3A, 0x4A);
const QColor kGrey(0x90, 0x96, 0x9E);
const QColor kMale(0x2A, 0x62, 0xC8);
const QColor kFemale(0xC8, 0x2E, 0x4A);
const QColor kPin(0xD0, 0x3B, 0x3B);
const QColor kMarker(0xF4, 0xC2, 0x30);
const QColor kBook(0x5A, 0x7D, 0x3C);
const QColor kPaper(0xFB, 0xFB, 0xF7);
const QColor kContent(0x3C, 0xA0, 0x50);

class Canvas {
public:
    Canvas() : pixmap_(kGrid, kGrid) {
        pixmap_.fill(Qt::transparent);
        p_.begin(&pixmap_);
        p_.setRenderHint(QPainter::Antialiasing);
    }
    QPainter& P() { return p_; }
    void Pen(const QColor& colour, double width) {
        p_.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    QIcon Done() {
        p_.end();
        return QIcon(pixmap_);
    }

private:
    QPixmap pixmap_;
    QPainter p_;
};

// A small yellow dot in the lower right corner: there is more to see behind the button.
void DrawMarker(Canvas& c) {
    c.Pen(kInk, 1);
    c.P().setBrush(kMarker);
    c.P().drawEllipse(QPointF(25, 25), 5.5, 5.5);
}

QIcon DrawMale() {
    Canvas c;
    c.Pen(kMale, 3);
    c.P().setBrush(Qt::NoBrush);
    c.P().drawEllipse(QPointF(13, 19), 8, 8);
    c.P().drawLine(QPointF(19, 13), QPointF(28, 4));
    c.P().drawLine(QPointF(20, 4), QPointF(28, 4));
    c.P().drawLine(QPointF(28, 4), QPointF(28, 12));
    return c.Done();
}

QIcon DrawFemale() {
    Canvas c;
    c.Pen(kFemale, 3);
    c.P().setBrush(Qt::NoBrush);
    c.P().drawEllipse(QPointF(16, 11), 8, 8);
    c.P().drawLine(QPointF(16, 19), QPointF(16, 30));
    c.P().drawLine(QPointF(10, 25), QPointF(22, 25));
    return c.Done();
}

QIcon DrawUnknownSex() {
    Canvas c;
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
    return {};
}

// A map pin.
QIcon PlaceGlyph(bool marked) {
    Canvas c;
    QPainterPath pin;
    pin.moveTo(14, 30);
    pin.cubicTo(4, 17, 4, 13, 4, 12);
    pin.arcTo(QRectF(4, 2, 20, 20), 180, -180);
    pin.cubicTo(24, 13, 24, 17, 14, 30);
    c.Pen(kInk, 1.5);
    c.P().setBrush(kPin);
    c.P().drawPath(pin);
    c.P().setBrush(kPaper);
    c.P().drawEllipse(QPointF(14, 12), 4, 4);
    if (marked) DrawMarker(c);
    return c.Done();
}

// A closed book.
QIcon SourceGlyph(bool marked) {
    Canvas c;
    c.Pen(kInk, 1.5);
    c.P().setBrush(kPaper);
    c.P().drawRect(QRectF(7, 6, 18, 22));
    c.P().setBrush(kBook);
    c.P().drawRoundedRect(QRectF(5, 3, 18, 22), 2, 2);
    c.Pen(kPaper, 2);
    c.P().drawLine(QPointF(10, 10), QPointF(19, 10));
    c.P().drawLine(QPointF(10, 14), QPointF(17, 14));
    if (marked) DrawMarker(c);
    return c.Done();
}

// A sheet, with lines of writing when the page holds something.
QIcon PageGlyph(bool content) {
    Canvas c;
    c.Pen(kInk, 1.5);
    c.P().setBrush(kPaper);
    c.P().drawRect(QRectF(6, 3, 20, 26));
    if (content) {
        c.Pen(kContent, 3);
        for (int i = 0; i < 4; ++i) c.P().drawLine(QPointF(10, 9 + 5 * i), QPointF(i == 3 ? 17 : 22, 9 + 5 * i));
    }
    return c.Done();
}

}  // namespace kinreed
