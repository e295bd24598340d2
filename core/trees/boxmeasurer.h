#pragma once
// Sizing the boxes: each box's text lines and picture give its size, and the boxes
// of each generation are stacked along the breadth axis from the generation's frontier.
#include <cstdint>

#include "trees/boxlines.h"
#include "trees/treepicture.h"

namespace kinreed {

class Canvas;
class Database;
class TreeState;
class tfamily;
class tperson;
struct ttre5pos;

class BoxMeasurer {
public:
    // Text is measured on `canvas` in its current font; `hasPicture` tells which persons
    // show a picture when pictures are on.
    BoxMeasurer(TreeState& tree, Database& db, Canvas& canvas, TreePictureTest hasPicture);

    // Lines of the person's block: `marriage` is the family of a spouse block inside another
    // person's box, none for the box's own person. Stores the count in the person's person
    // or spouse lines and widens `boxWidth` to the widest line (and picture).
    int32_t CountLines(tperson& person, const tfamily* marriage, int64_t& boxWidth);

    // Sizes and places `node` and then its whole subtree, depth first, each node before its
    // children. Sets the state's line height; the generation frontiers must be reset first.
    void MeasureNode(ttre5pos& node);

private:
    void MeasureOne(ttre5pos& node);

    TreeState& tree_;
    Database& db_;
    Canvas& canvas_;
    TreePictureTest hasPicture_;
    BoxLineFormatter lines_;
};

}  // namespace kinreed
