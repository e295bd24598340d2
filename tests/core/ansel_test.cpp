/*
 * Pins the conversion of ANSEL lines to Unicode and to Windows-1252 with tables of cases, then
 * checks the lookups Compose and Character directly. In ANSEL a mark comes before its letter: a
 * pair that composes becomes one character, and in a pair that does not, the mark keeps its place
 * before the letter. Both lookups answer 0 when they have nothing to give.
 */
#include "exchange/ansel.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace kinreed {
namespace {

// The description also becomes the test's name, through the generator passed to the suite below,
// so two cases must not have descriptions that turn into the same name.
struct AnselCase {
    const char* what;
    std::string ansel;
    std::u32string unicode;
};

class AnselToUnicode : public ::testing::TestWithParam<AnselCase> {};

TEST_P(AnselToUnicode, ConvertsTheLine) { EXPECT_EQ(Tanselmodule::ToUnicode(GetParam().ansel), GetParam().unicode); }

// A literal is split after a hex escape when the next letter would be read as a further hex digit,
// as in "\xE2" "e". Bytes without a character behave in two ways: 0xAF and 0xFC cut off the rest
// of the line, while 0x80 and 0xDF each become U+FFFD and the line goes on.
INSTANTIATE_TEST_SUITE_P(
    Ansel, AnselToUnicode,
    ::testing::Values(
        AnselCase{"ascii stays", "Smith, John 1900", U"Smith, John 1900"},
        AnselCase{"acute before e composes", "Ren\xE2" "e", U"Ren\u00E9"},
        AnselCase{"diaeresis before q has no composition", "\xE8q", U"\u0308q"},
        AnselCase{"ring above a", "\xEA" "aland", U"\u00E5land"},
        AnselCase{"caron s", "\xE9s", U"\u0161"},
        AnselCase{"cedilla c", "Fran\xF0" "cois", U"Fran\u00E7ois"},
        AnselCase{"line below B, one of the added pairs", "\xF6" "B", U"\u1E06"},
        AnselCase{"line below h", "\xF6h", U"\u1E96"},
        AnselCase{"dot above A is left apart", "\xE7" "A", U"\u0307A"},
        AnselCase{"cedilla E is left apart", "\xF0" "E", U"\u0327E"},
        AnselCase{"caron h is left apart", "\xE9h", U"\u030Ch"},
        AnselCase{"grave n is left apart", "\xE1n", U"\u0300n"},
        AnselCase{"macron y is left apart", "\xE5y", U"\u0304y"},
        AnselCase{"acute on ae composes", "\xE2\xB5", U"\u01FD"},
        AnselCase{"mark at the end of the line", "a\xE2", U"a\u0301"},
        AnselCase{"two marks: the first stands alone", "\xE2\xE3o", U"\u0301\u00F4"},
        AnselCase{"spacing characters", "\xA1\xA2\xB2\xB5\xB9\xC3\xCF", U"\u0141\u00D8\u00F8\u00E6\u00A3\u00A9\u00DF"},
        AnselCase{"ligature halves", "\xEB" "t\xEC" "s", U"\uFE20t\uFE21s"},
        AnselCase{"a byte without character ends the line", "ab\xAF" "cd", U"ab"},
        AnselCase{"so does a mark without character", "ab\xFC" "cd", U"ab"},
        AnselCase{"undefined bytes", "a\x80" "b\xDF" "c", U"a\uFFFDb\uFFFDc"}),
    [](const auto& info) {
        // Google Test takes only letters, digits and underscores in a test name, so "ring above a"
        // becomes "ring_above_a".
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// These cases carry no description, so Google Test names them by their index.
struct AnsiCase {
    std::string ansel;
    std::string ansi;
};

class AnselToAnsi : public ::testing::TestWithParam<AnsiCase> {};

TEST_P(AnselToAnsi, GivesWindows1252) { EXPECT_EQ(Tanselmodule::ToAnsi(GetParam().ansel), GetParam().ansi); }

// The number of question marks shows what was composed first. Macron and a become one character
// outside Windows-1252, hence a single "?"; diaeresis and q stay apart, so only the mark is
// replaced and the q remains. The bytes A1 F6 42 give two: one for U+0141 and one for the composed
// U+1E06.
INSTANTIATE_TEST_SUITE_P(Ansel, AnselToAnsi,
                         ::testing::Values(AnsiCase{"Ren\xE2" "e", "Ren\xE9"},
                                           AnsiCase{"J\xB2rgen M\xE8uller", "J\xF8rgen M\xFCller"},
                                           AnsiCase{"Stra\xCF" "e", "Stra\xDF" "e"},
                                           AnsiCase{"\xE8q", "?q"},
                                           AnsiCase{"\xE5" "a", "?"},
                                           AnsiCase{"\xA1\xF6" "B", "??"},
                                           AnsiCase{"plain", "plain"}));

// The letter is the first argument and the mark the second, the reverse of their order in an ANSEL
// line. The letter may lie outside ASCII: 0x01F1 with the caron gives 0x01C4.
TEST(AnselCompositions, HoldExactlyTheChosenPairs) {
    EXPECT_EQ(Tanselmodule::Compose(U'e', 0x0301), 0x00E9u);
    EXPECT_EQ(Tanselmodule::Compose(U'z', 0x0332), 0x1E95u);
    EXPECT_EQ(Tanselmodule::Compose(0x01F1, 0x030C), 0x01C4u);
    EXPECT_EQ(Tanselmodule::Compose(0x01F3, 0x030C), 0x01C6u);
    EXPECT_EQ(Tanselmodule::Compose(0x0292, 0x030C), 0x01EFu);
    EXPECT_EQ(Tanselmodule::Compose(0x017F, 0x0307), 0x1E9Bu);
    EXPECT_EQ(Tanselmodule::Compose(U'U', 0x031B), 0x01AFu);
    EXPECT_EQ(Tanselmodule::Compose(U'a', 0x030F), 0x0201u);
    // Q and q take no mark; marks outside the chosen ones compose nothing.
    EXPECT_EQ(Tanselmodule::Compose(U'Q', 0x0301), 0u);
    EXPECT_EQ(Tanselmodule::Compose(U'q', 0x0308), 0u);
    // U+0310 is what Character gives for byte 0xEF, so a mark can have a byte of its own and still
    // not compose with e.
    EXPECT_EQ(Tanselmodule::Compose(U'e', 0x0310), 0u);
    // Unicode composes these, the table leaves them apart.
    EXPECT_EQ(Tanselmodule::Compose(U'O', 0x0307), 0u);
    EXPECT_EQ(Tanselmodule::Compose(U'e', 0x0327), 0u);
    EXPECT_EQ(Tanselmodule::Compose(U'H', 0x030C), 0u);
    EXPECT_EQ(Tanselmodule::Compose(U'n', 0x0300), 0u);
    EXPECT_EQ(Tanselmodule::Compose(U'Y', 0x0304), 0u);
}

TEST(AnselCharacters, MapEveryByteOfTheUpperHalf) {
    EXPECT_EQ(Tanselmodule::Character(0xA0), 0u);
    EXPECT_EQ(Tanselmodule::Character(0xA1), 0x0141u);
    EXPECT_EQ(Tanselmodule::Character(0xAE), 0x02BEu);
    EXPECT_EQ(Tanselmodule::Character(0xBA), 0x00F0u);
    EXPECT_EQ(Tanselmodule::Character(0xBD), 0x01B0u);
    EXPECT_EQ(Tanselmodule::Character(0xC6), 0x00A1u);
    EXPECT_EQ(Tanselmodule::Character(0xC7), 0u);
    EXPECT_EQ(Tanselmodule::Character(0xCF), 0x00DFu);
    EXPECT_EQ(Tanselmodule::Character(0xE0), 0x0309u);
    EXPECT_EQ(Tanselmodule::Character(0xEF), 0x0310u);
    EXPECT_EQ(Tanselmodule::Character(0xFB), 0xFE23u);
    EXPECT_EQ(Tanselmodule::Character(0xFD), 0u);
    EXPECT_EQ(Tanselmodule::Character(0xFE), 0x0313u);
    // ASCII is not part of this lookup: 0x41 gives 0, although ToUnicode keeps an A as it is.
    EXPECT_EQ(Tanselmodule::Character(0x41), 0u);
}

}  // namespace
}  // namespace kinreed
