#pragma once
// The sorted name index over the persons in use that every person grid and
// picker shows. Entries are (key, person record number); duplicates allowed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kinreed {

class Database;
class tperson;

// The sort key of a person for an index kind (0..12, 98, 99).
std::string PersonSortText(const Database& db, const tperson& person, int kind);

class tlistpers {
public:
    struct Entry {
        std::string key;
        int32_t person;
    };

    int Kind() const { return kind_; }
    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    const Entry& At(int32_t i) const { return entries_[i]; }
    // Record number of the person at index position i (0-based), 0 when out of range.
    int32_t PersonAtIndex(int32_t i) const;
    // Index position of a person, -1 when not listed.
    int32_t IndexOf(int32_t person) const;

    // kind < 99 makes it the current kind and the profile's sort mode; 99 keeps the current kind.
    void RebuildIndex(Database& db, int kind);
    // A list of its own over the given persons (those in use) under keys of `kind`; the profile's
    // sort mode stays as it is.
    void Fill(const Database& db, int kind, const std::vector<int32_t>& persons);
    void AddToIndex(const Database& db, const tperson& person);
    void UpdateInIndex(const Database& db, const tperson& person);
    void RemoveFromIndex(int32_t person);
    void Clear() { entries_.clear(); }

    // The typed texts of the person grids' search row: column 0 record number, 1 birth date value,
    // 2 death date value, 3 reference number, 4 first name, 5 last name.
    using SearchRow = std::array<std::string, 6>;
    // The index position found for the text typed into `column`. Column 0 gives -1 when that person
    // is not listed; the others give Count() when nothing matches. Columns 4 and 5 search both names.
    int32_t FindInIndex(const Database& db, const SearchRow& row, int column) const;
    // The same with only `column` typed into.
    int32_t FindInIndex(const Database& db, const std::string& text, int column) const;

private:
    void Sort();

    int kind_ = 1;
    std::vector<Entry> entries_;
};

}  // namespace kinreed
