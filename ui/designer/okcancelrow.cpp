/*
 * Builds the button row shared by the small dialogs, appends it to the caller's layout and wires
 * it to accept and reject; the dialog owns both buttons, so the returned pointers must not be
 * deleted.
 */
#include "designer/okcancelrow.h"

#include <QHBoxLayout>

namespace kinreed {

namespace {
constexpr int kOkText = 459, kCancelText = 264;
}

OkCancelRow AddOkCancelRow(QDialog& dialog, QBoxLayout& layout) {
    auto* buttons = new QHBoxLayout;
    OkCancelRow row{new TLangButton(kOkText, &dialog), new TLangButton(kCancelText, &dialog)};
    buttons->addStretch();
    buttons->addWidget(row.ok);
    buttons->addWidget(row.cancel);
    layout.addLayout(buttons);
    QObject::connect(row.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(row.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return row;
}

}  // namespace kinreed
