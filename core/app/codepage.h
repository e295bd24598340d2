#pragma once
// Text inside the program is Windows-1252; these convert at the edges.
#include <string>
#include <string_view>

namespace kinreed {

// Unicode code point of a Windows-1252 byte (undefined bytes map to themselves, as Windows does).
char32_t Cp1252ToCodePoint(unsigned char byte);
// Windows-1252 byte of a code point, or `replacement` when the code page cannot hold it.
char CodePointToCp1252(char32_t cp, char replacement = '?');

std::string Cp1252ToUtf8(std::string_view text);
std::string Utf8ToCp1252(std::string_view utf8, char replacement = '?');
std::u16string Cp1252ToUtf16(std::string_view text);
std::string Utf16ToCp1252(std::u16string_view utf16, char replacement = '?');

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace kinreed
