#pragma once
// The inside of a box: the person's block of text lines and picture, then one block
// per marriage with the spouse, each drawn from the line position where the previous
// one ended.
#include <cstdint>
#include <string_view>

#include "app/canvas.h"
#include "trees/boxlines.h"
#include "trees/treepicturenumber.h"

namespace kinreed {

class Database;
class TreeDevice;
class TreeState;
class tfamily;
class tperson;
struct ttre5pos;

class BoxBlockPainter {
public:
    // `pictures` names the picture a person shows when pictures are on.
    BoxBlockPainter(const TreeState& tree, const Database& db, Canvas& canvas, const TreeDevice& device,
                    TreePictureLookup pictures);

    // The node's blocks inside its frame; spouse blocks are divided by lines in `frameColour`.
    // The node's device box must be set, as the family ovals sit on it.
    void DrawBlocks(const ttre5pos& node, Rgb frameColour);

private:
    void PersonBlock(const ttre5pos& node);
    void SpouseBlock(const ttre5pos& node, int32_t marriage, const tfamily& family, Rgb frameColour);
    // Picture and shown lines of a person whose block began at `blockStart`.
    void PictureAndLines(const ttre5pos& node, const tperson& person, int64_t blockStart);
    // One line at the current line position, which then moves down a line.
    void DrawText(std::string_view text, Rgb colour);
    void DrawLine(const BoxLine& line) { DrawText(line.Text, PaletteRgb(line.Colour)); }
    bool Decorates(const ttre5pos& node, bool ancestor) const;

    const TreeState& tree_;
    const Database& db_;
    Canvas& canvas_;
    const TreeDevice& device_;
    TreePictureLookup pictures_;
    BoxLineFormatter lines_;
    int64_t textX_ = 0;
    int64_t lineY_ = 0;  // layout y of the next text line
    int64_t textRight_ = 0;
};

}  // namespace kinreed
