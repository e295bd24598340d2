/*
 * Checks the way from rich text to plain text and from plain text to the paragraph model and back.
 * Short bodies are wrapped into a document by a helper and compared with the text expected of
 * them, first for sound input, then for saved files, and then for damaged, cut and very deeply
 * nested input. Expected texts are Windows-1252 bytes with CR LF between lines, which is why many
 * letters stand as hex escapes. The round trips also depend on WriteRtf, so a failure there can
 * come from the writer as well as from the reader.
 */
#include "app/richtext.h"

#include <gtest/gtest.h>

#include <regex>

#include "app/codepage.h"
#include "app/rtfwriter.h"
#include "rtf_fixtures.h"

namespace kinreed {
namespace {

using test::EditorNote;
using test::ReadRtfFixture;

// The blank after \deff0 ends that control word and is not text. Without it a body that begins
// with a digit would be read as part of the number.
std::string Rich(const std::string& body) { return "{\\rtf1\\ansi\\deff0 " + body + "}"; }

// The decision rests on the first five characters, "{\rtf", and nothing after them. A blank in
// front or a shorter beginning makes the text plain.
TEST(RichText, RecognisesRichText) {
    struct Case { std::string text; bool rich; };
    for (const Case& c : {Case{"{\\rtf1\\ansi x}", true}, Case{"{\\rtf", true}, Case{"", false},
                          Case{"A plain note", false}, Case{" {\\rtf1 x}", false}, Case{"{\\rt", false}}) {
        EXPECT_EQ(IsRichText(c.text), c.rich) << c.text;
    }
}

// Plain text comes back byte for byte: control words in it stay visible, and a line break at its
// end is kept, though the last \par of rich text gives none.
TEST(RichText, PlainTextIsReturnedAsItIs) {
    for (const std::string text : {"", "Line one\r\nLine two {\\b not rich}\r\n", "K\xF8" "ge \\par"}) {
        EXPECT_EQ(RichToPlain(text), text);
    }
}

// A \par separates paragraphs, so the last one adds no break: "One\par\par" gives one CR LF, not
// two. Line breaks in the source itself are no text, but a backslash before one counts as \par.
// Cells end in a tab and rows in CR LF.
TEST(RichText, ControlWordsGivePlainText) {
    struct Case { std::string body; std::string plain; };
    const Case cases[] = {
        {"One\\par Two\\par", "One\r\nTwo"},
        {"One\\par\\par", "One\r\n"},
        {"One\\par\\par Two", "One\r\n\r\nTwo"},
        {"One\\line Two", "One\r\nTwo"},
        {"One\\\nTwo", "One\r\nTwo"},
        {"One\r\nTwo", "OneTwo"},
        {"a\\tab b", "a\tb"},
        {"\\bullet\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote", "\x95\x97\x96\x91\x92\x93\x94"},
        {"a\\~b\\-c\\_d", "a\xA0" "b\xAD" "c-d"},
        {"\\\\ \\{ \\}", "\\ { }"},
        {"caf\\'e9 caf\\'C9", "caf\xE9 caf\xC9"},
        {"\x93raw\x94", "\x93raw\x94"},
        {"\\u8364?x", "\x80x"},
        {"\\u8364 ?x", "\x80x"},
        {"\\uc2\\u8364??x", "\x80x"},
        {"\\uc2\\u8364\\'80\\'80x", "\x80x"},
        {"\\uc0\\u8364 x", "\x80x"},
        {"{\\uc3\\u233 a}bc", "\xE9" "bc"},
        {"\\u20013?x", "?x"},
        {"\\u-10179?\\u-8694?x", "?x"},
        {"\\unknownword shown", "shown"},
        {"{\\*\\unknown hidden}shown", "shown"},
        {"{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}{\\stylesheet{Normal;}}"
         "{\\info{\\title T}{\\author A}}text",
         "text"},
        {"{\\pict\\bin3 }}}ab}after", "after"},
        {"{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}", "link"},
        {"{\\listtext\\'95\\tab}Item", "Item"},
        {"{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}Item", "Item"},
        {"{\\header head}{\\footnote note}body", "body"},
        {"a\\cell b\\cell\\row c", "a\tb\t\r\nc"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichToPlain(Rich(c.body)), c.plain) << c.body;
}

// The paragraphs of the page LibreOffice saved the note from, as a browser shows their text.
std::string HtmlParagraphs(const std::string& html) {
    // The closing tag must repeat the name of the opening one, and the lazy match stops at the
    // first that does. The class [\s\S] is used because a dot would not match across line breaks.
    static const std::regex paragraph("<(p|li)[^>]*>([\\s\\S]*?)</\\1>");
    static const std::regex tag("<[^>]*>");
    static const std::regex blanks("\\s+");
    std::string text;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), paragraph); it != std::sregex_iterator(); ++it) {
        if (!text.empty()) text += "\r\n";
        // Tags go first and blanks are folded after that, so the white space on both sides of a
        // removed tag becomes a single blank.
        text += std::regex_replace(std::regex_replace((*it)[2].str(), tag, ""), blanks, " ");
    }
    // The page is UTF-8, while RichToPlain gives Windows-1252, so the two can be compared only
    // after this step.
    return Utf8ToCp1252(text);
}

