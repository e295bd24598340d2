/*
 * Lets the user choose whose picture a picture field shows and which one. The constructor fills
 * the widgets from the object, and Edit runs the dialog and writes both values back only after OK,
 * so Cancel leaves the object as it was.
 */
#include "designer/frmpiced.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "app/langcontrols.h"
#include "app/qtext.h"
#include "designer/formfontbar.h"
#include "designer/formobjects.h"
#include "designer/okcancelrow.h"

namespace kinreed {

namespace {
constexpr int kCaptionText = 1234, kRelativeText = 2207, kSelectionText = 2208;
}  // namespace

Tfrmpiced_f::Tfrmpiced_f(QWidget* owner, tpdatobject& object) : QDialog(owner), object_(object) {
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new TLangLabel(kRelativeText, this));
    anebox = new QComboBox(this);
    FillRelatives(anebox);
    // The list counts from 0 and the relative from 1, so relative 3 selects entry 2. Edit adds the
    // 1 back, and both places must change together.
    anebox->setCurrentIndex(object.Font.RelativeIndex() - 1);
    layout->addWidget(anebox);
    auto* selection = new TLangLabel(kSelectionText, this);
    selection->setWordWrap(true);
    layout->addWidget(selection);
    Edit1 = new QLineEdit(ToQ(object.Text()), this);
    Edit1->setMaxLength(static_cast<int>(tmotherobject::kTextBytes - 1));
    layout->addWidget(Edit1);
    const OkCancelRow row = AddOkCancelRow(*this, *layout);
    okbut = row.ok;
    cancelbut = row.cancel;
}

bool Tfrmpiced_f::Edit() {
    if (exec() != QDialog::Accepted) return false;
    object_.SetText(FromQ(Edit1->text()));
    object_.Font.Relative = anebox->currentIndex() + 1;
    return true;
}

}  // namespace kinreed
