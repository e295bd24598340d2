#pragma once
// The 569-byte database header, held as stored; accessors work in place.
#include <array>
#include <cstdint>
#include <string>

namespace kinreed {

class DatabaseHeader {
public:
    static constexpr size_t kSize = 569;
    static constexpr uint16_t kVersion = 6666;
    // The note's stored length is a 16-bit word counting its terminating zero.
    static constexpr size_t kMaxNoteLength = UINT16_MAX - 1;

    std::string Title() const;
    void SetTitle(const std::string& text);
    std::string Author() const;
    void SetAuthor(const std::string& text);
    uint16_t NoteLength() const;
    void SetNoteLength(uint16_t length);
    uint16_t Version() const;
    void SetVersion(uint16_t version);
    uint16_t GridRow() const;
    void SetGridRow(uint16_t row);
    uint16_t DateFormat() const;
    void SetDateFormat(uint16_t format);
    // Last serial given to a place (1), source (2), note (3).
    uint16_t Serial(int kind) const;
    void SetSerial(int kind, uint16_t value);
    // Captions 1..6: user texts 1..3, user events 1 and 2, the pre-marriage event; at most 15 characters.
    std::string Caption(int i) const;
    void SetCaption(int i, const std::string& text);
    // Picture patterns 1..3: reports, trees, second report pattern.
    std::string Pattern(int i) const;
    void SetPattern(int i, const std::string& text);

    // Empty title, author and note, version 6666, default captions and patterns; the bytes from 377 on stay.
    void Reset();

    std::array<uint8_t, kSize>& Bytes() { return bytes_; }
    const std::array<uint8_t, kSize>& Bytes() const { return bytes_; }

private:
    std::array<uint8_t, kSize> bytes_{};
};

}  // namespace kinreed
