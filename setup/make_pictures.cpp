// make-kinreed-pictures ICON PICTS1 PICTS2: draws the program's icon and the pictures of
// the installation medium: the program's own backgrounds and the demonstration portraits.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// A small family tree: a root with two branches, drawn in green on a warm ground.
QImage Icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is filled first; the alpha channel leaves the
    // corners outside the rounded square clear.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(250, 236, 200));
    p.setPen(QPen(QColor(120, 80, 30), size / 24.0));
    p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 6.0, size / 6.0);
    // The tree is laid out on a grid of 48 units. At size 128 s is about 2.67, so the trunk at 24
    // stands at pixel 64, the middle.
    const double s = size / 48.0;
    p.setPen(QPen(QColor(40, 110, 40), 3 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24 * s, 40 * s), QPointF(24 * s, 24 * s));
    p.drawLine(QPointF(24 * s, 24 * s), QPointF(13 * s, 14 * s));
    p.drawLine(QPointF(24 * s, 24 * s), QPointF(35 * s, 14 * s));
    p.setBrush(QColor(40, 110, 40));
    for (QPointF leaf : {QPointF(13, 12), QPointF(35, 12), QPointF(24, 41)}) p.drawEllipse(leaf * s, 5 * s, 5 * s);
    return image;
}

QImage Picture(int width, int height, QColor ground, QColor figure, int seed) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(figure);
    p.drawEllipse(QPointF(width / 2.0, height * 0.38), width * 0.18, height * 0.2);
    QPainterPath body;
    // Centred near the lower edge, so the image cuts the ellipse off and shoulders remain below
    // the head.
    body.addEllipse(QPointF(width / 2.0, height * 0.95), width * 0.34, height * 0.35);
    p.drawPath(body);
    // The seed changes just the strip at the top: 0, 1 and 2 give the factors 110, 117 and 124. At
    // height 300 the strip is 25 pixels high.
    p.setBrush(ground.darker(110 + seed * 7));
    p.drawRect(0, 0, width, height / 12);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 4) return 2;
    const QString pictures1 = QString::fromLocal8Bit(argv[2]), pictures2 = QString::fromLocal8Bit(argv[3]);
    // Saving an image does not make its folder, so both have to exist first.
    QDir().mkpath(pictures1);
    QDir().mkpath(pictures2);
    // Once a save fails, ok stays false and && skips the pictures that follow; the program then
    // returns 1.
    bool ok = Icon(48).save(QString::fromLocal8Bit(argv[1]));
    ok = ok && Icon(128).save(pictures2 + QStringLiteral("/kinreed-emblem.png"));
    ok = ok && Picture(320, 200, QColor(200, 220, 240), QColor(90, 110, 140), 1).save(pictures2 + QStringLiteral("/background.png"));
    const QColor grounds[] = {QColor(230, 210, 180), QColor(210, 225, 200), QColor(225, 205, 215)};
    for (int i = 0; i < 3; ++i)
        ok = ok && Picture(240, 300, grounds[i], QColor(70 + 20 * i, 50, 40), i)
                       .save(pictures1 + QStringLiteral("/portrait-%1.jpg").arg(i + 1), "JPG", 85);
    return ok ? 0 : 1;
}
