#pragma once
// One of the notes an editor's notes page chooses between: either a text of the record
// itself or one of its shared notes. Persons and families differ only in which texts
// they offer, so the page and its markers work on this.
#include <cstdint>
#include <span>
#include <string>

namespace kinreed {

class Database;
class TextBlock;

template <class Text, class SharedNumber>
struct BasicNoteChoice {
    Text* own = nullptr;              // the record's own text, or
    SharedNumber* shared = nullptr;   // the slot holding the shared note's number
};
using NoteChoice = BasicNoteChoice<const TextBlock, const int32_t>;
// The same for changing the note.
using EditableNoteChoice = BasicNoteChoice<TextBlock, int32_t>;

// The own text, or the long text of the shared note.
std::string NoteChoiceText(const Database& db, NoteChoice choice);
// The title of a shared note, empty for none and for an own text.
std::string NoteChoiceTitle(const Database& db, NoteChoice choice);
// An own text that is not empty, or a shared note with a title.
bool NoteChoiceHasContent(const Database& db, NoteChoice choice);
// Any of the choices has content: the marker of the notes page.
bool AnyNoteHasContent(const Database& db, std::span<const NoteChoice> choices);

}  // namespace kinreed
