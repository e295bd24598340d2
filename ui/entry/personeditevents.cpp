/*
 * Lays out one line of controls per event under a header line of captions. The constructor creates
 * every control and stores it in the public arrays at its row's index, so one index reaches the
 * label, date box, place box and buttons of the same event. It connects no signals and loads no
 * event data.
 */
#include "entry/personeditevents.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "app/langcontrols.h"
#include "data/database.h"
#include "entry/datebox.h"
#include "entry/eventrowcontrols.h"
#include "entry/personeditglyphs.h"

namespace kinreed {

namespace {

constexpr int kTextDate = 909, kTextPlace = 910, kTextSource = 178;
constexpr int kFirstEventText = 901;       // birth, christening, death, burial
constexpr int kFirstUserEventCaption = 4;  // the database's captions of the user events

QString RowLabel(const Database& db, int row) {
    if (row < kUserEvent1) return WithoutMnemonic(LangQ(kFirstEventText + row));
    // Captions run on from 4: kUserEvent1 reads caption 4, the row after it caption 5.
    return ToQ(db.Header.Caption(kFirstUserEventCaption + row - kUserEvent1));
}

}  // namespace

TPersonEventsPage::TPersonEventsPage(const Database& db, QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->addWidget(new TLangLabel(kTextDate, this), 0, 1);
    grid->addWidget(new TLangLabel(kTextPlace, this), 0, 2);
    // Spans columns 5 and 6, so the caption stands over both source buttons.
    grid->addWidget(new TLangLabel(kTextSource, this), 0, 5, 1, 2);
    for (int row = 0; row < kRows; ++row) {
        // Object names count from 1 while rows count from 0: row 0 gets Edit1 and placed1.
        const QString n = QString::number(row + 1);
        labels[row] = new QLabel(RowLabel(db, row), this);
        Edit[row] = EventDateBox(this, QStringLiteral("Edit") + n);
        placed[row] = new QLineEdit(this);
        placed[row]->setObjectName(QStringLiteral("placed") + n);
        placdown[row] = ListButton(this, QStringLiteral("placdown") + n);
        placedbut[row] = GlyphButton(this, QStringLiteral("placedbut") + n, PlaceGlyph(false));
        kilde[row] = GlyphButton(this, QStringLiteral("kilde") + n, SourceGlyph(false));
        kildown[row] = ListButton(this, QStringLiteral("kildown") + n);

        const int line = row + 1;
        grid->addWidget(labels[row], line, 0);
        grid->addWidget(Edit[row], line, 1);
        grid->addWidget(placed[row], line, 2);
        grid->addWidget(placdown[row], line, 3);
        grid->addWidget(placedbut[row], line, 4);
        grid->addWidget(kilde[row], line, 5);
        grid->addWidget(kildown[row], line, 6);
    }
    grid->setColumnStretch(2, 1);
    // The empty line below the last row takes the spare height and keeps the rows together at the
    // top.
    grid->setRowStretch(kRows + 1, 1);
}

}  // namespace kinreed
