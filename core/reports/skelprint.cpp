/*
 * Gives the reports their shared drawing calls, which go to a page canvas or, once WriteRtfTo has
 * set rtf_, to the RTF writer. StartPrint works out the fonts and the line height, PrintPage the
 * page's edges, and from then on line_ is the band that text is drawn in. NewLine moves line_ down
 * and calls BreakPage when it passes the body's bottom. BreakPage begins the next page with its
 * header, or sets finished_ and returns false when no further page is wanted; the caller then has
 * to stop drawing, as the old page has ended.
 */
#include "reports/skelprint.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>

#include "app/langtext.h"
#include "app/profile.h"
#include "app/profilefont.h"
#include "app/richtext.h"
#include "app/rtfreader.h"
#include "app/today.h"
#include "data/familyfields.h"
#include "data/personfields.h"
#include "reports/columntables.h"
#include "reports/noteprinttext.h"
#include "reports/pagelabel.h"
#include "reports/richtextlayout.h"
#include "reports/twips.h"

namespace kinreed {

namespace {

constexpr int32_t kLargestDeviceValue = 65535;
constexpr double kMillimetresPerInch = 25.4;
constexpr int kPointsPerInch = 72;
constexpr int kDefaultPointSize = 10;
constexpr double kLineSpacing = 1.2;
constexpr int kHeaderGap = 5;            // device units between the header rule and the first line
constexpr int kRichTextDrop = 75;        // twips from the line's top to a note's first line
constexpr int kShadeCorner = 50;
constexpr int kRightEdgeInsetMm = 3;
constexpr int kPageNumberText = 155;
constexpr int kHeaderTabInsetTwips = 1000;  // the RTF header's right tab stop, inside the right edge
constexpr int kTwipsPerPoint = 20;

int32_t Rounded(double value) { return static_cast<int32_t>(std::lround(value)); }

// A plain-text note is printed in the report font, as the rich-edit control shows plain text.
RichTextDocument PlainInFont(std::string_view text, int halfPoints, uint8_t style) {
    // The reader's own attributes are overwritten in every run, so size and style come from the
    // caller.
    RichTextDocument document = PlainToDocument(text);
    for (Paragraph& paragraph : document.paragraphs) {
        for (TextRun& run : paragraph.runs) {
            run.attributes.sizeHalfPoints = halfPoints;
            run.attributes.bold = style & kFontBold;
            run.attributes.italic = style & kFontItalic;
            run.attributes.underline = style & kFontUnderline;
        }
    }
    return document;
}

}  // namespace

tskelprint::tskelprint(std::string_view title, tlistparm& job, const Database& db, PageOutput& pages)
    : TPrintOut(title), job_(job), db_(db), startPerson_(job.StartPerson), pages_(pages) {
    // The job's position is reset, so a job that is run again starts at its first item.
    job_.CurrentPerson = nullptr;
    job_.ItemIndex = 1;
    Columns().Clear();
}

// Has to come before StartPrint, whose last step sets a font on the page canvas.
void tskelprint::WriteRtfTo(Trtfgen_m& rtf, Canvas& measuring) {
    rtf_ = &rtf;
    job_.PageCanvas = &measuring;
    TakePageCanvas();
}

void tskelprint::StartPrint() {
    lastPerson_ = nullptr;
    separator_ = " ";
    const FontDesc report = Profile().Font(1);
    const double printerPixelsPerInch = job_.Paper.VerticalFactor() * kMillimetresPerInch;
    normalFont_.face = report.name;
    normalFont_.style = report.style;
    normalFont_.colour = FontColour(report.colour);
    // A profile that never had its font chosen keeps only a size, or nothing at all.
    const int pointSize = report.size > 0 ? report.size : kDefaultPointSize;
    // A stored height of the other sign (a cell height) still means the size of the letters, and one
    // that scales to nothing falls back to the size in points: lines must have a height to break pages.
    normalFont_.height = -std::abs(Rounded(report.height * job_.FontScale));
    // Negative heights mean the size of the letters. 10 points at 600 dots to the inch give 10 *
    // 600 / 72 = 83.3, so -83.
    if (normalFont_.height == 0) normalFont_.height = -Rounded(pointSize * printerPixelsPerInch / kPointsPerInch);
    if (normalFont_.height == 0) normalFont_.height = -1;
    // Worked back from the rounded height, so it is the size really used: 83 dots at 600 to the
    // inch are 9.96 points.
    normalPointSize_ = -normalFont_.height * kPointsPerInch / printerPixelsPerInch;
    boldFont_ = normalFont_;
    boldFont_.style |= kFontBold;
    largeFont_ = normalFont_;
    largeFont_.height = 2 * normalFont_.height;
    // A height of -83 gives 99.6, so lines of 100. The lower limit of 1 keeps lines moving down
    // the page.
    lineHeight_ = std::clamp(Rounded(normalFont_.height * -kLineSpacing), 1, kLargestDeviceValue);
    job_.LineHeight = lineHeight_;
    UseFont(normalFont_);
}

void tskelprint::FinishPrint() {
    // In RTF mode the canvas only measures, so there is no page to end.
    if (!rtf_) EndPage();
}

bool tskelprint::HasPage(int32_t) { return !finished_; }

void tskelprint::PrintPage(int32_t page) {
    UseNormal();
    // Set before the edges are worked out below, because the left and right margins depend on the
    // page number.
    job_.Page = page;
    job_.BodyTop = MmToY(job_.Margins.Top());
    headerWidthTwips_ = XToTwips(RightEdge()) - kHeaderTabInsetTwips;
    // The line starts without height at the body's top, so the first SkipLine makes the first full
    // line there.
    line_ = {0, job_.BodyTop, RightEdge(), job_.BodyTop};
    clipBox_ = Measuring().ClipRect();
}

int32_t tskelprint::MmToX(double mm) const {
    // A damaged profile's margins must not put the page outside what a device can address.
    return std::clamp(Rounded(mm * job_.Paper.HorizontalFactor()), 0, kLargestDeviceValue);
}

int32_t tskelprint::MmToY(double mm) const {
    return std::clamp(Rounded(mm * job_.Paper.VerticalFactor()), 0, kLargestDeviceValue);
}

int32_t tskelprint::XToTwips(int32_t x) const { return DeviceToTwips(x, job_.Paper.HorizontalFactor()); }

// Columns are offsets from the left edge, which may differ from page to page; an x should not be
// kept over a page break.
int32_t tskelprint::ColumnX(int column) const { return LeftEdge() + Columns()[column]; }

int32_t tskelprint::LeftEdge() const { return MmToX(job_.Margins.LeftOfPage(job_.Page)); }

int32_t tskelprint::RightEdge() const {
    // On paper 210 mm wide with a right margin of 10 mm the edge lies at 210 - 3 - 10 = 197 mm.
    return MmToX(job_.Paper.widthMm - kRightEdgeInsetMm - job_.Margins.RightOfPage(job_.Page));
}

int32_t tskelprint::TopPlus(double mm) const { return MmToY(job_.Margins.Top() + mm); }

void tskelprint::BeginPage() {
    job_.PageCanvas = &pages_.BeginPage(job_.Page);
    TakePageCanvas();
}

void tskelprint::EndPage() {
    // FinishPrint ends a page that the report loop may have ended already; it is counted
    // all the same, and the report window reckons with that.
    if (job_.PageCanvas) pages_.EndPage(job_.Page);
    job_.PageCanvas = nullptr;
    // BreakPage relies on this step: it asks about, and then begins, the page whose number is set
    // here.
    ++job_.Page;
}

void tskelprint::TakePageCanvas() {
    SetOutput(Page(), job_.Paper.width, job_.Paper.height);
    SetMeasuring(Page());
}

void tskelprint::PrintHeader(int32_t page) {
    if (!job_.AnyHeader()) return;
    if (rtf_) {
        // This is reached for every page, but the writer takes only the first header; its page
        // number is a field, so no label is added here.
        rtf_->RtfHeader(job_.HeaderDate ? TodayText() : std::string(), job_.HeaderTitle ? ReportTitle() : std::string(),
                        job_.HeaderPageNumber ? LangText(kPageNumberText) : std::string(), headerWidthTwips_);
        return;
    }
    // The header takes the line at line_.top. With a top of 500 and lines of 100 it fills 500 to
    // 600, the rule lies at 599 and the next line runs from 605 to 705.
    line_.bottom = line_.top + lineHeight_;
    line_.left = ColumnX(0);
    UseNormal();
    if (job_.HeaderDate) DrawInBand(line_, TodayText(), Align::Left);
    if (job_.HeaderPageNumber)
        DrawInBand(line_, LangText(kPageNumberText) + PageLabel(page, job_.FirstPageNumber, job_.Kind), Align::Right);
    UseBold();
    if (job_.HeaderTitle) DrawInBand(line_, ReportTitle(), Align::Centre);
    DrawSolidLine(line_.bottom - 1);
    line_.top = line_.bottom + kHeaderGap;
    line_.bottom = line_.top + lineHeight_;
    if (job_.Kind == kBookReport) DrawSolidLine(job_.BodyBottom - 1);
}

// False means that the report has to stop; in RTF mode it never does, as paragraphs need no page
// breaks.
bool tskelprint::NewLine() {
    if (rtf_) {
        rtf_->RtfParagraph();
        return true;
    }
    SkipLine();
    if (line_.bottom <= job_.BodyBottom) return true;
    return BreakPage();
}

// Moves down without looking at the body's bottom, so the caller must know that there is room.
void tskelprint::SkipLine() {
    if (rtf_) {
        rtf_->RtfParagraph();
        return;
    }
    line_.top = line_.bottom;
    line_.bottom = line_.top + lineHeight_;
}

// Counts from below the current line and wants a remainder: with the bottom at 1000 and lines of
// 100, three lines need a body that reaches beyond 1300.
bool tskelprint::RoomFor(int lines) const { return rtf_ || line_.bottom + lines * lineHeight_ < job_.BodyBottom; }

// Asks about the next page while this one is still open, so a report can finish without a page
// break.
bool tskelprint::NextPageRefused() { return !rtf_ && pages_.MustStop(job_.Page + 1); }

bool tskelprint::BreakPage() {
    // Saved before EndPage lets the canvas go; the new page has to go on with the same font, pen
    // and brush.
    const CanvasTools saved{Page().Font(), Page().Pen(), Page().Brush()};
    EndPage();
    if (pages_.MustStop(job_.Page)) {
        finished_ = true;
        return false;
    }
    BeginPage();
    // Unlike in PrintPage the line has its full height at once, so the caller can draw in it
    // straight after the break even when there is no header.
    line_ = {0, job_.BodyTop, RightEdge(), job_.BodyTop + lineHeight_};
    PrintHeader(job_.Page);
    // Restored after the header, which sets a pen and fonts of its own.
    Page().SetPen(saved.pen);
    Page().SetBrush(saved.brush);
    UseFont(saved.font);
    return true;
}

void tskelprint::UseNormal() {
    if (rtf_) rtf_->RtfPlain();
    UseFont(normalFont_);
}

void tskelprint::UseBold() {
    if (rtf_) rtf_->RtfBold();
    UseFont(boldFont_);
}

// The font stays set afterwards; a caller that goes on drawing has to choose its own again.
int tskelprint::MeasureText(const CanvasFontSpec& font, std::string_view text) {
    UseFont(font);
    return Measuring().TextWidth(text);
}

void tskelprint::UseTabs(TabTable table) {
    if (rtf_) rtf_->RtfTabs(table);
}

void tskelprint::UseFont(const CanvasFontSpec& font) {
    Page().SetFont(font);
    TakePageCanvas();
}

// Letters count in either case, and an unknown one leaves the font as it is. So does L where large
// text is not allowed.
void tskelprint::ApplyStyle(char style, bool largeAllowed) {
    switch (style) {
        case 'B': case 'b': UseBold(); break;
        case 'N': case 'n': UseNormal(); break;
        case 'L': case 'l':
            if (largeAllowed) UseLarge();
            break;
        default: break;
    }
}

void tskelprint::DrawInBand(const CanvasRect& band, std::string_view text, Align align) {
    if (text.empty()) return;
    const int width = Page().TextWidth(text);
    int x = band.left;
    if (align == Align::Right) x = band.right - width;
    // A text 100 wide in a band from 100 to 500 starts at 250. One wider than the band starts left
    // of it and is clipped on both sides.
    if (align == Align::Centre) x = (band.left + band.right - width) / 2;
    Page().TextOutClipped(band, x, band.top, text);
}

void tskelprint::DrawSolidLine(int32_t y) {
    Page().SetPen(kBlack, 1);
    Page().MoveTo(line_.left, y);
    Page().LineTo(line_.right, y);
}

// For 10 points this is 10 * 20 * 1.2 = 240 twips.
int32_t tskelprint::RtfRuleDrop() const {
    // At the bottom of the paragraph's line.
    return Rounded(normalPointSize_ * kTwipsPerPoint * kLineSpacing);
}

// Puts the pen back but leaves the normal font set, whatever style was in use before.
void tskelprint::DrawDottedLine(int32_t fromX, int32_t toX) {
    UseNormal();
    const CanvasPen previous = Page().Pen();
    Page().SetPen(CanvasPen{kBlack, 1, PenStyle::Dotted});
    Page().MoveTo(fromX, line_.bottom - 1);
    Page().LineTo(toX, line_.bottom - 1);
    Page().SetPen(previous);
}

void tskelprint::PrintAtColumn(int column, std::string_view text) {
    if (rtf_) {
        rtf_->RtfText(column, text);
        return;
    }
    // Moves the left edge of line_ itself, so later calls that use line_ start from this column.
    line_.left = ColumnX(column);
    DrawInBand(line_, text, Align::Left);
}

void tskelprint::PrintText(int column, std::string_view text, char style) {
    ApplyStyle(style, true);
    PrintAtColumn(column, text);
}

void tskelprint::PrintField(int column, const tperson& person, char style, int field) {
    ApplyStyle(style, false);
    PrintAtColumn(column, PersonFieldText(db_, person, field, false));
}

void tskelprint::PrintSpan(int fromColumn, int toColumn, char style, std::string_view text) {
    // A copy, so that the narrower right edge ends with this call and line_ keeps its own.
    CanvasRect band = line_;
    band.right = ColumnX(toColumn);
    PrintInBand(fromColumn, band, text, style);
}

void tskelprint::PrintInBand(int column, const CanvasRect& band, std::string_view text, char style) {
    ApplyStyle(style, true);
    if (rtf_) {
        rtf_->RtfText(column, text);
        return;
    }
    CanvasRect area = band;
    area.left = ColumnX(column);
    DrawInBand(area, text, Align::Left);
}

void tskelprint::PrintCentred(const CanvasRect& band, std::string_view text, char style) {
    ApplyStyle(style, true);
    if (rtf_) {
        // The writer gets the text at column 0, not centred, and the band plays no part.
        rtf_->RtfText(0, text);
        return;
    }
    if (text.empty()) return;
    const int x = (band.left + band.right - Page().TextWidth(text)) / 2;
    const int y = (band.top + band.bottom - Page().TextHeight(text)) / 2;
    Page().TextOutClipped(band, x, y, text);
}

void tskelprint::ShadeBand(const CanvasRect& rect, bool rounded) {
    if (rtf_) return;
    if (rounded) {
        Page().SetBrush(kSilver);
        Page().RoundRect(rect, kShadeCorner, kShadeCorner);
    } else {
        Page().FillRect(rect, kSilver);
    }
    // RoundRect fills with the current brush, so a brush left set would fill the shapes drawn
    // after it.
    Page().SetBrush(std::nullopt);
}

void tskelprint::DotRule(int fromColumn, int toColumn) {
    if (rtf_) {
        rtf_->RtfLine(fromColumn, RtfRuleDrop(), toColumn);
        return;
    }
    DrawDottedLine(ColumnX(fromColumn), ColumnX(toColumn));
}

void tskelprint::DotRuleToEdge(int column) {
    if (rtf_) {
        // The writer counts from the left margin, so the left edge is taken off before the
        // conversion.
        rtf_->RtfLineTo(column, RtfRuleDrop(), XToTwips(RightEdge() - LeftEdge()));
        return;
    }
    DrawDottedLine(ColumnX(column), RightEdge());
}

bool tskelprint::PrintRichField(int field, int column, const tperson& person, int32_t rightX) {
    return PrintRichText(column, PersonFieldText(db_, person, field, false), rightX);
}

bool tskelprint::PrintRichField(int field, int column, const tfamily& family, int32_t rightX) {
    return PrintRichText(column, FamilyFieldText(db_, family, field, false), rightX);
}

// In print 9.96 points give 19.92, rounded to 20; in RTF mode the size is the one written in the
// font table.
int tskelprint::RichTextHalfPoints() const { return rtf_ ? 2 * rtf_->FontSize() : Rounded(2 * normalPointSize_); }

// False only when the report had to stop at a page break. An empty note in RTF mode writes
// nothing, not even a tab.
bool tskelprint::PrintRichText(int column, std::string_view text, int32_t rightX) {
    const int halfPoints = RichTextHalfPoints();
    const std::string rtf = PrintableNoteRtf(text, halfPoints);
    if (rtf_) {
        if (!rtf.empty()) rtf_->RtfRich(column, rtf);
        return true;
    }
    const RichTextDocument document = IsRichText(rtf) ? ReadRtf(rtf) : PlainInFont(rtf, halfPoints, normalFont_.style);
    if (document.paragraphs.empty()) return true;
    // The layout refers to the document, so both live here until the last page of the note is
    // placed.
    const RichTextLayout layout(document, normalFont_);
    int32_t next = 0;
    // The column is passed as an offset because the left edge is worked out anew on each page.
    // With the body's bottom as the limit, text left over goes on to the next page.
    return LayOutRich(layout, next, Columns()[column], rightX, job_.BodyBottom, kRichTextDrop) != RichEnd::Stopped;
}

// Places the text from `next` on and moves `next` to the first character not placed, so that a
// caller given Remains can continue from there.
tskelprint::RichEnd tskelprint::LayOutRich(const RichTextLayout& layout, int32_t& next, int32_t leftOffset,
                                           int32_t right, int32_t bottom, int dropTwips) {
    for (bool freshPage = false;; freshPage = true) {
        const CanvasRect area{LeftEdge() + leftOffset, line_.top + TwipsDown(dropTwips), right, bottom};
        // On the first pass a line that does not fit may move to the next page. On a fresh page
        // one line is forced, or a line taller than the page would break pages for ever.
        const RichTextPlacement placed = layout.Place(Page(), area, next, freshPage);
        // The next NewLine then starts below the note, however many lines it took.
        line_.bottom = placed.bottom;
        next = placed.next;
        if (placed.complete) return RichEnd::Complete;
        // A limit above the body's bottom is the caller's own band, so the rest is left to the
        // caller instead of breaking the page.
        if (bottom < job_.BodyBottom) return RichEnd::Remains;
        if (!BreakPage()) return RichEnd::Stopped;
    }
}

int32_t tskelprint::TwipsDown(int twips) const {
    // 75 twips at 600 dots to the inch are 75 * 600 / 1440 = 31.25, so 31.
    return Rounded(static_cast<double>(twips) * Page().PixelsPerInch() / kTwipsPerInch);
}

}  // namespace kinreed
