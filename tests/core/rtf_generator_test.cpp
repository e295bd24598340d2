// The RTF writer of the reports: its fragments, the tab columns, and that no text of the
// database, and no damaged note, can turn into formatting or break the document.
#include <gtest/gtest.h>

#include "app/rtfwriter.h"
#include "reports/columntables.h"
#include "reports/rtfgen.h"
#include "reports/rtfnotebody.h"
#include "rtf_balance.h"

namespace kinreed {
namespace {

using test::BalancedRtf;
using test::RtfPlainText;

// The column tables are shared by all generators, so they are emptied before and after each test.
// The four stops must be set before RtfFontTable, which already writes them out, and start is
// taken after it so that Written shows only what the test itself added.
class RtfGeneratorTest : public ::testing::Test {
protected:
    RtfGeneratorTest() {
        TwipColumns().Clear();
        AlternateTwipColumns().Clear();
        TwipColumns()[0] = 57;
        TwipColumns()[1] = 227;
        TwipColumns()[2] = 1000;
        TwipColumns()[3] = 2000;
        rtf.RtfBegin();
        rtf.RtfFontTable("Arial", 10);
        start = rtf.Document().size();
    }
    ~RtfGeneratorTest() override {
        TwipColumns().Clear();
        AlternateTwipColumns().Clear();
    }
    // What was written after the font table.
    std::string Written() const { return rtf.Document().substr(start); }
    // Closes the document and so adds to it. A test that also compares Written has to do that
    // first.
    std::string Finished() {
        rtf.RtfEnd();
        return rtf.Document();
    }

