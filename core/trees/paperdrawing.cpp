/*
 * Draws a laid out tree on printed sheets or in a scaled preview. One route walks whole trees; the
 * other first sorts nodes into a list per sheet and then paints such a list without descending.
 * Both meet in DrawOne, which passes fan nodes on and gives other nodes a page stamp, a box and a
 * connector to their tree parent. The sheet lists and the painter's own sheet test must follow the
 * same edge rule, or a node could be missing from a sheet it reaches.
 */
#include "trees/paperdrawing.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "data/person.h"
#include "trees/boxblocks.h"
#include "trees/connector.h"
#include "trees/fanchart.h"
#include "trees/layoutarithmetic.h"
#include "trees/nodebox.h"
#include "trees/treedevice.h"
#include "trees/treepagelabel.h"
#include "trees/treestate.h"
#include "trees/treewalk.h"

namespace kinreed {

namespace {

constexpr int32_t kDescendantFanKind = 5, kAncestorFanKind = 6;

// The print, or its preview scaled by the factors; decorations only on the printed page.
class PaperTreeDevice : public TreeDevice {
public:
    explicit PaperTreeDevice(const ttre2parm& parm) : parm_(parm) {}
    int X(int32_t x) const override { return PaperX(parm_, x); }
    int Y(int32_t y) const override { return PaperY(parm_, y, true); }
    // A PrintScaling of 0 stands for the real print here and in the tests below; other values are
    // previews.
    bool Decorated() const override { return parm_.PrintScaling == 0; }

private:
    // A reference, so the device sees later changes of the record and must not outlive it.
    const ttre2parm& parm_;
};

// Rounds down for negative values too, where plain division rounds towards zero: -1 / 100 becomes
// -1, not 0. The divisor must be positive.
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

// A rectangle in layout units that a drawing reaches.
struct LayoutReach {
    int64_t left, top, right, bottom;
};

LayoutReach BoxReach(const ttre5pos& node) {
    return {node.X, node.Y, int64_t{node.X} + node.Width, int64_t{node.Y} + node.Height};
}

// The connector keeps within its two ends, widened by the lanes and the marriage places.
LayoutReach ConnectorReach(const TreeState& tree, const ttre5pos& node) {
    const ttre5pos& parent = *node.Parent;
    int64_t reach = 11 * int64_t{tree.Layout.Quarter};
    // The offsets add up instead of the largest one counting: a quarter of 4 and offsets 30 and
    // -50 give 44, then 74, then 124.
    for (int32_t offset : parent.MarriageOffsets) reach = std::max<int64_t>(reach, std::abs(int64_t{offset}) + reach);
    const int64_t xs[] = {node.ParentPointX, parent.ChildPointX, parent.ParentPointX};
    const int64_t ys[] = {node.ParentPointY, parent.ChildPointY, parent.ParentPointY};
    return {*std::min_element(std::begin(xs), std::end(xs)) - reach, *std::min_element(std::begin(ys), std::end(ys)) - reach,
            *std::max_element(std::begin(xs), std::end(xs)) + reach, *std::max_element(std::begin(ys), std::end(ys)) + reach};
}

// The page of the sheet the node's corner lies on, for the tree index.
void StampPage(const ttre2parm& parm, ttre5pos& node) {
    if (parm.PageWidth <= 0 || parm.PageHeight <= 0) return;
    const int64_t row = node.Y / parm.PageHeight, column = node.X / parm.PageWidth;
    // Pages count from 1 along each row: with 3 pages across, row 1 and column 2 give 3 + 2 + 1 =
    // 6.
    node.Page = CheckedPosition(int64_t{parm.PagesAcross} * row + column + 1);
    node.Person->PageStamp = node.Page;
}

// The point of the text that is placed on the seam position; BottomRight means the text ends there
// and stands above it.
enum class LabelAnchor { TopCentre, BottomCentre, BottomLeft, BottomRight };

// A poster's connector pieces: drawn only on the page they lie on, and cut where they
// cross a seam, with the label of the page each side continues on.
class SeamLinePen : public TreeLinePen {
public:
    SeamLinePen(Canvas& canvas, const TreeState& tree, const TreeDevice& device)
        : canvas_(canvas), tree_(tree), parm_(tree.Parm), device_(device) {}