TEST(RichText, LibreOfficeNoteGivesTheTextItWasSavedFrom) {
    const std::string plain = RichToPlain(ReadRtfFixture("libreoffice-note.rtf"));
    const std::string html = HtmlParagraphs(ReadRtfFixture("libreoffice-note.source.html"));
    // A file that cannot be opened reads as empty text. If both were missing, the comparison below
    // would hold for two empty strings.
    ASSERT_FALSE(html.empty());
    EXPECT_EQ(plain, html);
    for (const char* word : {"K\xF8" "benhavn", "S\xF8ren", "\xC6" "ble", "5 \x80"})
        EXPECT_NE(plain.find(word), std::string::npos) << word;
}

TEST(RichText, MacintoshDocumentGivesItsText) {
    EXPECT_EQ(RichToPlain(ReadRtfFixture("torture-document.rtf")),
              "A simple Microsoft Word document with style information but saved as a Rich Text Format (RTF) document.");
}

// Bullets, indents and colours leave no trace in the plain text. The empty paragraph stays as a
// blank line, and a line break inside a paragraph looks just like the end of one.
TEST(RichText, OwnRichTextGivesItsText) {
    EXPECT_EQ(RichToPlain(WriteRtf(EditorNote())),
              "Born in K\xF8" "benhavn {1890} \\ 5 \x80\r\n"
              "S\xF8ren \x93\xC6ost\x94\r\n"
              "\r\n"
              "First\titem\r\n"
              "Second item\r\n"
              "a\tb\r\n"
              "line one\r\nline two");
}

