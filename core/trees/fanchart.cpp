/*
 * Lays out a tree on concentric rings around the root, one generation to a ring, and paints it.
 * Both layouts start with MeasureFan, then fix the ring radii, the arc units in a full circle and
 * the ring scales, and end with PlaceFan, which sets the centre. From then on a node's Y is a
 * position along the arc and a ring's X its inner radius; the painter turns the two into device
 * points through FanPolar and Device. A layout must run before painting, which reads the values it
 * leaves in the tree.
 */
#include "trees/fanchart.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/database.h"
#include "data/family.h"
#include "data/familyops.h"
#include "data/person.h"
#include "trees/boxlines.h"
#include "trees/layoutarithmetic.h"
#include "trees/marriagesheld.h"
#include "trees/paperlayout.h"
#include "trees/treelimits.h"
#include "trees/treestate.h"
#include "trees/treetransform.h"
#include "trees/treewalk.h"

namespace kinreed {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int32_t kAncestorFanKind = 6, kDescendantFanKind = 5;
constexpr int32_t kDeviceLimit = 32000, kDeviceFallback = 31000;

int32_t Round(double value) { return CheckedPosition(std::llround(value)); }

// Persons per ring of the ancestor fan: 2^(g-1); rings beyond 62 are never reached by the room test.
double SlotsOf(int32_t g) { return std::ldexp(1.0, g - 1); }

// Every shown line of the node's person, then per marriage the spouse line and the
// marriage lines, as the fan writes them.
template <class Visit>
void ForEachFanLine(BoxLineFormatter& lines, const Database& db, const ttre2parm& parm, const tperson& person,
                    Visit visit) {
    // Measuring and painting both go through this function, so the height reserved for a node
    // matches the lines drawn later. A line added in only one of them would run into the next
    // node.
    lines.ForEachPersonLine(person, kNameLine, visit);
    if (!parm.Option(kShowMarriages)) return;
    for (int32_t i = 1; i <= MarriagesHeld(person); ++i) {
        const tfamily* family = db.Family(person.FamilyAt(i));
        if (!family || !family->InUse()) continue;
        const tperson* spouse = PartnerOf(db, *family, person);
        // A spouse whose record is missing or not in use is passed as null, and the marriage is
        // still visited.
        lines.ForEachMarriageLine(*family, spouse && spouse->InUse() ? spouse : nullptr, 1, visit);
    }
}

// Stacks every node's lines along its generation's arc, children from their parent's
// position on; records the widest line and the most lines of each generation.
void MeasureFan(TreeState& tree, Database& db, Canvas& canvas, bool resetLines) {
    for (tgeneration& g : tree.Generations) {
        g.Y = g.X = g.MaxWidth = 0;
        // Without the reset, MaxLines can only grow from the value a generation already holds.
        if (resetLines) g.MaxLines = 0;
        g.RingScale = 1.0;
    }
    const int32_t lh = canvas.TextHeight("ABC");
    tree.Layout.LineHeight = lh;
    BoxLineFormatter lines(db, tree.Parm);
    const int32_t count = tree.Generations.Count();
    for (const auto& root : tree.Roots) {
        // Each node starts where its tree parent started (0 for the root).
        WalkTree(*root, [&](ttre5pos& node) {
            int64_t y = node.Parent ? node.Parent->Y : 0;
            // A node starts past everything already stacked in its own ring and all outer ones. If
            // its ring is filled to 40 and the next to 70, it starts at 70. In the descendant fan
            // its ray runs out to the edge, and would otherwise cut through text in the outer
            // rings. The parent's Y must be set first, so the walk has to reach parents before
            // children.
            for (int32_t g = node.Generation; g <= count; ++g) y = std::max<int64_t>(y, tree.Generations.At(g).Y);
            node.Y = CheckedPosition(y);
            tperson& person = *node.Person;
            // Written before the node's lines are formed, on every visit; a person with several
            // nodes ends up with the number of the last one.
            person.AncestorNumber = node.Number;
            int64_t widest = 0;
            int32_t shown = 0;
            ForEachFanLine(lines, db, tree.Parm, person, [&](const BoxLine& line) {
                int64_t width = canvas.TextWidth(line.Text);
                // Only the first line shown gets the extra tenth of width, and only if it is a
                // name line; a name of 200 counts as 220.
                if (line.Type == kNameLine && shown == 0) {
                    width = std::llround(width * 1.1);
                    node.NameWidth = static_cast<int16_t>(std::min<int64_t>(width, INT16_MAX));
                }
                widest = std::max(widest, width);
                ++shown;
            });
            tgeneration& generation = tree.Generations.At(node.Generation);
            generation.MaxWidth = std::max(generation.MaxWidth, CheckedPosition(widest));
            generation.MaxLines = std::max(generation.MaxLines, shown);
            node.Width = CheckedBoxSize(widest);
            node.Height = CheckedBoxSize(int64_t{shown} * lh);
            generation.Y = CheckedPosition(int64_t{node.Y} + node.Height);
            node.Fan[0] = node.Fan[1] = CheckedPosition(int64_t{node.Y} + lh / 2);
        });
    }
}

// The centre is placed 20 mm and one outer radius in from the corner, then moved to the
// middle of the sheets the circle needs.
void PlaceFan(TreeState& tree, int32_t outer) {
    ttre2parm& parm = tree.Parm;
    const int64_t cx = Round(20 * tree.Layout.PixelsPerMmX) + int64_t{outer};
    const int64_t cy = Round(20 * tree.Layout.PixelsPerMmY) + int64_t{outer};
    tree.Layout.TotalWidth = CheckedPosition(cx + outer);
    tree.Layout.TotalHeight = CheckedPosition(cy + outer);
    // The page counts have to be settled before the centre, which is taken from them. Two sheets
    // across, each 2000 wide, put it at X 2000, on the seam.
    CountPages(parm, tree.Layout.TotalWidth, tree.Layout.TotalHeight);
    parm.FanCentreX = CheckedPosition(int64_t{parm.PagesAcross} * parm.PageWidth / 2);
    parm.FanCentreY = CheckedPosition(int64_t{parm.PagesDown} * parm.PageHeight / 2);
    tree.Layout.TotalWidth = CheckedPosition(int64_t{parm.PagesAcross} * parm.PageWidth);
}

int32_t RingGap(const TreeState& tree) { return Round(2 * tree.Layout.PixelsPerMmX); }

// Device coordinates beyond the limit are replaced by the fallback.
int DeviceLimited(double device) {
    if (device > kDeviceLimit) return kDeviceFallback;
    if (device < -kDeviceLimit) return -kDeviceFallback;
    return static_cast<int>(device);
}

}  // namespace

