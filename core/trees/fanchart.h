#pragma once
// Fan charts: the generations as rings around the root, each person on an arc of its
// ring, the text lines written along rays. The ancestor fan (kind 6) gives every
// generation g 2^(g-1) equal slots; the descendant fan (kind 5) stacks its persons
// around the circle that the longest generation fills.
#include <cstdint>

#include "app/canvas.h"

namespace kinreed {

class Database;
class TreeState;
struct ttre2parm;
struct ttre5pos;

// Ring radii (generation X), ring depths (MaxWidth), ring scales, arc positions of the
// nodes (Y), the circle's arc units, the centre and the page grid. The page geometry
// must be set; `canvas` holds the paper tree font.
void LayoutAncestorFan(TreeState& tree, Database& db, Canvas& canvas);
void LayoutDescendantFan(TreeState& tree, Database& db, Canvas& canvas);

// The outer radius of the outermost ring shown.
int32_t FanOuterRadius(const TreeState& tree);

// A point at `radius` from the centre and arc position `arc` (0 taken as 1), in layout units.
struct FanPoint {
    int32_t x = 0, y = 0;
    bool operator==(const FanPoint&) const = default;
};
FanPoint FanPolar(const ttre2parm& parm, int32_t radius, int64_t arc);
// The rotation of text written along the ray at `arc`: 3600 less its angle in tenths of a degree.
int32_t FanEscapement(const ttre2parm& parm, int64_t arc);

// Draws fan nodes on paper: the rings at the first node of generation 2 (once per pass,
// not in the one-sheet preview) and each node's lines rotated along their rays. The
// canvas font is the paper tree font at the scale of the pass.
class FanPainter {
public:
    FanPainter(TreeState& tree, const Database& db, Canvas& canvas);
    // Draws the node's text and stamps its page; false when the walk is to stop below it
    // (beyond the outermost ring an ancestor fan shows).
    bool DrawFanNode(ttre5pos& node);

private:
    struct DevicePoint {
        int x, y;
        bool offSheet;
    };
    void DrawRings();
    void DrawRay(int32_t inner, int32_t outer, int64_t arc);
    DevicePoint Device(FanPoint point) const;

    TreeState& tree_;
    const Database& db_;
    Canvas& canvas_;
    CanvasFontSpec baseFont_;
};

}  // namespace kinreed
