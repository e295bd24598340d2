#pragma once
// The small oval with a family's number, on the box edge where the family's
// connectors meet the box.
#include <cstdint>
#include <optional>

namespace kinreed {

class Canvas;
class TreeState;
class tfamily;
struct ttre5pos;

// Where the oval sits on the node's device box: by clock position, as the side codes
// name the box edges, plus two for the spouse blocks of horizontal directions and two
// for the marriages of vertical ones, which move along the edge with the marriage.
enum class OvalPlacement : int {
    RightAtLine = 1,   // right edge, at the given y
    LeftAtLine = 2,    // left edge, at the given y
    TopRight = 3,
    BottomCentre = 6,
    TopLeft = 9,
    TopCentre = 12,
    BottomAtMarriage = 13,
    TopAtMarriage = 14,
};

// By the node's side code (3, 6, 9 or 12; none for the others):
// the family joining the node to its tree parent, on the edge facing the tree parent;
std::optional<OvalPlacement> JoiningOvalPlacement(uint16_t sideCode);
// a marriage of the box's person whose children are drawn, at the marriage's spouse block
// (horizontal directions) or at its connectors (vertical ones);
std::optional<OvalPlacement> MarriageOvalPlacement(uint16_t sideCode);
// an ancestor's parent family, on the edge facing the ancestor's parents.
std::optional<OvalPlacement> ParentFamilyOvalPlacement(uint16_t sideCode);

// Draws the family's `ID` in a white oval on the node's device box (its Box), when family
// numbers are shown (option byte 36) and the family exists. `y` is the device y of the
// placements at a line; `marriage` moves the placements at a marriage by the marriage
// offsets the layout gave vertical directions: 0, -c, +c, -2c, ...
void PaintFamilyNumber(Canvas& canvas, const TreeState& tree, const ttre5pos& node, OvalPlacement placement,
                       int32_t marriage, const tfamily* family, int y);

}  // namespace kinreed
