/*
 * Presents one family for a yes or no answer, which the caller gets as the dialog's result code:
 * okbut accepts, cancelbut rejects. The constructor fills in all the texts once, so later changes
 * to the family do not show in an open dialog.
 */
#include "entry/selmarriage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "data/database.h"
#include "data/familyfields.h"
#include "data/familyops.h"
#include "data/personfields.h"

namespace kinreed {

namespace {

constexpr int kTextCaption = 1201, kTextQuestion = 1013, kTextYes = 736, kTextNo = 737;
constexpr int kMarriageDateField = 1, kMarriagePlaceField = 2;
const QString kMissingSpouse = QStringLiteral("????");

// A number without a record, or with a record that is not in use, gives the question marks, so the
// label still shows that a spouse is missing.
QString SpouseName(const Database& db, int32_t person) {
    const tperson* spouse = db.Person(person);
    return spouse && spouse->InUse() ? ToQ(FullName(*spouse)) : kMissingSpouse;
}

}  // namespace

Tsel_marriage::Tsel_marriage(QWidget* owner, const Database& db, const tfamily& family)
    : QDialog(owner),
      husband(new QLabel(SpouseName(db, family.Husband()), this)),
      wife(new QLabel(SpouseName(db, family.Wife()), this)),
      children(new QListWidget(this)),
      started(new QLabel(this)),
      question(new QLabel(WithoutMnemonic(LangQ(kTextQuestion)), this)),
      okbut(new TLangButton(kTextYes, this)),
      cancelbut(new TLangButton(kTextNo, this)) {
    setObjectName(QStringLiteral("sel_marriage"));
    setWindowTitle(WithoutMnemonic(LangQ(kTextCaption)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    for (QLabel* name : {husband, wife}) {
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
    }
    children->setObjectName(QStringLiteral("children"));
    // Children are numbered from 1. A number without a record is skipped, so a row of this list
    // need not match the child's number.
    for (int k = 1; k <= ChildrenHeld(family); ++k)
        if (const tperson* child = db.Person(family.ChildAt(k))) children->addItem(ToQ(FullName(*child)));
    const std::string date = FamilyFieldText(db, family, kMarriageDateField, false);
    const std::string place = FamilyFieldText(db, family, kMarriagePlaceField, false);
    // Two blanks separate date and place only when both are there: "1901" and "Leeds" give "1901
    // Leeds", while a place alone gets no leading blanks.
    started->setText(ToQ(date + (date.empty() || place.empty() ? "" : "  ") + place));
    // Pressing Enter answers yes.
    okbut->setDefault(true);
    connect(okbut, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelbut, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(question, 1);
    buttons->addWidget(okbut);
    buttons->addWidget(cancelbut);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(husband);
    layout->addWidget(wife);
    layout->addWidget(started);
    layout->addWidget(children, 1);
    layout->addLayout(buttons);
    resize(340, 280);
}

}  // namespace kinreed
