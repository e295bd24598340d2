/*
 * Builds a form of labelled edit boxes whose first captions come from the language texts and the
 * rest from the database.
 */
#include "entry/personedittexts.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/langcontrols.h"
#include "data/database.h"

namespace kinreed {

namespace {

constexpr int kFirstText = 906;  // religious name, occupation, reference number
constexpr int kLangTexts = 3;
constexpr int kFirstUserTextCaption = 1;

}  // namespace

TPersonTextsPage::TPersonTextsPage(const Database& db, QWidget* parent) : QWidget(parent) {
    auto* form = new QFormLayout(this);
    form->setContentsMargins(8, 8, 8, 4);
    form->setVerticalSpacing(4);
    for (int i = 0; i < static_cast<int>(Edit.size()); ++i) {
        Edit[i] = new QLineEdit(this);
        // Numbers start at 7: index 0 is Edit7, index 5 is Edit12.
        Edit[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 7));
        Edit[i]->setMaxLength(static_cast<int>(kEditorTextLimit));
        // The first three rows use texts 906 to 908; from index 3 on the captions count from 1, so
        // index 5 reads caption 3.
        auto* label = i < kLangTexts ? new TLangLabel(kFirstText + i, this)
                                     : new QLabel(ToQ(db.Header.Caption(kFirstUserTextCaption + i - kLangTexts)), this);
        form->addRow(label, Edit[i]);
    }
}

}  // namespace kinreed
