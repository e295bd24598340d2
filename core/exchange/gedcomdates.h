#pragma once
// Dates of a GEDCOM file in the program's words: the export's month texts
// (language texts 512-523) become the month names (1-12) and its qualifier
// texts (524-526) the qualifier words (13-15), case ignored; nothing else changes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kinreed {

class GedcomDateReader {
public:
    // Takes the words from the loaded language.
    GedcomDateReader();
    std::string Read(std::string_view date) const;

private:
    struct Replacement {
        std::string from;  // upper case
        std::string to;
    };
    std::vector<Replacement> replacements_;
};

// A date in a form that fits the 15 characters of a date field and means the same: runs of blanks
// become one and a dual year keeps the last two digits of its second year ("1637/1638" becomes
// "1637/38"). Nothing when no such form fits; a date is never cut.
std::optional<std::string> FittingDate(std::string_view date);

}  // namespace kinreed
