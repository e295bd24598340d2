/*
 * Decides which persons a grid lists by running a name index through one filter.
 */
#include "entry/gridfilter.h"

#include "data/database.h"
#include "data/selection.h"

namespace kinreed {

bool PassesGridFilter(const Database& db, const tperson& person, int filter, const tprofile& profile) {
    switch (filter) {
        case kGridMen: return person.IsMale();
        case kGridWomen: return !person.IsMale();
        case kGridWithoutFamily: return person.FamilyCount() == 0 && person.ParentFamily() == 0;
        case kGridFiltered: return PersonMatchesFilter(db, person, profile);
        case kGridYellowNotes: return !person.Texts[kYellowNote].IsEmpty();
        // Takes in kGridAllPersons, which has no case of its own.
        default: return true;
    }
}

std::vector<int32_t> FilteredRows(const Database& db, const tlistpers& index, int filter, const tprofile& profile) {
    // Holds positions in the index, not person numbers, so the rows are outdated once the index is
    // sorted anew or changed.
    std::vector<int32_t> rows;
    rows.reserve(static_cast<size_t>(index.Count()));
    for (int32_t i = 0; i < index.Count(); ++i) {
        const tperson* person = db.Person(index.PersonAtIndex(i));
        // Empty and unused records are dropped first, whatever the filter says.
        if (person && person->InUse() && PassesGridFilter(db, *person, filter, profile)) rows.push_back(i);
    }
    return rows;
}

}  // namespace kinreed
