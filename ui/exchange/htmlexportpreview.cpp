/*
 * Paints a small sample of the exported page's colours and converts between stored colour numbers
 * and QColor. Show keeps a copy of the colours and the picture number and requests a repaint;
 * paintEvent draws from these copies alone.
 */
#include "exchange/htmlexportpreview.h"

#include <QPainter>

#include "app/qtext.h"
#include "entry/picturedrawing.h"
#include "exchange/htmlsettings.h"

namespace kinreed {

namespace {

// The sample boxes: colour and caption text, as the colour buttons have them.
constexpr std::array<std::pair<HtmlColour, int>, 5> kBoxes = {{{kPersonDataColour, 1631},
                                                                {kFamilyDataColour, 1632},
                                                                {kChosenPersonColour, 1633},
                                                                {kMenColour, 1629},
                                                                {kWomenColour, 1630}}};
constexpr int kMargin = 8, kBoxHeight = 24;

}  // namespace

// Red is in the lowest byte, then green, then blue: 0xFF8000 gives red 0, green 128 and blue 255.
QColor ColourToQ(int32_t stored) {
    const auto value = static_cast<uint32_t>(stored);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The reverse of ColourToQ; the transparency of the colour is dropped.
int32_t ColourFromQ(const QColor& colour) { return colour.red() | colour.green() << 8 | colour.blue() << 16; }

THtmlPreview::THtmlPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("preview"));
    // Five boxes need 8 + 5 * (24 + 8) = 168 pixels.
    setMinimumSize(200, kMargin + static_cast<int>(kBoxes.size()) * (kBoxHeight + kMargin));
}

void THtmlPreview::Show(const std::array<int32_t, 12>& colours, int32_t backgroundPicture) {
    colours_ = colours;
    backgroundPicture_ = backgroundPicture;
    update();
}

void THtmlPreview::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    canvas.fillRect(rect(), ColourToQ(colours_[kBackgroundColour]));
    // Number 0 means no picture. The colour is filled in first, so it remains wherever the picture
    // does not cover it.
    if (backgroundPicture_ != 0) DrawPicture(canvas, backgroundPicture_, rect());
    int top = kMargin;
    for (const auto& [colour, caption] : kBoxes) {
        const QRect box(kMargin, top, width() - 2 * kMargin, kBoxHeight);
        canvas.fillRect(box, ColourToQ(colours_[colour]));
        canvas.setPen(ColourToQ(colours_[kTextColour]));
        // drawRect paints one pixel beyond the right and bottom edges, so the frame is made
        // smaller to stay on the filled box.
        canvas.drawRect(box.adjusted(0, 0, -1, -1));
        canvas.drawText(box, Qt::AlignCenter, WithoutMnemonic(LangQ(caption)));
        top += kBoxHeight + kMargin;
    }
}

}  // namespace kinreed
