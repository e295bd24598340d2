#pragma once
// The six notes the person editor's notes page chooses between: the address, the
// public and the private note of the person, and its three shared notes.
#include <array>

#include "data/person.h"
#include "entry/notechoice.h"

namespace kinreed {

enum class PersonNote { Address, PublicNote, PrivateNote, SharedNote1, SharedNote2, SharedNote3 };
inline constexpr int kNoteChoices = 6;

// All six in the order of PersonNote.
std::array<NoteChoice, kNoteChoices> PersonNoteChoices(const tperson& person);
EditableNoteChoice PersonNoteToEdit(tperson& person, PersonNote note);

}  // namespace kinreed
