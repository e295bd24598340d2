/*
 * Collects pieces of a line and turns them into file bytes in the chosen character set. ANSI
 * pieces reach the result at once, while the other sets convert a line only in EndLine, so text
 * not yet ended is absent from their bytes.
 */
#include "exchange/gedcomoutput.h"

#include <charconv>

#include "app/codepage.h"

namespace kinreed {

GedcomOutput::GedcomOutput(GedcomCharset charset) : charset_(charset) {
    // Written past line_, because conversion would treat the three bytes as Windows-1252
    // characters.
    if (charset_ == GedcomCharset::Utf8) bytes_ = "\xEF\xBB\xBF";
}

GedcomOutput& GedcomOutput::operator<<(std::string_view piece) {
    Target().append(piece);
    return *this;
}

GedcomOutput& GedcomOutput::operator<<(char c) {
    Target().push_back(c);
    return *this;
}

GedcomOutput& GedcomOutput::operator<<(int32_t number) {
    // The longest number, -2147483648, takes 11 characters, so to_chars cannot run out of room.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    Target().append(digits, end);
    return *this;
}

void GedcomOutput::EndLine() {
    switch (charset_) {
        case GedcomCharset::Ansi: bytes_.append("\r\n"); break;
        case GedcomCharset::Utf8:
            for (char c : line_) AppendUtf8(bytes_, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
            bytes_.append("\r\n");
            line_.clear();
            break;
        case GedcomCharset::SixteenBit: AppendSixteenBitLine(); break;
    }
}

void GedcomOutput::AppendSixteenBitLine() {
    // Keeps 256 characters, so that with CR LF the line holds 258, or 516 bytes.
    if (line_.size() > kSixteenBitLineLimit - 2) line_.resize(kSixteenBitLineLimit - 2);
    line_.append("\r\n");
    const size_t start = bytes_.size();
    bytes_.resize(start + 2 * line_.size());
    // Taken after the resize, which may move the string's storage.
    char* out = bytes_.data() + start;
    for (char c : line_) {
        // Every Windows-1252 character lies in the basic plane: one 16-bit unit, low byte first.
        const auto unit = static_cast<uint16_t>(Cp1252ToCodePoint(static_cast<unsigned char>(c)));
        *out++ = static_cast<char>(unit & 0xFF);
        *out++ = static_cast<char>(unit >> 8);
    }
    line_.clear();
}

}  // namespace kinreed
