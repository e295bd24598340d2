#pragma once
// The five notes the family editor's notes page chooses between: the public and the
// private note of the family and its three shared notes.
#include <array>

#include "data/family.h"
#include "entry/notechoice.h"

namespace kinreed {

enum class FamilyNote { PublicNote, PrivateNote, SharedNote1, SharedNote2, SharedNote3 };
inline constexpr int kFamilyNoteChoices = 5;

// All five in the order of FamilyNote.
std::array<NoteChoice, kFamilyNoteChoices> FamilyNoteChoices(const tfamily& family);
EditableNoteChoice FamilyNoteToEdit(tfamily& family, FamilyNote note);

}  // namespace kinreed
