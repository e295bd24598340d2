#pragma once
// Button icons are drawn, not shipped: a square pixmap on a fixed grid of units,
// scaled by the icon, with the program's ink and paper colours.
#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace kinreed {

inline const QColor kGlyphInk(0x2B, 0x3A, 0x4A);
inline const QColor kGlyphPaper(0xFB, 0xFB, 0xF7);
inline const QColor kGlyphBlue(0x3A, 0x7B, 0xD5);
inline const QColor kGlyphRed(0xD0, 0x3B, 0x3B);

class GlyphCanvas {
public:
    // `grid` units a side; the pen starts as ink of `penWidth` units.
    GlyphCanvas(int grid, double penWidth);
    GlyphCanvas(const GlyphCanvas&) = delete;
    GlyphCanvas& operator=(const GlyphCanvas&) = delete;

    int Grid() const { return grid_; }
    QPainter& P() { return p_; }
    void Pen(const QColor& colour, double width);
    void Fill(const QColor& colour) { p_.setBrush(colour); }
    void NoFill() { p_.setBrush(Qt::NoBrush); }
    // A sheet of paper whose top right corner is folded by `fold` units.
    void Page(double x, double y, double w, double h, double fold, const QColor& fill = kGlyphPaper);
    // Ends drawing; the canvas is used up.
    QIcon Done();

private:
    int grid_;
    QPixmap pixmap_;
    QPainter p_;
};

}  // namespace kinreed
