/*
 * Checks the conversions between Windows-1252, UTF-8 and UTF-16: the round trip of the bytes 1 to
 * 255, some known characters, and input that Windows-1252 cannot hold, which becomes a question
 * mark.
 */
#include "app/codepage.h"

#include <gtest/gtest.h>

namespace kinreed {
namespace {

TEST(CodePage, AllBytesRoundTripThroughUtf8AndUtf16) {
    std::string all;
    // Includes bytes to which Windows-1252 assigns no character, such as 0x81; they must survive
    // the round trip too.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    EXPECT_EQ(Utf16ToCp1252(Cp1252ToUtf16(all)), all);
}

TEST(CodePage, KnownCharacters) {
    struct Case { const char* cp1252; const char* utf8; };
    for (const Case& c : {Case{"\x80", "\xE2\x82\xAC"}, Case{"K\xF8" "benhavn", "K\xC3\xB8" "benhavn"},
                          Case{"\x86", "\xE2\x80\xA0"}, Case{"\x93x\x94", "\xE2\x80\x9Cx\xE2\x80\x9D"},
                          Case{"\xC6" "ble", "\xC3\x86" "ble"}}) {
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
    }
}

TEST(CodePage, UnrepresentableAndMalformedBecomeReplacement) {
    EXPECT_EQ(Utf8ToCp1252("a\xE4\xB8\xAD" "b"), "a?b");        // a CJK character
    EXPECT_EQ(Utf8ToCp1252("a\xF0\x9F\x98\x80" "b"), "a?b");    // outside the basic plane
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");                     // truncated sequence
    EXPECT_EQ(Utf8ToCp1252("\xFF" "x"), "?x");                  // never valid in UTF-8
    // The character takes two UTF-16 units and still gives a single question mark.
    EXPECT_EQ(Utf16ToCp1252(u"\U0001F600z"), "?z");
}

}  // namespace
}  // namespace kinreed
