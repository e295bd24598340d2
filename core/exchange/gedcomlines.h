#pragma once
// The text lines of a GEDCOM file in the program's Windows-1252, whatever form the
// file has: 8-bit text, UTF-8 (with a byte-order mark or declared "CHAR UTF-8") or
// 16-bit characters, little- or big-endian; lines end with CR, LF or CR LF. The
// file is read in pieces, so that a large file is never held whole.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kinreed {

enum class GedcomEncoding { EightBit, Utf8, Utf16LE, Utf16BE };

class GedcomLineReader {
public:
    enum class OpenResult { Opened, CannotOpen, NotGedcom };

    // Longest lines kept; the rest of a longer line is dropped.
    static constexpr size_t kMaxLineLength = 260;
    static constexpr size_t kMaxLineLength16 = 255;

    GedcomLineReader();
    ~GedcomLineReader();

    OpenResult OpenFile(const std::string& path);
    // The bytes must stay alive while the reader reads them.
    OpenResult OpenBytes(std::string_view bytes);

    GedcomEncoding Encoding() const { return encoding_; }
    // The next line that holds more than blanks; false at the end of the file.
    bool NextLine(std::string& line);
    // Back to the first line.
    void Rewind();

    class ByteInput;

private:
    OpenResult Detect();
    bool HeaderDeclaresUtf8();
    bool Refill();
    int NextByte();  // -1 at the end
    // One line up to its CR or LF, at most `limit` bytes or units of it; false at the end.
    bool ReadByteLine(std::string& bytes, size_t limit);
    bool ReadUnitLine(std::u16string& units, size_t limit);
    bool ReadLine(std::string& line);

    std::unique_ptr<ByteInput> input_;
    GedcomEncoding encoding_ = GedcomEncoding::EightBit;
    size_t textStart_ = 0;  // after a byte-order mark
    std::vector<char> buffer_;
    size_t pos_ = 0;
    size_t end_ = 0;
    std::string raw_;
    std::u16string units_;
};

}  // namespace kinreed
