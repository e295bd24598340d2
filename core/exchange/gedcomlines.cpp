/*
 * Turns the raw bytes of a file or a memory block into lines of Windows-1252 text. Opening sets
 * the byte source and runs detection, which picks the encoding from the first bytes, or from the
 * header's CHAR line, and then rewinds to the start of the text. NextLine pulls lines through the
 * decoder for that encoding. The decoders share one buffer and its two positions, so seeking the
 * source must go together with emptying the buffer, as Rewind does. A reader has to be opened
 * before lines are read.
 */
#include "exchange/gedcomlines.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/codepage.h"
#include "app/textutil.h"
#include "exchange/gedcomline.h"

namespace kinreed {

namespace {

constexpr size_t kBufferSize = 64 * 1024;
// An 8-bit file must name its header within its first 128 bytes and end its first line by byte 100.
constexpr size_t kHeadSearchLength = 128;
// An offset counted after a UTF-8 mark; a line end at exactly 100 still passes.
constexpr size_t kLastFirstLineEnd = 100;
// A UTF-8 character takes at most four bytes.
constexpr size_t kMaxUtf8Bytes = 4;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

bool IsBlankLine(std::string_view line) {
    // An empty line counts as blank too, because all_of is true for an empty range; a tab does
    // not.
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' '; });
}

}  // namespace

// Seeking and reading are all the decoders need, so they work the same on a file and on memory.
// The virtual destructor lets the reader delete either kind through its base pointer.
class GedcomLineReader::ByteInput {
public:
    virtual ~ByteInput() = default;
    // Up to `n` bytes from the current position; 0 at the end.
    virtual size_t Read(char* to, size_t n) = 0;
    virtual void SeekTo(size_t offset) = 0;
};

namespace {

class MemoryInput : public GedcomLineReader::ByteInput {
public:
    explicit MemoryInput(std::string_view bytes) : bytes_(bytes) {}
    size_t Read(char* to, size_t n) override {
        // pos_ never exceeds the size, since SeekTo clamps it, so this subtraction cannot wrap
        // around.
        const size_t count = std::min(n, bytes_.size() - pos_);
        std::copy_n(bytes_.data() + pos_, count, to);
        pos_ += count;
        return count;
    }
    void SeekTo(size_t offset) override { pos_ = std::min(offset, bytes_.size()); }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
};

class FileInput : public GedcomLineReader::ByteInput {
public:
    explicit FileInput(const std::string& path) : file_(path, std::ios::binary) {}
    bool IsOpen() const { return file_.is_open(); }
    size_t Read(char* to, size_t n) override {
        file_.read(to, static_cast<std::streamsize>(n));
        // A read that meets the end sets the fail state but still reports the bytes it got, so the
        // last short piece is not lost.
        return static_cast<size_t>(file_.gcount());
    }
    void SeekTo(size_t offset) override {
        // Reading up to the end leaves the stream failed, and seekg does nothing on a failed
        // stream. Without the clear, a file shorter than the detection head could not be rewound.
        file_.clear();
        file_.seekg(static_cast<std::streamoff>(offset));
    }

private:
    std::ifstream file_;
};

}  // namespace

GedcomLineReader::GedcomLineReader() : buffer_(kBufferSize) {}

GedcomLineReader::~GedcomLineReader() = default;

GedcomLineReader::OpenResult GedcomLineReader::OpenFile(const std::string& path) {
    std::error_code error;
    // On some systems a directory can be opened as a stream, so it is turned away first. The
    // error_code form reports a missing path as false instead of throwing, and the open check
    // below then handles it.
    if (std::filesystem::is_directory(path, error)) return OpenResult::CannotOpen;
    auto file = std::make_unique<FileInput>(path);
    if (!file->IsOpen()) return OpenResult::CannotOpen;
    // Replaced only after a successful open; a failed one leaves the previous input in place.
    input_ = std::move(file);
    return Detect();
}

GedcomLineReader::OpenResult GedcomLineReader::OpenBytes(std::string_view bytes) {
    input_ = std::make_unique<MemoryInput>(bytes);
    return Detect();
}

// Tries byte-order marks first, then the level digit "0" of the first line stored as a 16-bit
// unit, and last plain bytes. Only the byte forms are checked for HEAD and an early line end.
GedcomLineReader::OpenResult GedcomLineReader::Detect() {
    // Room for the mark plus the search length, so that a marked file gets its full 128 bytes
    // searched.
    std::string head(kUtf8Mark.size() + kHeadSearchLength, '\0');
    input_->SeekTo(0);
    head.resize(input_->Read(head.data(), head.size()));
    const std::string_view start(head);
    encoding_ = GedcomEncoding::EightBit;
    textStart_ = 0;
    if (start.starts_with(kUtf16LEMark) || start.starts_with(kUtf16BEMark)) {
        encoding_ = start.starts_with(kUtf16LEMark) ? GedcomEncoding::Utf16LE : GedcomEncoding::Utf16BE;
        textStart_ = 2;
    } else if (start.starts_with(std::string_view("0\0", 2))) {
        // The explicit length 2 keeps the zero byte in the view. There is no mark to skip here, so
        // textStart_ stays 0.
        encoding_ = GedcomEncoding::Utf16LE;
    } else if (start.starts_with(std::string_view("\0" "0", 2))) {
        encoding_ = GedcomEncoding::Utf16BE;
    } else {
        if (start.starts_with(kUtf8Mark)) {
            encoding_ = GedcomEncoding::Utf8;
            textStart_ = kUtf8Mark.size();
        }
        const std::string_view text = start.substr(textStart_, kHeadSearchLength);
        const size_t firstLineEnd = text.find_first_of("\r\n");
        if (text.find("HEAD") == std::string_view::npos || firstLineEnd == std::string_view::npos ||
            firstLineEnd > kLastFirstLineEnd)
            return OpenResult::NotGedcom;
        // The header is read as 8-bit text for this test, which works because its tags and the
        // charset name are ASCII in both encodings.
        if (encoding_ == GedcomEncoding::EightBit && HeaderDeclaresUtf8()) encoding_ = GedcomEncoding::Utf8;
    }
    Rewind();
    return OpenResult::Opened;
}

