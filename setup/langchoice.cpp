/*
 * Asks for the installer's language with one radio button for each entry of InstallerLanguages(),
 * at the same index, and reports the choice as that entry's base.
 */
#include "langchoice.h"

#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "installtexts.h"

namespace kinreed::setup {

Tlangslct_f::Tlangslct_f(int systemLanguageId, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Kinreed 6.0"));
    // No buttons in the title bar: the question is answered with Ok.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    const int chosen = DefaultLanguageBase(systemLanguageId);
    for (int i = 0; i < kLanguageCount; ++i) {
        const InstallerLanguage& language = InstallerLanguages()[static_cast<size_t>(i)];
        radio[i] = new QRadioButton(QString::fromUtf8(language.caption), this);
        // DefaultLanguageBase returns a base from the same table, so one button starts out
        // checked; having the same parent makes the buttons exclude one another.
        radio[i]->setChecked(language.base == chosen);
        layout->addWidget(radio[i]);
    }
    auto* okbut = new QPushButton(QStringLiteral("&Ok"), this);
    okbut->setDefault(true);
    connect(okbut, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(okbut, 0, Qt::AlignRight);
}

// Reads the buttons themselves, so it gives an answer however the dialog was closed.
int Tlangslct_f::LanguageBase() const {
    for (int i = 0; i < kLanguageCount; ++i)
        if (radio[i]->isChecked()) return InstallerLanguages()[static_cast<size_t>(i)].base;
    return 100;
}

int SystemLanguageId() {
    switch (QLocale::system().language()) {
        case QLocale::Danish: return 1030;
        case QLocale::NorwegianBokmal: return 1044;
        case QLocale::NorwegianNynorsk: return 2068;
        case QLocale::Swedish: return 1053;
        case QLocale::French: return 1036;
        case QLocale::German: return 1031;
        case QLocale::Finnish: return 1035;
        // 1033 has no case of its own in DefaultLanguageBase and so ends as English.
        default: return 1033;
    }
}

}  // namespace kinreed::setup
