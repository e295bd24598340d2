/*
 * Turns a report request into the job's list of items. The scope yields record numbers, each is
 * looked up and tested, the remaining persons get a sort key and are sorted, and their final
 * position is then written into the person as a running number. CollectPersonsOfJob builds such a
 * request from the job itself and hands it on; the closing index is derived last, from the
 * finished items.
 */
#include "reports/jobpersons.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/profile.h"
#include "app/textutil.h"
#include "data/database.h"
#include "data/nameindex.h"
#include "data/personops.h"
#include "data/selection.h"
#include "reports/listparm.h"
#include "reports/listsetuprules.h"

namespace kinreed {

namespace {

constexpr int32_t kBlankSheetsKind = 6;
constexpr int32_t kDescendantsKind = 8;
constexpr int32_t kBlankSheets = 10;
constexpr int kIndexKey = 8;  // surname, comma, first names
constexpr int kAncestorWalkTop = 999, kAncestorWalkLimit = 1000, kOwnFamiliesLimit = 999;

bool HasPicture(const tperson& person) {
    return std::any_of(person.Refs.begin(), person.Refs.end(), [](int32_t ref) { return ref > 0; });
}

// The persons of the scope in collection order (record numbers).
std::vector<int32_t> CollectScope(Database& db, const JobPersonRequest& request, tperson* start) {
    std::vector<int32_t> collected;
    if (request.scope == kScopeAllPersons) {
        for (const auto& person : db.Persons)
            if (person->InUse()) collected.push_back(person->ID());
        return collected;
    }
    // The scopes from here on need a start person; without one the list stays empty and
    // CollectJobPersons returns false.
    if (!start) return collected;
    switch (request.scope) {
        case kScopeDescendants:
        case kScopeRelatives:
        case kScopeRelativesWithSpouses:
            CollectRelatives(db, *start, request.scope, collected, 1, request.generationLimit, 1);
            break;
        case kScopeAncestors:
        case kScopeAncestorsAndDescendants:
            // Here the limit is turned round: a generation limit of 99 is passed as 1000 - 99 =
            // 901 beside 999, where the descendant walks pass 99 beside 1.
            CollectRelatives(db, *start, request.scope, collected, request.startNumber,
                             kAncestorWalkLimit - request.generationLimit, kAncestorWalkTop);
            break;
        case kScopeOwnFamilies:
            CollectRelatives(db, *start, kScopeOwnFamilies, collected, 1, kOwnFamiliesLimit, 1);
            break;
        default:  // the start person alone
            collected.push_back(start->ID());
            break;
    }
    return collected;
}

// The null and in-use test has to come first, as the later tests dereference the person. A book
// takes just persons with at least one child or a positive entry in Refs.
bool Qualifies(const Database& db, const tprofile& profile, const JobPersonRequest& request, const tperson* person) {
    if (!person || !person->InUse()) return false;
    if (request.filter && !PersonMatchesFilter(db, *person, profile)) return false;
    return request.kind != kBookReport || ChildCountOf(db, *person) > 0 || HasPicture(*person);
}

// Items with equal keys stay in the order they come in.
void SortByKey(std::vector<JobItem>& items) {
    // Each key is folded to capitals once and paired with its old position, so the items are moved
    // only after the order is known. Keys Berg, ADAM, berg sort as positions 1, 0, 2, the two
    // equal ones in their old order.
    std::vector<std::pair<std::string, size_t>> folded;
    folded.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) folded.emplace_back(UpperCase1252(items[i].Key), i);
    std::stable_sort(folded.begin(), folded.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<JobItem> sorted;
    sorted.reserve(items.size());
    for (const auto& [key, i] : folded) sorted.push_back(std::move(items[i]));
    items = std::move(sorted);
}

// Every printed person once, by name, each not printed yet.
std::vector<JobItem> ClosingIndexOf(const Database& db, const std::vector<JobItem>& items) {
    std::vector<JobItem> index;
    std::unordered_set<const tperson*> listed;
    for (const JobItem& item : items) {
        if (!item.Person || !listed.insert(item.Person).second) continue;
        item.Person->PageStamp = 0;
        index.push_back({PersonSortText(db, *item.Person, kIndexKey), item.Person, 0});
    }
    SortByKey(index);
    return index;
}

}  // namespace

bool CollectJobPersons(Database& db, const tprofile& profile, const JobPersonRequest& request, tlistparm& job) {
    for (const auto& person : db.Persons) {
        person->Generation = 0;
        person->AncestorNumber = 0;
    }
    tperson* start = db.Person(request.startPerson);
    if (start && !start->InUse()) start = nullptr;
    job.StartPerson = start;
    job.Items.clear();
    job.IndexItems.clear();
    job.IndexCollected = false;  // the book gathers its index again

    if (request.kind == kBlankSheetsKind) {
        // Blank sheets print no person: ten empty items.
        job.Items.assign(kBlankSheets, JobItem{});
        // Leaves before the numbering below, which needs a person in every item.
        return true;
    }

    std::vector<int32_t> collected = CollectScope(db, request, start);
    // Unsorted lists other than the descendants list show the persons last collected first.
    if (request.sortCode == 0 && request.kind != kDescendantsKind) std::reverse(collected.begin(), collected.end());
    for (const int32_t number : collected) {
        tperson* person = db.Person(number);
        if (!Qualifies(db, profile, request, person)) continue;
        job.Items.push_back({request.sortCode == 0 ? std::string() : PersonSortText(db, *person, request.sortCode),
                             person, 0});
    }
    if (job.Items.empty()) return false;
    if (request.sortCode != 0) SortByKey(job.Items);

    int32_t number = 0;
    // Numbered after sorting, so Generation holds 1, 2, 3 in the order of the list; a person
    // occurring twice ends with the later number.
    for (const JobItem& item : job.Items) item.Person->Generation = ++number;
    if (request.closingIndex && request.kind != kBookReport) job.IndexItems = ClosingIndexOf(db, job.Items);
    return true;
}

bool CollectPersonsOfJob(Database& db, tlistparm& job) {
    // A caller's 0 keeps the order of the walk wherever the kind has no order of its own.
    const int32_t effective = EffectiveSortCode(job.Kind, job.Scope, job.SortOrder);
    // With order 0, a rule result of 1 leaves 0, so the items stay unsorted; a result of 4 is
    // stored in the job and used for the keys.
    job.SortOrder = job.SortOrder == 0 && effective == 1 ? 0 : effective;
    JobPersonRequest request;
    request.kind = job.Kind;
    request.scope = job.Scope;
    request.sortCode = job.SortOrder;
    // The start person goes by number, and the call looks it up again and replaces
    // job.StartPerson; 0 is passed when there is none.
    request.startPerson = job.StartPerson ? job.StartPerson->ID() : 0;
    request.closingIndex = job.ClosingIndex;
    return CollectJobPersons(db, Profile(), request, job);
}

}  // namespace kinreed