void LayoutAncestorFan(TreeState& tree, Database& db, Canvas& canvas) {
    ttre2parm& parm = tree.Parm;
    MeasureFan(tree, db, canvas, true);
    const int32_t lh = tree.Layout.LineHeight;
    const int32_t count = tree.Generations.Count();
    GenerationTable& rings = tree.Generations;
    // Running radius at which the next ring begins. Ring 2 starts one root text width from the
    // centre.
    int64_t e = rings.At(1).MaxWidth;
    int32_t shown = count;
    for (int32_t g = 2; g <= count; ++g) {
        tgeneration& ring = rings.At(g);
        ring.X = CheckedPosition(e);
        // The ring must hold a full set of ancestors, known or not, at its inner radius.
        // Generation 4 with 3 lines of height 20 needs 8 * 20 * 3 = 480 units of arc: radius 77
        // gives about 484 and fits, 76 gives about 478 and ends the fan at generation 3.
        if (SlotsOf(g) * lh * ring.MaxLines > kTwoPi * ring.X) {
            shown = g - 1;  // no room for the ring's persons
            break;
        }
        e = int64_t{ring.X} + ring.MaxWidth + RingGap(tree);
    }
    parm.FanRings = shown;
    const double lastRadius = shown >= 2 ? rings.At(shown).X : rings.At(1).X;
    // One arc unit equals one layout unit on the last ring shown. The minimum of 1 covers a fan of
    // the root alone, whose radius is 0.
    parm.FanAngleUnits = std::max(1, Round(kTwoPi * lastRadius));
    // Arc units per tenth of a degree: a circle of 7200 units gives 2.
    parm.PrintFactors[0] = parm.FanAngleUnits / 3600.0;
    for (int32_t g = 1; g <= count; ++g)
        for (const TreeMember& member : rings.At(g).Members) {
            const double slots = SlotsOf(g);
            // Replaces the stacked position from MeasureFan with a fixed share of the circle. In
            // generation 3, numbers 4 to 7 land at 0, 1/4, 1/2 and 3/4, so an unknown ancestor
            // leaves a gap and the others stay in place.
            member.Node->Y = Round((static_cast<double>(member.Node->Number) - slots) / slots * parm.FanAngleUnits);
        }
    // Arc units are shorter on the inner rings, so a text line takes more of them there: at half
    // the last radius the scale is 2.
    for (int32_t g = 2; g < shown; ++g) rings.At(g).RingScale = lastRadius / rings.At(g).X;
    if (shown >= 2) rings.At(shown).RingScale = 1.0;
    PlaceFan(tree, CheckedPosition(e));
}

