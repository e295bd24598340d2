#pragma once
// The five notes the family editor's notes page chooses between: the public and the
// private note of the family and its three shared notes.
#include <optional>
#include <string>

#include "data/family.h"

namespace kinreed {

class Database;

enum class FamilyNote { PublicNote, PrivateNote, SharedNote1, SharedNote2, SharedNote3 };
inline constexpr int kFamilyNoteChoices = 5;

// The text slot of the family's own notes; none for a shared note.
std::optional<FamilyText> FamilyNoteSlot(FamilyNote note);
// 0, 1 or 2 for shared notes 1-3; none for the family's own notes.
std::optional<int> FamilySharedNoteIndex(FamilyNote note);

// The note's stored text: the family's own text, or the long text of the shared note.
std::string FamilyNoteText(const Database& db, const tfamily& family, FamilyNote note);
// The title of a shared note, empty for none and for the family's own notes.
std::string FamilyNoteTitle(const Database& db, const tfamily& family, FamilyNote note);
// An own note with text, or a shared note with a title.
bool FamilyNoteHasContent(const Database& db, const tfamily& family, FamilyNote note);
// Any of the five notes has content.
bool FamilyNotesHaveContent(const Database& db, const tfamily& family);

}  // namespace kinreed
