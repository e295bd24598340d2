/*
 * Reads binary values from bytes already in memory and builds the bytes of a file to be written.
 * Every read of the reader goes through Take, which checks the length before it moves the
 * position, so a failure leaves the position at the start of the value that did not fit. That
 * position travels in the CorruptData exception, which lets a caller handle damage in one place
 * instead of testing each read.
 */
#pragma once
// Bounded little-endian reading of a loaded file and appending for a file being
// written. The reader never reads past its end: it throws CorruptData instead.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/binaryio.h"

namespace kinreed {

class CorruptData : public std::runtime_error {
public:
    CorruptData(const std::string& what, size_t offset)
        : std::runtime_error(what + " at byte " + std::to_string(offset)), offset_(offset) {}
    size_t Offset() const { return offset_; }

private:
    size_t offset_;
};

class ByteReader {
public:
    // Keeps a view, not a copy: the bytes must outlive the reader.
    explicit ByteReader(std::string_view data) : data_(data) {}

    size_t Position() const { return pos_; }
    size_t Remaining() const { return data_.size() - pos_; }
    bool AtEnd() const { return pos_ == data_.size(); }
    // The end itself is a valid position; just reading from there fails.
    void Seek(size_t pos) {
        if (pos > data_.size()) Fail("position beyond the end");
        pos_ = pos;
    }

    int32_t Int32() { return GetInt32(Take(4)); }
    uint16_t UInt16() { return GetUInt16(Take(2)); }
    uint8_t Byte() { return *Take(1); }
    void Skip(size_t n) { Take(n); }
    std::string Bytes(size_t n) {
        const uint8_t* p = Take(n);
        return std::string(reinterpret_cast<const char*>(p), n);
    }
    // A count of records that each take at least `minimumSize` bytes: it must fit in what is left.
    size_t Count(int32_t count, size_t minimumSize, const char* what) {
        // The sign is tested before the cast, which would turn a negative count into a huge one.
        // Dividing what is left avoids the overflow a multiplication could have: with 100 bytes
        // left and records of at least 30, a count of 3 passes and 4 fails. A minimum of 0 is
        // treated as 1.
        if (count < 0 || static_cast<size_t>(count) > Remaining() / (minimumSize ? minimumSize : 1))
            Fail(std::string("impossible ") + what + " count " + std::to_string(count));
        return static_cast<size_t>(count);
    }
    [[noreturn]] void Fail(const std::string& what) const { throw CorruptData(what, pos_); }

private:
    const uint8_t* Take(size_t n) {
        // The position never exceeds the size, so the subtraction in Remaining cannot wrap around.
        if (n > Remaining()) Fail("unexpected end of file");
        const uint8_t* p = reinterpret_cast<const uint8_t*>(data_.data()) + pos_;
        pos_ += n;
        return p;
    }

    std::string_view data_;
    size_t pos_ = 0;
};

class ByteWriter {
public:
    void Int32(int32_t v) {
        uint8_t b[4];
        PutInt32(b, v);
        out_.append(reinterpret_cast<const char*>(b), 4);
    }
    void UInt16(uint16_t v) {
        uint8_t b[2];
        PutUInt16(b, v);
        out_.append(reinterpret_cast<const char*>(b), 2);
    }
    void Byte(uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void Bytes(std::string_view bytes) { out_.append(bytes); }
    void Zeros(size_t n) { out_.append(n, '\0'); }

    const std::string& Data() const { return out_; }
    // Writable access lets a caller reserve room beforehand and move the finished bytes out.
    std::string& Data() { return out_; }

private:
    std::string out_;
};

}  // namespace kinreed
