/*
 * Asks one question and answers it through the result of exec(): okbut ends in accept(), cancelbut
 * in reject(), and Tmakehtml_f::StartClick goes on to build only after Accepted. Nothing here
 * touches a file. The labels and buttons have the dialog as their parent and go with it, so a
 * caller can keep it on the stack.
 */
#include "exchange/htmlexportwarn.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/userinterface.h"

namespace kinreed {

namespace {

constexpr int kWarningText = 665, kDeletedText = 666, kTagOk = 459, kTagCancel = 264, kCaptionText = 664;

QLabel* RedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

Thtmlwarn_f::Thtmlwarn_f(QWidget* owner, const QString& path)
    : QDialog(owner),
      warning(RedLabel(WithoutMnemonic(LangQ(kWarningText)), this)),
      folder(new QLabel(path, this)),
      deleted(RedLabel(WithoutMnemonic(LangQ(kDeletedText)), this)),
      okbut(new TLangButton(kTagOk, this)),
      cancelbut(new TLangButton(kTagCancel, this)) {
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    folder->setAlignment(Qt::AlignCenter);
    // Enter pressed as soon as the window opens gives up the export, so emptying the folder takes
    // a deliberate choice.
    cancelbut->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okbut);
    buttons->addWidget(cancelbut);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(warning);
    layout->addWidget(folder);
    layout->addWidget(deleted);
    layout->addLayout(buttons);
    connect(okbut, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelbut, &QPushButton::clicked, this, &QDialog::reject);
    UI().Beep();
}

}  // namespace kinreed
