/*
 * Writes and reads the header before a list in a backup set: a marker, the low 16 bits of the
 * count, then the full count.
 */
#include "exchange/diskbackstream.h"

#include <string>

namespace kinreed {

namespace {

constexpr uint32_t kWordMask = 0xFFFF;

}  // namespace

void WriteBackupListHeader(ByteWriter& out, uint16_t marker, int32_t count) {
    out.UInt16(marker);
    out.UInt16(static_cast<uint16_t>(static_cast<uint32_t>(count) & kWordMask));
    out.Int32(count);
}

int32_t ReadBackupListHeader(ByteReader& in, uint16_t marker) {
    const uint16_t found = in.UInt16();
    if (found != marker)
        in.Fail("list marker " + std::to_string(found) + " where " + std::to_string(marker) + " belongs");
    const uint16_t word = in.UInt16();
    const int32_t full = in.Int32();
    // For 70000 records the word is 4464; the full count is taken only when it is positive and its
    // low half matches, otherwise the word alone is the count.
    if (full > 0 && (static_cast<uint32_t>(full) & kWordMask) == word) return full;
    return word;
}

}  // namespace kinreed
