#pragma once
// A stored text: (int32 length including the terminating zero, bytes). Length 0
// is no text; editors store an empty text as length 1. The bytes are kept as
// stored so that every text is written back exactly as it was read.
#include <cstdint>
#include <string>
#include <string_view>

namespace kinreed {

class TextBlock {
public:
    TextBlock() = default;
    explicit TextBlock(std::string_view text) { Set(text); }

    // Stored length, counting the terminating zero.
    int32_t Length() const { return static_cast<int32_t>(bytes_.size()); }
    // The text up to its first zero byte.
    std::string_view Text() const {
        std::string_view all(bytes_);
        return all.substr(0, all.find('\0'));
    }
    std::string String() const { return std::string(Text()); }
    // Readers treat a length below 2 as empty.
    bool IsEmpty() const { return bytes_.size() < 2; }

    // An empty text gives length 0, any other its length + 1.
    void Set(std::string_view text) {
        bytes_.reserve(text.size() + 1);  // room for the terminator, so the text is not copied twice over
        bytes_.assign(text);
        if (!bytes_.empty()) bytes_.push_back('\0');
    }
    // The editors' form: an empty text is stored as just the terminator.
    void SetKeepingEmpty(std::string_view text) {
        bytes_.reserve(text.size() + 1);
        bytes_.assign(text);
        bytes_.push_back('\0');
    }
    void Clear() { bytes_.clear(); }

    // The bytes exactly as stored (length bytes, normally ending in a zero).
    const std::string& Raw() const { return bytes_; }
    void SetRaw(std::string bytes) { bytes_ = std::move(bytes); }

    bool operator==(const TextBlock&) const = default;

private:
    std::string bytes_;
};

}  // namespace kinreed
