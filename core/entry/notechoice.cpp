/*
 * Reads a note choice whether it points to the record's own text or to a shared note's number. The
 * own text takes precedence, and a choice with neither pointer reads as empty.
 */
#include "entry/notechoice.h"

#include <algorithm>

#include "data/database.h"

namespace kinreed {

std::string NoteChoiceText(const Database& db, NoteChoice choice) {
    if (choice.own) return choice.own->String();
    // The stored number passes through ValidShared before it is used for a lookup.
    return choice.shared ? db.Shared.SharedLongText(db.Shared.ValidShared(*choice.shared)) : std::string();
}

std::string NoteChoiceTitle(const Database& db, NoteChoice choice) {
    if (choice.own || !choice.shared) return {};
    return db.Shared.SharedTitle(db.Shared.ValidShared(*choice.shared));
}

bool NoteChoiceHasContent(const Database& db, NoteChoice choice) {
    if (choice.own) return !choice.own->IsEmpty();
    // A shared note is judged by its title alone, so a long text without a title does not count.
    return !NoteChoiceTitle(db, choice).empty();
}

bool AnyNoteHasContent(const Database& db, std::span<const NoteChoice> choices) {
    return std::any_of(choices.begin(), choices.end(),
                       [&](NoteChoice choice) { return NoteChoiceHasContent(db, choice); });
}

}  // namespace kinreed
