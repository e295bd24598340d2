#include "trees/boxpadding.h"

#include <algorithm>
#include <array>

#include "app/canvas.h"
#include "trees/boxstyle.h"
#include "trees/layoutarithmetic.h"
#include "trees/sidecode.h"
#include "trees/treedirection.h"
#include "trees/treestate.h"

namespace kinreed {

namespace {

constexpr int kShowFamilyNumbers = 36;
// Thicker frames need more room; a style outside 0..4 draws no frame and pads as style 0.
constexpr std::array<int32_t, 5> kFramePadding = {2, 4, 6, 7, 5};

}  // namespace

int32_t BoxPadding(const TreeState& tree, const Canvas& canvas, const ttre5pos& node, int32_t side) {
    const ttre2parm& parm = tree.Parm;
    const int32_t style = BoxStyleValue(parm, kFrameStyle);
    const int32_t frame = style >= 0 && style < static_cast<int32_t>(kFramePadding.size()) ? kFramePadding[static_cast<size_t>(style)]
                                                                                          : kFramePadding[0];
    const int32_t base = CheckedPosition(frame + 5 * static_cast<int64_t>(parm.ScaleUnit));
    if (!parm.Option(kShowFamilyNumbers)) return base;

    const bool horizontal = IsHorizontalDirection(parm.Direction);
    const int32_t lh = tree.Layout.LineHeight;
    switch (side) {
        case 12: return std::max(base, lh);
        case 6: return horizontal ? base : std::max(base, lh);
        case 3:
        case 9: {
            // The oval of the family sits on the edge that faces the family's other generation.
            const uint16_t ovalSide = side == 3 ? 9 : 3;
            if (!horizontal || SideCodeFor(parm.Direction, node.Kind) != ovalSide) return base;
            return std::max(base, canvas.TextWidth(" 1234 "));
        }
        default: return base;
    }
}

}  // namespace kinreed
