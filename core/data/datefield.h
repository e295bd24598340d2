#pragma once
// char[16] date text of an event row: at most 15 characters and a zero. The 16
// bytes are kept as stored, so bytes after the zero survive a round trip.
#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace kinreed {

class DateField {
public:
    static constexpr size_t kSize = 16;

    std::string_view Text() const {
        std::string_view all(bytes_.data(), kSize);
        return all.substr(0, all.find('\0'));
    }
    std::string String() const { return std::string(Text()); }
    bool IsEmpty() const { return bytes_[0] == '\0'; }
    // Cut to 15 characters.
    void Set(std::string_view text) {
        bytes_.fill(0);
        std::memcpy(bytes_.data(), text.data(), text.size() < kSize ? text.size() : kSize - 1);
    }
    const std::array<char, kSize>& Raw() const { return bytes_; }
    std::array<char, kSize>& Raw() { return bytes_; }
    bool operator==(const DateField&) const = default;

private:
    std::array<char, kSize> bytes_{};
};

// One dated event: birth, christening, marriage, ... with shared place and source records.
struct EventRow {
    DateField Date;
    int32_t Place = 0;   // shared record number, 0 = none
    int32_t Source = 0;  // shared record number, 0 = none
    bool operator==(const EventRow&) const = default;
};

}  // namespace kinreed
