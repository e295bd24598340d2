#pragma once
// From layout units to device units: on the screen by the window's zoom, on paper by
// the print scaling. Far-away points end up just off the window or page with small
// coordinates, so that huge trees never overflow device coordinates.
#include "trees/treeparm.h"

namespace kinreed {

// The tree window's zoom mode (1 actual size, 2 between, 3 whole tree) and paint area.
struct ScreenView {
    int zoomMode = 1;
    int clientWidth = 0;
    int clientHeight = 0;
};

// Modes 1 and 2 show the origin at the centre; mode 3 shifts by the centring offset.
int ScreenX(const ttre2parm& parm, const ScreenView& view, int x);
int ScreenY(const ttre2parm& parm, const ScreenView& view, int y);

int PaperX(const ttre2parm& parm, int x);
// PaperX without its limits, for the fan charts: the limits would bend their circles and
// pull rotated texts from other sheets onto the page, so they keep limits of their own.
double PaperXUnlimited(const ttre2parm& parm, int x);
// While the tree itself is drawn, points beyond the page bottom or above it are pulled
// to just outside the page.
int PaperY(const ttre2parm& parm, int y, bool drawingTree);

}  // namespace kinreed
