/*
 * Fills three labels with the lines that SummarizePerson makes of a person, and remembers the
 * person's number to skip repeated work.
 */
#include "entry/personsummary.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/qtext.h"
#include "data/person.h"
#include "entry/summarylines.h"

namespace kinreed {

TPersonSummary::TPersonSummary(QWidget* parent)
    : QFrame(parent), disname(new QLabel(this)), disdata1(new QLabel(this)), disdata2(new QLabel(this)) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont bold = disname->font();
    bold.setBold(true);
    disname->setFont(bold);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->setSpacing(1);
    for (QLabel* line : {disname, disdata1, disdata2}) {
        // Names are shown literally; the default format could take one with angle brackets for
        // markup.
        line->setTextFormat(Qt::PlainText);
        layout->addWidget(line);
    }
}

void TPersonSummary::ShowPerson(const Database& db, const tperson& person) {
    // The panel keeps its contents for an unused record and for the person already shown, even if
    // that person's data have changed since.
    if (!person.InUse() || person.ID() == shown_) return;
    shown_ = person.ID();
    const PersonSummaryLines lines = SummarizePerson(db, person);
    disname->setText(ToQ(lines.name));
    disdata1->setText(ToQ(lines.dates));
    disdata2->setText(ToQ(lines.parents));
}

}  // namespace kinreed
