/*
 * Builds the validation list from the link checks and repairs the record behind an entry. A record
 * gives at most one entry, since its check answers only its foremost problem; a further one shows
 * when the list is built again after the repair.
 */
#include "check/linkentries.h"

#include "app/textutil.h"
#include "check/repair.h"
#include "data/database.h"

namespace kinreed {

std::vector<LinkEntry> LinkProblemEntries(const Database& db) {
    std::vector<LinkEntry> entries;
    const auto add = [&](bool isPerson, int32_t record, const LinkProblem& problem) {
        if (problem.Code == kNoLinkProblem) return;
        // Family 12 without spouses or children gives "F-12-Empty family".
        const std::string text =
            std::string(isPerson ? "P-" : "F-") + IntText(record) + "-" + LinkProblemMessage(problem.Code);
        entries.push_back({isPerson, record, problem, text});
    };
    for (const auto& family : db.Families)
        if (family && family->InUse()) add(false, family->ID(), CheckFamilyLinks(db, *family));
    for (const auto& person : db.Persons)
        if (person && person->InUse()) add(true, person->ID(), CheckPersonLinks(db, *person));
    return entries;
}

void RepairEntry(Database& db, const LinkEntry& entry) {
    // Looks the record up again by number, because it may have been deleted since the list was
    // built.
    if (entry.IsPerson) {
        if (tperson* person = db.Person(entry.Record); person && person->InUse()) RepairPerson(db, *person);
    } else if (tfamily* family = db.Family(entry.Record); family && family->InUse()) {
        RepairFamily(db, *family);
    }
}

}  // namespace kinreed
