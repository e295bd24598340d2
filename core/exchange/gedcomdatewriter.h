#pragma once
// Dates in export form: DATE values go through DateToGedcom; family dates first
// have a leading qualifier of the language (before, about, after) turned into
// BEF, ABT or AFT, which also catches qualifier words longer than three letters.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kinreed {

// Reads the language's qualifier words once; the language and the date format must
// not change while it is used. The same dates recur through a database, so converted
// texts are remembered.
class GedcomDateWriter {
public:
    GedcomDateWriter();

    const std::string& Date(std::string_view text);
    const std::string& FamilyDate(std::string_view text);

private:
    // A date text of up to 15 characters, zero-padded into two words: the key of the
    // remembered conversions, in an open-addressed table that needs one look per date.
    struct Remembered {
        std::array<uint64_t, 2> key{};
        bool used = false;
        std::string converted;
    };
    static constexpr size_t kLongestRemembered = 15;

    Remembered& Slot(const std::array<uint64_t, 2>& key);
    void Grow();

    std::array<std::string, 3> qualifierPrefixes_;
    std::vector<Remembered> table_;
    size_t used_ = 0;
    std::string familyText_;
    std::string unremembered_;
};

}  // namespace kinreed
