/*
 * Shows a logo's picture and lets the user replace it from the picture library. The request and
 * the answer both pass through the parameter block that PictureParameters returns. A choice goes
 * straight into the logo, so closing the window in any way keeps it.
 */
#include "designer/frmloged.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/helpviewer.h"
#include "app/qtext.h"
#include "designer/formobjects.h"
#include "entry/picturebox.h"
#include "entry/picturelibrary.h"

namespace kinreed {

namespace {
constexpr int kCaptionText = 1237, kFetchText = 1238, kCloseText = 459, kHelpContext = 158;
constexpr int kChoosePicture = 4;
}  // namespace

Tfrmloged_f::Tfrmloged_f(QWidget* owner, tlogoobject& logo) : QDialog(owner), logo_(logo) {
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    SetHelpContext(this, kHelpContext);
    auto* layout = new QVBoxLayout(this);
    // Framed, so that a logo without a picture still shows where the picture goes.
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    pbox = new PictureBox(frame);
    pbox->setMinimumSize(200, 150);
    pbox->SetPicture(logo.Picture);
    frameLayout->addWidget(pbox);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    fetchbut = new TLangButton(kFetchText, this);
    slutbut = new TLangButton(kCloseText, this);
    buttons->addWidget(fetchbut);
    buttons->addStretch();
    buttons->addWidget(slutbut);
    layout->addLayout(buttons);
    connect(fetchbut, &QPushButton::clicked, this, &Tfrmloged_f::fetchbutClick);
    connect(slutbut, &QPushButton::clicked, this, &QDialog::accept);
}

void Tfrmloged_f::fetchbutClick() {
    PictureBlock& block = PictureParameters();
    block.Owner = this;
    block.Mode = 0;
    block.Number = 0;
    const int answer = CallPictureLibrary(kChoosePicture);
    // Cleared before the answer is tested, so that the block does not keep a pointer to this
    // dialog on either path.
    block.Owner = nullptr;
    // Any answer but 1 leaves the logo and changed_ as they were.
    if (answer != 1) return;
    // The library call leaves the chosen picture's number in the field that was set to 0 before
    // it.
    logo_.Picture = block.Number;
    changed_ = true;
    pbox->SetPicture(logo_.Picture);
}

bool Tfrmloged_f::Edit() {
    exec();
    // The dialog's own result does not count: once a picture was fetched this is true, even if it
    // is the same one as before.
    return changed_;
}

}  // namespace kinreed
