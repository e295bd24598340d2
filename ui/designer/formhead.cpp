/*
 * Shows the title, page layout and orientation of a form header and writes them back when the
 * window closes. The constructor fills the controls from the header, and Edit runs the dialog and
 * copies them into the same header. The header is held by reference and has to outlive the dialog.
 */
#include "designer/formhead.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/helpviewer.h"
#include "app/qtext.h"
#include "designer/formheader.h"

namespace kinreed {

namespace {
constexpr int kCaptionText = 1220, kTitleText = 1221, kLayoutText = 1222, kOnePerPageText = 1223, kRunText = 1224,
              kOrientationText = 1225, kPortraitText = 1226, kLandscapeText = 1227, kCloseText = 460, kHelpText = 85;
constexpr int kHelpContext = 120;
}  // namespace

Tformhead_f::Tformhead_f(QWidget* owner, FormHeader& header) : QDialog(owner), header_(header) {
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    SetHelpContext(this, kHelpContext);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new TLangLabel(kTitleText, this));
    Edit1 = new QLineEdit(ToQ(header.Title), this);
    // Also shortens a title already in the field if it is longer than kTitleBytes - 1.
    Edit1->setMaxLength(static_cast<int>(FormHeader::kTitleBytes - 1));
    layout->addWidget(Edit1);
    // Radio buttons exclude each other within one parent, so each pair needs its own group box; in
    // a shared parent, choosing an orientation would clear the layout choice.
    auto* run = new TLangGroupBox(kLayoutText, this);
    auto* runLayout = new QVBoxLayout(run);
    oneperpage = new TLangRadioButton(kOnePerPageText, run);
    runlist = new TLangRadioButton(kRunText, run);
    runLayout->addWidget(oneperpage);
    runLayout->addWidget(runlist);
    (header.Continuous ? runlist : oneperpage)->setChecked(true);
    layout->addWidget(run);
    auto* orientation = new TLangGroupBox(kOrientationText, this);
    auto* orientationLayout = new QVBoxLayout(orientation);
    portrait = new TLangRadioButton(kPortraitText, orientation);
    landscape = new TLangRadioButton(kLandscapeText, orientation);
    orientationLayout->addWidget(portrait);
    orientationLayout->addWidget(landscape);
    (header.Orientation == kPortrait ? portrait : landscape)->setChecked(true);
    layout->addWidget(orientation);
    auto* buttons = new QHBoxLayout;
    endbut = new TLangButton(kCloseText, this);
    helpbut = new TLangButton(kHelpText, this);
    buttons->addStretch();
    buttons->addWidget(endbut);
    buttons->addWidget(helpbut);
    layout->addLayout(buttons);
    connect(endbut, &QPushButton::clicked, this, &QDialog::accept);
    connect(helpbut, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
}

// The result of exec is ignored, so Escape and the window's close box store the choices just as
// the close button does. There is no way to cancel.
void Tformhead_f::Edit() {
    exec();
    header_.Title = FromQ(Edit1->text());
    header_.Continuous = runlist->isChecked();
    header_.Orientation = portrait->isChecked() ? kPortrait : kLandscape;
}

}  // namespace kinreed
