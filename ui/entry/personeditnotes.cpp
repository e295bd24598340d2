/*
 * Ties the general notes page to a person's notes, with one selector per note.
 */
#include "entry/personeditnotes.h"

namespace kinreed {

namespace {

// The order must follow PersonNote, since Select and Shown cast between the enum and the index.
constexpr NoteSelector kSelectors[kNoteChoices] = {{915, "seladdr"},      {1609, "selpubnote"},
                                                   {1610, "selprivnote"}, {1611, "selcomnote1"},
                                                   {1612, "selcomnote2"}, {1613, "selcomnote3"}};

}  // namespace

TPersonNotesPage::TPersonNotesPage(QWidget* parent) : TNotesPage(kSelectors, parent) {
    Select(PersonNote::PublicNote);
}

void TPersonNotesPage::SetPerson(const Database* db, const tperson* person) {
    // Checked first, because the lines below dereference the person.
    if (!person) return SetNotes(nullptr, {});
    const auto notes = PersonNoteChoices(*person);
    SetNotes(db, {notes.begin(), notes.end()});
}

}  // namespace kinreed
