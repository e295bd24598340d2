/*
 * Converts layout coordinates one axis at a time. The public X and Y functions pick the origin,
 * offset and size of their axis and hand them to ScreenAxis or PaperAxis. Sums are made in double
 * and limited before the cast to int, because casting a double beyond the int range is undefined.
 */
#include "trees/treetransform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kinreed {

namespace {

int ClampToScreen(double device) {
    // The result jumps past the limit: -1001 becomes -2000, while -1000 stays.
    if (device < -1000) return -2000;
    if (device > 2000) return 2000;
    return static_cast<int>(device);
}

double Round(double value) { return std::round(value); }

int ScreenAxis(const ttre2parm& parm, const ScreenView& view, int layout, int origin, int offset, int client) {
    const int mode = std::clamp(view.zoomMode, 1, 3);
    const double factor = parm.ZoomFactors[static_cast<size_t>(mode - 1)];
    // The offset is in layout units and is added before scaling: layout 100, offset 40 and factor
    // 0.5 give 70.
    if (mode == 3) return ClampToScreen(Round((static_cast<double>(layout) + offset) * factor));
    // Layout 300 with origin 100, factor 0.5 and client 800 gives 100 + 400 = 500.
    return ClampToScreen(Round((static_cast<double>(layout) - origin) * factor) + client / 2);
}

// Print scaling 0 moves by the origin; 1 and 2 scale by their factors of the axis.
double PaperAxis(const ttre2parm& parm, int layout, int origin, int offset, int axis) {
    switch (parm.PrintScaling) {
        // Axis 0 is x and 1 is y, so scaling 1 uses factors 1 and 2, and scaling 2 uses factors 3
        // and 4.
        case 1: return origin + Round(layout * parm.PrintFactors[static_cast<size_t>(1 + axis)]);
        case 2: return offset + Round(layout * parm.PrintFactors[static_cast<size_t>(3 + axis)]);
        default: return static_cast<double>(layout) + origin;
    }
}

}  // namespace

int ScreenX(const ttre2parm& parm, const ScreenView& view, int x) {
    return ScreenAxis(parm, view, x, parm.OriginX, parm.OffsetX, view.clientWidth);
}

int ScreenY(const ttre2parm& parm, const ScreenView& view, int y) {
    return ScreenAxis(parm, view, y, parm.OriginY, parm.OffsetY, view.clientHeight);
}

int PaperX(const ttre2parm& parm, int x) { return static_cast<int>(std::clamp(PaperXUnlimited(parm, x), -3000.0, 31000.0)); }

double PaperXUnlimited(const ttre2parm& parm, int x) { return PaperAxis(parm, x, parm.OriginX, parm.OffsetX, 0); }

int PaperY(const ttre2parm& parm, int y, bool drawingTree) {
    double device = PaperAxis(parm, y, parm.OriginY, parm.OffsetY, 1);
    if (drawingTree) {
        if (device > parm.PageHeight) device = parm.PageHeight + 200.0;
        if (device < -100) device = -100;
    }
    device = std::clamp(device, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX));
    return static_cast<int>(device);
}

}  // namespace kinreed
