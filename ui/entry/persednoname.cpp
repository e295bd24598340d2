/*
 * Asks a yes-or-no question in language texts and reports the answer through the dialog's result,
 * with the caller left to act on it.
 */
#include "entry/persednoname.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kinreed {

namespace {

constexpr int kTextCaption = 126, kTextQuestion = 933, kTextBack = 934, kTextDelete = 935;

}  // namespace

Tpersednoname::Tpersednoname(QWidget* owner)
    : QDialog(owner),
      question(new QLabel(WithoutMnemonic(LangQ(kTextQuestion)), this)),
      backbut(new TLangButton(kTextBack, this)),
      deletebut(new TLangButton(kTextDelete, this)) {
    setWindowTitle(PlainCaption(LangQ(kTextCaption)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    question->setWordWrap(true);
    // Enter goes back, as Escape does in any QDialog, so deleting takes a deliberate choice of the
    // other button.
    backbut->setDefault(true);
    connect(backbut, &QPushButton::clicked, this, &QDialog::reject);
    connect(deletebut, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(backbut);
    buttons->addWidget(deletebut);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addLayout(buttons);
    setFixedWidth(360);
}

}  // namespace kinreed
