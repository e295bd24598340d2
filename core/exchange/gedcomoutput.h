#pragma once
// The bytes of a GEDCOM file, built line by line. Text inside the program is
// Windows-1252; in the 16-bit character set every line, its CR LF included, is
// written as UTF-16 little-endian without a byte-order mark, as older readers expect;
// in UTF-8 the file starts with a byte-order mark, as current readers prefer.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace kinreed {

enum class GedcomCharset {
    Ansi,        // Windows-1252, "CHAR ANSI"
    SixteenBit,  // UTF-16 little-endian without byte-order mark, "CHAR UNICODE"
    Utf8,        // UTF-8 with byte-order mark, "CHAR UTF-8"
};

class GedcomOutput {
public:
    // Characters a 16-bit line may hold, CR LF included; a longer line is cut before its CR LF.
    static constexpr size_t kSixteenBitLineLimit = 258;

    explicit GedcomOutput(GedcomCharset charset);

    // Room for about this many characters, so that a large file is not copied while it grows.
    void Reserve(size_t characters) { bytes_.reserve(charset_ == GedcomCharset::Ansi ? characters : 2 * characters); }

    // Appends to the line being built.
    GedcomOutput& operator<<(std::string_view piece);
    GedcomOutput& operator<<(char c);
    GedcomOutput& operator<<(int32_t number);
    // Ends the line being built with CR LF.
    void EndLine();

    const std::string& Bytes() const { return bytes_; }
    std::string TakeBytes() { return std::move(bytes_); }

private:
    // The line being built: ANSI lines go straight into bytes_, converted lines wait here for EndLine.
    std::string& Target() { return charset_ == GedcomCharset::Ansi ? bytes_ : line_; }
    void AppendSixteenBitLine();

    GedcomCharset charset_;
    std::string line_;
    std::string bytes_;
};

}  // namespace kinreed
