/*
 * A modal question whose answer travels in answer_, not in the dialog's result code. A button
 * stores its Answer and then accepts the dialog; Ask() presets the field, runs the dialog and
 * returns what it finds there.
 */
#include "app/savequestion.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kinreed {

namespace {
constexpr int kChangedText = 128, kQuestionText = 738, kYesText = 736, kNoText = 737, kCancelText = 264;
}

Tsavequestion::Tsavequestion(QWidget* parent)
    : QDialog(parent),
      yesbut(new TLangButton(kYesText, this)),
      nobut(new TLangButton(kNoText, this)),
      cancelbut(new TLangButton(kCancelText, this)) {
    setWindowTitle(QStringLiteral("?"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* title = new TLangLabel(kChangedText, this);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title->setFont(bold);
    QPalette red = title->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    title->setPalette(red);
    auto* question = new TLangLabel(kQuestionText, this);

    // Builds the click handler for one button. The answer is captured by value, because the
    // argument is gone by the time the click comes.
    const auto answerWith = [this](Answer answer) {
        return [this, answer] {
            answer_ = answer;
            accept();
        };
    };
    connect(yesbut, &QPushButton::clicked, this, answerWith(Answer::Yes));
    connect(nobut, &QPushButton::clicked, this, answerWith(Answer::No));
    connect(cancelbut, &QPushButton::clicked, this, answerWith(Answer::Cancel));
    yesbut->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yesbut);
    buttons->addWidget(nobut);
    buttons->addWidget(cancelbut);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 12);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addWidget(question);
    layout->addSpacing(6);
    layout->addLayout(buttons);
}

Answer Tsavequestion::Ask() {
    // Escape and the close box end exec() without running a button's handler. Without this reset a
    // second Ask() on the same dialog would then return the earlier answer.
    answer_ = Answer::Cancel;
    exec();
    return answer_;
}

void Tsavequestion::showEvent(QShowEvent* event) {
    // Sounds as the dialog appears, so a dialog asked twice beeps twice.
    QApplication::beep();
    QDialog::showEvent(event);
}

}  // namespace kinreed
