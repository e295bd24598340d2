#pragma once
// The life lines drawn on a canvas, row by row, for the screen and for paper alike: the
// name, a dotted guide with a tick at every tenth of the range, the bar and the two years.
#include <cstdint>

#include "app/canvas.h"
#include "check/timeline.h"

namespace kinreed {

struct TimelineLook {
    Rgb guide = kBlack;         // the dotted line and the ticks
    bool colouredBars = false;  // palette colours 16 and 13 by generation, else black
};

class TimelineLayout {
public:
    // The widest name of the rows in the canvas's current font.
    static int WidestName(Canvas& canvas, const Timeline& timeline);

    // Measured in the canvas's current font. The names start at `nameX`; the scale starts
    // after the widest name, counted from `origin`, and ends 10 units before the years,
    // which stand at the right edge `right`.
    TimelineLayout(Canvas& canvas, const Timeline& timeline, int widestName, int origin, int nameX, int right);

    int LineHeight() const { return lineHeight_; }
    int ScaleLeft() const { return scaleLeft_; }
    int ScaleRight() const { return scaleRight_; }
    // Where a year lies on the scale, and tick 0..10.
    int YearX(int32_t year) const;
    int TickX(int tick) const;

    // The years of the even ticks centred on them, in the line from `top`.
    void DrawYearHeader(Canvas& canvas, int top) const;
    void DrawRow(Canvas& canvas, const TimelineRow& row, int top, const TimelineLook& look) const;

private:
    const Timeline& timeline_;
    int nameX_;
    int lineHeight_;
    int scaleLeft_;
    int scaleRight_;
    int birthX_, dashX_, deathX_;
    double perYear_;
};

}  // namespace kinreed
