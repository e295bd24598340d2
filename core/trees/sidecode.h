#pragma once
// Which box edges carry a node's two connection points, by the tree's direction and
// the kind of tree that made the node. The connection points themselves are set when
// the layout finishes a node; the family-number padding depends on the code too.
#include <cstdint>

namespace kinreed {

// 3, 6, 9 or 12 for ancestors (kind 1) and descendants (kinds 2, 9, 22), 20..23 for the
// hourglass root (kind 3); 0 for other kinds, which get no connection points.
uint16_t SideCodeFor(int32_t direction, int32_t kind);

}  // namespace kinreed
