/*
 * Keeps the window's zoom factors, offsets and origin in the tree's parameter record, and the zoom
 * mode and paint area in the viewport itself. Resize and SetZoomMode both end in ComputeZoom,
 * which derives factors and offsets from the paint area and the tree's extent, so it must run
 * again when either changes. Scrolling, dragging and the overview rectangle change the origin
 * alone. HitTest turns the device point into a layout point first and compares boxes in layout
 * units.
 */
#include "trees/treeviewport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "trees/treestate.h"

namespace kinreed {

namespace {

constexpr int kSmallestClient = 100;
constexpr int kClickSlack = 5;

int Rounded(double value) { return static_cast<int>(std::lround(value)); }

ScrollSteps StepsFor(int32_t extent, int client) {
    const int pages = client > 0 ? extent / client : 0;
    ScrollSteps steps;
    // Whole divisions: extent 5000 over client 800 is 6 pages, giving steps of 8 and 2. The
    // minimum of 4 keeps the small step from becoming 0.
    steps.large = std::max(4, 50 / std::max(1, pages));
    steps.small = steps.large / 4;
    return steps;
}

// MulDiv(100, at, extent), rounded; an empty extent is at its start.
int Percent(int32_t at, int32_t extent) {
    if (extent <= 0) return 0;
    // Adding half the divisor rounds the quotient: 335 of 1000 gives 68000 / 2000 = 34. The 64-bit
    // factors keep the product from overflowing.
    return static_cast<int>((200LL * at + extent) / (2LL * extent));
}

int32_t FromPercent(int position, int32_t extent) { return Rounded(position / 100.0 * extent); }

}  // namespace

ttre2parm& TreeViewport::Parm() const { return tree_.Parm; }

double TreeViewport::Factor() const {
    return Parm().ZoomFactors[static_cast<size_t>(std::clamp(view_.zoomMode, 1, 3) - 1)];
}

void TreeViewport::ComputeZoom(int zoomValue) {
    ttre2parm& parm = Parm();
    const TreeLayoutValues& layout = tree_.Layout;
    const double across = static_cast<double>(view_.clientWidth) / std::max(1, layout.TotalWidth);
    const double down = static_cast<double>(view_.clientHeight) / std::max(1, layout.TotalHeight);
    // The smaller ratio lets both directions fit. It is not capped at 1, so a tree smaller than
    // the window is enlarged in mode 3.
    double fit = std::min(across, down);
    // A paint area without width or height gives 0, which the offsets below would divide by.
    if (fit <= 0) fit = 1;
    parm.ZoomFactors[0] = 1.0;
    parm.ZoomFactors[2] = fit;
    // Runs in a straight line from the fit to actual size: fit 0.2 and zoomValue 50 give 0.6.
    parm.ZoomFactors[1] = fit + zoomValue / 100.0 * (1.0 - fit);
    // Half the free space in layout units: client 800, fit 0.5 and width 1000 give (1600 - 1000) /
    // 2 = 300.
    parm.OffsetX = Rounded((view_.clientWidth / fit - layout.TotalWidth) / 2);
    parm.OffsetY = Rounded((view_.clientHeight / fit - layout.TotalHeight) / 2);
}

void TreeViewport::SetZoomMode(int mode, int zoomValue) {
    view_.zoomMode = std::clamp(mode, 1, 3);
    ComputeZoom(zoomValue);
}

void TreeViewport::ToggleWholeTree(int zoomValue) { SetZoomMode(view_.zoomMode == 3 ? 1 : 3, zoomValue); }

bool TreeViewport::Resize(int clientWidth, int clientHeight, int zoomValue) {
    // A refused size leaves the former paint area and zoom factors in force.
    if (clientWidth < kSmallestClient) return false;
    view_.clientWidth = clientWidth;
    view_.clientHeight = clientHeight;
    ComputeZoom(zoomValue);
    return true;
}

ScrollSteps TreeViewport::HorizontalSteps() const { return StepsFor(tree_.Layout.TotalWidth, view_.clientWidth); }
ScrollSteps TreeViewport::VerticalSteps() const { return StepsFor(tree_.Layout.TotalHeight, view_.clientHeight); }

TreePoint TreeViewport::Origin() const { return {Parm().OriginX, Parm().OriginY}; }

void TreeViewport::SetOrigin(TreePoint origin) {
    Parm().OriginX = origin.x;
    Parm().OriginY = origin.y;
}

int TreeViewport::HorizontalPosition() const { return Percent(Parm().OriginX, tree_.Layout.TotalWidth); }
int TreeViewport::VerticalPosition() const { return Percent(Parm().OriginY, tree_.Layout.TotalHeight); }

// Whole percents are coarser than the origin: in a width of 5000, origin 1234 reads as 25 and is
// set back as 1250.
void TreeViewport::ScrollHorizontally(int position) { Parm().OriginX = FromPercent(position, tree_.Layout.TotalWidth); }
void TreeViewport::ScrollVertically(int position) { Parm().OriginY = FromPercent(position, tree_.Layout.TotalHeight); }

TreePoint TreeViewport::CentreOf(const ttre5pos& node) const {
    const int32_t widest = tree_.Generations.At(node.Generation).MaxWidth;
    return {std::max(0, node.X + widest / 2), std::max(0, node.Y + node.Height / 2)};
}

void TreeViewport::CentreOn(const ttre5pos& node) { SetOrigin(CentreOf(node)); }

CanvasRect TreeViewport::OverviewRect() const {
    const ttre2parm& parm = Parm();
    const double fit = parm.ZoomFactors[2];
    CanvasRect rect;
    // At actual size a pixel is one layout unit, so the origin less half the paint area is the
    // visible corner; offset and fit then place it as mode 3 does.
    rect.left = Rounded((parm.OriginX - view_.clientWidth / 2 + parm.OffsetX) * fit);
    rect.top = Rounded((parm.OriginY - view_.clientHeight / 2 + parm.OffsetY) * fit);
    // The size is rounded apart from the position, so it stays the same wherever the rectangle is
    // moved.
    rect.right = rect.left + Rounded(fit * view_.clientWidth);
    rect.bottom = rect.top + Rounded(fit * view_.clientHeight);
    return rect;
}

CanvasRect TreeViewport::OverviewMovedTo(TreePoint topLeft) const {
    const CanvasRect now = OverviewRect();
    const int width = now.Width(), height = now.Height();
    // The outer max decides when the rectangle is wider than the paint area, as with a fit above
    // 1: left is then 0.
    const int left = std::max(0, std::min(topLeft.x, view_.clientWidth - width));
    const int top = std::max(0, std::min(topLeft.y, view_.clientHeight - height));
    return {left, top, left + width, top + height};
}

void TreeViewport::OriginFromOverview(const CanvasRect& rect) {
    const ttre2parm& parm = Parm();
    const double fit = parm.ZoomFactors[2];
    // Solves OverviewRect for the origin. At fit 0.2 one pixel stands for 5 layout units, so the
    // result is only that exact.
    SetOrigin({Rounded(rect.left / fit + view_.clientWidth / 2 - parm.OffsetX),
               Rounded(rect.top / fit + view_.clientHeight / 2 - parm.OffsetY)});
}

void TreeViewport::DragBy(int dx, int dy) {
    // The whole-tree view is placed by the offsets and does not depend on the origin.
    if (view_.zoomMode == 3) return;
    const double factor = view_.zoomMode == 2 ? Factor() : 1.0;
    Parm().OriginX += Rounded(dx / factor);
    Parm().OriginY += Rounded(dy / factor);
}

TreePoint TreeViewport::ToLayout(int x, int y) const {
    const ttre2parm& parm = Parm();
    if (view_.zoomMode == 3) {
        const double fit = parm.ZoomFactors[2];
        return {Rounded(x / fit - parm.OffsetX), Rounded(y / fit - parm.OffsetY)};
    }
    const double factor = Factor();
    // Reverses the screen transform: x 500 with origin 100, client 800 and factor 0.5 gives 100 +
    // 100 / 0.5 = 300.
    return {Rounded(parm.OriginX - (view_.clientWidth / 2 - x) / factor),
            Rounded(parm.OriginY - (view_.clientHeight / 2 - y) / factor)};
}

ttre5pos* TreeViewport::HitTest(int x, int y) const {
    const TreePoint at = ToLayout(x, y);
    if (at.x < 0 || at.y < 0 || at.x > tree_.Layout.TotalWidth || at.y > tree_.Layout.TotalHeight) return nullptr;
    ttre5pos* found = nullptr;
    // The search runs to the end because a later match must replace an earlier one. A point
    // exactly on a box's edge does not hit it.
    for (tgeneration& generation : tree_.Generations) {
        for (const TreeMember& member : generation.Members) {
            const ttre5pos* node = member.Node;
            if (node && node->X < at.x && at.x < node->X + node->Width && node->Y < at.y && at.y < node->Y + node->Height)
                found = member.Node;
        }
    }
    return found;
}

bool IsClick(TreePoint press, TreePoint release) {
    return std::abs(press.x - release.x) <= kClickSlack && std::abs(press.y - release.y) <= kClickSlack;
}

}  // namespace kinreed
