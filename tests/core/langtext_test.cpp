/*
 * Writes small language files into a temporary folder, loads them and checks which texts the
 * program then gives for a number. The loaded texts and the program folder are shared by the whole
 * program, so the fixture sets the folder before a test and clears both afterwards. Messages shown
 * during loading are caught by the fixture's RecordingUI. Most files here have the language's name
 * in their first line and then one numbered, quoted text per line.
 */
#include "app/langtext.h"

#include <gtest/gtest.h>

#include "app/programdir.h"
#include "recording_ui.h"
#include "temp_folder.h"

namespace kinreed {
namespace {

class LanguageFileTest : public ::testing::Test {
protected:
    // ListLanguageFiles is given a prefix and no folder, so it depends on this being set first.
    void SetUp() override { SetProgramDir(folder.Dir()); }
    void TearDown() override {
        SetProgramDir("");
        SetLanguageTexts({});
    }
    test::TempFolder folder;
    test::RecordingUI ui;
};

TEST_F(LanguageFileTest, ReadsNumberAndQuotedText) {
    // The text runs from the first quote to the end of the line less one character. Inner quotes
    // therefore stay, and the line without a closing quote loses its last letter. Of two texts
    // with one number the first counts, and a number without a text is shown as the number itself.
    folder.Write("k6englis.lan",
                 "English\r\n"
                 "230,\"kinreed-en.html\"\r\n"
                 "48,\"Say \"hello\" now\"\r\n"
                 "7,\"no closing quote\r\n"
                 "94,\"first\"\r\n"
                 "94,\"second\"\r\n");
    ASSERT_TRUE(LoadLanguageFile(folder.File("k6englis.lan")));
    struct Case { int number; const char* text; };
    for (const Case& c : {Case{230, "kinreed-en.html"}, Case{48, "Say \"hello\" now"},
                          Case{7, "no closing quot"}, Case{94, "first"}, Case{99999, "99999"}}) {
        EXPECT_EQ(LangText(c.number), c.text) << c.number;
    }
    // The code is the file name without the "k6" in front and the extension.
    EXPECT_EQ(LanguageCode(), "englis");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(LanguageFileTest, BadNumberReportsLineAndIsNeverFound) {
    folder.Write("k6englis.lan", "English\r\n5,\"five\"\r\nx6,\"bad\"\r\n5,\"later\"\r\n");
    ASSERT_TRUE(LoadLanguageFile(folder.File("k6englis.lan")));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "x6,\"bad\" 2");
    EXPECT_EQ(LangText(5), "five");
}

TEST_F(LanguageFileTest, TextIsCutAt199Characters) {
    std::string longText(250, 'a');
    folder.Write("k6englis.lan", "English\r\n1,\"" + longText + "\"\r\n");
    ASSERT_TRUE(LoadLanguageFile(folder.File("k6englis.lan")));
    EXPECT_EQ(LangText(1), std::string(199, 'a'));
    // LangTextZ has a shorter limit than LangText, 120 characters against 199, so long texts must
    // be fetched with LangText.
    EXPECT_EQ(std::string(LangTextZ(1)), std::string(120, 'a'));
}

TEST_F(LanguageFileTest, ZBuffersAreIndependent) {
    SetLanguageTexts({{1, "message"}, {2, "caption"}});
    // Both pointers are in use at once, as for a message and its caption, so the second call must
    // not overwrite what the first one returned.
    const char* text = LangTextZ(1);
    const char* caption = LangTextZ2(2);
    EXPECT_STREQ(text, "message");
    EXPECT_STREQ(caption, "caption");
}

TEST_F(LanguageFileTest, ByteOrderMarkAndLineFeedsAreRead) {
    // UTF-8 with its byte-order mark and LF line ends; "ø" becomes Windows-1252 0xF8.
    folder.Write("k6dansk.lan", "\xEF\xBB\xBF" "Dansk\n1,\"S\xC3\xB8ren\"\n2,\"two\"\n");
    ASSERT_TRUE(LoadLanguageFile(folder.File("k6dansk.lan")));
    EXPECT_EQ(LangText(1), "S\xF8ren");
    EXPECT_EQ(LangText(2), "two");
    EXPECT_EQ(LanguageCode(), "dansk");
    // The listing reads the name itself and has to skip the byte-order mark too, or it would
    // become part of the name.
    auto files = ListLanguageFiles("k6");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].displayName, "Dansk");
}

TEST_F(LanguageFileTest, MissingLanguageFallsBackToEnglish) {
    folder.Write("k6englis.lan", "English\r\n1,\"Jan\"\r\n");
    // The result is true although the named file is missing, because the English one was loaded in
    // its place. LanguageCode tells which language is in use.
    ASSERT_TRUE(LoadLanguageFile(folder.File("k6klingon.lan")));
    EXPECT_EQ(LanguageCode(), "englis");
    EXPECT_EQ(LangText(1), "Jan");
}

TEST_F(LanguageFileTest, NoLanguageFileAtAll) {
    EXPECT_FALSE(LoadLanguageFile(folder.File("k6englis.lan")));
    ASSERT_EQ(ui.messages.size(), 1u);
    // This wording cannot come from a language file, since there is none.
    EXPECT_EQ(ui.messages[0], "The language files are missing");
}

TEST_F(LanguageFileTest, ListsLanguageFilesWithTheirNames) {
    folder.Write("k6englis.lan", "English\r\n");
    folder.Write("k6deutsch.lan", "Deutsch\r\n");
    folder.Write("k5old.lan", "Old\r\n");
    folder.Write("k6notes.txt", "x\r\n");
    // The prefix leaves out k5old.lan and the extension k6notes.txt. The result is in order of
    // file name, not in the order of writing.
    auto files = ListLanguageFiles("k6");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].fileName, "k6deutsch.lan");
    EXPECT_EQ(files[0].displayName, "Deutsch");
    EXPECT_EQ(files[1].fileName, "k6englis.lan");
}

}  // namespace
}  // namespace kinreed
