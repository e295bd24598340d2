#pragma once
// A statistic's bar chart drawn on a canvas, so that paper, PDF and the preview show the
// same picture: a value axis with its title, one or two bars per class, the class labels
// below (written upward when the chart asks for it) and a legend for two series.
#include "app/canvas.h"
#include "check/statistics.h"

namespace kinreed {

inline constexpr Rgb kFirstSeriesColour = 0x3A6EA5, kSecondSeriesColour = 0xC0504D;

// Draws in the canvas's current font inside `rect`.
void DrawStatisticChart(Canvas& canvas, const CanvasRect& rect, const StatisticChart& chart);

// The value between two grid lines of an axis up to `largest`: 1, 2 or 5 times a power of
// ten, so that there are at most `lines` of them.
int64_t AxisStep(int64_t largest, int lines);

}  // namespace kinreed