    Trtfgen_m rtf;
    size_t start = 0;
};

TEST_F(RtfGeneratorTest, TheDocumentDeclaresItsCodePageFontAndSize) {
    EXPECT_TRUE(rtf.Document().starts_with("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab720"));
    // RtfFontTable takes the size in points and RTF counts half-points, so 10 becomes \fs20.
    EXPECT_NE(rtf.Document().find("{\\fonttbl {\\f0\\fcharset0 Arial;}}\\fs20 \\pard \\pard\\tx57\\tx227\\tx1000\\tx2000"),
              std::string::npos);
    EXPECT_TRUE(BalancedRtf(Finished()));
}

// Column 0 has a tab stop of its own, so column n lies n + 1 tabs from the margin. The count
// starts again with each paragraph: after \par, column 0 needs one tab.
TEST_F(RtfGeneratorTest, TextAtColumnThreeOpensWithFourTabs) {
    rtf.RtfText(3, "Berlin");
    rtf.RtfText(3, "!");  // the same column again: no further tab
    rtf.RtfText(1, "x");  // an earlier column: written where the paragraph stands
    rtf.RtfParagraph();
    rtf.RtfText(0, "next");
    EXPECT_EQ(Written(), "\\tab \\tab \\tab \\tab Berlin!x\\par \\tab next");
}

// A zero is a real stop only in the first place. Later on, a zero or a negative offset ends the
// list, and 900 or 300 behind it is not written.
TEST_F(RtfGeneratorTest, TabStopsEndAtTheFirstColumnAfterZeroWithoutOffset) {
    struct Case {
        std::vector<int32_t> twips;
        std::string tabs;
    };
    for (const Case& c : {Case{{57, 0, 900}, "\\pard\\tx57"}, Case{{0, 100, 200}, "\\pard\\tx0\\tx100\\tx200"},
                          Case{{57, 227, -5, 300}, "\\pard\\tx57\\tx227"}}) {
        // Without this a stop from the case before could follow the shorter list of the next one.
        TwipColumns().Clear();
        for (size_t k = 0; k < c.twips.size(); ++k) TwipColumns()[static_cast<int>(k)] = c.twips[k];
        Trtfgen_m fresh;
        fresh.RtfTabs(TabTable::Main);
        EXPECT_EQ(fresh.Document(), c.tabs);
    }
}

// The \pard that starts a new set of stops resets the whole paragraph it stands in. It is
// therefore held back until after \par, and the legend keeps the stops it was written with.
TEST_F(RtfGeneratorTest, NewTabStopsInAStartedParagraphWaitForTheNextOne) {
    rtf.RtfText(0, "legend");
    AlternateTwipColumns()[0] = 500;
    rtf.RtfTabs(TabTable::Alternate);
    rtf.RtfParagraph();
    rtf.RtfText(0, "line");
    EXPECT_EQ(Written(), "\\tab legend\\par \\pard\\tx500\\tab line");
}

// The stops follow from the width of 9000: the left one at 100, the centre at 4500 and the right
// one at 9000 - 100 = 8900. The second call adds nothing.
TEST_F(RtfGeneratorTest, OnlyTheFirstHeaderIsWritten) {
    rtf.RtfHeader("01-02-2003", "Person list", "Page ", 9000);
    rtf.RtfHeader("again", "again", "again", 9000);
    EXPECT_EQ(Written(),
              "{\\header \\pard\\plain\\f0\\fs20 \\brdrb\\brdrs\\brdrw10\\brsp80 \\tql\\tx100\\tqc\\tx4500\\tqr\\tx8900"
              "{\\tab 01-02-2003\\tab\\b Person list\\tab\\b0 Page \\chpgn\\par}}");
}

TEST_F(RtfGeneratorTest, AHeaderWithoutRightTextHasNoPageNumber) {
    rtf.RtfHeader("", "Title", "", 9000);
    EXPECT_EQ(Written().find("\\chpgn"), std::string::npos);
}

// The size goes from \fs20 to \fs40 and back, and \ql ends the centring. Without these two the
// text that follows would stay large and centred.
TEST_F(RtfGeneratorTest, ATitleIsACentredParagraphInTwiceTheSize) {
    rtf.RtfTitle("Anna Berg");
    rtf.RtfText(1, "Born");
    EXPECT_EQ(Written(), "\\par \\par \\fs40\\qc Anna Berg\\par \\ql \\fs20\\tab \\tab Born");
}

// Without the blank, \i0 and 1234 would run together into one control word with the number 01234.
// The blank ends the word and is not shown. Column -1 stands for no tab at all.
TEST_F(RtfGeneratorTest, AStyleWordBeforeDigitsIsEnded) {
    rtf.RtfPlain();
    rtf.RtfText(-1, "1234");
    EXPECT_EQ(Written(), "\\b0\\i0 1234");
    EXPECT_EQ(RtfPlainText(Finished()), "1234\n");
}

// RtfLine takes a column as its end and RtfLineTo an offset in twips. From column 1 to 3 that is
// 2000 - 227 = 1773, and from column 2 to 5000 it is 4000.
TEST_F(RtfGeneratorTest, LinesRunBetweenColumnsOfTheMainTable) {
    rtf.RtfLine(1, 240, 3);
    rtf.RtfLineTo(2, 240, 5000);
    EXPECT_EQ(Written(),
              "{\\*\\do\\dobxcolumn\\dobypara\\dpline\\dpx227\\dpy240\\dpxsize1773\\dpysize0}"
              "{\\*\\do\\dobxcolumn\\dobypara\\dpline\\dpx1000\\dpy240\\dpxsize4000\\dpysize0}");
    EXPECT_TRUE(BalancedRtf(Finished()));
}

// One tab is written here, although text at column 2 would get three.
TEST_F(RtfGeneratorTest, ANoteWithoutParagraphFormattingFollowsAPlainTab) {
    rtf.RtfRich(2, "{\\rtf1\\ansi Just text}");
    EXPECT_EQ(Written(), "\\b0\\i0\\tab {Just text}");
}

// The \pard at the start is replaced by the indent of column 2, which is 1000 twips. Left in
// place, it would reset that indent. A later \pard in the note stays.
TEST_F(RtfGeneratorTest, ANoteWithParagraphFormattingIsIndentedToItsColumn) {
    rtf.RtfRich(2, "{\\rtf1\\ansi\\pard\\pardeftab Note\\par\\pard more\\par}");
    EXPECT_EQ(Written(), "{\\li1000\\pardeftab Note\\par\\pard more\\par}");
}

// Without "{\rtf" at its start the note is escaped instead of copied, and its line break becomes
// \par.
TEST_F(RtfGeneratorTest, APlainTextNoteIsWrittenAsText) {
    rtf.RtfRich(2, "Line {one}\r\nC:\\path \\b");
    EXPECT_EQ(Written(), "\\b0\\i0\\tab {Line \\{one\\}\\par C:\\\\path \\\\b}");
    EXPECT_EQ(RtfPlainText(Finished()), "\tLine {one}\nC:\\path \\b\n");
}

// Three checks work together: the braces balance, exactly one paragraph with the same text is read
// back, and every run is still bold. A control word let through from a text would fail at least
// one of them.
TEST_F(RtfGeneratorTest, RecordTextsStayText) {
    const std::string texts[] = {"{\\b bold}", "\\par\\page", "}}}", "{\\*\\do x}", "\\'e9", "Zo\xEB M\xFCller \xC5sa",
                                 "tab\there", "back\\"};
    for (const std::string& text : texts) {
        Trtfgen_m fresh;
        fresh.RtfBegin();
        fresh.RtfFontTable("Arial", 10);
        fresh.RtfBold();
        fresh.RtfText(0, text);
        fresh.RtfParagraph();
        fresh.RtfEnd();
        EXPECT_TRUE(BalancedRtf(fresh.Document())) << text;
        EXPECT_EQ(RtfPlainText(fresh.Document()), "\t" + text + "\n") << text;
        const RichTextDocument read = ReadRtf(fresh.Document());
        ASSERT_EQ(read.paragraphs.size(), 1u) << text;
        for (const TextRun& run : read.paragraphs[0].runs) EXPECT_TRUE(run.attributes.bold) << text;
    }
}

// Bytes from 0x80 up become \' with two hex digits, a control character such as 0x01 is dropped,
// and CR LF gives a single \line.
TEST(RtfEscapedTest, EscapesBracesBackslashesAndHighCharacters) {
    EXPECT_EQ(RtfEscaped("a\\b{c}d \xE9\x80 \x01x\r\ny"), "a\\\\b\\{c\\}d \\'e9\\'80 x\\line y");
}

struct DamagedNote {
    std::string note;
    std::string text;  // what is read of it
};

class DamagedNoteTest : public ::testing::TestWithParam<DamagedNote> {};

// The damaged note stands between two sound paragraphs. Text that starts with the first and ends
// with the last shows that the note neither closed the document early nor swallowed what comes
// after it.
TEST_P(DamagedNoteTest, CannotUnbalanceTheDocumentAroundIt) {
    // This suite does not use the fixture above, so it empties the shared columns itself.
    TwipColumns().Clear();
    Trtfgen_m rtf;
    rtf.RtfBegin();
    rtf.RtfFontTable("Arial", 10);
    rtf.RtfText(0, "before");
    rtf.RtfParagraph();
    rtf.RtfRich(1, GetParam().note);
    rtf.RtfParagraph();
    rtf.RtfText(0, "after");
    rtf.RtfParagraph();
    rtf.RtfEnd();
    EXPECT_TRUE(BalancedRtf(rtf.Document())) << rtf.Document();
    const std::string text = RtfPlainText(rtf.Document());
    EXPECT_TRUE(text.starts_with("\tbefore\n")) << text;
    EXPECT_NE(text.find(GetParam().text), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\tafter\n")) << text;
}

// The text is only looked for, not compared as a whole, so what follows a surplus brace is left
// open. In the broken escape, \'e gives nothing and the blanks on both sides of it remain. The
// count of \bin5 covers the four braces and the blank, which leaves "data".
INSTANTIATE_TEST_SUITE_P(
    Notes, DamagedNoteTest,
    ::testing::Values(DamagedNote{"{\\rtf1\\ansi {\\b unclosed group", "unclosed group"},
                      DamagedNote{"{\\rtf1\\ansi cut off", "cut off"},
                      DamagedNote{"{\\rtf1 closes}}}} twice", "closes"},
                      DamagedNote{"{\\rtf1 broken \\'e escape\\", "broken  escape"},
                      DamagedNote{"{\\rtf1{\\fonttbl{\\f0 Ar\\}ial;}}{\\colortbl;\\red1;}\\pard Caf\\'e9\\par}", "Caf\xE9"},
                      DamagedNote{"{\\rtf1 \\bin5 {{{{ data}", "data"}));

// The body has lost its outer group, so it needs a new one around it before it can be read again,
// as the last check does.
TEST(RtfNoteBodyTest, DropsTheFrameAndItsTablesAndKeepsTheFormatting) {
    RichTextDocument note;
    note.paragraphs.push_back({{}, {{"Gr\xFC\xDF" "e", {.fontName = "Times", .bold = true}}}});
    const std::string body = RtfNoteBody(WriteRtf(note));
    EXPECT_EQ(body.find("\\rtf"), std::string::npos);
    EXPECT_EQ(body.find("fonttbl"), std::string::npos);
    EXPECT_EQ(body.find("colortbl"), std::string::npos);
    EXPECT_NE(body.find("\\b"), std::string::npos);
    EXPECT_EQ(RtfPlainText("{\\rtf1 " + body + "}"), "Gr\xFC\xDF" "e\n");
}

}  // namespace
}  // namespace kinreed
