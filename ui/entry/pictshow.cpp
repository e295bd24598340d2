/*
 * Opens a black window sized to one picture. The constructor asks the library for the picture's
 * text and size, works out the window from them and limits it to the screen. PlaceControls then
 * derives the panel, picture and button positions from the actual window size, and does so again
 * on each resize.
 */
#include "entry/pictshow.h"

#include <algorithm>

#include <QFrame>
#include <QScreen>

#include "app/langcontrols.h"
#include "app/qtext.h"
#include "entry/picturebox.h"
#include "entry/picturelibrary.h"

namespace kinreed {

namespace {

// Room around the picture inside the panel, and around the panel in the window.
constexpr int kPanelMargin = 10;
constexpr int kWindowExtraWidth = 30;
// Of these 50, 8 lie above the panel and 42 below it, for the exit button.
constexpr int kWindowExtraHeight = 50;
constexpr int kPanelLeft = kWindowExtraWidth / 2;
constexpr int kPanelTop = 8;
// Panel of a picture that the library cannot describe.
constexpr QSize kUnknownPanel(200, 150);

}  // namespace

Tpictshow_f::Tpictshow_f(int number, QWidget* owner) : QDialog(owner) {
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pbox = new PictureBox(Panel1);
    exitbut = new TLangBitBtn(460, this);
    connect(exitbut, &QAbstractButton::clicked, this, &QDialog::accept);

    PictureBlock& block = PictureParameters();
    block.Number = number;
    QSize panel = kUnknownPanel;
    if (CallPictureLibrary(6) == 1) {
        setWindowTitle(ToQ(BlockText(block)));
        // A picture of 640 x 480 gives a panel of 650 x 490 and, before the limits below, a window
        // of 680 x 540.
        panel = QSize(block.Width + kPanelMargin, block.Height + kPanelMargin);
        pbox->SetPicture(number);
    } else {
        setWindowTitle(LangQ(203));
    }
    QSize window = panel + QSize(kWindowExtraWidth, kWindowExtraHeight);
    // A tiny picture still leaves room for the whole exit button.
    window.setWidth(std::max(window.width(), exitbut->sizeHint().width() + kWindowExtraWidth));
    // Without an owner the dialog's own screen sets the limit.
    if (const QScreen* shown = owner != nullptr ? owner->screen() : screen())
        window = window.boundedTo(shown->availableGeometry().size());
    resize(window);
    // A resize before the window is shown sends its event later, so the controls are placed here
    // at once.
    PlaceControls();
}

void Tpictshow_f::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    PlaceControls();
}

void Tpictshow_f::PlaceControls() {
    Panel1->setGeometry(kPanelLeft, kPanelTop, width() - kWindowExtraWidth, height() - kWindowExtraHeight);
    pbox->setGeometry(Panel1->contentsRect());
    exitbut->adjustSize();
    const int bottomRoom = kWindowExtraHeight - kPanelTop;
    // Centred in the room below the panel: a button 26 high gets 8 above and 8 below. bottom() is
    // the panel's last pixel row, hence the + 1.
    exitbut->move(width() - kPanelLeft - exitbut->width(),
                  Panel1->geometry().bottom() + 1 + (bottomRoom - exitbut->height()) / 2);
}

}  // namespace kinreed
