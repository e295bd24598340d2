#pragma once
// The identifiers of one record kind of a GEDCOM file (the names between two "@"),
// each with its running number 1, 2, 3 ... in the order the records appear.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kinreed {

class GedcomIdentifiers {
public:
    // Gives the next record its number. A record without identifier, or with one that an earlier
    // record already has, still gets its number; pointers find the first record of an identifier.
    int32_t Add(std::string_view identifier);
    // Makes the identifiers searchable; call after the last Add.
    void Seal();
    // The number of the record with that identifier, 0 when there is none.
    int32_t Find(std::string_view identifier) const;
    int32_t Count() const { return count_; }

private:
    // The identifiers stand one after another in one text, so that a table of a hundred
    // thousand records costs little more than their characters.
    struct Entry {
        size_t offset;
        uint32_t length;
        int32_t number;
    };
    std::string_view IdentifierOf(const Entry& entry) const { return std::string_view(text_).substr(entry.offset, entry.length); }

    std::string text_;
    std::vector<Entry> entries_;
    int32_t count_ = 0;
};

// The four tables of a file, with the texts of its NOTE records.
struct GedcomIdentifierTables {
    GedcomIdentifiers persons;   // INDI
    GedcomIdentifiers families;  // FAM
    GedcomIdentifiers shared;    // SOUR
    GedcomIdentifiers notes;     // NOTE
    std::vector<std::string> noteTexts;  // of note number n at n - 1
};

}  // namespace kinreed
