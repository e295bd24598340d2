/*
 * Writes JSON piece by piece and places the commas itself. Each key, value and opening bracket
 * first passes BeforeValue, which keeps one flag per open object or array. Nesting is not checked:
 * callers must pair every Begin with its End and write a key before each value in an object.
 */
#include "json_writer.h"

#include "app/codepage.h"

namespace kinreed::cli {

std::string JsonQuoted(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string quoted;
    quoted.reserve(utf8.size() + 2);
    quoted += '"';
    for (char c : utf8) {
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\t':
                quoted += "\\t";
                break;
            case '\b':
                quoted += "\\b";
                break;
            case '\f':
                quoted += "\\f";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    quoted += "\\u00";
                    quoted += kHex[(c >> 4) & 0xF];
                    quoted += kHex[c & 0xF];
                } else {
                    quoted += c;
                }
        }
    }
    quoted += '"';
    return quoted;
}

void JsonWriter::BeforeValue() {
    // Key has already placed any comma, so the value after it takes none: in {"a":1,"b":2} the
    // comma comes from the second key.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!empty_.empty()) {
        if (!empty_.back()) out_ << ',';
        empty_.back() = false;
    }
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out_ << '{';
    empty_.push_back(true);
}

void JsonWriter::EndObject() {
    // Drops only this object's flag; the enclosing one was cleared at the opening, so the next
    // sibling gets its comma.
    empty_.pop_back();
    out_ << '}';
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ << '[';
    empty_.push_back(true);
}

void JsonWriter::EndArray() {
    empty_.pop_back();
    out_ << ']';
}

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    out_ << JsonQuoted(name) << ':';
    afterKey_ = true;
}

void JsonWriter::String(std::string_view cp1252) {
    BeforeValue();
    out_ << JsonQuoted(Cp1252ToUtf8(cp1252));
}

void JsonWriter::Number(int64_t value) {
    BeforeValue();
    out_ << value;
}

}  // namespace kinreed::cli
