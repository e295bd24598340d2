#include "data/sharedusers.h"

#include "data/database.h"

namespace kinreed {

// Users are visited in ascending order with all their citations together, so a
// repeat can only be a record's last entry.
void RebuildUsers(Database& db) {
    db.Shared.ClearUsers();
    for (const auto& person : db.Persons) {
        if (!person || !person->InUse()) continue;
        for (const EventRow& event : person->Events) {
            db.Shared.RegisterUserInOrder(event.Place, person->ID(), true);
            db.Shared.RegisterUserInOrder(event.Source, person->ID(), true);
        }
        for (int32_t note : person->SharedNotes) db.Shared.RegisterUserInOrder(note, person->ID(), true);
    }
    for (const auto& family : db.Families) {
        if (!family || !family->InUse()) continue;
        for (const EventRow& event : family->Events) {
            db.Shared.RegisterUserInOrder(event.Place, family->ID(), false);
            db.Shared.RegisterUserInOrder(event.Source, family->ID(), false);
        }
    }
}

}  // namespace kinreed
