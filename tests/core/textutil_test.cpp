/*
 * Pins down the text helpers: trimming, capitals and comparison in code page 1252, searching,
 * splitting lines, and turning numbers into text and back. Many checks are tables of inputs with
 * expected results, and a failing row prints its input. Edge cases such as empty text, values at
 * the limits and bytes above 0x7F are spelled out because callers can meet them all.
 */
#include "app/textutil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace kinreed {
namespace {

TEST(TextUtil, TrimBlanksRemovesOnlyOuterBlanks) {
    EXPECT_EQ(TrimBlanks("  ab c  "), "ab c");
    EXPECT_EQ(TrimBlanks("abc"), "abc");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimBlanks(""), "");
    // Only the blank itself is trimmed; tabs and carriage returns at the ends stay.
    EXPECT_EQ(TrimBlanks("\tab\r"), "\tab\r");
}

TEST(TextUtil, ToUpper1252MapsEveryLetterOfTheCodePage) {
    // The first seven pairs lie 0x20 apart, but 0x9A, 0x9C and 0x9E lie 0x10 apart and 0xFF goes
    // to 0x9F, so a single subtraction cannot serve them all.
    const struct {
        unsigned char lower, upper;
    } pairs[] = {
        {'a', 'A'}, {'z', 'Z'}, {0xE0, 0xC0}, {0xE9, 0xC9}, {0xF6, 0xD6}, {0xF8, 0xD8},
        {0xFE, 0xDE}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F},
    };
    for (const auto& p : pairs) {
        // Where char is signed, bytes above 0x7F are negative; the casts let them be compared with
        // the table. Each pair is tried both ways, as a capital must map to itself.
        EXPECT_EQ(static_cast<unsigned char>(ToUpper1252(static_cast<char>(p.lower))), p.upper) << int(p.lower);
        EXPECT_EQ(static_cast<unsigned char>(ToUpper1252(static_cast<char>(p.upper))), p.upper) << int(p.upper);
    }
    // Not letters, or letters without a capital: unchanged.
    for (char c : std::string_view("1{@\xF7\xDF\xB5")) EXPECT_EQ(ToUpper1252(c), c) << int(c);
    // The literals are split because a hex escape takes in every hex digit after it, and the "a"
    // would become part of the number.
    EXPECT_EQ(UpperCase1252("S\xF8ren \x9A" "a"), "S\xD8REN \x8A" "A");
}

TEST(TextUtil, IsLetter1252) {
    for (char c : std::string_view("aZ\xE9\xC9\xDF\x9A\x8A\xFF\x9F")) EXPECT_TRUE(IsLetter1252(c)) << int(c);
    // 0xD7 and 0xF7 are signs in the middle of the accented letters, so a plain range test would
    // wrongly take them in.
    for (char c : std::string_view("0 -.\xD7\xF7\xA0")) EXPECT_FALSE(IsLetter1252(c)) << int(c);
}

TEST(TextUtil, CompareIgnoreCaseOrdersByCapitals) {
    EXPECT_TRUE(EqualsIgnoreCase("\xE9t\xE9", "\xC9T\xC9"));
    EXPECT_TRUE(EqualsIgnoreCase("\xFF", "\x9F"));
    // These lie 0x20 apart just like a small letter and its capital, yet must not be treated as a
    // pair.
    EXPECT_FALSE(EqualsIgnoreCase("\xF7", "\xD7"));  // division and multiplication signs
    EXPECT_FALSE(EqualsIgnoreCase("ab", "abc"));
    EXPECT_EQ(CompareIgnoreCase("ab", "AB"), 0);
    EXPECT_LT(CompareIgnoreCase("abc", "ABD"), 0);
    EXPECT_GT(CompareIgnoreCase("b", "A"), 0);
    EXPECT_LT(CompareIgnoreCase("ab", "abc"), 0);
    EXPECT_GT(CompareIgnoreCase("abc", "AB"), 0);
    // The capital is 0xC9, which is above Z only when bytes are compared as unsigned values.
    EXPECT_GT(CompareIgnoreCase("\xE9", "z"), 0);  // accented capitals sort after Z
}

