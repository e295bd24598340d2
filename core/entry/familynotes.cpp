#include "entry/familynotes.h"

#include "data/database.h"

namespace kinreed {

std::optional<FamilyText> FamilyNoteSlot(FamilyNote note) {
    switch (note) {
        case FamilyNote::PublicNote: return kFamilyNote;
        case FamilyNote::PrivateNote: return kFamilyPrivateNote;
        default: return std::nullopt;
    }
}

std::optional<int> FamilySharedNoteIndex(FamilyNote note) {
    if (FamilyNoteSlot(note)) return std::nullopt;
    return static_cast<int>(note) - static_cast<int>(FamilyNote::SharedNote1);
}

std::string FamilyNoteText(const Database& db, const tfamily& family, FamilyNote note) {
    if (const auto slot = FamilyNoteSlot(note)) return family.Texts[*slot].String();
    return db.Shared.SharedLongText(db.Shared.ValidShared(family.SharedNotes[*FamilySharedNoteIndex(note)]));
}

std::string FamilyNoteTitle(const Database& db, const tfamily& family, FamilyNote note) {
    const auto index = FamilySharedNoteIndex(note);
    return index ? db.Shared.SharedTitle(db.Shared.ValidShared(family.SharedNotes[*index])) : std::string();
}

bool FamilyNoteHasContent(const Database& db, const tfamily& family, FamilyNote note) {
    if (const auto slot = FamilyNoteSlot(note)) return !family.Texts[*slot].IsEmpty();
    return !FamilyNoteTitle(db, family, note).empty();
}

bool FamilyNotesHaveContent(const Database& db, const tfamily& family) {
    for (int note = 0; note < kFamilyNoteChoices; ++note)
        if (FamilyNoteHasContent(db, family, static_cast<FamilyNote>(note))) return true;
    return false;
}

}  // namespace kinreed
