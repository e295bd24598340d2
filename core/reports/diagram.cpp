/*
 * Prints the chart held by DiagramChart under a shaded title box, on a single page. The chart has
 * to be set before the report runs; without one, or with one that has no classes, the page carries
 * a short text instead. Both ways end in Finish.
 */
#include "reports/diagram.h"

#include "app/langtext.h"
#include "check/chartdrawing.h"

namespace kinreed {

namespace {

constexpr int kNothingToPrintText = 27;
constexpr int kTitleBoxTopMm = 10, kTitleBoxLines = 3;
constexpr int kChartGapMm = 20, kChartHeightMm = 130;

}  // namespace

std::optional<StatisticChart>& DiagramChart() {
    // Made on the first call and shared by all callers, who fill or clear it through the
    // reference.
    static std::optional<StatisticChart> chart;
    return chart;
}

void tdiagram::PrintPage(int32_t page) {
    StartKindPage(page);
    const std::optional<StatisticChart>& chart = DiagramChart();
    if (!chart || chart->classes.empty()) {
        // Said on the page, as the builder may run away from the window's thread.
        NewLine();
        PrintText(0, LangText(kNothingToPrintText), 'N');
        Finish();
        return;
    }
    const int32_t top = TopPlus(kTitleBoxTopMm);
    const CanvasRect box{ColumnX(0), top, RightEdge(), top + kTitleBoxLines * job_.LineHeight};
    ShadeBand(box, true);
    UseLarge();
    const std::string title = ReportTitle();
    // Measured while the large font is set; a title wider than the box is printed in style 'B'.
    const bool fitsLarge = Output().TextWidth(title) <= box.Width();
    PrintCentred(box, title, fitsLarge ? 'L' : 'B');
    UseNormal();
    const CanvasRect area{ColumnX(0), box.bottom + MmToY(kChartGapMm), RightEdge(),
                          box.bottom + MmToY(kChartGapMm + kChartHeightMm)};
    DrawStatisticChart(Output(), area, *chart);
    Finish();
}

}  // namespace kinreed
