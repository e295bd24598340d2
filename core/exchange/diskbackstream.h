#pragma once
// The pieces of a backup stream that the database file does not have: the 8-byte
// headers of the person and family lists. Their count word is 16 bits; the four bytes
// after it, which older writers leave without meaning, carry the full count, used when
// it agrees with the word, so that lists beyond 65,535 records come back whole.
#include <cstdint>

#include "data/bytestream.h"

namespace kinreed {

constexpr uint16_t kBackupPersonList = 1004;
constexpr uint16_t kBackupFamilyList = 1005;
constexpr size_t kBackupListHeaderSize = 8;

void WriteBackupListHeader(ByteWriter& out, uint16_t marker, int32_t count);
// The list's record count; CorruptData when the marker is not the expected one.
int32_t ReadBackupListHeader(ByteReader& in, uint16_t marker);

}  // namespace kinreed