// The brace that closes the document ends the text, whatever follows it. A hex escape cut short
// gives nothing and keeps the next character: \'4z leaves "z", while \'zz leaves both letters. A
// \bin count beyond the end takes the rest, numbers too large for an integer do no harm, and a
// zero byte is dropped. That last case gives its length of 11, since the literal would otherwise
// end at the zero.
TEST(RichText, MalformedRichTextGivesTheTextReadSoFar) {
    struct Case { std::string text; std::string plain; };
    const Case cases[] = {
        {"{\\rtf1 Hello {\\b world", "Hello world"},
        {"{\\rtf1 Hello} world}", "Hello"},
        {"{\\rtf1 Hello}}}}{ more", "Hello"},
        {"{\\rtf1 One\\par Two\\pa", "One\r\nTwo"},
        {"{\\rtf1 One\\par Two\\", "One\r\nTwo"},
        {"{\\rtf1 One\\par Tw\\'", "One\r\nTw"},
        {"{\\rtf1 A\\'4", "A"},
        {"{\\rtf1 A\\'4z}", "Az"},
        {"{\\rtf1 A\\'zzB}", "AzzB"},
        {"{\\rtf1 A\\u", "A"},
        {"{\\rtf1 A\\u8364", "A\x80"},
        {"{\\rtf1 A{\\*\\unknown never closed", "A"},
        {"{\\rtf1 A{\\fonttbl{\\f0 Arial", "A"},
        {"{\\rtf1 A\\bin999999 xyz}", "A"},
        {"{\\rtf1 A\\fs99999999999999999999 B\\li-99999999999999999999 C}", "ABC"},
        {"{\\rtf", ""},
        {std::string("{\\rtf1 A\0B}", 11), "AB"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichToPlain(c.text), c.plain) << c.text;
}

// A reader that called itself for each group could run out of stack at 100000 levels. The last
// case also needs the depth counted while text is being skipped, or "b" would be lost or hidden
// text shown.
TEST(RichText, DeepNestingIsNoProblem) {
    const std::string open(100000, '{');
    const std::string close(100000, '}');
    EXPECT_EQ(RichToPlain("{\\rtf1 before" + open + "deep" + close + " after}"), "beforedeep after");
    EXPECT_EQ(RichToPlain("{\\rtf1 " + open + "deep"), "deep");
    EXPECT_EQ(RichToPlain("{\\rtf1 a{\\*\\skipped" + open + "hidden" + close + "}b}"), "ab");
}

// Whatever is read from a cut document must already be final: no text may appear that a longer
// piece would take back or replace.
TEST(RichText, CutAnywhereInOwnRichTextGivesTheBeginningOfTheText) {
    RichTextDocument note = EditorNote();
    // "\fi-" cut before its digits leaves a '-' that rich text reads as text.
    for (Paragraph& paragraph : note.paragraphs) paragraph.format.firstLineIndent = 0;
    const std::string rtf = WriteRtf(note);
    const std::string full = RichToPlain(rtf);
    // Shorter than "{\rtf" it is no longer rich text.
    for (size_t length = 5; length <= rtf.size(); ++length) {
        const std::string plain = RichToPlain(rtf.substr(0, length));
        EXPECT_TRUE(full.starts_with(plain)) << length << ": " << plain;
    }
}

// The buffer is overwritten here, whereas AppendRichAsPlain adds to what it holds.
TEST(RichText, RichToPlainZReplacesTheBuffer) {
    std::string buffer = "old text";
    RichToPlainZ(Rich("new\\par"), buffer);
    EXPECT_EQ(buffer, "new");
    RichToPlainZ("plain", buffer);
    EXPECT_EQ(buffer, "plain");
}

// The text ends before the characters "\x}", which are looked for after the conversion, so escaped
// ones in rich text count too. A brace alone or behind another letter cuts nothing.
TEST(RichText, AppendRichAsPlain) {
    struct Case { std::string text; std::string appended; };
    const Case cases[] = {
        {Rich("Hello\\par"), "Hello"},
        {"plain text", "plain text"},
        {Rich("Note \\\\x\\}ab"), "Note "},
        {"Note \\x}ab", "Note "},
        {"Note}ab", "Note}ab"},
        {"a \\b}c", "a \\b}c"},
        {Rich(""), ""},
    };
    for (const Case& c : cases) {
        std::string buffer = "Name: ";
        AppendRichAsPlain(c.text, buffer);
        EXPECT_EQ(buffer, "Name: " + c.appended) << c.text;
    }
}

// CR LF, a lone LF and a lone CR each count as one break. Text with n breaks gives n + 1
// paragraphs, empty ones included, but empty text gives none at all. Braces and backslashes stay
// text.
TEST(RichText, PlainToDocument) {
    struct Case { std::string plain; std::vector<std::string> paragraphs; };
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\ntwo", {"one", "two"}},
        {"one\ntwo\rthree", {"one", "two", "three"}},
        {"one\r\n", {"one", ""}},
        {"\r\n\r\n", {"", "", ""}},
        {"a\tb {\\c}", {"a\tb {\\c}"}},
    };
    for (const Case& c : cases) {
        const RichTextDocument document = PlainToDocument(c.plain);
        std::vector<std::string> texts;
        for (const Paragraph& paragraph : document.paragraphs) {
            EXPECT_EQ(paragraph.format, ParagraphFormat{}) << c.plain;
            std::string text;
            // The runs are joined before the comparison, so the test does not fix how a paragraph
            // is split into runs.
            for (const TextRun& run : paragraph.runs) {
                EXPECT_EQ(run.attributes, CharacterAttributes{}) << c.plain;
                text += run.text;
            }
            texts.push_back(text);
        }
        EXPECT_EQ(texts, c.paragraphs) << c.plain;
    }
}

// A break at the end survives because it becomes an empty last paragraph. The samples use only CR
// LF, since a lone LF or CR would come back as CR LF.
TEST(RichText, PlainTextSurvivesRichText) {
    for (const std::string plain : {"", "one", "one\r\ntwo", "one\r\n", "\r\n\r\nx", "a\tb {\\c} \xE6\xF8\xE5 \x80"})
        EXPECT_EQ(RichToPlain(WriteRtf(PlainToDocument(plain))), plain) << plain;
}

}  // namespace
}  // namespace kinreed
