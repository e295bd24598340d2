/*
 * Paints a family's number in an oval on a node's box. The lookup functions turn a side code into
 * a placement, empty for codes other than 3, 6, 9 and 12. PaintFamilyNumber then sizes the oval
 * from the number's text and the line height, and PlaceOval finds its corner from that size.
 */
#include "trees/familyoval.h"

#include <string>

#include "app/canvas.h"
#include "data/family.h"
#include "trees/treestate.h"

namespace kinreed {

namespace {

constexpr int kShowFamilyNumbers = 36;

struct OvalCorner {
    int64_t x0 = 0;
    int64_t top = 0;
};

// Left and top of an oval `c` wide and `lh` high.
OvalCorner PlaceOval(const TreeRect& box, OvalPlacement placement, int32_t marriage, int64_t c, int64_t lh, int y) {
    const int64_t width = int64_t{box.Right} - box.Left;
    const int64_t centred = box.Left + (width - c) / 2;
    // Even marriages go left and odd ones right: marriages 1, 2, 3 and 4 give k = 0, -1, 1 and -2,
    // so neighbouring ovals are one oval width apart.
    const int64_t k = marriage % 2 == 1 ? marriage / 2 : -(marriage / 2);
    const int64_t atMarriage = box.Left + width / 2 + k * c - (c + 1) / 2;  // half of c rounded up
    switch (placement) {
        case OvalPlacement::RightAtLine: return {box.Right - c, y};
        case OvalPlacement::LeftAtLine: return {box.Left, y};
        case OvalPlacement::TopRight: return {box.Right - c, box.Top};
        case OvalPlacement::BottomCentre: return {centred, box.Bottom - lh};
        case OvalPlacement::TopLeft: return {box.Left, box.Top};
        case OvalPlacement::TopCentre: return {centred, box.Top};
        case OvalPlacement::BottomAtMarriage: return {atMarriage, box.Bottom - lh};
        case OvalPlacement::TopAtMarriage: return {atMarriage, box.Top};
    }
    return {box.Left, box.Top};
}

}  // namespace

std::optional<OvalPlacement> JoiningOvalPlacement(uint16_t sideCode) {
    switch (sideCode) {
        case 3: return OvalPlacement::TopRight;
        case 6: return OvalPlacement::BottomCentre;
        case 9: return OvalPlacement::TopLeft;
        case 12: return OvalPlacement::TopCentre;
        default: return std::nullopt;
    }
}

std::optional<OvalPlacement> MarriageOvalPlacement(uint16_t sideCode) {
    switch (sideCode) {
        case 3: return OvalPlacement::LeftAtLine;
        case 6: return OvalPlacement::TopAtMarriage;
        case 9: return OvalPlacement::RightAtLine;
        case 12: return OvalPlacement::BottomAtMarriage;
        default: return std::nullopt;
    }
}

// The parents of an ancestor lie beyond the edge opposite its tree parent.
std::optional<OvalPlacement> ParentFamilyOvalPlacement(uint16_t sideCode) {
    // Swapping the code for the opposite one reuses the joining table, so a change to that table
    // moves these ovals too.
    switch (sideCode) {
        case 3: return JoiningOvalPlacement(9);
        case 6: return JoiningOvalPlacement(12);
        case 9: return JoiningOvalPlacement(3);
        case 12: return JoiningOvalPlacement(6);
        default: return std::nullopt;
    }
}

void PaintFamilyNumber(Canvas& canvas, const TreeState& tree, const ttre5pos& node, OvalPlacement placement,
                       int32_t marriage, const tfamily* family, int y) {
    // A null family is allowed, and this return leaves the canvas untouched.
    if (!tree.Parm.Option(kShowFamilyNumbers) || !family || !family->InUse()) return;
    const std::string text = std::to_string(family->ID());
    const int64_t unit = tree.Parm.ScaleUnit;
    // Leaves four scale units free on either side of the digits; the text below starts 4 * unit in
    // from the left.
    const int64_t c = canvas.TextWidth(text) + 8 * unit;
    const int64_t lh = tree.Layout.LineHeight;
    const OvalCorner at = PlaceOval(node.Box, placement, marriage, c, lh, y);
    const int x0 = static_cast<int>(at.x0), top = static_cast<int>(at.top);

    canvas.SetPen(kBlack, 1);
    canvas.SetBrush(kWhite);
    canvas.Ellipse({x0, top, static_cast<int>(at.x0 + c), static_cast<int>(at.top + lh + 1)});
    canvas.SetBrush(std::nullopt);
    // Only the colour of the current font changes. The black font, the pen and the empty brush
    // stay set on the canvas afterwards.
    CanvasFontSpec font = canvas.Font();
    font.colour = kBlack;
    canvas.SetFont(font);
    canvas.TextOut(static_cast<int>(at.x0 + 4 * unit), top - 1, text);
}

}  // namespace kinreed
