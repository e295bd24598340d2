#pragma once
// Little-endian field access for the stored formats; fields are read and
// written one by one, never by copying structures.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kinreed {

inline int32_t GetInt32(const uint8_t* p) {
    return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}
inline uint16_t GetUInt16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline int16_t GetInt16(const uint8_t* p) { return static_cast<int16_t>(GetUInt16(p)); }

inline void PutInt32(uint8_t* p, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    p[0] = uint8_t(u);
    p[1] = uint8_t(u >> 8);
    p[2] = uint8_t(u >> 16);
    p[3] = uint8_t(u >> 24);
}
inline void PutUInt16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void PutInt16(uint8_t* p, int16_t v) { PutUInt16(p, static_cast<uint16_t>(v)); }

// string[n]: one length byte and n characters.
inline std::string GetShortString(const uint8_t* p, size_t capacity) {
    size_t n = p[0] < capacity ? p[0] : capacity;
    return std::string(reinterpret_cast<const char*>(p + 1), n);
}
inline void PutShortString(uint8_t* p, size_t capacity, std::string_view text) {
    size_t n = text.size() < capacity ? text.size() : capacity;
    p[0] = static_cast<uint8_t>(n);
    std::memcpy(p + 1, text.data(), n);
    std::memset(p + 1 + n, 0, capacity - n);
}

// char[n]: zero-terminated array of n bytes, so at most n - 1 characters.
inline std::string GetZeroString(const uint8_t* p, size_t size) {
    size_t n = 0;
    while (n < size && p[n] != 0) ++n;
    return std::string(reinterpret_cast<const char*>(p), n);
}
inline void PutZeroString(uint8_t* p, size_t size, std::string_view text) {
    size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(p, text.data(), n);
    std::memset(p + n, 0, size - n);
}

}  // namespace kinreed
