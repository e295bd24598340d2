/*
 * Checks the conversions between the program's cp1252 texts and Qt's Unicode strings, the line
 * ends of stored texts and the removal of access keys from captions.
 */
#include <gtest/gtest.h>

#include "app/qtext.h"

namespace kinreed {
namespace {

TEST(QTextTest, Cp1252TextsConvertBothWays) {
    // The literal is split before the e because a hex escape takes in every hex digit that
    // follows: \xDFe would be one character.
    const std::string cp1252 = "Gr\xF6\xDF" "e \x80 \x86";  // ö, ß, euro sign, dagger
    const QString unicode = QStringLiteral("Größe € †");
    EXPECT_EQ(ToQ(cp1252), unicode);
    EXPECT_EQ(FromQ(unicode), cp1252);
}

TEST(QTextTest, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(FromQ(QStringLiteral("a\u0142b")), "a?b");
}

TEST(QTextTest, StoredLineEndsAreCrLf) {
    EXPECT_EQ(LinesToQ("one\r\ntwo"), QStringLiteral("one\ntwo"));
    EXPECT_EQ(LinesFromQ(QStringLiteral("one\ntwo")), "one\r\ntwo");
}

TEST(QTextTest, PlainCaptionDropsAccessKeysAndTrailingDots) {
    const struct {
        const char* caption;
        const char* plain;
    } cases[] = {
        {"&About Kinreed...", "About Kinreed"},
        {"Save &as...", "Save as"},
        {"Fish && Chips", "Fish & Chips"},
        {"Info", "Info"},
        {"&", ""},
    };
    // A doubled ampersand leaves one, and a single one disappears even with nothing behind it.
    for (const auto& c : cases) EXPECT_EQ(PlainCaption(QString::fromUtf8(c.caption)), QString::fromUtf8(c.plain)) << c.caption;
}

TEST(QTextTest, WithoutMnemonicKeepsTrailingDots) {
    EXPECT_EQ(WithoutMnemonic(QStringLiteral("&Open...")), QStringLiteral("Open..."));
}

}  // namespace
}  // namespace kinreed
