#pragma once
// The skeleton every list report is built on: a line-by-line page on a grid of columns,
// a header band, three fonts, single-line text primitives and notes in rich text that
// run on over page breaks. A report kind overrides PrintPage, calls the skeleton's first,
// fills its columns, prints the header and then its lines, each after a NewLine.
// The same layout writes an RTF file: in RTF mode the primitives go to the RTF writer
// instead of the page, lines become paragraphs and the report runs without page breaks.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/canvas.h"
#include "reports/listparm.h"
#include "reports/pageoutput.h"
#include "reports/printout.h"
#include "reports/richtextlayout.h"
#include "reports/rtfgen.h"

namespace kinreed {

class Database;
class tfamily;
class tperson;

class tskelprint : public TPrintOut {
public:
    // Starts the job's items from the first and clears the column table. The pages go to `pages`.
    tskelprint(std::string_view title, tlistparm& job, const Database& db, PageOutput& pages);

    // Makes the three fonts and the line height from the profile's report font.
    void StartPrint() override;
    // Closes the last page.
    void FinishPrint() override;
    PageCountAnswer PageCount() override { return {true, kUnknownPageCount}; }
    bool HasPage(int32_t page) override;
    // The start of every page: the normal font, the job's page and body top, an empty
    // band at the top of the body.
    void PrintPage(int32_t page) override;

    // RTF mode, before StartPrint: everything goes to `rtf` from now on, and texts are
    // measured on `measuring`.
    void WriteRtfTo(Trtfgen_m& rtf, Canvas& measuring);
    bool WritingRtf() const { return rtf_ != nullptr; }

    // The title in the header's centre; report kinds give their own.
    virtual std::string ReportTitle() const { return Title(); }

    // Geometry in the printer's device units.
    int32_t MmToX(double mm) const;
    int32_t MmToY(double mm) const;
    int32_t XToTwips(int32_t x) const;
    // Column 0 to 100 of the column table, from the left margin of the current page.
    int32_t ColumnX(int column) const;
    int32_t LeftEdge() const;
    // 3 mm inside the printable width, less the right margin of the current page.
    int32_t RightEdge() const;
    int32_t TopPlus(double mm) const;

    // Page flow.
    void BeginPage();
    // Ends the page and counts it.
    void EndPage();
    // Date, title and page number above a rule, when the job asks for any of them.
    void PrintHeader(int32_t page);
    // Moves to the next line band, onto a new page when the body is full. False when the
    // report must stop there; it is then finished.
    bool NewLine();
    // The next line band, without a page check.
    void SkipLine();
    // Whether `lines` more lines fit on the page.
    bool RoomFor(int lines) const;

    // Fonts: "N"/"n" normal, "B"/"b" bold, "L"/"l" large as style characters.
    void UseFont(const CanvasFontSpec& font);
    // In RTF mode the normal and the bold font are written as RTF styles; the large font
    // has no RTF form.
    void UseNormal();
    void UseBold();
    void UseLarge() { UseFont(largeFont_); }

    // Single-line texts in the current line band.
    void PrintText(int column, std::string_view text, char style);
    // Person field `field`; the large font is not taken.
    void PrintField(int column, const tperson& person, char style, int field);
    // Clipped to the columns from `fromColumn` to `toColumn`.
    void PrintSpan(int fromColumn, int toColumn, char style, std::string_view text);
    // A single-line text from the column on, in a band of its own rather than the line band:
    // a heading in the large font is taller than a line.
    void PrintInBand(int column, const CanvasRect& band, std::string_view text, char style);
    // Centred across and down in `band`, clipped to it.
    void PrintCentred(const CanvasRect& band, std::string_view text, char style);
    void ShadeBand(const CanvasRect& rect, bool rounded);
    // Dotted lines at the bottom of the line band, to be written on by hand.
    void DotRule(int fromColumn, int toColumn);
    void DotRuleToEdge(int column);
    // The tab stops of the paragraphs to come, in RTF mode; nothing on paper.
    void UseTabs(TabTable table);
    // Width of a text in a font, measured without changing the RTF style.
    int MeasureText(const CanvasFontSpec& font, std::string_view text);

