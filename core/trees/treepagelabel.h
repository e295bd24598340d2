#pragma once
// The label written where a connector crosses a page seam of a printed tree: the
// page it continues on and a two-letter position along the seam, e.g. "12-CM ".
#include <string>

#include "trees/treeparm.h"

namespace kinreed {

// Which page the label names, seen from the page holding the point.
enum class SeamSide { Here = 0, Above = 1, Right = 2, Below = 3, Left = 4 };

std::string PageLabel(const ttre2parm& parm, int x, int y, SeamSide side);

}  // namespace kinreed
