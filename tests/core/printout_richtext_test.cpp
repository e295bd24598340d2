// Notes in rich text on the page: the layout wraps words per paragraph in the runs' fonts,
// keeps indents and alignment, and tells where it stopped; the skeleton continues a note
// on the next page, in the report's size when the note was written with the editor.
#include <gtest/gtest.h>

#include <map>

#include "app/rtfreader.h"
#include "printout_fixture.h"
#include "reports/noteprinttext.h"
#include "reports/richtextlayout.h"

namespace kinreed {
namespace {

using test::RecordingCanvas;

// At 144 dots per inch a size of n half-points is n units high and n / 2 wide a character.
constexpr int kDotsPerInch = 144;
const CanvasFontSpec kBase{"Arial", -30, 0, 0, kBlack};

CharacterAttributes Size(int halfPoints) { return CharacterAttributes{.sizeHalfPoints = halfPoints}; }

Paragraph Plain(const std::string& text, ParagraphFormat format = {}) {
    return Paragraph{std::move(format), {{text, Size(20)}}};
}

// The texts drawn on each line, by their top, with the line's first left.
std::map<int, std::pair<int, std::string>> LinesByTop(const RecordingCanvas& canvas) {
    std::map<int, std::pair<int, std::string>> lines;
    for (const test::DrawnText& text : canvas.texts) {
        auto [it, added] = lines.try_emplace(text.y, text.x, "");
        it->second.second += text.text;
    }
    return lines;
}

TEST(RichTextLayoutTest, WrapsWordsAndReportsWhereItStopped) {
    RichTextDocument note{{Plain("aaa bbb ccc ddd"), Plain("eee")}};
    RichTextLayout layout(note, kBase);
    EXPECT_EQ(layout.Length(), 20);  // 15 + 1 + 3 + 1
    RecordingCanvas canvas(kDotsPerInch);
    const RichTextPlacement first = layout.Place(canvas, {100, 50, 180, 85}, 0, false);
    EXPECT_EQ(first.next, 8);  // "ccc" did not fit below the first two lines
    EXPECT_EQ(first.bottom, 70);
    EXPECT_FALSE(first.complete);
    EXPECT_EQ(LinesByTop(canvas), (std::map<int, std::pair<int, std::string>>{{50, {100, "aaa bbb"}}}));

    RecordingCanvas next(kDotsPerInch);
    const RichTextPlacement rest = layout.Place(next, {100, 10, 180, 500}, first.next, false);
    EXPECT_TRUE(rest.complete);
    EXPECT_EQ(rest.next, 20);
    EXPECT_EQ(rest.bottom, 50);
    EXPECT_EQ(LinesByTop(next), (std::map<int, std::pair<int, std::string>>{{10, {100, "ccc ddd"}}, {30, {100, "eee"}}}));
}

TEST(RichTextLayoutTest, AWordWiderThanTheLineIsBrokenAndAnOversizedFirstLineCanBeForced) {
    RichTextDocument note{{Plain("abcdefghij")}};
    RichTextLayout layout(note, kBase);
    RecordingCanvas canvas(kDotsPerInch);
    EXPECT_TRUE(layout.Place(canvas, {0, 0, 45, 100}, 0, false).complete);
    EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"abcd", "efgh", "ij"}));

    RecordingCanvas tiny(kDotsPerInch);
    EXPECT_EQ(layout.Place(tiny, {0, 0, 45, 5}, 0, false).next, 0);  // nothing fits
    const RichTextPlacement forced = layout.Place(tiny, {0, 0, 45, 5}, 0, true);
    EXPECT_EQ(forced.next, 4);
    EXPECT_EQ(forced.bottom, 20);
}

