#pragma once
// The designer's source lists: fixed texts, person data, family data and elements. Each
// entry of the last three is a language text made of a kind digit, the data code and the
// label ("0140First name"); a new form object is made from an entry.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "designer/formobjects.h"

namespace kinreed {

enum class FormSource { FixedTexts = 1, PersonData = 2, FamilyData = 3, Elements = 4 };

struct FormEntry {
    int textNumber = 0;
    char kindDigit = '0';
    int code = 0;
    std::string label;
    // The kind an object made from the entry carries: "0" gives 2, "1" gives 3 ... "6" gives 8.
    int Kind() const { return kindDigit - 46; }
};

// The language text numbers a source list shows.
std::vector<int> FormSourceTexts(FormSource source);
// A data entry: kind digit, code digits, label; nothing when the text is not one.
std::optional<FormEntry> ParseFormEntry(int textNumber, std::string_view text);

// A new object for a list entry; `text` is the fixed text, or the data entry's language text.
// Markers come without the toolbar's font, the others with `font`.
std::unique_ptr<tmotherobject> NewObjectFromEntry(FormSource source, std::string_view text, const FormFont& font);
// The end of a new repeat group: the same column, five rows lower, the two tied together.
std::unique_ptr<tlinefreeobj> NewRepeatEnd(tlinefreeobj& start);

}  // namespace kinreed
