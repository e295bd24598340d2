// The script line format and the refusal of paths that would leave the medium or the destination.
#include <gtest/gtest.h>

#include "installscript.h"
#include "installtexts.h"
#include "safepath.h"

namespace kinreed::setup {
namespace {

// The second character selects the language, the third is the command and the rest is its
// argument. For the letter E, " eM21\r" gives M and "21": case is ignored and the carriage return
// is dropped.
TEST(InstallScriptLine, LanguageSelectorAndCommandAreReadInAnyCase) {
    struct Case {
        const char* line;
        char letter;
        bool applies;
        char command;
        const char* argument;
    } cases[] = {
        {" *AProgram/*", 'E', true, 'A', "Program/*"},
        {" eM21\r", 'E', true, 'M', "21"},
        {" EM21", 'T', false, 0, ""},
        {" TM21", 'T', true, 'M', "21"},
        {" EM21", 0, false, 0, ""},   // Finnish: only lines for every language
        {" *x", 0, true, 'X', ""},
        {"*X", 'E', false, 0, ""},    // the first character is never the selector
        {";; a remark", 'E', false, 0, ""},
        {" *", 'E', false, 0, ""},    // shorter than three characters
        {"", 'E', false, 0, ""},
        {" *TKinreed.lan  ", 'E', true, 'T', "Kinreed.lan"},
    };
    for (const Case& c : cases) {
        const auto command = ParseScriptLine(c.line, c.letter);
        ASSERT_EQ(command.has_value(), c.applies) << c.line;
        if (!command) continue;
        EXPECT_EQ(command->command, c.command) << c.line;
        EXPECT_EQ(command->argument, c.argument) << c.line;
    }
}

TEST(InstallScriptPath, ClimbingAndAbsolutePathsAreRefused) {
    // A backslash separates folders just as a slash does, so "PROGRAM\\..\\..\\etc" goes one
    // folder down and two up, and ends outside.
    for (const char* bad : {"..", "../x", "a/../../b", "PROGRAM\\..\\..\\etc", "/etc/passwd", "C:\\Windows", "\\\\server\\x"})
        EXPECT_FALSE(RelativeScriptPath(bad).has_value()) << bad;
    EXPECT_EQ(RelativeScriptPath("PROGRAM\\*.LA_")->string(), "PROGRAM/*.LA_");
    EXPECT_EQ(RelativeScriptPath("")->string(), "");
    // Two dots inside a longer name are no step up; a name climbs when it is exactly "..".
    EXPECT_EQ(RelativeScriptPath("a..b/c")->string(), "a..b/c");
}

TEST(InstallScriptPath, WithinComparesWholeFolderNames) {
    EXPECT_TRUE(IsWithin("/home/anna/Kinreed/help", "/home/anna/Kinreed"));
    EXPECT_TRUE(IsWithin("/home/anna/Kinreed", "/home/anna/Kinreed/"));
    // A plain comparison of beginnings would accept this one, since "Kinreed2" starts with
    // "Kinreed".
    EXPECT_FALSE(IsWithin("/home/anna/Kinreed2", "/home/anna/Kinreed"));
    EXPECT_FALSE(IsWithin("/home/anna", "/home/anna/Kinreed"));
}

TEST(InstallerTexts, EveryLanguageHasEveryText) {
    for (const InstallerLanguage& language : InstallerLanguages()) {
        for (const auto& [number, text] : InstallerTextsOf(language.base)) {
            // A text that is just its own full number, such as "110" for base 100 and number 10,
            // counts as missing.
            EXPECT_NE(text, std::to_string(language.base + number)) << language.name << " " << number;
            EXPECT_FALSE(text.empty());
        }
    }
    EXPECT_EQ(InstallerText(100 + 10), "Insert next diskette");
    EXPECT_EQ(InstallerText(300 + 7), "Avsluta");
    EXPECT_EQ(DefaultLanguageBase(1031), 500);
    EXPECT_EQ(DefaultLanguageBase(2068), 200);
    EXPECT_EQ(DefaultLanguageBase(1033), 100);
    // A language without a letter gets the lines marked with an asterisk and no others, as the
    // cases with letter 0 above show.
    EXPECT_EQ(LanguageOfBase(600).letter, 0);
}

}  // namespace
}  // namespace kinreed::setup
