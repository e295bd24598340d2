#pragma once
// The picture window: one picture at its own size on black, its description as caption.
#include <QDialog>

class QFrame;

namespace kinreed {

class PictureBox;
class TLangBitBtn;

class Tpictshow_f : public QDialog {
public:
    Tpictshow_f(int number, QWidget* owner);

    QFrame* Panel1;
    PictureBox* pbox;
    TLangBitBtn* exitbut;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The panel takes the window but for a border; the exit button sits below it.
    void PlaceControls();
};

}  // namespace kinreed
