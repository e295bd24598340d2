/*
 * Lists a parent's families by partner, with an entry for a new family on top, and gives the pick
 * as a number. The row order is the result: row 0 is the new family and row k the parent's family
 * k, so Choice needs no lookup to turn the row into an answer.
 */
#include "entry/selectspouse.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "data/database.h"
#include "data/familyops.h"
#include "data/personfields.h"

namespace kinreed {

namespace {

constexpr int kTextNewFamily = 119, kTextNoPartner = 105, kTextCaption = 1201;
constexpr int kTextOk = 459, kTextCancel = 264;

}  // namespace

Tselect_spouse::Tselect_spouse(QWidget* owner, const Database& db, const tperson& parent)
    : QDialog(owner),
      pname(new QLabel(ToQ(FullName(parent)), this)),
      list(new QListWidget(this)),
      okbut(new TLangButton(kTextOk, this)),
      cancelbut(new TLangButton(kTextCancel, this)) {
    setObjectName(QStringLiteral("select_spouse"));
    setWindowTitle(WithoutMnemonic(LangQ(kTextCaption)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QFont bold = pname->font();
    bold.setBold(true);
    pname->setFont(bold);
    list->setObjectName(QStringLiteral("list"));
    list->addItem(WithoutMnemonic(LangQ(kTextNewFamily)));
    // Each family gets a row even when its record or partner is not found, or the rows would no
    // longer match the family numbers. With two families, the second without a partner, picking
    // the last row gives 2.
    for (int k = 1; k <= parent.FamilyCount(); ++k) {
        const tfamily* family = db.Family(parent.FamilyAt(k));
        const tperson* partner = family ? PartnerOf(db, *family, parent) : nullptr;
        list->addItem(partner ? ToQ(FullName(*partner)) : WithoutMnemonic(LangQ(kTextNoPartner)));
    }
    list->setCurrentRow(0);
    okbut->setDefault(true);
    connect(okbut, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelbut, &QPushButton::clicked, this, &QDialog::reject);
    connect(list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okbut);
    buttons->addWidget(cancelbut);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pname);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
    resize(320, 260);
}

// Any result but Accepted gives -1, also before the dialog has run. An accepted dialog without a
// current row counts as the new family.
int Tselect_spouse::Choice() const { return result() == Accepted ? std::max(list->currentRow(), 0) : -1; }

int AskParentFamily(QWidget* owner, const Database& db, const tperson& parent) {
    Tselect_spouse dialog(owner, db, parent);
    dialog.exec();
    return dialog.Choice();
}

}  // namespace kinreed