TEST(RichTextLayoutTest, RunsKeepTheirFontsAndShareTheLineBottom) {
    CharacterAttributes fancy{.fontName = "Times", .sizeHalfPoints = 40, .bold = true, .italic = true,
                              .underline = true, .colour = RgbColour{0xFF, 0x00, 0x00}};
    RichTextDocument note{{Paragraph{{}, {{"small ", Size(20)}, {"BIG", fancy}}}}};
    RecordingCanvas canvas(kDotsPerInch);
    RichTextLayout(note, kBase).Place(canvas, {0, 0, 1000, 1000}, 0, false);
    ASSERT_EQ(canvas.texts.size(), 2u);
    EXPECT_EQ(canvas.texts[0].font, (CanvasFontSpec{"Arial", -20, 0, 0, kBlack}));
    EXPECT_EQ(canvas.texts[0].y, 20);  // on the bottom of the 40 high line
    EXPECT_EQ(canvas.texts[1].font,
              (CanvasFontSpec{"Times", -40, 0, kFontBold | kFontItalic | kFontUnderline, 0xFF0000}));
    EXPECT_EQ(canvas.texts[1].x, 60);
    EXPECT_EQ(canvas.texts[1].y, 0);
    EXPECT_EQ(canvas.Font(), CanvasFontSpec{});  // the canvas keeps its own font
}

struct FormatCase {
    const char* name;
    ParagraphFormat format;
    std::string text;
    std::map<int, std::pair<int, std::string>> lines;  // top -> (left, text)
};

class RichTextFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(RichTextFormatTest, PlacesLinesAsTheParagraphSays) {
    const FormatCase& c = GetParam();
    RichTextDocument note{{Plain(c.text, c.format)}};
    RecordingCanvas canvas(kDotsPerInch);
    RichTextLayout(note, kBase).Place(canvas, {100, 0, 300, 1000}, 0, false);
    EXPECT_EQ(LinesByTop(canvas), c.lines);
}

