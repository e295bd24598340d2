#pragma once
// The values the layout leaves for drawing, scrolling and printing.
#include <cstdint>

namespace kinreed {

struct TreeLayoutValues {
    int32_t LineHeight = 0;     // lh: text height of "Abc" on the canvas in force
    int32_t Quarter = 0;        // unit of connector lanes
    int32_t GenerationGap = 0;  // 12 quarters between generations
    int32_t TotalWidth = 0;     // the tree's extent, for scrolling, fitting and page counts
    int32_t TotalHeight = 0;
    double PixelsPerMmX = 1.0;  // paper: printer pixels per millimetre of each axis
    double PixelsPerMmY = 1.0;
};

}  // namespace kinreed
