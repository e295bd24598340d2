#include "entry/textfiledialog.h"

#include <QCheckBox>
#include <QGridLayout>

#include "app/langcontrols.h"

namespace kinreed {

namespace {

constexpr int kReadOnlyText = 1693;

}  // namespace

TextFileDialog::TextFileDialog(QWidget* owner, bool offerReadOnly) : QFileDialog(owner) {
    // The box is added to the dialog's own layout, which only the dialog drawn by Qt has.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilters({QStringLiteral("Rich Text Files (*.RTF *.rtf)"), QStringLiteral("Text Files (*.TXT *.txt)")});
    if (!offerReadOnly) return;
    readonlybox = new TLangCheckBox(kReadOnlyText, this);
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) grid->addWidget(readonlybox, grid->rowCount(), 0, 1, -1);
}

bool TextFileDialog::ReadOnlyChosen() const { return readonlybox != nullptr && readonlybox->isChecked(); }

}  // namespace kinreed