void LayoutDescendantFan(TreeState& tree, Database& db, Canvas& canvas) {
    ttre2parm& parm = tree.Parm;
    MeasureFan(tree, db, canvas, false);
    const int32_t count = tree.Generations.Count();
    GenerationTable& rings = tree.Generations;
    int32_t longest = 0;
    for (const tgeneration& g : rings) longest = std::max(longest, g.Y);
    // The fullest generation's stack becomes the whole circle, and every ring shares that scale.
    parm.FanAngleUnits = std::max(1, longest);
    parm.PrintFactors[0] = parm.FanAngleUnits / 3600.0;
    parm.FanRings = count;
    const ttre5pos& root = *tree.Roots.begin()->get();
    // Ring 2 must be long enough for the fullest stack and clear the root's text. A stack of 6283
    // asks for radius 1000, but a root 800 wide raises it to 1200.
    int64_t running = std::max<int64_t>(Round(longest / kTwoPi), Round(1.5 * root.Width));
    for (int32_t g = 2; g <= count; ++g) {
        rings.At(g).X = CheckedPosition(running);
        running += int64_t{rings.At(g).MaxWidth} + RingGap(tree);
    }
    // Scales are relative to ring 2, which keeps 1.0. A ring at twice its radius gets 0.5, since
    // the same angle covers twice the length there.
    for (int32_t g = 3; g <= count; ++g) rings.At(g).RingScale = static_cast<double>(rings.At(2).X) / rings.At(g).X;
    PlaceFan(tree, CheckedPosition(count >= 2 ? running : int64_t{root.Width}));
}

// Leaves out the gap that the layouts add after the last ring, and is 0 when only the root is
// shown.
int32_t FanOuterRadius(const TreeState& tree) {
    const int32_t last = tree.Parm.FanRings;
    if (last < 2) return 0;
    const tgeneration& ring = tree.Generations.At(last);
    return CheckedPosition(int64_t{ring.X} + ring.MaxWidth);
}

FanPoint FanPolar(const ttre2parm& parm, int32_t radius, int64_t arc) {
    const double unit = parm.PrintFactors[0] > 0 ? parm.PrintFactors[0] : 1.0;
    // Turns arc units into tenths of a degree, then radians. With unit 2, arc 1800 is 90 degrees,
    // which gives the centre's X and its Y plus the radius. Arc 0 is moved to 1.
    const double theta = (static_cast<double>(arc == 0 ? 1 : arc) / unit) * kTwoPi / 3600.0;
    return {CheckedPosition(std::llround(std::cos(theta) * radius) + parm.FanCentreX),
            CheckedPosition(std::llround(std::sin(theta) * radius) + parm.FanCentreY)};
}

int32_t FanEscapement(const ttre2parm& parm, int64_t arc) {
    const double unit = parm.PrintFactors[0] > 0 ? parm.PrintFactors[0] : 1.0;
    // In tenths of a degree, turning against the angle of FanPolar: with unit 2, arc 1800 gives
    // 2700.
    return CheckedPosition(3600 - std::llround(static_cast<double>(arc) / unit));
}

// The canvas font at construction becomes the base for every node's text, so it must be set
// beforehand.
FanPainter::FanPainter(TreeState& tree, const Database& db, Canvas& canvas)
    : tree_(tree), db_(db), canvas_(canvas), baseFont_(canvas.Font()) {}

FanPainter::DevicePoint FanPainter::Device(FanPoint point) const {
    const ttre2parm& parm = tree_.Parm;
    const int x = DeviceLimited(PaperXUnlimited(parm, point.x));
    const int y = DeviceLimited(PaperY(parm, point.y, false));
    int halfWidth = kDeviceLimit, halfHeight = kDeviceLimit;
    if (parm.PrintScaling == 0) halfWidth = parm.PageWidth / 2, halfHeight = parm.PageHeight / 2;
    if (parm.PrintScaling == 2)
        halfWidth = static_cast<int>(parm.PageWidth * parm.PrintFactors[3] / 2),
        halfHeight = static_cast<int>(parm.PageHeight * parm.PrintFactors[4] / 2);
    // Half a sheet is tolerated beyond each edge, because text starting outside may reach in: a
    // page 2000 wide accepts -1000 to 3000. With the default bounds nothing counts as off, as the
    // coordinates are already limited.
    const bool off = x > 3 * halfWidth || x < -halfWidth || y > 3 * halfHeight || y < -halfHeight;
    return {x, y, off};
}

void FanPainter::DrawRay(int32_t inner, int32_t outer, int64_t arc) {
    const DevicePoint from = Device(FanPolar(tree_.Parm, inner, arc));
    const DevicePoint to = Device(FanPolar(tree_.Parm, outer, arc));
    canvas_.MoveTo(from.x, from.y);
    canvas_.LineTo(to.x, to.y);
}