// The header's CHAR line decides how every line is decoded, so it is looked up before the first line is read.
bool GedcomLineReader::HeaderDeclaresUtf8() {
    // Moves the read position through the header; Detect rewinds again afterwards.
    Rewind();
    std::string line;
    for (bool first = true; NextLine(line); first = false) {
        const GedcomLine parsed = ParseGedcomLine(line);
        if (!parsed.Sound()) continue;
        // The first line, "0 HEAD", is itself at level 0; the next level-0 line starts another
        // record and ends the header.
        if (parsed.level == 0 && !first) break;
        if (parsed.tag != GedcomTag::Char) continue;
        const std::string charset = UpperCase1252(TrimBlanks(parsed.value));
        // The first CHAR line settles it, whatever it names.
        return charset == "UTF-8" || charset == "UTF8";
    }
    return false;
}

void GedcomLineReader::Rewind() {
    input_->SeekTo(textStart_);
    // Equal positions mean an empty buffer, so the next read refills from textStart_ and no bytes
    // from before the seek are used.
    pos_ = end_ = 0;
}

// Overwrites the buffer, so it may be called only when pos_ has reached end_.
bool GedcomLineReader::Refill() {
    pos_ = 0;
    end_ = input_->Read(buffer_.data(), buffer_.size());
    return end_ > 0;
}

int GedcomLineReader::NextByte() {
    if (pos_ == end_ && !Refill()) return -1;
    // Through unsigned char, byte 0xFF becomes 255 and cannot be mistaken for the -1 of the end.
    return static_cast<unsigned char>(buffer_[pos_++]);
}

// Copies whole stretches between line ends, and a line may span several refills. A last line
// without a line end is still returned once, because `any` records that bytes were seen.
bool GedcomLineReader::ReadByteLine(std::string& bytes, size_t limit) {
    bytes.clear();
    bool any = false;
    for (;;) {
        if (pos_ == end_ && !Refill()) return any;
        any = true;
        const char* begin = buffer_.data() + pos_;
        const char* stop = buffer_.data() + end_;
        const char* p = begin;
        while (p != stop && *p != '\r' && *p != '\n') ++p;
        // With limit 260 and 250 bytes held, a stretch of 30 adds 10, yet pos_ moves on by all 30,
        // so the excess is dropped and does not turn up as a new line.
        const size_t room = limit - std::min(limit, bytes.size());
        bytes.append(begin, std::min(static_cast<size_t>(p - begin), room));
        pos_ += static_cast<size_t>(p - begin);
        if (p == stop) continue;
        ++pos_;
        return true;
    }
}

bool GedcomLineReader::ReadUnitLine(std::u16string& units, size_t limit) {
    units.clear();
    const bool bigEndian = encoding_ == GedcomEncoding::Utf16BE;
    bool any = false;
    for (;;) {
        const int first = NextByte();
        // Going byte by byte lets a unit be split between two buffer fills.
        const int second = first < 0 ? -1 : NextByte();
        if (second < 0) return any;  // an odd last byte is no character
        any = true;
        // Bytes 41 00 give 0x0041 in little-endian; big-endian reads the same unit from 00 41.
        const auto unit = static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
        if (unit == u'\r' || unit == u'\n') return true;
        if (units.size() < limit) units += unit;
    }
}

bool GedcomLineReader::ReadLine(std::string& line) {
    switch (encoding_) {
        case GedcomEncoding::EightBit:
            return ReadByteLine(line, kMaxLineLength);
        case GedcomEncoding::Utf8:
            // 260 * 4 = 1040 bytes leave room for 260 characters of any width; the limit in
            // characters can only be applied after conversion.
            if (!ReadByteLine(raw_, kMaxLineLength * kMaxUtf8Bytes)) return false;
            line = Utf8ToCp1252(raw_);
            if (line.size() > kMaxLineLength) line.resize(kMaxLineLength);
            return true;
        case GedcomEncoding::Utf16LE:
        case GedcomEncoding::Utf16BE:
            if (!ReadUnitLine(units_, kMaxLineLength16)) return false;
            line = Utf16ToCp1252(units_);
            return true;
    }
    return false;
}

// A CR LF ends a line and then an empty one, which is skipped like every blank line.
bool GedcomLineReader::NextLine(std::string& line) {
    while (ReadLine(line))
        if (!IsBlankLine(line)) return true;
    return false;
}

}  // namespace kinreed
