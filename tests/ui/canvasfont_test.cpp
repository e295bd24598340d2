/*
 * Checks how font heights, text angles and palette numbers are turned into Qt fonts, drawn text
 * and colours. MakeFont keeps the angle beside the Qt font, and DrawCanvasText applies it when
 * drawing. The angle is therefore judged by the pixels left on an image, the other font properties
 * by asking the font.
 */
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "app/canvasfont.h"

namespace kinreed {
namespace {

TEST(CanvasFontTest, NegativeHeightIsTheCharacterHeight) {
    const CanvasFont font = MakeFont(QStringLiteral("Arial"), -24, 0, true, false);
    EXPECT_EQ(font.font.pixelSize(), 24);
    EXPECT_TRUE(font.font.italic());
    EXPECT_FALSE(font.font.underline());
    EXPECT_EQ(font.font.weight(), QFont::Normal);
}

TEST(CanvasFontTest, PositiveHeightIsTheCellHeightWithItsLeading) {
    const CanvasFont font = MakeFont(QStringLiteral("Arial"), 30, 0, false, true);
    // A cell of 30 leaves 24 for the characters, four fifths; a height of -24 asks for the same 24
    // directly.
    EXPECT_EQ(font.font.pixelSize(), 24);
    EXPECT_TRUE(font.font.underline());
}

TEST(CanvasFontTest, EscapementTurnsTheText) {
    // The ink of a long text is wide when level and tall when turned a quarter.
    const auto inkSize = [](int escapement) {
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        DrawCanvasText(painter, MakeFont(QStringLiteral("Sans"), -16, escapement, false, false), QPoint(100, 100),
                       QStringLiteral("MMMMMMMM"));
        painter.end();
        // This starts empty and grows to the smallest rectangle around all dark pixels.
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
        return ink;
    };
    // The angle counts in tenths of a degree, so 900 is a quarter turn.
    const QRect level = inkSize(0), turned = inkSize(900);
    EXPECT_GT(level.width(), 2 * level.height());
    EXPECT_GT(turned.height(), 2 * turned.width());
    // Counter-clockwise: from the start point the text goes up.
    EXPECT_LT(turned.top(), 100);
    EXPECT_GE(level.left(), 100);
    EXPECT_GE(level.top(), 100);
}

TEST(CanvasFontTest, PaletteHasTheTwentySystemColours) {
    const struct {
        int index;
        QRgb colour;
    } cases[] = {{0, 0x000000}, {1, 0x800000}, {7, 0xC0C0C0}, {8, 0xC0DCC0}, {12, 0x808080},
                 {13, 0xFF0000}, {16, 0x0000FF}, {19, 0xFFFFFF}, {20, 0x000000}, {-1, 0x000000}};
    // The mask removes the alpha byte, which the table leaves at 0. Numbers outside 0 to 19 give
    // black.
    for (const auto& c : cases) EXPECT_EQ(PaletteColour(c.index).rgb() & 0xFFFFFF, c.colour) << c.index;
    EXPECT_EQ(MakeBrush(14).color(), QColor(0, 255, 0));
    EXPECT_EQ(MakeBrush(14).style(), Qt::SolidPattern);
}

}  // namespace
}  // namespace kinreed