void FanPainter::DrawRings() {
    const ttre2parm& parm = tree_.Parm;
    const int32_t last = parm.FanRings;
    const int32_t outer = FanOuterRadius(tree_);
    canvas_.SetBrush(std::nullopt);
    canvas_.SetPen(kBlack, 1);
    const auto circle = [&](int32_t radius) {
        const int left = DeviceLimited(PaperXUnlimited(parm, parm.FanCentreX - radius));
        const int right = DeviceLimited(PaperXUnlimited(parm, parm.FanCentreX + radius));
        const int top = DeviceLimited(PaperY(parm, parm.FanCentreY - radius, false));
        const int bottom = DeviceLimited(PaperY(parm, parm.FanCentreY + radius, false));
        canvas_.Ellipse({left, top, right, bottom});
    };
    for (int32_t g = 2; g <= last; ++g) circle(tree_.Generations.At(g).X);
    circle(outer);
    // Rays for descendants depend on each node's position, so DrawFanNode draws those.
    if (tree_.Roots.Count() == 0 || tree_.Roots.At(1).Kind != kAncestorFanKind) return;
    for (int32_t g = 2; g <= last; ++g) {
        const int64_t slots = int64_t{1} << (g - 1);
        // Rays run one unit before each slot, clear of the text that starts on it. Generation 3 of
        // a 7200-unit circle gets them at -1, 1799, 3599 and 5399.
        for (int64_t k = 0; k < slots; ++k) DrawRay(tree_.Generations.At(g).X, outer, k * parm.FanAngleUnits / slots - 1);
    }
}

bool FanPainter::DrawFanNode(ttre5pos& node) {
    ttre2parm& parm = tree_.Parm;
    const int32_t g = node.Generation;
    // False is returned only here, for an ancestor beyond the rings that had room; a node skipped
    // later for other reasons still returns true.
    if (node.Kind == kAncestorFanKind && g > parm.FanRings) return false;
    // The first node of generation 2 draws the rings and clears the flag, so they appear once
    // until it is set again. A root alone gets none.
    if (g == 2 && parm.RingPass) {
        parm.RingPass = false;
        if (parm.PrintScaling != 2) DrawRings();
    }
    const tgeneration& ring = tree_.Generations.At(g);
    const int32_t lh = tree_.Layout.LineHeight;
    if (node.Kind == kDescendantFanKind && g >= 2) {
        canvas_.SetPen(kBlack, 1);
        DrawRay(ring.X, FanOuterRadius(tree_), int64_t{node.Y} - 1);
    }
    const bool root = g == 1;
    // Text starts one millimetre outside the ring's circle.
    const int32_t radius = CheckedPosition(int64_t{ring.X} + std::llround(tree_.Layout.PixelsPerMmX));
    int64_t arc = node.Y;
    // The root's text sits at the centre, its lines one under the other.
    FanPoint rootAt{CheckedPosition(int64_t{parm.FanCentreX} - ring.MaxWidth / 2),
                    CheckedPosition(int64_t{parm.FanCentreY} - node.Height / 2)};
    const FanPoint anchor = root ? rootAt : FanPolar(parm, radius, arc);
    const DevicePoint at = Device(anchor);
    if (parm.PagesAcross > 0 && parm.PageWidth > 0 && parm.PageHeight > 0) {
        const int64_t row = anchor.y / parm.PageHeight, column = anchor.x / parm.PageWidth;
        // Pages count from 1, row by row: with 3 across, row 1 and column 2 give page 6. This
        // precedes the sheet test so that nodes off the current sheet get their page too.
        node.Page = CheckedPosition(row * parm.PagesAcross + column + 1);
        node.Person->PageStamp = node.Page;
    }
    if (at.offSheet || std::abs(baseFont_.height) <= 1) return true;
    BoxLineFormatter lines(db_, parm);
    ForEachFanLine(lines, db_, parm, *node.Person, [&](const BoxLine& line) {
        CanvasFontSpec font = baseFont_;
        font.escapement = root ? 0 : FanEscapement(parm, arc);
        font.colour = PaletteRgb(line.Colour);
        canvas_.SetFont(font);
        canvas_.SetBrush(std::nullopt);
        const DevicePoint point = Device(root ? rootAt : FanPolar(parm, radius, arc));
        canvas_.TextOut(point.x, point.y, line.Text);
        if (root)
            rootAt.y = CheckedPosition(int64_t{rootAt.y} + lh);
        else
            arc += std::llround(lh * ring.RingScale);
    });
    canvas_.SetFont(baseFont_);
    return true;
}

}  // namespace kinreed