    // Keeps the layout position beside the canvas pen, because seams are found in layout units.
    void MoveTo(int32_t x, int32_t y) override {
        x_ = x, y_ = y;
        canvas_.MoveTo(device_.X(x), device_.Y(y));
    }

    void LineTo(int32_t x, int32_t y) override {
        // At least 1, so that a page size of 0 cannot divide by zero.
        const int64_t w = std::max(1, parm_.PageWidth), h = std::max(1, parm_.PageHeight);
        // Each pass crosses one seam; a line is straight, so it ends after as many passes.
        for (int guard = 0; guard < 100000; ++guard) {
            const int64_t row = FloorDiv(y_, h), column = FloorDiv(x_, w);
            const int64_t toRow = FloorDiv(y, h), toColumn = FloorDiv(x, w);
            if (row == toRow && column == toColumn) break;
            // Rows are crossed before columns. With page height 1000, top margin 50 and usable
            // height 900, a line from y 500 to 1500 stops at 950, restarts at 1051 and then runs
            // to 1500 as the last piece.
            if (toRow > row)
                Cross(x_, row * h + parm_.TopMargin + parm_.UsableHeight, SeamSide::Below, LabelAnchor::TopCentre, x_,
                      (row + 1) * h + parm_.TopMargin + 1, SeamSide::Above, LabelAnchor::BottomCentre, false);
            else if (toRow < row)
                Cross(x_, row * h + parm_.TopMargin + 1, SeamSide::Above, LabelAnchor::BottomCentre, x_,
                      (row - 1) * h + parm_.TopMargin + parm_.UsableHeight, SeamSide::Below, LabelAnchor::TopCentre, false);
            else if (toColumn > column)
                Cross(column * w + parm_.LeftMargin + parm_.UsableWidth, y_, SeamSide::Right, LabelAnchor::BottomLeft,
                      (column + 1) * w + parm_.LeftMargin, y_, SeamSide::Left, LabelAnchor::BottomRight, true);
            else
                Cross(column * w + parm_.LeftMargin, y_, SeamSide::Left, LabelAnchor::BottomRight,
                      (column - 1) * w + parm_.LeftMargin + parm_.UsableWidth, y_, SeamSide::Right, LabelAnchor::BottomLeft,
                      true);
        }
        Piece(x, y);
    }

private:
    // Draws up to the seam, labels that end, jumps over the margins and labels the new start.
    // Piece and MoveTo update x_ and y_, so each Label call sees the end it belongs to.
    void Cross(int64_t stopX, int64_t stopY, SeamSide toward, LabelAnchor stopAnchor, int64_t restartX, int64_t restartY,
               SeamSide back, LabelAnchor restartAnchor, bool columnSeam) {
        Piece(CheckedPosition(stopX), CheckedPosition(stopY));
        Label(x_, y_, toward, stopAnchor, columnSeam);
        MoveTo(CheckedPosition(restartX), CheckedPosition(restartY));
        Label(x_, y_, back, restartAnchor, columnSeam);
    }

    // Drawn when its end lies on the printed page; otherwise the pen only moves there.
    void Piece(int32_t x, int32_t y) {
        const int dx = device_.X(x), dy = device_.Y(y);
        // Just the end of the piece is tested, strictly inside the page; a preview draws every
        // piece.
        const bool onPage = parm_.PrintScaling != 0 || (dx > 0 && dx < parm_.PageWidth && dy > 0 && dy < parm_.PageHeight);
        if (onPage)
            canvas_.LineTo(dx, dy);
        else
            canvas_.MoveTo(dx, dy);
        // Set in both cases, otherwise the next seam would be searched from a stale position.
        x_ = x, y_ = y;
    }

