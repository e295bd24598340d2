/*
 * Makes the text keys by which persons are sorted and keeps a list of them in order, upper and
 * lower case being equal. RebuildIndex and Fill create the keys for many persons and sort once,
 * while AddToIndex places a single entry by binary search and so needs a list already sorted under
 * the same kind. Entries hold a copy of the key, so a changed person has to go through
 * UpdateInIndex. The searches walk the list and read the persons' current data, not the stored
 * keys.
 */
#include "data/nameindex.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <utility>
#include <vector>

#include "app/dates.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "app/textutil.h"
#include "app/userinterface.h"
#include "data/database.h"
#include "data/personfields.h"
#include "data/personops.h"

namespace kinreed {

namespace {

constexpr int kTextBuildingIndex = 1180;
constexpr int kKeepKind = 99;

// The key of a kind without the record number and life span that may follow it.
std::string BareSortText(const tperson& person, int kind) {
    char buffer[32];
    switch (kind) {
        case 1: case 11:
            return FullName(person);
        case 2: case 8: case 12: case 98: {
            std::string key(person.LastName());
            key += ", ";
            key += person.FirstName();
            return key;
        }
        case 3:
            return person.Texts[kRefNumber].String();
        case 4:
            return IntText(DateValueOf(person.EventDate(kBirth).String()));
        case 5:
            // Keys are compared as text, so leading zeros are needed for numeric order: 42 becomes
            // "00042" and sorts before "00100".
            return ZeroPadded(person.ID(), 5);
        case 6: case 99:
            // Precision 0 prints no digit for a mark of 0, which gives three blanks. Mark 7 gives
            // two blanks and "7", so unmarked persons come first and marks up to 999 sort by
            // number.
            std::snprintf(buffer, sizeof buffer, "%3.0d", static_cast<int>(person.Mark()));
            return buffer;
        case 7:
            // Twelve digits with leading zeros, so 5 becomes "000000000005" and text order follows
            // the number.
            std::snprintf(buffer, sizeof buffer, "%12.12" PRId64, person.AncestorNumber);
            return buffer;
        case 9: case 10: {
            const int32_t value = DateValueOf(person.EventDate(kind == 9 ? kBirth : kDeath).String());
            // A date value of 0 becomes "-", which sorts before the digits and so puts these
            // persons ahead of the dated ones.
            return value == 0 ? "-" : IntText(value);
        }
        default:
            // An empty key makes the entries equal, and the stable sort then leaves them in the
            // order they were added.
            return {};
    }
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    // The length test comes first because substr would merely shorten a text smaller than the
    // prefix. An empty prefix matches any text.
    return text.size() >= prefix.size() && CompareIgnoreCase(text.substr(0, prefix.size()), prefix) == 0;
}

bool KeyLess(const tlistpers::Entry& a, const tlistpers::Entry& b) { return CompareIgnoreCase(a.key, b.key) < 0; }

}  // namespace

std::string PersonSortText(const Database&, const tperson& person, int kind) {
    std::string key = BareSortText(person, kind);
    // Under kind 1 with record numbers shown, person 12 gets the name, " (12) ", two blanks and
    // the life span. Kind 5 takes no number here because its key already is the number, and kind 8
    // takes the number without the life span.
    const bool withNumber = kind == 8 || (kind >= 1 && kind <= 4);
    if (withNumber && Profile().ShowRecordNumbers()) key += " (" + IntText(person.ID()) + ") ";
    const bool withLifeSpan = (kind >= 1 && kind <= 5) || ((kind == 11 || kind == 12) && !person.Living());
    if (withLifeSpan) key += "  " + LifeSpan(person);
    return key;
}

int32_t tlistpers::PersonAtIndex(int32_t i) const { return i >= 0 && i < Count() ? entries_[i].person : 0; }

int32_t tlistpers::IndexOf(int32_t person) const {
    // Entries are ordered by key, not by person, so this is a linear search. With duplicates it
    // finds the first.
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.person == person; });
    return found == entries_.end() ? -1 : static_cast<int32_t>(found - entries_.begin());
}

void tlistpers::RebuildIndex(Database& db, int kind) {
    UI().ShowBusyMessage(LangText(kTextBuildingIndex));
    // From here on kind_ counts, not the argument: with 99 the keys below are made under the kind
    // already set, and the profile is left alone.
    if (kind < kKeepKind) {
        kind_ = kind;
        Profile().SetSettingWord(1, static_cast<int16_t>(kind));
    }
    entries_.clear();
    entries_.reserve(db.Persons.Count());
    for (const auto& person : db.Persons) {
        // Rebuilding also clears the Visited mark, for deleted persons too.
        person->Visited = false;
        if (person->InUse()) entries_.push_back({PersonSortText(db, *person, kind_), person->ID()});
    }
    Sort();
    UI().HideBusyMessage();
}

