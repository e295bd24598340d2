#include "designer/frmpiced.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/qtext.h"
#include "designer/formfontbar.h"
#include "designer/formobjects.h"

namespace kinreed {

namespace {
constexpr int kCaptionText = 1234, kOkText = 459, kCancelText = 264;
}  // namespace

Tfrmpiced_f::Tfrmpiced_f(QWidget* owner, tpdatobject& object) : QDialog(owner), object_(object) {
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    auto* layout = new QVBoxLayout(this);
    anebox = new QComboBox(this);
    FillRelatives(anebox);
    anebox->setCurrentIndex(object.Font.RelativeIndex() - 1);
    layout->addWidget(anebox);
    Edit1 = new QLineEdit(ToQ(object.Text()), this);
    Edit1->setMaxLength(static_cast<int>(tmotherobject::kTextBytes - 1));
    layout->addWidget(Edit1);
    auto* buttons = new QHBoxLayout;
    okbut = new TLangButton(kOkText, this);
    cancelbut = new TLangButton(kCancelText, this);
    buttons->addStretch();
    buttons->addWidget(okbut);
    buttons->addWidget(cancelbut);
    layout->addLayout(buttons);
    connect(okbut, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelbut, &QPushButton::clicked, this, &QDialog::reject);
}

bool Tfrmpiced_f::Edit() {
    if (exec() != QDialog::Accepted) return false;
    object_.SetText(FromQ(Edit1->text()));
    object_.Font.Relative = anebox->currentIndex() + 1;
    return true;
}

}  // namespace kinreed
