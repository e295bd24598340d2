/*
 * Draws the chart in one pass from the outside in. It first finds the largest value and derives
 * the axis from it, then measures the texts to see how much of the rectangle is left for the plot.
 * Grid, bars, labels and legend are placed relative to that plot. Upward text needs a turned font,
 * and the original font is put back after each use because later measuring and writing rely on it.
 */
#include "check/chartdrawing.h"

#include <algorithm>

#include "app/textutil.h"

namespace kinreed {

namespace {

constexpr int kGridLines = 8;
constexpr int kUpward = 900;  // tenths of a degree
constexpr Rgb kGridColour = 0xD0D0D0;

int SeriesCount(const StatisticChart& chart) { return chart.secondSeries ? 2 : 1; }

}  // namespace

// Tries 1, 2, 5, 10, 20 and so on until `lines` steps reach `largest`. For 37 and 8 lines, steps
// of 1 and 2 reach 8 and 16, and 5 reaches 40, so 5 is returned. `lines` must be at least 1.
int64_t AxisStep(int64_t largest, int lines) {
    int64_t power = 1;
    for (;;) {
        for (int64_t factor : {1, 2, 5})
            if (largest <= factor * power * lines) return factor * power;
        power *= 10;
    }
}

void DrawStatisticChart(Canvas& canvas, const CanvasRect& rect, const StatisticChart& chart) {
    if (chart.classes.empty() || rect.IsEmpty()) return;
    const CanvasFontSpec font = canvas.Font();
    CanvasFontSpec upward = font;
    upward.escapement = kUpward;
    const int h = std::max(1, canvas.TextHeight("M"));
    const int gap = h / 2;

    // Starting at 1 keeps the axis from having no height when the values are all zero; valueY
    // divides by its top.
    int64_t largest = 1;
    for (const StatisticClass& c : chart.classes)
        for (int s = 0; s < SeriesCount(chart); ++s) largest = std::max(largest, c.values[s]);
    const int64_t step = AxisStep(largest, kGridLines);
    // Rounds up to a whole step, so 37 with step 5 gives an axis ending at 40.
    const int64_t top = (largest + step - 1) / step * step;

    int widestValue = 0;
    for (int64_t v = 0; v <= top; v += step) widestValue = std::max(widestValue, canvas.TextWidth(IntText(v)));
    int labelDepth = h;
    // A turned label needs its text width as depth below the plot, so the longest one decides.
    if (chart.labelsTurned)
        for (const StatisticClass& c : chart.classes) labelDepth = std::max(labelDepth, canvas.TextWidth(c.label));

    // The plot: the axis title and the values on the left, the labels below, the legend above.
    CanvasRect plot = rect;
    plot.left += h + gap + widestValue + gap;
    plot.right -= gap;
    plot.top += chart.legend ? 2 * h : h;
    plot.bottom -= labelDepth + gap;
    if (plot.IsEmpty()) return;

    canvas.SetFont(upward);
    const int titleWidth = canvas.TextWidth(chart.valueAxisTitle);
    // Upward text starts at its lower end, so half the title's width is added to the middle of the
    // plot to centre it.
    canvas.TextOut(rect.left, plot.top + (plot.Height() + titleWidth) / 2, chart.valueAxisTitle);
    canvas.SetFont(font);

    // Canvas y grows downwards: value 0 lies on the plot's bottom and the axis top on its upper
    // edge.
    auto valueY = [&](int64_t v) { return plot.bottom - static_cast<int>(static_cast<double>(v) / top * plot.Height()); };
    for (int64_t v = 0; v <= top; v += step) {
        const int y = valueY(v);
        canvas.SetPen(v == 0 ? kBlack : kGridColour, 1);
        canvas.MoveTo(plot.left, y);
        canvas.LineTo(plot.right, y);
        const std::string text = IntText(v);
        canvas.TextOut(plot.left - gap - canvas.TextWidth(text), y - h / 2, text);
    }
    canvas.SetPen(kBlack, 1);
    canvas.MoveTo(plot.left, plot.top);
    canvas.LineTo(plot.left, plot.bottom);

    const int count = static_cast<int>(chart.classes.size());
    const double slot = static_cast<double>(plot.Width()) / count;
    const int series = SeriesCount(chart);
    // Bars share 70 percent of a slot, with 15 percent free on each side. In a slot 100 wide, two
    // bars run from 15 to 50 and from 50 to 85.
    const double barWidth = slot * 0.7 / series;
    for (int i = 0; i < count; ++i) {
        const StatisticClass& c = chart.classes[static_cast<size_t>(i)];
        const double slotLeft = plot.left + i * slot;
        const int centre = static_cast<int>(slotLeft + slot / 2);
        for (int s = 0; s < series; ++s) {
            const int left = static_cast<int>(slotLeft + slot * 0.15 + s * barWidth);
            // A bar is at least one unit wide, however many classes share the plot.
            const int right = std::max(left + 1, static_cast<int>(slotLeft + slot * 0.15 + (s + 1) * barWidth));
            const int y = valueY(c.values[s]);
            canvas.SetPen(kBlack, 1);
            canvas.SetBrush(s == 0 ? kFirstSeriesColour : kSecondSeriesColour);
            if (c.values[s] > 0) canvas.Rectangle({left, y, right, plot.bottom + 1});
            const std::string value = IntText(c.values[s]);
            const int valueWidth = canvas.TextWidth(value);
            // A number wider than its bar plus one gap is left out so that it does not run into
            // its neighbours.
            if (valueWidth <= right - left + gap) canvas.TextOut((left + right - valueWidth) / 2, y - h, value);
        }
        canvas.SetBrush(std::nullopt);
        if (chart.labelsTurned) {
            canvas.SetFont(upward);
            // Starting one text width lower makes the upward label end just under the axis.
            canvas.TextOut(centre - h / 2, plot.bottom + gap + canvas.TextWidth(c.label), c.label);
            canvas.SetFont(font);
        } else {
            canvas.TextOut(centre - canvas.TextWidth(c.label) / 2, plot.bottom + gap / 2, c.label);
        }
    }

    if (chart.legend) {
        int x = plot.right;
        // The legend is laid out leftwards from the right edge, so the last series goes first and
        // the first series ends up leftmost.
        for (int s = series - 1; s >= 0; --s) {
            const std::string& name = chart.seriesTitles[static_cast<size_t>(s)];
            x -= canvas.TextWidth(name);
            canvas.TextOut(x, rect.top, name);
            x -= gap + h;
            canvas.FillRect({x, rect.top + h / 4, x + h - h / 4, rect.top + h}, s == 0 ? kFirstSeriesColour : kSecondSeriesColour);
            x -= 2 * gap;
        }
    }
}

}  // namespace kinreed
