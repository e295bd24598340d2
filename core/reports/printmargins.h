#pragma once
// A margin record of the settings profile, read and changed in place: top, bottom, left
// and right in millimetres and whether the margins are mirrored on odd pages.
#include <cstdint>

#include "app/binaryio.h"

namespace kinreed {

class PrintMargins {
public:
    // `record` is one of the profile's 17-byte margin records.
    explicit PrintMargins(uint8_t* record) : record_(record) {}

    int32_t Top() const { return GetInt32(record_); }
    int32_t Bottom() const { return GetInt32(record_ + 4); }
    int32_t Left() const { return GetInt32(record_ + 8); }
    int32_t Right() const { return GetInt32(record_ + 12); }
    bool Mirror() const { return record_[16] != 0; }

    void SetTop(int32_t mm) { PutInt32(record_, mm); }
    void SetBottom(int32_t mm) { PutInt32(record_ + 4, mm); }
    void SetLeft(int32_t mm) { PutInt32(record_ + 8, mm); }
    void SetRight(int32_t mm) { PutInt32(record_ + 12, mm); }
    void SetMirror(bool mirror) { record_[16] = mirror ? 1 : 0; }

    // With mirroring, odd pages swap the left and right values.
    int32_t LeftOfPage(int32_t page) const { return SwapsOn(page) ? Right() : Left(); }
    int32_t RightOfPage(int32_t page) const { return SwapsOn(page) ? Left() : Right(); }

private:
    bool SwapsOn(int32_t page) const { return Mirror() && page % 2 == 1; }

    uint8_t* record_;
};

}  // namespace kinreed
