/*
 * Maps each PersonNote to the text or shared-note slot of the person record that holds it. The
 * results point into the record and must not outlive it.
 */
#include "entry/personnotes.h"

namespace kinreed {

namespace {

// Person is const for reading and plain for editing, so one switch serves both.
template <class Choice, class Person>
Choice ChoiceIn(Person& person, PersonNote note) {
    switch (note) {
        case PersonNote::Address: return {&person.Texts[kAddress], nullptr};
        case PersonNote::PublicNote: return {&person.Texts[kPublicNote], nullptr};
        case PersonNote::PrivateNote: return {&person.Texts[kPrivateNote], nullptr};
        default:
            // SharedNote1 gives index 0; the shared notes must stay consecutive in the enum.
            return {nullptr, &person.SharedNotes[static_cast<int>(note) - static_cast<int>(PersonNote::SharedNote1)]};
    }
}

}  // namespace

std::array<NoteChoice, kNoteChoices> PersonNoteChoices(const tperson& person) {
    std::array<NoteChoice, kNoteChoices> choices;
    for (int note = 0; note < kNoteChoices; ++note)
        choices[note] = ChoiceIn<NoteChoice>(person, static_cast<PersonNote>(note));
    return choices;
}

EditableNoteChoice PersonNoteToEdit(tperson& person, PersonNote note) {
    return ChoiceIn<EditableNoteChoice>(person, note);
}

}  // namespace kinreed
