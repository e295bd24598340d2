#pragma once
// The print window's preview of a laid-out tree: all sheets side by side (print scaling
// 1) or one sheet (scaling 2), fitted into the preview's client area.
#include <cstdint>

#include "app/canvas.h"

namespace kinreed {

class TreeState;
struct ttre2parm;

// Scale factors 1 and the origin of the all-sheets preview.
void SetAllSheetsPreview(TreeState& tree, int clientWidth, int clientHeight);
// Scale factors 2 and the offset of the one-sheet preview (the sheet at the offset).
void SetOneSheetPreview(TreeState& tree, int clientWidth, int clientHeight);

// Sheet n (1-based, row by row) in the all-sheets preview.
CanvasRect PreviewSheetRect(const ttre2parm& parm, int32_t sheet);
// The sheet under a point of the all-sheets preview, 0 for none.
int32_t PreviewSheetAt(const ttre2parm& parm, int x, int y);

}  // namespace kinreed