    void Label(int32_t x, int32_t y, SeamSide side, LabelAnchor anchor, bool columnSeam) {
        const std::string text = PageLabel(parm_, x, y, side);
        int dx = device_.X(x);
        // At a column seam the label moves down by half a quarter, as the line there runs
        // sideways.
        int dy = PaperY(parm_, columnSeam ? CheckedPosition(int64_t{y} + tree_.Layout.Quarter / 2) : y, false);
        // Leaves before the font or pen is touched, so nothing needs restoring.
        if (parm_.PrintScaling == 0 && (dy < 0 || dy > parm_.PageHeight)) return;
        const int width = canvas_.TextWidth(text), height = canvas_.TextHeight(text);
        switch (anchor) {
            case LabelAnchor::TopCentre: dx -= width / 2; break;
            case LabelAnchor::BottomCentre: dx -= width / 2, dy -= height; break;
            case LabelAnchor::BottomLeft: dy -= height; break;
            case LabelAnchor::BottomRight: dx -= width, dy -= height; break;
        }
        const CanvasFontSpec before = canvas_.Font();
        // Differs from the current font in colour alone, so the width and height measured above
        // still fit.
        CanvasFontSpec black = before;
        black.colour = kBlack;
        canvas_.SetFont(black);
        canvas_.SetTextBackground(kWhite);
        canvas_.TextOut(dx, dy, text);
        canvas_.SetTextBackground(std::nullopt);
        canvas_.SetFont(before);
        // Puts the pen back on the line's position, from which the next piece is drawn.
        canvas_.MoveTo(device_.X(x_), device_.Y(y_));
    }

    Canvas& canvas_;
    const TreeState& tree_;
    const ttre2parm& parm_;
    const TreeDevice& device_;
    // In layout units, not device units.
    int32_t x_ = 0, y_ = 0;
};

class PaperTreePainter {
public:
    PaperTreePainter(TreeState& tree, const Database& db, Canvas& canvas, TreePictureLookup pictures)
        : tree_(tree),
          db_(db),
          canvas_(canvas),
          device_(tree.Parm),
          blocks_(tree, db, canvas, device_, std::move(pictures)),
          fans_(tree, db, canvas) {}

    // Draws the nodes alone, without their subtrees.
    void DrawNodes(const std::vector<ttre5pos*>& nodes) {
        for (ttre5pos* node : nodes) DrawOne(*node);
    }

    // Depth first with its own stack instead of recursion, so a deep tree does not use up the call
    // stack. Children are pushed in reverse and thus drawn first to last, each after its parent.
    void DrawNodeOnPaper(ttre5pos& root) {
        std::vector<ttre5pos*> pending{&root};
        while (!pending.empty()) {
            ttre5pos& node = *pending.back();
            pending.pop_back();
            // A false result drops the node's whole subtree, as its children are not pushed.
            if (!DrawOne(node)) continue;
            const auto children = node.Children();
            for (auto child = children.rbegin(); child != children.rend(); ++child) pending.push_back(child->get());
        }
    }

private:
    // Returns whether the walk may go on below the node. Just the fan painter can say no; a box
    // that lies off the sheet still returns true, since its descendants may be on it.
    bool DrawOne(ttre5pos& node) {
        if (node.Kind == kDescendantFanKind || node.Kind == kAncestorFanKind) return fans_.DrawFanNode(node);
        const ttre2parm& parm = tree_.Parm;
        StampPage(parm, node);
        const int32_t lane = NodeLane(tree_, node);
        const int32_t colour = LaneColour(tree_, lane);
        // A printed sheet shows only what lies on it; a poster of thousands of sheets would
        // otherwise draw every box once a sheet.
        DrawNodeBox(canvas_, tree_, db_, device_, blocks_, node, colour, OnSheet(BoxReach(node)));
        // Tested apart from the box, because a connector can cross a sheet its box does not touch.
        // The parent check must come first: ConnectorReach dereferences the parent.
        if (!node.Parent || !OnSheet(ConnectorReach(tree_, node))) return true;
        canvas_.SetPen(PaletteRgb(colour), parm.PrintScaling == 0 ? parm.ScaleUnit : 1);
        if (parm.PageReferences) {
            // Cuts lines at page seams and labels them; without page references the plain device
            // pen is enough.
            SeamLinePen pen(canvas_, tree_, device_);
            DrawConnector(tree_, node, lane, pen);
        } else {
            DeviceLinePen pen(canvas_, device_);
            DrawConnector(tree_, node, lane, pen);
        }
        // Back to width 1, so the print width of the connector does not carry over to what is
        // drawn next.
        canvas_.SetPen(PaletteRgb(colour), 1);
        return true;
    }

    // Whether the layout rectangle reaches the printed sheet; previews show everything.
    bool OnSheet(const LayoutReach& reach) const {
        const ttre2parm& parm = tree_.Parm;
        if (parm.PrintScaling != 0) return true;
        // The origin is the negated layout position of the sheet: an OriginX of -1000 means the
        // sheet starts at 1000. Touching an edge counts as being on it.
        const int64_t sheetLeft = -int64_t{parm.OriginX}, sheetTop = -int64_t{parm.OriginY};
        return reach.right >= sheetLeft && reach.left <= sheetLeft + parm.PageWidth && reach.bottom >= sheetTop &&
               reach.top <= sheetTop + parm.PageHeight;
    }

