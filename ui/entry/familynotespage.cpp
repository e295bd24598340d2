/*
 * Fits the general notes page to a family by giving it five selectors and the family's notes.
 */
#include "entry/familynotespage.h"

namespace kinreed {

namespace {

// The order must be that of FamilyNote, since the selector's index is cast to it and back.
constexpr NoteSelector kSelectors[kFamilyNoteChoices] = {
    {1609, "selpubnote"}, {1610, "selprivnote"}, {1611, "selcomnote1"}, {1612, "selcomnote2"}, {1613, "selcomnote3"}};

}  // namespace

TFamilyNotesPage::TFamilyNotesPage(QWidget* parent) : TNotesPage(kSelectors, parent) {
    Select(FamilyNote::PublicNote);
}

void TFamilyNotesPage::SetFamily(const Database* db, const tfamily* family) {
    if (!family) return SetNotes(nullptr, {});
    const auto notes = FamilyNoteChoices(*family);
    SetNotes(db, {notes.begin(), notes.end()});
}

}  // namespace kinreed
