/*
 * Both questions go through one helper that runs a modal file dialog and returns the chosen path,
 * or an empty string if nothing was chosen.
 */
#include "app/databasedialogs.h"

#include <QFileDialog>

namespace kinreed {

namespace {

QString RunDialog(QWidget* owner, QFileDialog::AcceptMode mode, const QString& filter) {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(mode);
    // Opening demands a file that exists; saving must also accept a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    // A name typed without an extension gets this one: "smith" becomes "smith.ge6".
    dialog.setDefaultSuffix(QStringLiteral("ge6"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

}  // namespace

QString AskOpenDatabaseName(QWidget* owner) {
    return RunDialog(owner, QFileDialog::AcceptOpen, QStringLiteral("Kinreed data (*.ge6 *.ge5 *.gen)"));
}

QString AskSaveDatabaseName(QWidget* owner) {
    return RunDialog(owner, QFileDialog::AcceptSave, QStringLiteral("Kinreed data v.6 (*.ge6)"));
}

}  // namespace kinreed
