#pragma once
// The tree window's view of a laid-out tree: the three zoom factors, the origin shown at
// the centre, the whole-tree overview with its rectangle, scrolling in percent of the
// tree's extent and finding the box under a point. The values live in the tree's
// parameter record, where the screen transform reads them.
#include <cstdint>

#include "app/canvas.h"
#include "trees/treetransform.h"

namespace kinreed {

class TreeState;
struct ttre2parm;
struct ttre5pos;

struct TreePoint {
    int32_t x = 0, y = 0;
    bool operator==(const TreePoint&) const = default;
};

struct ScrollSteps {
    int large = 4, small = 1;
    bool operator==(const ScrollSteps&) const = default;
};

class TreeViewport {
public:
    explicit TreeViewport(TreeState& tree) : tree_(tree) {}

    ScreenView View() const { return view_; }
    int ZoomMode() const { return view_.zoomMode; }
    // Modes 1 actual size, 2 between, 3 whole tree; `zoomValue` (5..95) places mode 2.
    void SetZoomMode(int mode, int zoomValue);
    // The right mouse button: whole tree from modes 1 and 2, actual size from mode 3.
    void ToggleWholeTree(int zoomValue);

    // A new paint area: zoom factors and the centring offset follow. The window ignores
    // sizes below 100 pixels wide, as the view would be useless.
    bool Resize(int clientWidth, int clientHeight, int zoomValue);
    void ComputeZoom(int zoomValue);

    // Scroll steps of one axis: 50 div (extent div client), at least 4, small a quarter of it.
    ScrollSteps HorizontalSteps() const;
    ScrollSteps VerticalSteps() const;

    TreePoint Origin() const;
    void SetOrigin(TreePoint origin);
    // The scroll bars show the origin in percent of the tree's extent and set it back.
    int HorizontalPosition() const;
    int VerticalPosition() const;
    void ScrollHorizontally(int position);
    void ScrollVertically(int position);

    // The centre of a box: its generation's widest box decides x, so that boxes of one
    // generation line up when focused.
    TreePoint CentreOf(const ttre5pos& node) const;
    // Centres the view on the node. The scroll bars then show it in whole percents and,
    // when that moves them, put the origin where they point.
    void CentreOn(const ttre5pos& node);

    // The area actual size would show, drawn over the whole-tree view.
    CanvasRect OverviewRect() const;
    // The overview rectangle dragged so that its top left corner is at `topLeft`, kept
    // inside the paint area.
    CanvasRect OverviewMovedTo(TreePoint topLeft) const;
    // The origin of a dropped overview rectangle.
    void OriginFromOverview(const CanvasRect& rect);
    // A drag with the mouse moves the view by the distance dragged at the current zoom.
    void DragBy(int dx, int dy);

    // Layout point under a device point.
    TreePoint ToLayout(int x, int y) const;
    // The box under a device point; the last of overlapping boxes wins. None outside the tree.
    ttre5pos* HitTest(int x, int y) const;

private:
    double Factor() const;
    ttre2parm& Parm() const;

    TreeState& tree_;
    ScreenView view_;
};

// Pressing and releasing within 5 pixels on both axes is a click, even after a small drag.
bool IsClick(TreePoint press, TreePoint release);

}  // namespace kinreed
