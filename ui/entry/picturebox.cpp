#include "entry/picturebox.h"

#include <QPainter>

#include "entry/picturelibrary.h"

namespace kinreed {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::SetPicture(int number) {
    number_ = number;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (number_ <= 0)
        return;
    QPainter canvas(this);
    PictureBlock& block = PictureParameters();
    block.Number = number_;
    block.Canvas = &canvas;
    block.Rect = {0, 0, width(), height()};
    CallPictureLibrary(5);
    // The painter ends with this call; no later caller may find it in the block.
    block.Canvas = nullptr;
}

}  // namespace kinreed
