/*
 * Lets the user pick one of five criteria and type two texts, starting from the choice passed in.
 * It never writes to that choice: the caller reads the result through Choice after OK, so
 * cancelling needs no undoing.
 */
#include "check/pcomparecriterion.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/qtext.h"

namespace kinreed {

namespace {

constexpr int kFirstCriterionTag = 1170, kTextsLabel = 1175, kOkTag = 459, kCancelTag = 264;
constexpr int kCaptionText = 1169;
constexpr int kMostTypedChars = 40;

}  // namespace

Tlistcont_f::Tlistcont_f(QWidget* owner, const CandidateChoice& choice)
    : QDialog(owner),
      Edit1(new QLineEdit(ToQ(choice.text1), this)),
      Edit2(new QLineEdit(ToQ(choice.text2), this)),
      okbut(new TLangButton(kOkTag, this)),
      cancelbut(new TLangButton(kCancelTag, this)) {
    setObjectName(QStringLiteral("listcont"));
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* column = new QVBoxLayout(this);
    // Tags and criteria both run in step with the button's place: i = 2 gives tag 1172 and
    // criterion kAllPersons + 2. A new criterion must keep both rows of numbers unbroken.
    for (int i = 0; i < 5; ++i) {
        jradiobutton[i] = new TLangRadioButton(kFirstCriterionTag + i, this);
        jradiobutton[i]->setChecked(choice.criterion == kAllPersons + i);
        column->addWidget(jradiobutton[i]);
    }
    auto* label = new TLangLabel(kTextsLabel, this);
    label->SetBuddy(Edit1);
    column->addWidget(label);
    for (QLineEdit* edit : {Edit1, Edit2}) {
        // The boxes are already filled here; Qt cuts a longer text to the limit when it is set.
        edit->setMaxLength(kMostTypedChars);
        column->addWidget(edit);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okbut);
    buttons->addWidget(cancelbut);
    column->addLayout(buttons);
    okbut->setDefault(true);
    connect(okbut, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelbut, &QPushButton::clicked, this, &QDialog::reject);
}

// Turns the checked button's place back into a criterion, the reverse of the constructor's loop.
// If no button is checked, the criterion keeps the value a new CandidateChoice has.
CandidateChoice Tlistcont_f::Choice() const {
    CandidateChoice choice;
    for (int i = 0; i < 5; ++i)
        if (jradiobutton[i]->isChecked()) choice.criterion = kAllPersons + i;
    choice.text1 = FromQ(Edit1->text());
    choice.text2 = FromQ(Edit2->text());
    return choice;
}

}  // namespace kinreed
