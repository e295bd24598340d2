/*
 * Lays out the data of one marriage in a grid of three rows and carries a MarriageData into the
 * boxes and back out. Show fills the boxes and marks them as stored, so that Modified tells of
 * later typing alone; Shown builds a new MarriageData from what the boxes hold at that moment. The
 * database is read once, for the caption of the event row, and the page writes nothing to it. The
 * list and glyph buttons are only made and placed here; their clicks are left to the page's owner.
 */
#include "entry/familymarriagepage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "app/langcontrols.h"
#include "data/database.h"
#include "entry/datebox.h"
#include "entry/eventrowcontrols.h"
#include "entry/marriagedata.h"
#include "entry/personeditglyphs.h"

namespace kinreed {

namespace {

constexpr int kTextStart = 1015, kTextEnd = 1016, kTextDate = 909, kTextPlace = 910, kTextSource = 178;
// The reason texts are numbered in sequence from these, so reason 2 of the end is text 498.
constexpr int kFirstStartReason = 490, kFirstEndReason = 496;
constexpr int kEventCaption = 6;  // the database's name of the pre-marriage event
constexpr int kReasonWidth = 170;

// An item's position in the list is the reason number that Show sets and Shown returns, so items
// must not be sorted or left out.
QComboBox* ReasonList(QWidget* parent, const QString& name, int firstText, int count) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setFixedWidth(kReasonWidth);
    for (int i = 0; i < count; ++i) list->addItem(WithoutMnemonic(LangQ(firstText + i)));
    return list;
}

}  // namespace

// The boxes are created row by row, and Qt's default tab order follows creation, so the keyboard
// goes through the start, the end and then the event.
TFamilyMarriagePage::TFamilyMarriagePage(const Database& db, QWidget* parent)
    : QWidget(parent),
      stadate(EventDateBox(this, QStringLiteral("stadate"))),
      stareason(ReasonList(this, QStringLiteral("stareason"), kFirstStartReason, kStartReasons)),
      staplace(new QLineEdit(this)),
      staplacdown(ListButton(this, QStringLiteral("staplacdown"))),
      staplaced(GlyphButton(this, QStringLiteral("staplaced"), PlaceGlyph(false))),
      kilde1(GlyphButton(this, QStringLiteral("kilde1"), SourceGlyph(false))),
      sourcebut(ListButton(this, QStringLiteral("sourcebut"))),
      stodate(EventDateBox(this, QStringLiteral("stodate"))),
      storeason(ReasonList(this, QStringLiteral("storeason"), kFirstEndReason, kEndReasons)),
      v6label(new QLabel(ToQ(db.Header.Caption(kEventCaption)), this)),
      v6date(EventDateBox(this, QStringLiteral("v6date"))),
      v6place(new QLineEdit(this)),
      v6placdown(ListButton(this, QStringLiteral("v6placdown"))),
      v6placed(GlyphButton(this, QStringLiteral("v6placed"), PlaceGlyph(false))),
      kilde2(GlyphButton(this, QStringLiteral("kilde2"), SourceGlyph(false))),
      v6sourbut(ListButton(this, QStringLiteral("v6sourbut"))) {
    // These two boxes are made without a helper that takes a name, so they get theirs here.
    staplace->setObjectName(QStringLiteral("staplace"));
    v6place->setObjectName(QStringLiteral("v6place"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    // The source heading spans columns 6 and 7, above both the source glyph and its list button.
    grid->addWidget(new TLangLabel(kTextDate, this), 0, 1);
    grid->addWidget(new TLangLabel(kTextPlace, this), 0, 3);
    grid->addWidget(new TLangLabel(kTextSource, this), 0, 6, 1, 2);

    grid->addWidget(new QLabel(WithoutMnemonic(LangQ(kTextStart)), this), 1, 0);
    grid->addWidget(stadate, 1, 1);
    grid->addWidget(stareason, 1, 2);
    grid->addWidget(staplace, 1, 3);
    grid->addWidget(staplacdown, 1, 4);
    grid->addWidget(staplaced, 1, 5);
    grid->addWidget(kilde1, 1, 6);
    grid->addWidget(sourcebut, 1, 7);

    // The end has only a date and a reason; columns 3 to 7 stay empty in this row.
    grid->addWidget(new QLabel(WithoutMnemonic(LangQ(kTextEnd)), this), 2, 0);
    grid->addWidget(stodate, 2, 1);
    grid->addWidget(storeason, 2, 2);

    grid->addWidget(v6label, 3, 0);
    grid->addWidget(v6date, 3, 1);
    grid->addWidget(v6place, 3, 3);
    grid->addWidget(v6placdown, 3, 4);
    grid->addWidget(v6placed, 3, 5);
    grid->addWidget(kilde2, 3, 6);
    grid->addWidget(v6sourbut, 3, 7);
    // The place column takes the spare width, and the empty row 4 the spare height, which keeps
    // the rows together at the top.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1);
}

// Filling emits the change signals of the boxes and lists just as a user's input does, so a
// listener has to tell the two apart itself.
void TFamilyMarriagePage::Show(const MarriageData& data) {
    stadate->setText(ToQ(data.startDate));
    stodate->setText(ToQ(data.endDate));
    v6date->setText(ToQ(data.eventDate));
    staplace->setText(ToQ(data.startPlace));
    v6place->setText(ToQ(data.eventPlace));
    stareason->setCurrentIndex(data.startReason);
    storeason->setCurrentIndex(data.endReason);
    MarkStored();
}

// The reason lists have no modified flag and are left out. The casts give the date boxes the one
// pointer type that the braced list needs.
void TFamilyMarriagePage::MarkStored() {
    for (QLineEdit* box : {static_cast<QLineEdit*>(stadate), static_cast<QLineEdit*>(stodate),
                           static_cast<QLineEdit*>(v6date), staplace, v6place})
        box->setModified(false);
}

void TFamilyMarriagePage::Clear() { Show(MarriageData{}); }

// Reading leaves the modified flags alone: after storing the result the caller has to call
// MarkStored, or Modified stays true.
MarriageData TFamilyMarriagePage::Shown() const {
    MarriageData data;
    data.startDate = FromQ(stadate->text());
    data.endDate = FromQ(stodate->text());
    data.eventDate = FromQ(v6date->text());
    data.startPlace = FromQ(staplace->text());
    data.eventPlace = FromQ(v6place->text());
    data.startReason = stareason->currentIndex();
    data.endReason = storeason->currentIndex();
    return data;
}

// A new choice in a reason list does not count here and must be noticed through the list's own
// signals. Typing a letter and deleting it again does count.
bool TFamilyMarriagePage::Modified() const {
    return stadate->isModified() || stodate->isModified() || v6date->isModified() || staplace->isModified() ||
           v6place->isModified();
}

}  // namespace kinreed
