#pragma once
// Small text and number helpers shared by every part of the program.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kinreed {

// Removes leading and trailing blanks.
std::string TrimBlanks(std::string_view text);

// Position of the first occurrence of `part` in `text` ignoring case; npos when
// not found or when either is empty.
size_t StrPosIgnoreCase(std::string_view text, std::string_view part);

// Replaces the first occurrence of `part` in `text`, ignoring case; nothing when
// `part` is empty or absent.
void ReplaceFirstIgnoreCase(std::string& text, std::string_view part, std::string_view replacement);

// Case-insensitive equality and ordering over Windows-1252 letters.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
int CompareIgnoreCase(std::string_view a, std::string_view b);
char ToUpper1252(char c);
std::string UpperCase1252(std::string_view text);
// A..Z, a..z and the accented letters of Windows-1252.
bool IsLetter1252(char c);

// Splits off the first line of `text` (ended by CR, or CR LF); returns false when
// `text` is empty. `line` gets the first line, `rest` what follows it.
bool NextLine(std::string_view text, std::string& line, std::string_view& rest);

// Decimal text of a number.
std::string IntText(int64_t n);
// The "%d" places of a (language) text filled with the numbers in order. The text is
// the user's, so it is never used as a format string.
std::string WithNumbers(std::string text, std::initializer_list<int64_t> numbers);
// Decimal text right-aligned in `width` with leading zeros (after the sign of a
// negative number); wider numbers are not cut.
std::string ZeroPadded(int64_t n, int width);

// Roman numeral of 0..99; 0 and numbers outside 0..99 give the empty text.
std::string RomanNumeral(int n);

// Whole-number text to int: an optional sign and digits, blanks allowed around
// them; false when the text is not such a number or does not fit in an int.
bool ParseInt(std::string_view text, int& value);

}  // namespace kinreed
