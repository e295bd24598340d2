#pragma once
// One GEDCOM line taken apart: level, identifier, tag, pointer and value.
#include <cstddef>
#include <string_view>

#include "exchange/gedcomtags.h"

namespace kinreed {

// Identifiers (the names between two "@") are at most this long.
constexpr size_t kMaxIdentifierLength = 22;

struct GedcomLine {
    enum class Form : uint8_t {
        Sound,
        NoLevel,         // the first character that is not a blank is not a digit
        UnclosedAt,      // an "@" without a closing one
        LongIdentifier,  // more than 22 characters between two "@"
    };

    Form form = Form::NoLevel;
    int level = 0;
    std::string_view identifier;  // before the tag: the record's own identifier
    std::string_view tagText;
    GedcomTag tag = GedcomTag::Unknown;
    bool hasPointer = false;
    std::string_view pointer;  // the value's identifier, when the value starts with "@"
    std::string_view value;    // the rest of the line after blanks; of CONT and CONC after one blank

    bool Sound() const { return form == Form::Sound; }
};

// The parts are views into `text`.
GedcomLine ParseGedcomLine(std::string_view text);

}  // namespace kinreed
