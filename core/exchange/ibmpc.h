#pragma once
// The IBM PC character set (code page 437) that DOS-era GEDCOM files name "IBMPC".
#include <string>
#include <string_view>

namespace kinreed {

// Unicode code point of a code page 437 byte; bytes below 128 are ASCII.
char32_t Cp437ToCodePoint(unsigned char byte);
// Code page 437 text as Windows-1252; characters it cannot hold (box drawing, Greek) become "?".
std::string IbmPcToCp1252(std::string_view text);

}  // namespace kinreed