    // A note in rich text from the current line's top at `column` to `rightX`, continued on
    // as many pages as it needs; the current line then ends below it. False when the
    // report had to stop on the way.
    bool PrintRichField(int field, int column, const tperson& person, int32_t rightX);
    bool PrintRichField(int field, int column, const tfamily& family, int32_t rightX);
    bool PrintRichText(int column, std::string_view text, int32_t rightX);

    CanvasRect& CurrentLine() { return line_; }
    const CanvasRect& CurrentLine() const { return line_; }
    const CanvasRect& ClipBox() const { return clipBox_; }
    bool Finished() const { return finished_; }
    void Finish() { finished_ = true; }
    int LineHeight() const { return lineHeight_; }
    void SetLineHeight(int height) { lineHeight_ = height; }
    const CanvasFontSpec& NormalFont() const { return normalFont_; }
    const CanvasFontSpec& BoldFont() const { return boldFont_; }
    const CanvasFontSpec& LargeFont() const { return largeFont_; }
    // The report font's size in points, as the note texts are printed.
    double NormalPointSize() const { return normalPointSize_; }

protected:
    // Whether the page after this one would not be made (the preview is full, the printed
    // range is done or the user stopped): a report then finishes instead of leaving the
    // rest of its items for that page.
    bool NextPageRefused();
    enum class RichEnd { Complete, Remains, Stopped };
    // Lays rich text out from character `next` on, `leftOffset` right of the left margin up
    // to `right`, from `dropTwips` below the current line's top down to `bottom`. Text that
    // reaches the body's bottom goes on over page breaks; above it the layout stops and
    // says that text remains. `next` is then the first character not laid out; the current
    // line's bottom is below the text laid out.
    RichEnd LayOutRich(const RichTextLayout& layout, int32_t& next, int32_t leftOffset, int32_t right, int32_t bottom,
                       int dropTwips);

    // The RTF writer in RTF mode, else none.
    Trtfgen_m* RtfWriter() const { return rtf_; }
    // The report font's size for rich text, in half-points.
    int RichTextHalfPoints() const;

    tlistparm& job_;
    const Database& db_;
    // Report kinds that join consecutive lines of one person count and remember here.
    int32_t repeatCount_ = 0;
    const tperson* lastPerson_ = nullptr;
    tperson* startPerson_ = nullptr;
    std::string separator_ = " ";

private:
    enum class Align { Left, Right, Centre };

    struct CanvasTools {
        CanvasFontSpec font;
        CanvasPen pen;
        std::optional<Rgb> brush;
    };

    Canvas& Page() const { return *job_.PageCanvas; }
    // The page canvas is both the output and the measuring canvas.
    void TakePageCanvas();
    void ApplyStyle(char style, bool largeAllowed);
    void PrintAtColumn(int column, std::string_view text);
    void DrawInBand(const CanvasRect& band, std::string_view text, Align align);
    void DrawSolidLine(int32_t y);
    void DrawDottedLine(int32_t fromX, int32_t toX);
    // How far below a paragraph's top an RTF rule lies, in twips.
    int32_t RtfRuleDrop() const;
    // Ends the page and begins the next with its header; false when the report must stop.
    bool BreakPage();
    int32_t TwipsDown(int twips) const;

    PageOutput& pages_;
    Trtfgen_m* rtf_ = nullptr;
    int32_t headerWidthTwips_ = 0;  // the RTF header's right tab, from the page's right edge
    CanvasFontSpec normalFont_;
    CanvasFontSpec boldFont_;
    CanvasFontSpec largeFont_;
    double normalPointSize_ = 0;
    CanvasRect clipBox_;
    CanvasRect line_;
    bool finished_ = false;
    int lineHeight_ = 0;
};

}  // namespace kinreed
