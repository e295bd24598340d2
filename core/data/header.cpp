/*
 * Gives access to the fields of the database header inside its byte array, so a value that is set
 * is at once part of the block that Bytes() hands out. The accessors combine a fixed offset with a
 * helper for short strings, 16-bit words or zero-terminated strings, and the numbered fields add a
 * multiple of their size to the first one's offset. Reset uses the same setters, apart from a
 * middle stretch that it clears as raw bytes.
 */
#include "data/header.h"

#include <algorithm>
#include <array>

#include "app/binaryio.h"
#include "app/langtext.h"

namespace kinreed {

namespace {

constexpr size_t kTitleOffset = 0;
// A short string takes one byte more than its capacity, so the author starts at 0 + 81 and the
// note length at 81 + 81 = 162.
constexpr size_t kAuthorOffset = 81;
constexpr size_t kShortStringCapacity = 80;
constexpr size_t kNoteLengthOffset = 162;
constexpr size_t kVersionOffset = 168;
constexpr size_t kGridRowOffset = 170;
constexpr size_t kDateFormatOffset = 172;
constexpr size_t kFirstSerialOffset = 174;
constexpr size_t kWordsEnd = 208;  // the words from the version on, cleared by Reset
// The reserved bytes fill the gap up to the captions: 208 + 41 = 249.
constexpr size_t kReservedBytes = 41;
constexpr size_t kFirstCaptionOffset = 249;
constexpr size_t kFirstPatternOffset = 345;
constexpr size_t kFieldSize = 16;  // captions and patterns are char[16]
constexpr int kCaptionCount = 6;
constexpr int kPatternCount = 3;

constexpr std::array<int, kCaptionCount> kDefaultCaptionTexts = {59, 60, 61, 253, 254, 269};

bool IsSharedKind(int kind) { return kind >= 1 && kind <= 3; }

}  // namespace

std::string DatabaseHeader::Title() const { return GetShortString(&bytes_[kTitleOffset], kShortStringCapacity); }
void DatabaseHeader::SetTitle(const std::string& text) { PutShortString(&bytes_[kTitleOffset], kShortStringCapacity, text); }
std::string DatabaseHeader::Author() const { return GetShortString(&bytes_[kAuthorOffset], kShortStringCapacity); }
void DatabaseHeader::SetAuthor(const std::string& text) { PutShortString(&bytes_[kAuthorOffset], kShortStringCapacity, text); }

uint16_t DatabaseHeader::NoteLength() const { return GetUInt16(&bytes_[kNoteLengthOffset]); }
void DatabaseHeader::SetNoteLength(uint16_t length) { PutUInt16(&bytes_[kNoteLengthOffset], length); }
uint16_t DatabaseHeader::Version() const { return GetUInt16(&bytes_[kVersionOffset]); }
void DatabaseHeader::SetVersion(uint16_t version) { PutUInt16(&bytes_[kVersionOffset], version); }
uint16_t DatabaseHeader::GridRow() const { return GetUInt16(&bytes_[kGridRowOffset]); }
void DatabaseHeader::SetGridRow(uint16_t row) { PutUInt16(&bytes_[kGridRowOffset], row); }
uint16_t DatabaseHeader::DateFormat() const { return GetUInt16(&bytes_[kDateFormatOffset]); }
void DatabaseHeader::SetDateFormat(uint16_t format) { PutUInt16(&bytes_[kDateFormatOffset], format); }

uint16_t DatabaseHeader::Serial(int kind) const {
    // Serials are consecutive words counted from kind 1, so kind 3 lies at 174 + 2 * 2 = 178.
    // Another kind reads as 0 and is ignored when set, which keeps the access inside the three
    // words.
    return IsSharedKind(kind) ? GetUInt16(&bytes_[kFirstSerialOffset + 2 * (kind - 1)]) : 0;
}
void DatabaseHeader::SetSerial(int kind, uint16_t value) {
    if (IsSharedKind(kind)) PutUInt16(&bytes_[kFirstSerialOffset + 2 * (kind - 1)], value);
}

std::string DatabaseHeader::Caption(int i) const {
    if (i < 1 || i > kCaptionCount) return {};
    // Caption 6 starts at 249 + 16 * 5 = 329 and ends just before the first pattern at 345.
    return GetZeroString(&bytes_[kFirstCaptionOffset + kFieldSize * (i - 1)], kFieldSize);
}
void DatabaseHeader::SetCaption(int i, const std::string& text) {
    if (i >= 1 && i <= kCaptionCount) PutZeroString(&bytes_[kFirstCaptionOffset + kFieldSize * (i - 1)], kFieldSize, text);
}

std::string DatabaseHeader::Pattern(int i) const {
    if (i < 1 || i > kPatternCount) return {};
    return GetZeroString(&bytes_[kFirstPatternOffset + kFieldSize * (i - 1)], kFieldSize);
}
void DatabaseHeader::SetPattern(int i, const std::string& text) {
    if (i >= 1 && i <= kPatternCount) PutZeroString(&bytes_[kFirstPatternOffset + kFieldSize * (i - 1)], kFieldSize, text);
}

void DatabaseHeader::Reset() {
    SetTitle({});
    SetAuthor({});
    SetNoteLength(0);
    // Clears bytes 168 to 248, which takes the version, grid row, date format and serials with it,
    // so the version has to be written after this line.
    std::fill(bytes_.begin() + kVersionOffset, bytes_.begin() + kWordsEnd + kReservedBytes, uint8_t{0});
    PutUInt16(&bytes_[kVersionOffset], kVersion);
    for (int i = 1; i <= kCaptionCount; ++i) SetCaption(i, LangText(kDefaultCaptionTexts[i - 1]));
    SetPattern(1, "+P");
    SetPattern(2, "-P");
}

}  // namespace kinreed