    TreeState& tree_;
    const Database& db_;
    Canvas& canvas_;
    // Must stay declared before blocks_, whose constructor receives it; members are built in this
    // order.
    PaperTreeDevice device_;
    BoxBlockPainter blocks_;
    FanPainter fans_;
};

}  // namespace

void PaintTreeOnPaper(TreeState& tree, const Database& db, Canvas& canvas, TreePictureLookup pictures) {
    // Lanes left from an earlier drawing are cleared, since the generation records outlive the
    // pass.
    for (tgeneration& g : tree.Generations) g.Level = 1;
    // Set before the walk, so that fan rings can be drawn once in this pass.
    tree.Parm.RingPass = true;
    PaperTreePainter painter(tree, db, canvas, std::move(pictures));
    for (const auto& root : tree.Roots) painter.DrawNodeOnPaper(*root);
}

// Lists the nodes to draw per sheet, row by row, with sheet (row, column) at row * across +
// column. A node can be in several lists. The lists hold plain pointers into the trees, so they
// are valid only while the roots and their nodes exist.
SheetNodes NodesBySheet(TreeState& tree) {
    const ttre2parm& parm = tree.Parm;
    const int64_t across = std::max(0, parm.PagesAcross), down = std::max(0, parm.PagesDown);
    SheetNodes sheets(static_cast<size_t>(across * down));
    // A page without size gives empty lists and spares the divisions below a zero divisor.
    if (sheets.empty() || parm.PageWidth <= 0 || parm.PageHeight <= 0) return sheets;
    const int64_t w = parm.PageWidth, h = parm.PageHeight;
    struct SheetRange {
        int64_t firstColumn, lastColumn, firstRow, lastRow;
        bool Holds(int64_t column, int64_t row) const {
            return column >= firstColumn && column <= lastColumn && row >= firstRow && row <= lastRow;
        }
    };
    // As the painter's sheet test: a reach touching a sheet's edge counts for that sheet.
    const auto rangeOf = [&](const LayoutReach& reach) {
        // With a page width of 100 a box from 100 to 150 gets columns 0 to 1, as it touches the
        // edge of sheet 0; one from 120 to 150 gets column 1 alone. A reach outside the grid ends
        // with first above last, so the loops in add do nothing.
        return SheetRange{std::max<int64_t>(0, CeilDiv(reach.left, w) - 1), std::min(across - 1, FloorDiv(reach.right, w)),
                          std::max<int64_t>(0, CeilDiv(reach.top, h) - 1), std::min(down - 1, FloorDiv(reach.bottom, h))};
    };
    const auto add = [&](ttre5pos& node, const SheetRange& range, const SheetRange& skip) {
        for (int64_t row = range.firstRow; row <= range.lastRow; ++row)
            for (int64_t column = range.firstColumn; column <= range.lastColumn; ++column)
                if (!skip.Holds(column, row)) sheets[static_cast<size_t>(row * across + column)].push_back(&node);
    };
    // Holds no sheet, because its last column lies before its first.
    constexpr SheetRange kNone{0, -1, 0, -1};
    for (const auto& root : tree.Roots)
        WalkTree(*root, [&](ttre5pos& node) {
            StampPage(parm, node);
            const SheetRange box = rangeOf(BoxReach(node));
            add(node, box, kNone);
            // Sheets the box already reached are skipped, otherwise the node would be drawn twice
            // there.
            if (node.Parent) add(node, rangeOf(ConnectorReach(tree, node)), box);
        });
    return sheets;
}

// Expects the list of one sheet and paints its nodes in list order. Lanes and the ring flag are
// set again on each call, so each sheet counts as a pass of its own.
void PaintSheetNodes(TreeState& tree, const Database& db, Canvas& canvas, TreePictureLookup pictures,
                     const std::vector<ttre5pos*>& nodes) {
    for (tgeneration& g : tree.Generations) g.Level = 1;
    tree.Parm.RingPass = true;
    PaperTreePainter painter(tree, db, canvas, std::move(pictures));
    painter.DrawNodes(nodes);
}

}  // namespace kinreed
