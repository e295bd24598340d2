/*
 * Builds a dialog entirely in its constructor: two pictures shown in labels, the program title and
 * version as text, and a default button that ends the dialog through QDialog::accept. The widgets
 * are children of the dialog, so Qt deletes them together with it.
 */
#include "app/aboutbox.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/mainartwork.h"
#include "app/version.h"
#include "app/langcontrols.h"

namespace kinreed {

namespace {
constexpr int kAboutText = 636, kOkText = 459;
}

TAboutBox_f::TAboutBox_f(QWidget* owner) : QDialog(owner) {
    setWindowTitle(PlainCaption(LangQ(kAboutText)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* tree = new QLabel(this);
    tree->setPixmap(TreePicture());
    auto* name = new QLabel(this);
    name->setPixmap(NamePicture());
    auto* title = new QLabel(QString::fromLatin1(kProgramTitle), this);
    auto* version = new QLabel(QString::fromLatin1(kVersionText), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    auto* okbut = new TLangButton(kOkText, this);
    okbut->setDefault(true);
    connect(okbut, &QPushButton::clicked, this, &QDialog::accept);

    // The stretches above and below share the spare height, so the name, title and version stay
    // centred as a group while the button keeps to the bottom right corner.
    auto* words = new QVBoxLayout;
    words->addStretch();
    words->addWidget(name);
    words->addWidget(title, 0, Qt::AlignHCenter);
    words->addWidget(version, 0, Qt::AlignHCenter);
    words->addStretch();
    words->addWidget(okbut, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(18);
    layout->addWidget(tree, 0, Qt::AlignTop);
    layout->addLayout(words);
}

}  // namespace kinreed
