/*
 * Six combo boxes that translate between list positions and a GedcomMapping. The constructor fills
 * each box with the tags allowed for its kind of field; Mapping reads the positions and
 * ShowMapping sets them, both with the same split of the boxes. ShowStoredMapping and StoreMapping
 * connect this with the profile.
 */
#include "exchange/gedcommappingbox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "app/profile.h"
#include "data/header.h"

namespace kinreed {

namespace {

constexpr int kNotExportedText = 47;
constexpr int kFirstUserTextEntry = 49, kUserTextEntries = 7;      // CAUS .. EDUC
constexpr int kFirstUserEventEntry = 370, kUserEventEntries = 6;   // BARM .. IMMI
constexpr int kFirstPreMarriageEntry = 376, kPreMarriageEntries = 5;  // ENGA .. MARS
constexpr int kUserTexts = 3, kUserEvents = 2;
// By index, boxes 0 to 2 are user texts, 3 and 4 user events, and 5 is the event before marriage.
constexpr int kFirstUserEventBox = kUserTexts, kPreMarriageBox = kUserTexts + kUserEvents;

QComboBox* MappingList(int firstEntry, int entries, QWidget* parent) {
    auto* list = new QComboBox(parent);
    // "Not exported" takes position 0, so the first tag is at 1 and the position itself can serve
    // as the mapping value. In the user text boxes text 49 is at 1 and text 55 at 7.
    list->addItem(WithoutMnemonic(LangQ(kNotExportedText)));
    for (int i = 0; i < entries; ++i) list->addItem(WithoutMnemonic(LangQ(firstEntry + i)));
    return list;
}

// Positions outside the list fall back to 0. A list of five tags has six entries, so 5 is accepted
// and 6 shows as "not exported".
void ShowIndex(QComboBox* list, int index) { list->setCurrentIndex(index > 0 && index < list->count() ? index : 0); }

}  // namespace

TGedcomMappingBox::TGedcomMappingBox(int captionTag, const DatabaseHeader& header, QWidget* parent)
    : TLangGroupBox(captionTag, parent) {
    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(4);
    layout->setColumnStretch(1, 1);
    for (int i = 0; i < kBoxes; ++i) {
        if (i < kFirstUserEventBox)
            imexp[i] = MappingList(kFirstUserTextEntry, kUserTextEntries, this);
        else if (i < kPreMarriageBox)
            imexp[i] = MappingList(kFirstUserEventEntry, kUserEventEntries, this);
        else
            imexp[i] = MappingList(kFirstPreMarriageEntry, kPreMarriageEntries, this);
        imexp[i]->setObjectName(QStringLiteral("imexp%1").arg(i + 1));
        // Header captions 1..6 name the fields in the order of the boxes.
        valg[i] = new QLabel(ToQ(header.Caption(i + 1)), this);
        valg[i]->setObjectName(QStringLiteral("valg%1").arg(i + 1));
        // A mnemonic in the field's caption moves the focus to the box beside it.
        valg[i]->setBuddy(imexp[i]);
        layout->addWidget(valg[i], i, 0);
        layout->addWidget(imexp[i], i, 1);
    }
}

// The inverse of ShowMapping; a change to the order of the boxes has to be made in both and in the
// constructor.
GedcomMapping TGedcomMappingBox::Mapping() const {
    GedcomMapping mapping;
    for (int i = 0; i < kUserTexts; ++i) mapping.userTexts[i] = imexp[i]->currentIndex();
    for (int i = 0; i < kUserEvents; ++i) mapping.userEvents[i] = imexp[kFirstUserEventBox + i]->currentIndex();
    mapping.preMarriage = imexp[kPreMarriageBox]->currentIndex();
    return mapping;
}

void TGedcomMappingBox::ShowMapping(const GedcomMapping& mapping) {
    for (int i = 0; i < kUserTexts; ++i) ShowIndex(imexp[i], mapping.userTexts[i]);
    for (int i = 0; i < kUserEvents; ++i) ShowIndex(imexp[kFirstUserEventBox + i], mapping.userEvents[i]);
    ShowIndex(imexp[kPreMarriageBox], mapping.preMarriage);
}

void TGedcomMappingBox::ShowStoredMapping() { ShowMapping(MappingFromProfile(Profile())); }

void TGedcomMappingBox::StoreMapping() const { StoreMappingInProfile(Mapping(), Profile()); }

}  // namespace kinreed