TEST(TextUtil, StrPosIgnoreCase) {
    constexpr size_t kNone = std::string_view::npos;
    EXPECT_EQ(StrPosIgnoreCase("12 jan 1900", "JAN"), 3u);
    EXPECT_EQ(StrPosIgnoreCase("Jan jan", "jan"), 0u);
    EXPECT_EQ(StrPosIgnoreCase("\xC4rger", "\xE4r"), 0u);
    EXPECT_EQ(StrPosIgnoreCase("abc", "bc"), 1u);
    EXPECT_EQ(StrPosIgnoreCase("abc", "abcd"), kNone);
    EXPECT_EQ(StrPosIgnoreCase("abc", "x"), kNone);
    // An empty search text is not found, unlike std::string_view::find, which would answer 0.
    // Replacing an empty text below therefore changes nothing.
    EXPECT_EQ(StrPosIgnoreCase("abc", ""), kNone);
    EXPECT_EQ(StrPosIgnoreCase("", "a"), kNone);
}

TEST(TextUtil, ReplaceFirstIgnoreCaseReplacesOneOccurrence) {
    std::string text = "jan and Jan";
    ReplaceFirstIgnoreCase(text, "JAN", "January");
    EXPECT_EQ(text, "January and Jan");
    ReplaceFirstIgnoreCase(text, "Feb", "February");
    EXPECT_EQ(text, "January and Jan");
    ReplaceFirstIgnoreCase(text, "", "x");
    EXPECT_EQ(text, "January and Jan");
}

TEST(TextUtil, NextLineSplitsAtTheFirstCarriageReturn) {
    const struct {
        const char* text;
        bool found;
        const char* line;
        const char* rest;
    } cases[] = {
        {"ab\r\ncd\r\nef", true, "ab", "cd\r\nef"},
        {"ab\rcd", true, "ab", "cd"},
        {"ab\ncd", true, "ab\ncd", ""},  // a lone line feed does not end a line
        {"\r\nx", true, "", "x"},
        {"ab", true, "ab", ""},
        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        // Both outputs start with a leftover value, so the last row proves that they are emptied
        // even when no line is found. An empty line, as in the row starting with a carriage
        // return, still counts as found.
        std::string line = "old";
        std::string_view rest = "old";
        EXPECT_EQ(NextLine(c.text, line, rest), c.found) << c.text;
        EXPECT_EQ(line, c.line) << c.text;
        EXPECT_EQ(rest, c.rest) << c.text;
    }
}

TEST(TextUtil, NumberTexts) {
    EXPECT_EQ(IntText(0), "0");
    EXPECT_EQ(IntText(-42), "-42");
    EXPECT_EQ(IntText(std::numeric_limits<int64_t>::max()), "9223372036854775807");
    // The smallest value has no positive counterpart in 64 bits, so negating it first to write the
    // digits would overflow.
    EXPECT_EQ(IntText(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ZeroPadded(5, 3), "005");
    EXPECT_EQ(ZeroPadded(1900, 4), "1900");
    // The width is a minimum: longer numbers are never cut. The minus sign counts towards it, so
    // -5 at width 3 has room for one zero.
    EXPECT_EQ(ZeroPadded(12345, 2), "12345");
    EXPECT_EQ(ZeroPadded(-5, 3), "-05");
    EXPECT_EQ(ZeroPadded(7, 0), "7");
}

TEST(TextUtil, RomanNumeral) {
    // Numerals exist for 1 to 99; 0, negative numbers and 100 give an empty text.
    const struct {
        int n;
        const char* roman;
    } cases[] = {{0, ""},      {1, "I"},     {4, "IV"},     {9, "IX"},  {14, "XIV"},  {40, "XL"},
                 {49, "XLIX"}, {58, "LVIII"}, {90, "XC"},   {99, "XCIX"}, {100, ""},  {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(RomanNumeral(c.n), c.roman) << c.n;
}

TEST(TextUtil, ParseIntAcceptsSignedWholeNumbers) {
    // Blanks around the number are allowed, but not within it or after its sign. One past the
    // largest int is refused rather than wrapped round.
    const struct {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"42", true, 42},          {" 42 ", true, 42},         {"-7", true, -7},
        {"+7", true, 7},           {"0", true, 0},             {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int>::min()},
        {"2147483648", false, 0},  {"", false, 0},             {"   ", false, 0},
        {"4 2", false, 0},         {"12a", false, 0},          {"-", false, 0},
        {"+", false, 0},           {"+-1", false, 0},          {"- 5", false, 0},
        {"1.5", false, 0},
    };
    for (const auto& c : cases) {
        // -99 is not among the expected values, so finding it afterwards shows that a refused text
        // leaves the caller's variable untouched.
        int value = -99;
        EXPECT_EQ(ParseInt(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -99) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace kinreed
