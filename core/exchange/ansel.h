#pragma once
// The ANSEL character set (ANSI/NISO Z39.47) of GEDCOM files. A combining mark
// stands before its letter; the pair becomes one precomposed character where
// Unicode has one, and the result is brought into the program's Windows-1252.
#include <string>
#include <string_view>

namespace kinreed {

class Tanselmodule {
public:
    // The character of an ANSEL byte 0xA0..0xFF: a spacing character, or a combining
    // mark for 0xE0..0xFE; 0 for the bytes that have none (they end a line).
    static char32_t Character(unsigned char byte);
    // The precomposed character of a base character and a combining mark; 0 when the pair has none.
    static char32_t Compose(char32_t base, char32_t mark);

    // One line of ANSEL text as Unicode. Bytes below 128 stay; a byte without a character ends
    // the line; the undefined bytes 0x80..0xA0, 0xDF and 0xFF give U+FFFD.
    static std::u32string ToUnicode(std::string_view line);
    // The same in Windows-1252; characters it cannot hold become "?".
    static std::string ToAnsi(std::string_view line);
};

}  // namespace kinreed
