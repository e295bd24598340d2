#include "reports/jobpersons.h"

#include <algorithm>

#include "app/profile.h"
#include "data/database.h"
#include "data/nameindex.h"
#include "data/selection.h"
#include "reports/ownfamilies.h"

namespace kinreed {

namespace {

constexpr int32_t kBlankSheetsKind = 6, kDescendantsKind = 8;
constexpr int32_t kBlankSheets = 10;
constexpr int kAllPersonsScope = 14, kStartPersonScope = 15, kFamiliesScope = 6;
constexpr int kIndexKeyKind = 8, kGenerationSort = 6;
constexpr int kDeepestWalk = 1000, kAncestorWalkGeneration = 999, kUnlimited = 999;

// Record numbers in the order the scope reaches them.
std::vector<int32_t> Collected(Database& db, const tlistparm& job, const JobPersonChoice& choice) {
    std::vector<int32_t> list;
    if (job.Scope == kAllPersonsScope) {
        for (const auto& person : db.Persons)
            if (person && person->InUse()) list.push_back(person->ID());
        return list;
    }
    tperson* start = job.StartPerson;
    if (!start) return list;
    switch (job.Scope) {
        case 1: case 4: case 5:
            CollectRelatives(db, *start, job.Scope, list, 1, choice.generationLimit, 1);
            break;
        case 2: case 3:
            CollectRelatives(db, *start, job.Scope, list, choice.startNumber, kDeepestWalk - choice.generationLimit,
                             kAncestorWalkGeneration);
            break;
        case kFamiliesScope:
            CollectRelatives(db, *start, kFamiliesScope, list, 1, kUnlimited, 1);
            break;
        case kStartPersonScope:
            list.push_back(start->ID());
            break;
        default: break;
    }
    return list;
}

bool HasChildOrPicture(const Database& db, const tperson& person) {
    if (!person.Refs.empty()) return true;
    for (const tfamily* family : OwnFamilies(db, person))
        if (!ChildrenOf(db, *family).empty()) return true;
    return false;
}

}  // namespace

bool CollectJobPersons(Database& db, tlistparm& job, const JobPersonChoice& choice) {
    for (const auto& person : db.Persons) {
        if (!person) continue;
        person->Generation = 0;
        person->AncestorNumber = 0;
    }
    job.Items.clear();
    job.IndexItems.clear();
    job.IndexCollected = false;
    if (job.Kind == kBlankSheetsKind || job.Kind == kDescendantsKind) job.SortOrder = 0;
    if (job.Kind == kBookReport) job.SortOrder = kGenerationSort;
    if (job.Kind == kBlankSheetsKind) {
        job.Items.assign(kBlankSheets, JobItem{});
        return true;
    }
    std::vector<int32_t> order = Collected(db, job, choice);
    if (job.Kind != kDescendantsKind) std::reverse(order.begin(), order.end());
    for (const int32_t number : order) {
        tperson* person = db.Person(number);
        if (!person || !person->InUse()) continue;
        if (choice.useFilter && !PersonMatchesFilter(db, *person, Profile())) continue;
        if (job.Kind == kBookReport && !HasChildOrPicture(db, *person)) continue;
        job.Items.push_back({job.SortOrder == 0 ? std::string() : PersonSortText(db, *person, job.SortOrder), person, 0});
    }
    // Equal keys keep the order in which the scope reached them.
    if (job.SortOrder != 0) {
        if (job.Kind != kDescendantsKind) std::reverse(job.Items.begin(), job.Items.end());
        std::stable_sort(job.Items.begin(), job.Items.end(),
                         [](const JobItem& a, const JobItem& b) { return a.Key < b.Key; });
    }
    int32_t number = 0;
    for (const JobItem& item : job.Items) item.Person->Generation = ++number;  // the book's numbers
    if (job.ClosingIndex && job.Kind != kBookReport) {
        for (const JobItem& item : job.Items) {
            item.Person->PageStamp = 0;
            job.IndexItems.push_back({PersonSortText(db, *item.Person, kIndexKeyKind), item.Person, 0});
        }
        std::stable_sort(job.IndexItems.begin(), job.IndexItems.end(),
                         [](const JobItem& a, const JobItem& b) { return a.Key < b.Key; });
        job.IndexItems.erase(std::unique(job.IndexItems.begin(), job.IndexItems.end(),
                                         [](const JobItem& a, const JobItem& b) { return a.Person == b.Person; }),
                             job.IndexItems.end());
    }
    return !job.Items.empty();
}

}  // namespace kinreed
