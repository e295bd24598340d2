#pragma once
// The value handed to a field setter: a text or a number, as the setter code says.
#include <cstdint>
#include <string_view>

namespace kinreed {

struct FieldValue {
    FieldValue(std::string_view t) : text(t) {}
    FieldValue(const char* t) : text(t) {}
    FieldValue(int32_t n) : number(n) {}
    std::string_view text;
    int32_t number = 0;
};

}  // namespace kinreed
