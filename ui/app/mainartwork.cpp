/*
 * Paints the main window's pictures in code, so no image files have to be shipped for them. Each
 * function returns a new pixmap, which needs the running Qt application object. The shapes use
 * fixed pixel coordinates, so a change of a picture's size means changing its coordinates too.
 */
#include "app/mainartwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <random>

namespace kinreed {

namespace {

// A multiple of 4, so the weave of every fourth row and column runs on unbroken from one tile to
// the next.
constexpr int kTileSize = 128;

QPixmap Transparent(int width, int height) {
    QPixmap pixmap(width, height);
    // A new pixmap holds undefined pixels; clearing it lets the window's background show around
    // the shapes.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

QPixmap BackgroundTile() {
    QImage tile(kTileSize, kTileSize, QImage::Format_RGB32);
    const QColor base(0xE4, 0xEA, 0xF0);
    std::mt19937 noise(1632);  // fixed, so the tile is the same at every start
    std::uniform_int_distribution<int> shade(-5, 5);
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x) {
            // A faint linen weave: every fourth row and column a little darker.
            const int weave = (x % 4 == 0 ? -3 : 0) + (y % 4 == 0 ? -3 : 0);
            // Between -11 and 5, so no channel leaves 0 to 255: red 228 gives 217 to 233, blue 240
            // gives 229 to 245. One value for all three channels changes the brightness and hardly
            // the tint.
            const int d = shade(noise) + weave;
            tile.setPixel(x, y, qRgb(base.red() + d, base.green() + d, base.blue() + d));
        }
    return QPixmap::fromImage(tile);
}

QPixmap TreePicture() {
    QPixmap pixmap = Transparent(150, 150);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // The shadow on the ground comes first, so that the trunk is painted over its middle.
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawEllipse(QRectF(35, 136, 80, 10));

    QPainterPath trunk;
    trunk.moveTo(66, 140);
    trunk.cubicTo(70, 110, 68, 95, 60, 78);
    trunk.lineTo(72, 84);
    trunk.lineTo(75, 66);
    trunk.lineTo(80, 84);
    trunk.lineTo(92, 76);
    trunk.cubicTo(82, 95, 80, 110, 86, 140);
    trunk.closeSubpath();
    p.setBrush(QColor(0x7A, 0x52, 0x30));
    p.drawPath(trunk);

    // Later circles cover earlier ones, so the order of the table decides what lies in front; the
    // last one hides the top of the trunk.
    const struct { double x, y, r; QColor colour; } leaves[] = {
        {48, 58, 28, QColor(0x4E, 0x9A, 0x52)}, {102, 58, 28, QColor(0x4E, 0x9A, 0x52)},
        {75, 40, 32, QColor(0x5F, 0xAE, 0x5C)}, {34, 80, 20, QColor(0x3F, 0x86, 0x48)},
        {116, 82, 20, QColor(0x3F, 0x86, 0x48)}, {75, 70, 26, QColor(0x6B, 0xB8, 0x66)},
    };
    for (const auto& leaf : leaves) {
        // The light sits a third of the radius up and to the left. For the circle at (48, 58) with
        // radius 28 that is about (38.7, 48.7), fading over 39.2 pixels.
        QRadialGradient light(QPointF(leaf.x - leaf.r / 3, leaf.y - leaf.r / 3), leaf.r * 1.4);
        light.setColorAt(0, leaf.colour.lighter(130));
        light.setColorAt(1, leaf.colour.darker(115));
        p.setBrush(light);
        p.drawEllipse(QPointF(leaf.x, leaf.y), leaf.r, leaf.r);
    }
    // The generations: small round frames hanging in the crown.
    const QPointF fruits[] = {{75, 24}, {46, 50}, {104, 50}, {30, 80}, {120, 80}, {62, 72}, {90, 72}};
    for (const QPointF& fruit : fruits) {
        p.setPen(QPen(QColor(0xB0, 0x86, 0x2E), 1.5));
        p.setBrush(QColor(0xFF, 0xF4, 0xD6));
        p.drawEllipse(fruit, 6.5, 6.5);
    }
    return pixmap;
}

QPixmap PortraitPicture() {
    QPixmap pixmap = Transparent(62, 78);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(3, 3, 56, 72);
    QLinearGradient gold(frame.topLeft(), frame.bottomRight());
    gold.setColorAt(0, QColor(0xF1, 0xD2, 0x7A));
    gold.setColorAt(1, QColor(0xA8, 0x7A, 0x22));
    p.setPen(QPen(QColor(0x7A, 0x57, 0x18), 1.5));
    p.setBrush(gold);
    p.drawEllipse(frame);
    const QRectF inner = frame.adjusted(6, 6, -6, -6);
    p.setBrush(QColor(0xF4, 0xEC, 0xDC));
    p.drawEllipse(inner);

    // A profile facing right, in sepia.
    p.save();
    // The shoulders reach down to y 70 while the inner oval ends at y 69 and narrows towards it,
    // so the clip trims them to the oval. The restore below lifts the clip again.
    p.setClipRegion(QRegion(inner.toRect(), QRegion::Ellipse));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6B, 0x4A, 0x2E));
    QPainterPath head;
    head.moveTo(22, 60);
    head.cubicTo(22, 50, 24, 46, 26, 44);
    head.cubicTo(20, 40, 19, 28, 26, 21);
    head.cubicTo(33, 15, 42, 19, 42, 27);
    head.lineTo(45, 33);
    head.lineTo(42, 34);
    head.cubicTo(43, 39, 41, 42, 36, 42);
    head.lineTo(36, 47);
    head.cubicTo(46, 49, 50, 56, 52, 70);
    head.lineTo(14, 70);
    head.cubicTo(14, 64, 17, 61, 22, 60);
    p.drawPath(head);
    p.restore();
    return pixmap;
}

QPixmap NamePicture() {
    QPixmap pixmap = Transparent(240, 62);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Serif"));
    font.setPixelSize(46);
    font.setBold(true);
    font.setItalic(true);
    p.setFont(font);
    const QRectF area(0, 0, 240, 56);
    // The shadow text goes first, two pixels right and down, so that the coloured text lies on top
    // of it.
    p.setPen(QColor(0, 0, 0, 50));
    p.drawText(area.translated(2, 2), Qt::AlignCenter, QStringLiteral("Kinreed"));
    p.setPen(QColor(0x1F, 0x3F, 0x6B));
    p.drawText(area, Qt::AlignCenter, QStringLiteral("Kinreed"));
    p.setPen(QPen(QColor(0xB0, 0x86, 0x2E), 2));
    p.drawLine(QPointF(30, 58), QPointF(210, 58));
    return pixmap;
}

}  // namespace kinreed
