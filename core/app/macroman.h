#pragma once
// Macintosh Roman, the code page of rich text written on older Macintosh computers.

namespace kinreed {

// Unicode code point of a Mac Roman byte.
char32_t MacRomanToCodePoint(unsigned char byte);

}  // namespace kinreed
