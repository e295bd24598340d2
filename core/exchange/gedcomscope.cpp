#include "exchange/gedcomscope.h"

#include "data/database.h"

namespace kinreed {

namespace {

// Every record in use, in list order. Only records in use are marked, so that no
// reference points to a deleted slot.
void SelectWholeDatabase(Database& db, ExportSelection& selection) {
    for (int32_t n = 1; n <= db.Persons.Count(); ++n) {
        if (!db.Person(n)->InUse()) continue;
        selection.persons.push_back(n);
        selection.personMarks[n] = true;
    }
    for (int32_t n = 1; n <= db.Families.Count(); ++n) {
        if (!db.Family(n)->InUse()) continue;
        selection.families.push_back(n);
        selection.familyMarks[n] = true;
    }
    for (int32_t n = 1; n <= db.Shared.Count(); ++n) selection.sharedMarks[n] = db.Shared.SharedAt(n)->InUse != 0;
}

}  // namespace

bool CollectForExport(Database& db, int scope, int32_t person, ExportSelection& selection) {
    if (scope < kWholeDatabaseScope || scope > kLastExportScope) return false;
    tperson* start = db.Person(person);
    if (scope != kWholeDatabaseScope && (!start || !start->InUse())) return false;
    selection.Reset(db);
    if (scope == kWholeDatabaseScope)
        SelectWholeDatabase(db, selection);
    else
        MarkForExport(db, *start, scope, selection);
    return true;
}

}  // namespace kinreed
