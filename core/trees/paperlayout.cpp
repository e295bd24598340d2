/*
 * Turns a built tree into positions on printer pages. The page geometry is derived first, because
 * the layouts read page size, margins and pixels per millimetre back from tree.Parm and
 * tree.Layout. The sheet and poster layouts then share one pattern: reset the generation records,
 * measure the boxes, settle positions across the breadth, place the generations along the
 * direction and finish the nodes. Positions summed here are built in 64 bits and go through
 * CheckedPosition before they are stored in 32.
 */
#include "trees/paperlayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/canvas.h"
#include "trees/alignnode.h"
#include "trees/boxmeasurer.h"
#include "trees/breadthaxis.h"
#include "trees/fanchart.h"
#include "trees/finishnode.h"
#include "trees/layoutarithmetic.h"
#include "trees/placegenerations.h"
#include "trees/spreadevenly.h"
#include "trees/treedirection.h"
#include "trees/treelayouterror.h"
#include "trees/treestate.h"

namespace kinreed {

namespace {

// Numbers of the option bytes that are read through parm.Option.
constexpr int kPageFrame = 34, kTitleShown = 35, kEvenlySpread = 39;
// Measured in the tree font to size the room that a poster's margins keep for the seam labels.
constexpr const char* kLabelSample = "999-MM";

int32_t Round(double value) { return CheckedPosition(std::llround(value)); }

void Measure(TreeState& tree, Database& db, Canvas& canvas, const TreePictureTest& hasPicture) {
    BoxMeasurer measurer(tree, db, canvas, hasPicture);
    for (const auto& root : tree.Roots) measurer.MeasureNode(*root);
}

// GenerationGap is derived from Quarter, so this has to run before the generations are placed.
// With a text height of 40 and divisor 2, the quarter is 20 and the gap 240.
void SetQuarter(TreeState& tree, const Canvas& canvas, int divisor) {
    tree.Layout.Quarter = canvas.TextHeight("O") / divisor;
    tree.Layout.GenerationGap = 12 * tree.Layout.Quarter;
}

void Finish(TreeState& tree) {
    for (const auto& root : tree.Roots) FinishNode(tree, *root);
}

// Needs PixelsPerMmY, so SetPaperGeometry must have run. At 23.6 pixels per millimetre it gives
// 236.
int32_t TenMillimetres(const TreeState& tree) { return Round(10 * tree.Layout.PixelsPerMmY); }

// Output 10: one tree, cut into as many sheets as it needs.
void LayoutSheets(TreeState& tree, Database& db, Canvas& canvas, const TreePictureTest& hasPicture) {
    ttre2parm& parm = tree.Parm;
    const bool spread = parm.Option(kEvenlySpread);
    const bool horizontal = IsHorizontalDirection(parm.Direction);
    const int32_t heading = parm.HeadingHeight;
    ResetGenerationLayout(tree, spread ? 0 : TenMillimetres(tree));
    Measure(tree, db, canvas, hasPicture);
    SetQuarter(tree, canvas, spread ? 4 : 2);
    if (spread) {
        if (horizontal)
            SpreadEvenly(tree, heading, heading);
        else
            SpreadEvenly(tree, 0, 10);
    } else {
        // Measuring is over, so the frontiers go back to their starting values before AlignNode
        // places the boxes.
        for (tgeneration& g : tree.Generations) {
            g.Y = TenMillimetres(tree);
            g.X = 0;
        }
        for (const auto& root : tree.Roots) AlignNode(tree, *root, heading);
    }
    PlaceGenerations(tree, heading);
    // PlaceGenerations starts its running total at the heading, which covers the height of a
    // vertical tree. In a horizontal direction the height is the breadth instead, so a spread tree
    // gets the heading added here.
    if (spread && horizontal) tree.Layout.TotalHeight = CheckedPosition(int64_t{tree.Layout.TotalHeight} + heading);
    // The offset is counted at both edges, and before CountPages, so that the room for the page
    // frame is included in the number of sheets.
    tree.Layout.TotalWidth = CheckedPosition(int64_t{tree.Layout.TotalWidth} + 2 * int64_t{parm.LayoutOffset});
    tree.Layout.TotalHeight = CheckedPosition(int64_t{tree.Layout.TotalHeight} + 2 * int64_t{parm.LayoutOffset});
    CountPages(parm, tree.Layout.TotalWidth, tree.Layout.TotalHeight);
    Finish(tree);
}

// A poster's generations side by side along the direction, page by page: a generation
// whose successor would not fit beside it on the sheet sends the successor to the next one.
void PlaceGenerationsOnPages(TreeState& tree, int32_t breadth, bool spread) {
    ttre2parm& parm = tree.Parm;
    const bool horizontal = IsHorizontalDirection(parm.Direction);
    const int64_t gap = tree.Layout.GenerationGap;
    // The gap becomes part of each stored extent, so this must run only once after a
    // ResetGenerationLayout; a second run would add the gap again.
    for (tgeneration& g : tree.Generations) {
        int32_t& extent = horizontal ? g.MaxWidth : g.MaxHeight;
        extent = CheckedPosition(extent + gap);
    }
    const int64_t page = horizontal ? parm.PageWidth : parm.PageHeight;
    const int64_t margin = horizontal ? parm.LeftMargin : parm.TopMargin;
    const int64_t usable = horizontal ? parm.UsableWidth : parm.UsableHeight;
    const bool youngestFirst = parm.Direction != 9 && parm.Direction != 12;
    const int32_t count = tree.Generations.Count();
    // Extent of the k-th generation in placing order, not by its own number. Past the end it is 0,
    // so the last generation only has to fit by itself.
    const auto extentOf = [&](int32_t k) -> int64_t {
        if (k > count) return 0;
        const tgeneration& g = tree.Generations.At(youngestFirst ? count + 1 - k : k);
        return horizontal ? g.MaxWidth : g.MaxHeight;
    };
    int64_t a = margin + (spread ? gap : 0);
    int64_t sheet = 0;
    for (int32_t k = 1; k <= count; ++k) {
        tgeneration& g = tree.Generations.At(youngestFirst ? count + 1 - k : k);
        (horizontal ? g.X : g.Y) = CheckedPosition(a);
        // Tests the current generation together with its successor against the end of the sheet's
        // usable area. With page 1000, margin 100, usable 800, gap 50 and three extents of 300,
        // the first starts at 100 and the second at 400, since 900 >= 700. The third would end at
        // 1000, past 900, so it starts on the next sheet at 1000 + 100 + 50 = 1150.
        if (sheet * page + margin + usable >= a + extentOf(k) + extentOf(k + 1)) {
            a += extentOf(k);
        } else {
            ++sheet;
            a = sheet * page + margin + gap;
        }
    }
    (horizontal ? tree.Layout.TotalHeight : tree.Layout.TotalWidth) = breadth;
    (horizontal ? tree.Layout.TotalWidth : tree.Layout.TotalHeight) = CheckedPosition(a);
}

// The evenly spread poster: each generation spaced out over the breadth, and a box that
// would cross a seam moved to the next page's usable area.
int32_t SpreadOnPages(TreeState& tree) {
    const ttre2parm& parm = tree.Parm;
    const bool horizontal = IsHorizontalDirection(parm.Direction);
    const BreadthAxis axis{horizontal};
    int64_t breadth = std::numeric_limits<int32_t>::min();
    for (tgeneration& g : tree.Generations) breadth = std::max<int64_t>(breadth, axis.Frontier(g));
    const int64_t page = horizontal ? parm.PageHeight : parm.PageWidth;
    // The page length is the divisor that finds a box's page below, so zero must not get through.
    if (page <= 0) throw TreeLayoutError(TreeLayoutFault::NoPageLength, "the printed page has no length");
    const int64_t before = horizontal ? parm.TopMargin : parm.LeftMargin;
    const int64_t restart = horizontal ? 2 * int64_t{parm.TopMargin} : parm.LeftMargin;
    const int64_t usable = horizontal ? parm.UsableHeight : parm.UsableWidth;
    int64_t widest = 0;
    for (tgeneration& g : tree.Generations) {
        int64_t sizes = 0;
        for (const TreeMember& member : g.Members) sizes += axis.Size(*member.Node);
        // Equal space before, between and after the boxes: a breadth of 1000 with three boxes of
        // 200 leaves 400 / 4 = 100. The added 1 also keeps a generation without members from
        // dividing by zero.
        const int64_t spacing = (breadth - sizes) / (static_cast<int64_t>(g.Members.size()) + 1);
        int64_t p = horizontal ? spacing + 10 : parm.LeftMargin + spacing;
        for (const TreeMember& member : g.Members) {
            const int64_t size = axis.Size(*member.Node);
            // c is the page on which the box would start. With page 1000, before and restart 100
            // and usable 800, a box of 200 at 750 would end at 950, past 900, and moves to 1100.
            // One at 1020 fits its page but lies in the margin, and also moves to 1100.
            const int64_t c = p / page;
            if (c * page + before + usable < p + size)
                p = (c + 1) * page + restart;
            else if (p < c * page + restart)
                p = c * page + restart;
            axis.Position(*member.Node) = CheckedPosition(p);
            // Moving a box pushes the later ones of its generation along, so the end actually
            // reached can exceed the breadth first aimed at. That end is what the caller needs for
            // the page count.
            widest = std::max(widest, p + size);
            p += size + spacing;
        }
    }
    return CheckedPosition(widest);
}

// Output 20: the poster, with margins on every sheet and labels where lines cross seams.
void LayoutPoster(TreeState& tree, Database& db, Canvas& canvas, const TreePictureTest& hasPicture) {
    ttre2parm& parm = tree.Parm;
    const bool spread = parm.Option(kEvenlySpread);
    ResetGenerationLayout(tree, spread ? TenMillimetres(tree) : 0);
    SetQuarter(tree, canvas, 2);
    Measure(tree, db, canvas, hasPicture);
    int32_t breadth = 0;
    if (spread) {
        breadth = SpreadOnPages(tree);
    } else {
        // The frontiers restart at 0 after measuring, so the breadth taken from them below is what
        // the page-aware alignment has reached.
        for (tgeneration& g : tree.Generations) g.X = g.Y = 0;
        const PageAxis pages = BreadthPageAxis(parm);
        for (const auto& root : tree.Roots) AlignNodeOnPages(tree, *root, -9, 0, pages);
        const BreadthAxis axis{IsHorizontalDirection(parm.Direction)};
        for (tgeneration& g : tree.Generations) breadth = std::max(breadth, axis.Frontier(g));
    }
    PlaceGenerationsOnPages(tree, breadth, spread);
    Finish(tree);
    CountPages(parm, tree.Layout.TotalWidth, tree.Layout.TotalHeight);
}

}  // namespace

void SetPaperGeometry(TreeState& tree, const Canvas& canvas, const PaperSetup& setup) {
    ttre2parm& parm = tree.Parm;
    TreeLayoutValues& layout = tree.Layout;
    // A printer page without a size in millimetres falls back to one pixel per millimetre, which
    // avoids a division by zero.
    layout.PixelsPerMmX = setup.widthMm > 0 ? setup.width / setup.widthMm : 1.0;
    layout.PixelsPerMmY = setup.heightMm > 0 ? setup.height / setup.heightMm : 1.0;
    parm.PageWidth = setup.width;
    parm.PageHeight = setup.height;
    // A quarter of a millimetre in device pixels, at least 1. A page of 4960 pixels and 210 mm has
    // 23.6 pixels per millimetre, which gives a unit of 6 and, with the page frame, an offset of
    // 60.
    parm.ScaleUnit = std::max(1, Round(layout.PixelsPerMmX / 4));
    parm.LayoutOffset = parm.Option(kPageFrame) ? 10 * parm.ScaleUnit : 0;
    int32_t heading = 0;
    // A poster's heading is measured in the canvas's tree font; the other modes use the heading
    // font's height from the setup.
    if (parm.Option(kTitleShown)) heading = parm.OutputMode == 20 ? canvas.TextHeight("A") : setup.headingTextHeight;
    parm.HeadingHeight = heading + parm.LayoutOffset + 2 * parm.ScaleUnit;
    parm.TopMargin = parm.BottomMargin = parm.LeftMargin = parm.RightMargin = 0;
    // The page shrinks by one "M" each way before CountPages divides by it, so the sheet count
    // rests on the reduced size.
    if (parm.OutputMode == 10) {
        parm.PageWidth -= canvas.TextWidth("M");
        parm.PageHeight -= canvas.TextHeight("M");
    }
    // Each poster margin is the user's margin plus label room: one label width at the sides, three
    // label heights at the top and two at the bottom. The other modes keep zero margins, so their
    // usable area is the whole page.
    if (parm.OutputMode == 20) {
        const int32_t labelWidth = canvas.TextWidth(kLabelSample);
        const int32_t labelHeight = canvas.TextHeight(kLabelSample);
        parm.LeftMargin = Round(setup.leftMm * layout.PixelsPerMmX) + labelWidth;
        parm.RightMargin = Round(setup.rightMm * layout.PixelsPerMmX) + labelWidth;
        parm.TopMargin = Round(setup.topMm * layout.PixelsPerMmY) + 3 * labelHeight;
        parm.BottomMargin = Round(setup.bottomMm * layout.PixelsPerMmY) + 2 * labelHeight;
    }
    parm.UsableWidth = parm.PageWidth - parm.LeftMargin - parm.RightMargin;
    parm.UsableHeight = parm.PageHeight - parm.TopMargin - parm.BottomMargin;
    // Stops before a layout could work with an empty or negative page area, for instance when
    // margins and labels together are wider than the page.
    if (parm.PageWidth <= 0 || parm.PageHeight <= 0 || parm.UsableWidth <= 0 || parm.UsableHeight <= 0)
        throw TreeLayoutError(TreeLayoutFault::NoPageLength, "the margins leave no room on the printed page");
}

// Rounds up, so a started page counts as a whole one: on pages of 1000, a total of 2000 needs 2
// and 2001 needs 3. An empty total or page gives 0, which callers must allow for.
void CountPages(ttre2parm& parm, int32_t totalWidth, int32_t totalHeight) {
    const auto count = [](int64_t total, int64_t page) -> int32_t {
        if (total <= 0 || page <= 0) return 0;
        return CheckedPosition((total + page - 1) / page);
    };
    parm.PagesAcross = count(totalWidth, parm.PageWidth);
    parm.PagesDown = count(totalHeight, parm.PageHeight);
}

void LayoutTreeOnPaper(TreeState& tree, Database& db, Canvas& canvas, const TreePictureTest& hasPicture,
                       const PaperSetup& setup) {
    // Only a poster's lines stop at the seams, where its margins leave room for the labels.
    tree.Parm.PageReferences = tree.Parm.OutputMode == 20;
    SetPaperGeometry(tree, canvas, setup);
    // The default takes mode 10 and any value without a case of its own.
    switch (tree.Parm.OutputMode) {
        case 20: LayoutPoster(tree, db, canvas, hasPicture); break;
        case 30: LayoutDescendantFan(tree, db, canvas); break;
        case 40: LayoutAncestorFan(tree, db, canvas); break;
        default: LayoutSheets(tree, db, canvas, hasPicture); break;
    }
}

}  // namespace kinreed