// 720 twips are 72 units at 144 dots per inch; the area is 200 wide from 100.
INSTANTIATE_TEST_SUITE_P(
    Paragraphs, RichTextFormatTest,
    ::testing::Values(
        FormatCase{"Right", {.alignment = ParagraphAlignment::Right}, "ab", {{0, {280, "ab"}}}},
        FormatCase{"Centre", {.alignment = ParagraphAlignment::Centre}, "ab", {{0, {190, "ab"}}}},
        FormatCase{"RightIndent", {.alignment = ParagraphAlignment::Right, .rightIndent = 720}, "ab", {{0, {208, "ab"}}}},
        FormatCase{"Indents",
                   {.firstLineIndent = 360, .leftIndent = 720},
                   "aaaa bbbb cccc dddd",
                   {{0, {208, "aaaa bbbb"}}, {20, {172, "cccc dddd"}}}},
        FormatCase{"LineBreak", {}, std::string("one") + kLineBreak + "two", {{0, {100, "one"}}, {20, {100, "two"}}}},
        FormatCase{"HangingBullet",
                   {.firstLineIndent = -360, .leftIndent = 720, .bullet = true},
                   "ab",
                   {{0, {136, "\x95" "ab"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextLayoutTest, TabsAndJustifiedLinesPutTextWhereTheyReach) {
    RichTextDocument tabbed{{Plain("a\tb\tc", {.tabStops = {1440}})}};
    RecordingCanvas canvas(kDotsPerInch);
    RichTextLayout(tabbed, kBase).Place(canvas, {100, 0, 400, 1000}, 0, false);
    ASSERT_EQ(canvas.texts.size(), 3u);
    EXPECT_EQ(canvas.texts[1].x, 244);  // the stop at 1440 twips
    EXPECT_EQ(canvas.texts[2].x, 316);  // then every 720 twips

    RichTextDocument justified{{Plain("aa bb cc dd", {.alignment = ParagraphAlignment::Justify})}};
    RecordingCanvas spread(kDotsPerInch);
    RichTextLayout(justified, kBase).Place(spread, {100, 0, 200, 1000}, 0, false);
    std::vector<int> xs;
    for (const test::DrawnText& text : spread.texts) xs.push_back(text.x);
    EXPECT_EQ(xs, (std::vector<int>{100, 140, 180, 100}));  // 20 spare units over two blanks; the last line stays
}

TEST(RichTextLayoutTest, EmptyParagraphsTakeTheBaseFontsHeight) {
    RichTextDocument note{{Plain("a"), Paragraph{}, Plain("b")}};
    RecordingCanvas canvas(kDotsPerInch);
    const RichTextPlacement placed = RichTextLayout(note, kBase).Place(canvas, {0, 0, 100, 1000}, 0, false);
    EXPECT_EQ(LinesByTop(canvas), (std::map<int, std::pair<int, std::string>>{{0, {0, "a"}}, {50, {0, "b"}}}));
    EXPECT_EQ(placed.bottom, 70);
}

TEST(NotePrintTextTest, SizesFromDeflangOnTakeTheReportSizeAndTheFontTableGoes) {
    EXPECT_EQ(PrintableNoteRtf("{\\rtf1\\fs20\\deflang1030{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Times;}}\\fs32 a\\fs-4 b}", 22),
              "{\\rtf1\\fs20\\deflang1030\\fs22 a\\fs-4 b}");
    EXPECT_EQ(PrintableNoteRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\fs32 a}", 22), "{\\rtf1\\fs32 a}");
    EXPECT_EQ(PrintableNoteRtf(std::string(300000, 'x'), 22).size(), kMaxPrintedNoteBytes);
}

class RichTextPrintTest : public test::ReportFixture {
protected:
    RichTextPrintTest() : pages(limit, RecordingPages(), host), report(job, db, pages, {1}) {
        job.Page = 1;
        report.BeginPage();
        report.StartPrint();
        report.tskelprint::PrintPage(1);
        report.NewLine();  // the band 200..260
    }
    const RecordingCanvas& Canvas() const { return static_cast<const RecordingCanvas&>(*job.PageCanvas); }

    int32_t limit = 3;
    PreviewPages pages;
    test::LinesReport report;
};

// The report font is 50 units at 254 dots per inch: 14.2 points, 28 half-points, and 49
// units high in the note; 75 twips put a note 13 units below the line's top.
TEST_F(RichTextPrintTest, ANoteLongerThanThePageContinuesOnTheNext) {
    std::string note;
    for (int line = 1; line <= 8; ++line) note += "line " + std::to_string(line) + "\r\n";
    note.resize(note.size() - 2);
    ASSERT_TRUE(report.PrintRichText(0, note, report.RightEdge()));
    using Lines = std::map<int, std::pair<int, std::string>>;
    EXPECT_EQ(LinesByTop(SlotCanvas(pages, 1)), (Lines{{213, {200, "line 1"}},
                                                       {262, {200, "line 2"}},
                                                       {311, {200, "line 3"}},
                                                       {360, {200, "line 4"}},
                                                       {409, {200, "line 5"}}}));
    EXPECT_EQ(SlotCanvas(pages, 1).texts[0].font, (CanvasFontSpec{"Arial", -49, 0, 0, kBlack}));
    EXPECT_EQ(LinesByTop(Canvas()), (Lines{{213, {200, "line 6"}}, {262, {200, "line 7"}}, {311, {200, "line 8"}}}));
    EXPECT_EQ(job.Page, 2);
    EXPECT_EQ(report.CurrentLine().bottom, 213 + 3 * 49);
    report.NewLine();
    report.PrintText(0, "after", 'N');
    EXPECT_EQ(Canvas().texts.back().y, 360);
}

TEST_F(RichTextPrintTest, AStoppedReportEndsTheNoteAndIsFinished) {
    host.stop = true;
    EXPECT_FALSE(report.PrintRichText(0, std::string(40, 'w') + " " + std::string(3000, 'w'), 600));
    EXPECT_TRUE(report.Finished());
    EXPECT_TRUE(report.PrintRichText(0, "", 600));
}

struct NoteSizeCase {
    const char* rtf;
    int height;
};

class RichNoteSizeTest : public RichTextPrintTest, public ::testing::WithParamInterface<NoteSizeCase> {};

TEST_P(RichNoteSizeTest, EditorNotesTakeTheReportSizeOthersKeepTheirOwn) {
    ASSERT_TRUE(report.PrintRichText(0, GetParam().rtf, 1500));
    ASSERT_EQ(Canvas().texts.size(), 1u);
    EXPECT_EQ(Canvas().texts[0].font, (CanvasFontSpec{"Arial", GetParam().height, 0, kFontBold, kBlack}));
}

// 40 half-points are 71 units at 254 dots per inch; the font table is gone, so the report face prints.
INSTANTIATE_TEST_SUITE_P(Notes, RichNoteSizeTest,
                         ::testing::Values(NoteSizeCase{"{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}\\f0\\fs40\\b Big}", -71},
                                           NoteSizeCase{"{\\rtf1\\ansi\\deflang1030{\\fonttbl{\\f0 Times;}}\\f0\\fs40\\b Big}", -49}));

}  // namespace
}  // namespace kinreed
