#pragma once
// The six notes the person editor's notes page chooses between: the address, the
// public and the private note of the person, and its three shared notes.
#include <cstdint>
#include <optional>
#include <string>

#include "data/person.h"

namespace kinreed {

class Database;

enum class PersonNote { Address, PublicNote, PrivateNote, SharedNote1, SharedNote2, SharedNote3 };
inline constexpr int kNoteChoices = 6;

// The text slot of the person's own notes; none for a shared note.
std::optional<PersonText> NoteSlot(PersonNote note);
// 0, 1 or 2 for shared notes 1-3; none for the person's own notes.
std::optional<int> SharedNoteIndex(PersonNote note);

// The note's stored text: the person's own text, or the long text of the shared note.
std::string NoteText(const Database& db, const tperson& person, PersonNote note);
// The title of a shared note, empty for none and for the person's own notes.
std::string NoteTitle(const Database& db, const tperson& person, PersonNote note);
// An own note with text, or a shared note with a title.
bool NoteHasContent(const Database& db, const tperson& person, PersonNote note);

}  // namespace kinreed
