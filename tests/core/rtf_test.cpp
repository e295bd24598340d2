/*
 * Feeds RTF to ReadRtf and compares the paragraphs, runs and attributes that come back, then
 * passes documents to WriteRtf and reads its output again. The input is either a fixture file or a
 * short body put between a header and a closing brace. Text in the documents is expected as single
 * Windows-1252 bytes, whatever character set the RTF declares. The reader tests pin what a given
 * input means, and the writer tests build on them, because they judge written text largely by
 * reading it back.
 */
#include "app/rtfreader.h"
#include "app/rtfwriter.h"

#include <gtest/gtest.h>

#include "rtf_fixtures.h"

namespace kinreed {
namespace {

using test::EditorNote;
using test::ReadRtfFixture;

// Joins the runs, so a text can be checked without saying where the reader splits it.
std::string ParagraphText(const Paragraph& paragraph) {
    std::string text;
    for (const TextRun& run : paragraph.runs) text += run.text;
    return text;
}

// Leaves out font, size and colour, which the tests check apart from these. The defaulted
// comparison takes in a new member by itself.
struct RunStyle {
    std::string text;
    bool bold;
    bool italic;
    bool underline;
    bool operator==(const RunStyle&) const = default;
};

// Gives one entry per run in order, so comparing the result also pins the number of runs and where
// they split.
std::vector<RunStyle> Styles(const Paragraph& paragraph) {
    std::vector<RunStyle> styles;
    for (const TextRun& run : paragraph.runs)
        styles.push_back({run.text, run.attributes.bold, run.attributes.italic, run.attributes.underline});
    return styles;
}

TEST(RtfReader, LibreOfficeNoteKeepsTextAndFormatting) {
    const RichTextDocument note = ReadRtf(ReadRtfFixture("libreoffice-note.rtf"));
    // A wrong count must stop the test here, because the lines below index paragraphs 0 to 4.
    ASSERT_EQ(note.paragraphs.size(), 5u);

    const Paragraph& first = note.paragraphs[0];
    // The literal is cut after \xF8 because a hex escape swallows the hex digits that follow it,
    // and the b and e of "benhavn" are such digits.
    const std::vector<RunStyle> expected = {{"Hans Jensen", true, false, false},
                                            {" was born in ", false, false, false},
                                            {"K\xF8" "benhavn", false, true, false},
                                            {" and worked as a ", false, false, false},
                                            {"smith", false, false, true},
                                            {".", false, false, false}};
    EXPECT_EQ(Styles(first), expected);
    for (const TextRun& run : first.runs) {
        EXPECT_EQ(run.attributes.fontName, "Liberation Serif");
        EXPECT_EQ(run.attributes.sizeHalfPoints, 24);
        EXPECT_FALSE(run.attributes.colour);
    }
    EXPECT_EQ(first.format, ParagraphFormat{});

    const Paragraph& centred = note.paragraphs[1];
    EXPECT_EQ(centred.format.alignment, ParagraphAlignment::Centre);
    ASSERT_EQ(centred.runs.size(), 1u);
    // In Windows-1252, 97 is a dash, F8 is ø and C6 is Æ. Only the last needs a cut literal, since
    // b is a hex digit while r and the space are not.
    EXPECT_EQ(centred.runs[0].text, "He emigrated in 1890 \x97 with S\xF8ren and \xC6" "ble.");
    EXPECT_EQ(centred.runs[0].attributes.colour, (RgbColour{192, 0, 0}));
    EXPECT_EQ(centred.runs[0].attributes.sizeHalfPoints, 28);

    // The first line indent counts from the left indent, so the item's first line starts at 709 -
    // 283 = 426. Members not named here keep their defaults, so the comparison also demands that
    // nothing else was set.
    const ParagraphFormat listItem{.firstLineIndent = -283, .leftIndent = 709, .bullet = true, .tabStops = {709}};
    EXPECT_EQ(note.paragraphs[2].format, listItem);
    EXPECT_EQ(ParagraphText(note.paragraphs[2]), "First item");
    EXPECT_EQ(note.paragraphs[3].format, listItem);
    EXPECT_EQ(ParagraphText(note.paragraphs[3]), "Second item with a tab here");

    // The whole format is compared, so the bullet and tab stop of the list items before it must be
    // gone.
    EXPECT_EQ(note.paragraphs[4].format, ParagraphFormat{.leftIndent = 1134});
    EXPECT_EQ(ParagraphText(note.paragraphs[4]), "Indented paragraph: prices 5 \x80 and \x93quotes\x94.");
}

TEST(RtfReader, MacintoshWordDocumentKeepsTextAndFormatting) {
    const RichTextDocument document = ReadRtf(ReadRtfFixture("torture-document.rtf"));
    ASSERT_EQ(document.paragraphs.size(), 1u);
    const Paragraph& paragraph = document.paragraphs[0];
    const std::vector<RunStyle> expected = {
        {"A simple ", false, false, false},
        {"Microsoft Word", true, false, false},
        {" document with ", false, false, false},
        {"style", false, true, false},
        {" information but saved as a Rich Text Format (RTF) document.", false, false, false}};
    EXPECT_EQ(Styles(paragraph), expected);
    EXPECT_EQ(paragraph.runs[3].attributes.colour, (RgbColour{255, 0, 0}));
    for (const TextRun& run : paragraph.runs) EXPECT_EQ(run.attributes.fontName, "Times");
}

TEST(RtfReader, MacintoshBytesBecomeWindowsCharacters) {
    // ø é € “ ” and the Apple logo, escaped and raw, in Mac Roman.
    const std::string body = "K\\'bf" "benhavn \\'8e \\'db \\'d2x\\'d3 \\'f0 \x8E}";
    // Traced from the Mac bytes: bf gives F8, 8e gives E9, db gives 80, d2 and d3 give 93 and 94.
    // The f0 has no Windows-1252 character and becomes a question mark. The last E9 comes from the
    // raw 8E byte, which must be converted just like an escaped one.
    const std::string asMac = "K\xF8" "benhavn \xE9 \x80 \x93x\x94 ? \xE9";
    // Without a Mac declaration the same bytes pass through unchanged.
    const std::string asWindows = "K\xBF" "benhavn \x8E \xDB \xD2x\xD3 \xF0 \x8E";
    struct Case { std::string header; std::string expected; };
    for (const Case& c : {Case{"{\\rtf1\\mac ", asMac}, Case{"{\\rtf1\\ansi\\ansicpg10000 ", asMac},
                          Case{"{\\rtf1\\ansi ", asWindows}, Case{"{\\rtf1\\ansi\\ansicpg1252 ", asWindows}}) {
        // The body ends with the brace that closes the group opened by the header.
        const RichTextDocument document = ReadRtf(c.header + body);
        ASSERT_EQ(document.paragraphs.size(), 1u) << c.header;
        EXPECT_EQ(ParagraphText(document.paragraphs[0]), c.expected) << c.header;
    }

    std::string macFile = ReadRtfFixture("torture-document.rtf");
    const size_t at = macFile.find("{A simple ");
    ASSERT_NE(at, std::string::npos);
    // Inserting after the brace keeps the new text inside the group, in front of its first words.
    // The space after the hex escape is text, not a delimiter, so the expected start is 5 + 9 = 14
    // characters long.
    macFile.insert(at + 1, "Caf\\'8e ");
    const RichTextDocument document = ReadRtf(macFile);
    ASSERT_FALSE(document.paragraphs.empty());
    EXPECT_EQ(ParagraphText(document.paragraphs[0]).substr(0, 14), "Caf\xE9 A simple ");
}

// The attributes of the text "x" at the end of a body.
TEST(RtfReader, CharacterFormatting) {
    // Colour entry 0 is the empty one before the first semicolon, so \cf1 is red and \cf2 is blue.
    // \deff0 makes Arial the font of text that chooses none.
    const std::string header = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}"
                               "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";
    const RgbColour red{255, 0, 0};
    const RgbColour blue{0, 0, 255};
    struct Case { std::string body; CharacterAttributes expected; };
    const Case cases[] = {
        {"x", {.fontName = "Arial"}},
        {"\\b x", {.fontName = "Arial", .bold = true}},
        {"\\b1 x", {.fontName = "Arial", .bold = true}},
        {"\\b\\b0 x", {.fontName = "Arial"}},
        {"{\\b a}x", {.fontName = "Arial"}},
        {"\\i x", {.fontName = "Arial", .italic = true}},
        {"\\ul x", {.fontName = "Arial", .underline = true}},
        {"\\uldb x", {.fontName = "Arial", .underline = true}},
        {"\\ul\\ulnone x", {.fontName = "Arial"}},
        {"\\ul\\ul0 x", {.fontName = "Arial"}},
        {"\\ulc1 x", {.fontName = "Arial"}},
        {"\\cf1 x", {.fontName = "Arial", .colour = red}},
        {"\\cf2 x", {.fontName = "Arial", .colour = blue}},
        {"\\cf2\\cf0 x", {.fontName = "Arial"}},
        {"\\cf7 x", {.fontName = "Arial"}},
        {"\\fs40 x", {.fontName = "Arial", .sizeHalfPoints = 40}},
        {"\\f1 x", {.fontName = "Courier New"}},
        {"\\f5 x", {}},
        {"\\f1\\fs30\\b\\i\\ul\\cf1\\plain x", {.fontName = "Arial"}},
        {"{\\f1\\fs30\\b\\i\\ul\\cf1 a}x", {.fontName = "Arial"}},
        {"\\f1\\fs30\\b\\i\\ul\\cf2 x",
         {.fontName = "Courier New", .sizeHalfPoints = 30, .bold = true, .italic = true, .underline = true,
          .colour = blue}},
    };
    for (const Case& c : cases) {
        const RichTextDocument document = ReadRtf(header + c.body + "}");
        ASSERT_EQ(document.paragraphs.size(), 1u) << c.body;
        // The last run is the one wanted, because bodies such as "{\b a}x" put another run before
        // it.
        const TextRun& last = document.paragraphs[0].runs.back();
        EXPECT_EQ(last.text, "x") << c.body;
        EXPECT_EQ(last.attributes, c.expected) << c.body;
    }
}

TEST(RtfReader, ParagraphFormatting) {
    struct Case { std::string body; ParagraphFormat expected; };
    // Each body must give one paragraph, so a closing \par starts no empty second one. A bullet is
    // recognised from \ls, \listtext, \pntext or the \pn group alone. In the last case the added
    // brace closes just the inner group, so the input ends inside the skipped one.
    const Case cases[] = {
        {"text\\par", {}},
        {"\\qc text\\par", {.alignment = ParagraphAlignment::Centre}},
        {"\\qr text\\par", {.alignment = ParagraphAlignment::Right}},
        {"\\qj text\\par", {.alignment = ParagraphAlignment::Justify}},
        {"\\qc\\fi100\\ls1\\tx50\\pard text\\par", {}},
        {"\\fi-360\\li720\\ri144 text\\par", {.firstLineIndent = -360, .leftIndent = 720, .rightIndent = 144}},
        {"\\tx720\\tqr\\tx1440 text\\par", {.tabStops = {720, 1440}}},
        {"\\ls1 text\\par", {.bullet = true}},
        {"{\\listtext\\'95\\tab}text\\par", {.bullet = true}},
        {"{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}text\\par", {.bullet = true}},
        {"{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}text\\par", {.bullet = true}},
        {"{\\qc text\\par}", {.alignment = ParagraphAlignment::Centre}},
        {"\\qr text", {.alignment = ParagraphAlignment::Right}},  // unended: the format where the text stops
        {"\\qr text{\\*\\unknown{", {.alignment = ParagraphAlignment::Right}},  // cut inside a skipped group
    };
    for (const Case& c : cases) {
        const RichTextDocument document = ReadRtf("{\\rtf1\\ansi " + c.body + "}");
        ASSERT_EQ(document.paragraphs.size(), 1u) << c.body;
        EXPECT_EQ(document.paragraphs[0].format, c.expected) << c.body;
        // This also shows that the bullet character and tab of a list prefix do not reach the
        // text.
        EXPECT_EQ(ParagraphText(document.paragraphs[0]), "text") << c.body;
    }
}

// \par starts the next paragraph with the same format: "Two" has no list prefix of its own and
// still is a centred bullet item. \pard clears alignment, indent and bullet together.
TEST(RtfReader, FormatStaysWithItsParagraphUntilReset) {
    const RichTextDocument document =
        ReadRtf("{\\rtf1 \\pard\\qc\\li720{\\pntext\\'95\\tab}{\\*\\pn\\pnlvlblt}One\\par Two\\par\\pard Three\\par}");
    ASSERT_EQ(document.paragraphs.size(), 3u);
    const ParagraphFormat centredItem{.alignment = ParagraphAlignment::Centre, .leftIndent = 720, .bullet = true};
    EXPECT_EQ(document.paragraphs[0].format, centredItem);
    EXPECT_EQ(document.paragraphs[1].format, centredItem);
    EXPECT_EQ(document.paragraphs[2].format, ParagraphFormat{});
}

TEST(RtfWriter, EditorNoteRoundTrips) {
    const RichTextDocument note = EditorNote();
    const std::string rtf = WriteRtf(note);
    EXPECT_EQ(ReadRtf(rtf), note);
    // Equal documents could still be written differently, so the text itself is compared after a
    // second pass.
    EXPECT_EQ(WriteRtf(ReadRtf(rtf)), rtf);
}

TEST(RtfWriter, WordProcessorFilesRoundTripOnceRead) {
    for (const char* name : {"libreoffice-note.rtf", "torture-document.rtf"}) {
        const RichTextDocument read = ReadRtf(ReadRtfFixture(name));
        // An empty document would pass the comparisons below without testing anything.
        ASSERT_FALSE(read.paragraphs.empty()) << name;
        // The comparison starts from what the reader kept, not from the bytes of the file.
        const std::string rtf = WriteRtf(read);
        EXPECT_EQ(ReadRtf(rtf), read) << name;
        EXPECT_EQ(WriteRtf(ReadRtf(rtf)), rtf) << name;
    }
}

TEST(RtfWriter, WritesTablesAndEscapesAsOtherReadersExpect) {
    const std::string rtf = WriteRtf(EditorNote());
    EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1252\\deff0"
                                "{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 Times New Roman;}}"))
        << rtf;
    EXPECT_NE(rtf.find("{\\colortbl ;\\red128\\green0\\blue0;\\red0\\green0\\blue255;}"), std::string::npos) << rtf;
    // Of the two spaces after \b0 the first ends the control word and the second is text.
    EXPECT_NE(rtf.find("\\b K\\'f8" "benhavn\\b0  \\{1890\\} \\\\ 5 \\'80"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\pnlvlblt"), std::string::npos) << rtf;
    // The cast matters where char is signed: a byte such as F8 would be negative there and pass
    // the test.
    for (char c : rtf) EXPECT_LT(static_cast<unsigned char>(c), 0x80u) << rtf;
}

TEST(RtfWriter, EmptyDocumentReadsBackEmpty) {
    const std::string rtf = WriteRtf({});
    EXPECT_TRUE(rtf.starts_with("{\\rtf1"));
    // No paragraphs must come back as no paragraphs, not as a single empty one.
    EXPECT_EQ(ReadRtf(rtf), RichTextDocument{});
}

}  // namespace
}  // namespace kinreed
