/*
 * Edits the font of a text object, plus its text when it is a fixed text or its relative when it
 * is a data field. The object's type code, read once in the constructor, decides which of the two
 * inputs is visible, and Edit writes to the object only after OK.
 */
#include "designer/frmtxted.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "app/qtext.h"
#include "designer/formobjects.h"
#include "designer/okcancelrow.h"

namespace kinreed {

namespace {
constexpr int kCaptionText = 1234;
}  // namespace

Tfrmtxted_f::Tfrmtxted_f(QWidget* owner, ttextobject& object)
    : QDialog(owner), object_(object), fixedText_(object.TypeCode() == kTextType) {
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    auto* layout = new QVBoxLayout(this);
    Edit1 = new QLineEdit(ToQ(object.Text()), this);
    Edit1->setMaxLength(static_cast<int>(tmotherobject::kTextBytes - 1));
    Edit1->setVisible(fixedText_);
    layout->addWidget(Edit1);
    fontbar = new FormFontBar(FormFontBar::kAlignment | FormFontBar::kRelative, this);
    fontbar->anebox->setVisible(!fixedText_);
    fontbar->Show(object.Font);
    layout->addWidget(fontbar);
    const OkCancelRow row = AddOkCancelRow(*this, *layout);
    okbut = row.ok;
    cancelbut = row.cancel;
    okbut->setDefault(true);
}

bool Tfrmtxted_f::Edit() {
    if (exec() != QDialog::Accepted) return false;
    FormFont font = fontbar->Font(object_.Font);
    if (fixedText_) {
        object_.SetText(FromQ(Edit1->text()));
        // The relative box is hidden for a fixed text, so the relative the object already had is
        // kept.
        font.Relative = object_.Font.Relative;
    }
    object_.Font = font;
    return true;
}

}  // namespace kinreed
