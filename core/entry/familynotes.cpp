/*
 * Maps each FamilyNote to the place in the family record that holds it. The results point into the
 * family, so they are valid only as long as it lives.
 */
#include "entry/familynotes.h"

namespace kinreed {

namespace {

// One template serves reading and editing; the constness of Family decides which pointers come
// out.
template <class Choice, class Family>
Choice ChoiceIn(Family& family, FamilyNote note) {
    switch (note) {
        case FamilyNote::PublicNote: return {&family.Texts[kFamilyNote], nullptr};
        case FamilyNote::PrivateNote: return {&family.Texts[kFamilyPrivateNote], nullptr};
        default:
            // SharedNote2 is 3 and SharedNote1 is 2, which gives index 1.
            return {nullptr, &family.SharedNotes[static_cast<int>(note) - static_cast<int>(FamilyNote::SharedNote1)]};
    }
}

}  // namespace

std::array<NoteChoice, kFamilyNoteChoices> FamilyNoteChoices(const tfamily& family) {
    std::array<NoteChoice, kFamilyNoteChoices> choices;
    for (int note = 0; note < kFamilyNoteChoices; ++note)
        choices[note] = ChoiceIn<NoteChoice>(family, static_cast<FamilyNote>(note));
    return choices;
}

EditableNoteChoice FamilyNoteToEdit(tfamily& family, FamilyNote note) {
    return ChoiceIn<EditableNoteChoice>(family, note);
}

}  // namespace kinreed
