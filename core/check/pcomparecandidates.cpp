/*
 * Chooses the persons offered for comparison and fills the list window's list with them. The
 * same-name criteria collect persons in a hash map keyed by the upper-cased name, keep the names
 * held by two or more, and sort them; the other criteria filter the persons in one pass.
 * CandidatePersons flattens either result to record numbers, and BuildCandidateList hands these to
 * the list with the matching sort kind.
 */
#include "check/pcomparecandidates.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

#include "app/langtext.h"
#include "app/textutil.h"
#include "app/userinterface.h"
#include "data/database.h"
#include "data/nameindex.h"
#include "data/personfields.h"

namespace kinreed {

namespace {

constexpr int kTextBuildingList = 1176;
constexpr int kFullNameKind = 1, kLastNameFirstKind = 2;

std::string ComparedName(const tperson& person, int criterion) {
    switch (criterion) {
        case kSameFirstName: return std::string(person.FirstName());
        case kSameLastName: return std::string(person.LastName());
        default: return FullName(person);
    }
}

// An empty search text is found in every string, so it must be excluded or an unused second field
// would select everybody. The typed text is compared as it stands and matches only when it is
// already in capitals.
bool ContainsTyped(const std::string& capitals, const std::string& typed) {
    return !typed.empty() && capitals.find(typed) != std::string::npos;
}

}  // namespace

std::vector<std::vector<int32_t>> SameNameGroups(const Database& db, int criterion) {
    if (criterion != kSameFirstName && criterion != kSameLastName && criterion != kSameFullName) return {};
    // Upper case stands for "equal ignoring case": EqualsIgnoreCase compares the upper-cased bytes.
    std::unordered_map<std::string, std::vector<int32_t>> byName;
    byName.reserve(static_cast<size_t>(db.Persons.Count()));
    for (const auto& person : db.Persons)
        if (person && person->InUse()) byName[UpperCase1252(ComparedName(*person, criterion))].push_back(person->ID());
    std::vector<std::pair<std::string, std::vector<int32_t>>> shared;
    // The key has to be copied, as map keys are constant, but the vector of numbers can be moved
    // out.
    for (auto& [name, persons] : byName)
        if (persons.size() >= 2) shared.emplace_back(name, std::move(persons));
    // The hash map has no useful order. The names are distinct, so sorting by them gives one
    // definite result.
    std::sort(shared.begin(), shared.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::vector<int32_t>> groups;
    groups.reserve(shared.size());
    for (auto& entry : shared) groups.push_back(std::move(entry.second));
    return groups;
}

std::vector<int32_t> CandidatePersons(const Database& db, const CandidateChoice& choice) {
    std::vector<int32_t> persons;
    if (choice.criterion == kSameFirstName || choice.criterion == kSameLastName || choice.criterion == kSameFullName) {
        for (const auto& group : SameNameGroups(db, choice.criterion)) persons.insert(persons.end(), group.begin(), group.end());
        // The groups arrive in name order. A person has one compared name and so stands in one
        // group, which means sorting needs no removal of duplicates.
        std::sort(persons.begin(), persons.end());
        return persons;
    }
    for (const auto& person : db.Persons) {
        if (!person || !person->InUse()) continue;
        // With both texts empty nobody is chosen. A criterion outside the known values skips this
        // filter and chooses every person in use.
        if (choice.criterion == kNameContains) {
            const std::string capitals = UpperCase1252(FullName(*person));
            if (!ContainsTyped(capitals, choice.text1) && !ContainsTyped(capitals, choice.text2)) continue;
        }
        persons.push_back(person->ID());
    }
    return persons;
}

int CandidateKeyKind(int criterion, int previousKind) {
    if (criterion == kSameFirstName || criterion == kSameFullName) return kFullNameKind;
    if (criterion == kSameLastName) return kLastNameFirstKind;
    return previousKind;
}

void BuildCandidateList(const Database& db, const CandidateChoice& choice, tlistpers& list) {
    UI().ShowBusyMessage(LangText(kTextBuildingList));
    // The old kind is read as an argument, before Fill replaces the list's contents.
    list.Fill(db, CandidateKeyKind(choice.criterion, list.Kind()), CandidatePersons(db, choice));
    UI().HideBusyMessage();
}

}  // namespace kinreed
