#include "entry/personnotes.h"

#include "data/database.h"

namespace kinreed {

std::optional<PersonText> NoteSlot(PersonNote note) {
    switch (note) {
        case PersonNote::Address: return kAddress;
        case PersonNote::PublicNote: return kPublicNote;
        case PersonNote::PrivateNote: return kPrivateNote;
        default: return std::nullopt;
    }
}

std::optional<int> SharedNoteIndex(PersonNote note) {
    if (NoteSlot(note)) return std::nullopt;
    return static_cast<int>(note) - static_cast<int>(PersonNote::SharedNote1);
}

std::string NoteText(const Database& db, const tperson& person, PersonNote note) {
    if (const auto slot = NoteSlot(note)) return std::string(person.Text(*slot));
    return db.Shared.SharedLongText(db.Shared.ValidShared(person.SharedNotes[*SharedNoteIndex(note)]));
}

std::string NoteTitle(const Database& db, const tperson& person, PersonNote note) {
    const auto index = SharedNoteIndex(note);
    return index ? db.Shared.SharedTitle(db.Shared.ValidShared(person.SharedNotes[*index])) : std::string();
}

bool NoteHasContent(const Database& db, const tperson& person, PersonNote note) {
    if (const auto slot = NoteSlot(note)) return !person.Texts[*slot].IsEmpty();
    return !NoteTitle(db, person, note).empty();
}

}  // namespace kinreed