void tlistpers::Fill(const Database& db, int kind, const std::vector<int32_t>& persons) {
    kind_ = kind;
    entries_.clear();
    entries_.reserve(persons.size());
    for (int32_t number : persons)
        if (const tperson* person = db.Person(number); person && person->InUse())
            entries_.push_back({PersonSortText(db, *person, kind_), number});
    Sort();
}

void tlistpers::Sort() {
    // Each key is folded to upper case once; comparing the folded bytes orders exactly as
    // CompareIgnoreCase does, without folding every character again in every comparison.
    std::vector<std::pair<std::string, int32_t>> folded;
    folded.reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i)
        folded.emplace_back(UpperCase1252(entries_[i].key), static_cast<int32_t>(i));
    // Stability keeps persons with equal keys in their earlier order. Only the folded text is
    // compared; the position beside it just leads back to the entry.
    std::stable_sort(folded.begin(), folded.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Entry> sorted;
    sorted.reserve(entries_.size());
    // Each position occurs once in the folded list, so no entry is moved from twice.
    for (const auto& item : folded) sorted.push_back(std::move(entries_[item.second]));
    entries_ = std::move(sorted);
}

void tlistpers::AddToIndex(const Database& db, const tperson& person) {
    if (!person.InUse()) return;
    // The key is made under kind_, the same kind as the entries around it, or the binary search
    // below would have no valid order to work on.
    Entry entry{PersonSortText(db, person, kind_), person.ID()};
    // After any equal keys, as a stable sort places the later one.
    entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), entry, KeyLess), std::move(entry));
}

void tlistpers::UpdateInIndex(const Database& db, const tperson& person) {
    // Removing first lets a changed key move to its new place. A person no longer in use is just
    // removed, since AddToIndex returns without adding it.
    RemoveFromIndex(person.ID());
    AddToIndex(db, person);
}

void tlistpers::RemoveFromIndex(int32_t person) {
    const int32_t i = IndexOf(person);
    if (i >= 0) entries_.erase(entries_.begin() + i);
}

int32_t tlistpers::FindInIndex(const Database& db, const std::string& text, int column) const {
    SearchRow row;
    // A column outside the row leaves it empty, and the search below then answers -1.
    if (column >= 0 && column < static_cast<int>(row.size())) row[column] = text;
    return FindInIndex(db, row, column);
}

int32_t tlistpers::FindInIndex(const Database& db, const SearchRow& row, int column) const {
    if (column == 0) {
        int number = 0;
        const tperson* person = ParseInt(row[0], number) ? db.Person(number) : nullptr;
        return person && person->InUse() ? IndexOf(number) : -1;
    }
    if (column >= 1 && column <= 3) {
        // Columns 1, 2 and 3 search birth values, death values and reference numbers. The list may
        // be sorted by something else, so it is walked from the start.
        static constexpr int kKeyKinds[] = {9, 10, 3};
        const int keyKind = kKeyKinds[column - 1];
        const std::string& typed = row[column];
        for (int32_t i = 0; i < Count(); ++i) {
            const tperson* person = db.Person(entries_[i].person);
            if (!person) continue;
            // The bare key starts the full key, and what follows it (" (number) ", "  life span")
            // starts with a blank: only text typed on past the bare key with a blank needs the full key.
            const std::string bare = BareSortText(*person, keyKind);
            // With the bare key "A12", typed "A1" matches at once, "A123" fails on its "3", and
            // "A12 (7" needs the full key. Kinds 9 and 10 add nothing to the bare key, so there a
            // longer text finds nothing.
            const bool matches = typed.size() <= bare.size()
                                     ? StartsWithIgnoreCase(bare, typed)
                                     : typed[bare.size()] == ' ' && StartsWithIgnoreCase(typed, bare) &&
                                           StartsWithIgnoreCase(PersonSortText(db, *person, keyKind), typed);
            if (matches) return i;
        }
        return Count();
    }
    if (column == 4 || column == 5) {
        // The index sorted by last name lets the last name lead; otherwise the first name does.
        const bool lastNameLeads = kind_ == 98;
        const std::string& leadText = lastNameLeads ? row[5] : row[4];
        const std::string& otherText = lastNameLeads ? row[4] : row[5];
        auto nameMatches = [&](int32_t i, bool lead) {
            const tperson* person = db.Person(entries_[i].person);
            if (!person) return false;
            // True for the leading name when last names lead, and for the other name when first
            // names lead.
            const bool last = lead == lastNameLeads;
            return StartsWithIgnoreCase(last ? person->LastName() : person->FirstName(), lead ? leadText : otherText);
        };
        // Finds the first person whose leading name matches, then looks for the other name within
        // that unbroken run, which relies on equal beginnings standing together. An empty leading
        // text matches every person, so typing just the other name searches the whole list.
        int32_t i = 0;
        while (i < Count() && !nameMatches(i, true)) ++i;
        for (; i < Count() && nameMatches(i, true); ++i)
            if (nameMatches(i, false)) return i;
        return Count();
    }
    return -1;
}

}  // namespace kinreed
