/*
 * Places the life lines on a canvas and draws them. The constructor measures the font once and
 * fixes every column, working from the right edge for the years and from the left for the scale;
 * the header and the rows then convert years and ticks through the same factor, which keeps them
 * aligned. The layout holds a reference to the timeline, which must outlive it, and the font
 * should not change size between measuring and drawing.
 */
#include "check/timelinedrawing.h"

#include <algorithm>
#include <cmath>

#include "app/textutil.h"

namespace kinreed {

namespace {

constexpr int kTicks = 10;
constexpr int kScaleGap = 5, kScaleEndGap = 10, kGuideGap = 20;
constexpr int kStrokeWidth = 2;
constexpr int kAllPersonsColour = 16, kOtherGenerationColour = 13;

}  // namespace

int TimelineLayout::WidestName(Canvas& canvas, const Timeline& timeline) {
    int widest = 0;
    for (const TimelineRow& row : timeline.rows) widest = std::max(widest, canvas.TextWidth(row.name));
    return widest;
}

TimelineLayout::TimelineLayout(Canvas& canvas, const Timeline& timeline, int widestName, int origin, int nameX,
                               int right)
    : timeline_(timeline), nameX_(nameX) {
    lineHeight_ = std::max(1, canvas.TextHeight("M"));
    // Sample texts reserve the width of the two years and the dash, so these columns stand at the
    // same place in every row.
    birthX_ = right - canvas.TextWidth("1299-2010 ");
    dashX_ = birthX_ + canvas.TextWidth("1994");
    deathX_ = dashX_ + canvas.TextWidth("-");
    scaleLeft_ = origin + widestName + kScaleGap;
    scaleRight_ = birthX_ - kScaleEndGap;
    // A zero span would divide by zero; the factor 0 puts every year at the left end instead.
    perYear_ = timeline.span > 0 ? static_cast<double>(scaleRight_ - scaleLeft_) / timeline.span : 0;
}

// With 2 units per year and a first year of 1850, 1875 lies 50 units right of the scale's left
// end.
int TimelineLayout::YearX(int32_t year) const {
    return scaleLeft_ + static_cast<int>(std::lround((year - timeline_.firstYear) * perYear_));
}

int TimelineLayout::TickX(int tick) const {
    return scaleLeft_ + static_cast<int>(std::lround(timeline_.step * tick * perYear_));
}

void TimelineLayout::DrawYearHeader(Canvas& canvas, int top) const {
    // With a first year of 1850 and a step of 15 the labels read 1850, 1880 and so on up to 2000.
    for (int tick = 0; tick <= kTicks; tick += 2) {
        const std::string year = IntText(timeline_.firstYear + static_cast<int64_t>(tick) * timeline_.step);
        canvas.TextOut(TickX(tick) - canvas.TextWidth(year) / 2, top, year);
    }
}

void TimelineLayout::DrawRow(Canvas& canvas, const TimelineRow& row, int top, const TimelineLook& look) const {
    // Kept so that the years can be written in the caller's font after the guide has changed the
    // colour.
    const CanvasFontSpec font = canvas.Font();
    canvas.TextOut(nameX_, top, row.name);

    CanvasFontSpec guideFont = font;
    guideFont.colour = look.guide;
    canvas.SetFont(guideFont);
    const int middle = top + lineHeight_ / 2;
    canvas.SetPen(CanvasPen{look.guide, 1, PenStyle::Dotted});
    // The guide starts 20 units after the name, but no further right than the scale's left end,
    // even when the name is the widest.
    canvas.MoveTo(std::min(nameX_ + canvas.TextWidth(row.name) + kGuideGap, scaleLeft_), middle);
    canvas.LineTo(scaleRight_, middle);
    const int barWidth = canvas.TextWidth("|");
    for (int tick = 0; tick <= kTicks; ++tick) canvas.TextOut(TickX(tick) - barWidth / 2, top, "|");

    canvas.SetFont(font);
    if (row.birth != 0) canvas.TextOut(birthX_, top, IntText(row.birth));
    canvas.TextOut(dashX_, top, "-");
    if (row.death != 0) canvas.TextOut(deathX_, top, IntText(row.death));

    const std::optional<TimelineBar> bar = Timeline::BarOf(row);
    // A row without a known year still has its name, guide and dash by now; just the bar is left
    // out.
    if (!bar) return;
    const Rgb fill = !look.colouredBars ? kBlack
                     : PaletteRgb(timeline_.OtherColour(row) ? kOtherGenerationColour : kAllPersonsColour);
    // The bar fills about the middle third of the line, at least one unit high, and is painted
    // over the ticks.
    const int barTop = top + lineHeight_ / 3;
    const int barHeight = std::max(1, lineHeight_ / 3);
    canvas.FillRect({YearX(bar->from), barTop, YearX(bar->to), barTop + barHeight}, fill);
    // A stroke spans the whole line height and is centred on its year: at x = 200 it covers 199 to
    // 201.
    auto stroke = [&](int32_t year) {
        const int x = YearX(year);
        canvas.FillRect({x - kStrokeWidth / 2, top, x - kStrokeWidth / 2 + kStrokeWidth, top + lineHeight_}, fill);
    };
    if (bar->strokeFrom) stroke(bar->from);
    if (bar->strokeTo) stroke(bar->to);
}

}  // namespace kinreed
