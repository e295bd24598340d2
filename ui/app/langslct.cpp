/*
 * Lists the language files in a small dialog and stores the chosen file name. Ok, a double click
 * and closing the dialog all end in done, which does the storing.
 */
#include "app/langslct.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/profile.h"
#include "app/qtext.h"

namespace kinreed {

// No language is loaded yet, so this dialog's few words are its own.
Tlangslct_f::Tlangslct_f(QWidget* parent) : QDialog(parent), langlist(new QListWidget(this)) {
    setWindowTitle(QStringLiteral("Select your language"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* okbut = new QPushButton(QStringLiteral("&Ok"), this);
    okbut->setDefault(true);
    connect(okbut, &QPushButton::clicked, this, &QDialog::accept);
    connect(langlist, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(langlist);
    layout->addWidget(okbut, 0, Qt::AlignRight);
    resize(300, 220);

    // List rows and files_ share one order, so a row number is also the index of its file.
    files_ = ListLanguageFiles("k6");
    for (const LanguageFileEntry& file : files_) langlist->addItem(ToQ(file.displayName));
    if (!files_.empty()) langlist->setCurrentRow(0);
}

void Tlangslct_f::done(int result) {
    // The result plays no part, so Escape stores the marked row too. An empty list gives row -1
    // and stores nothing.
    const int row = langlist->currentRow();
    if (row >= 0 && row < static_cast<int>(files_.size())) Profile().SetProfileString(1, files_[row].fileName);
    QDialog::done(result);
}

}  // namespace kinreed
