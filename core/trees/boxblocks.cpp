/*
 * Paints the contents of one box from top to bottom. DrawBlocks takes the text edges and the first
 * line position from the node and its padding, then paints the person's block and, when marriages
 * are shown, a block for each family in use. A block with a known person ends where its stored
 * line count says, not where its last text line fell. The box must therefore have been measured
 * with the same options first, which fills PersonLines and SpouseLines.
 */
#include "trees/boxblocks.h"

#include <utility>

#include "data/database.h"
#include "data/family.h"
#include "data/familyops.h"
#include "data/person.h"
#include "trees/boxpadding.h"
#include "trees/familyoval.h"
#include "trees/layoutarithmetic.h"
#include "trees/marriagesheld.h"
#include "trees/treedevice.h"
#include "trees/treestate.h"

namespace kinreed {

namespace {

constexpr int kShowPictures = 24;
constexpr int kPictureAbove = 37;
constexpr int64_t kPictureLines = 10;  // a picture is 10 line heights square
constexpr int kPictureInset = 3;       // device units between the picture and its outline
constexpr int32_t kAncestorKind = 1;

}  // namespace

BoxBlockPainter::BoxBlockPainter(const TreeState& tree, const Database& db, Canvas& canvas, const TreeDevice& device,
                                 TreePictureLookup pictures)
    : tree_(tree), db_(db), canvas_(canvas), device_(device), pictures_(std::move(pictures)), lines_(db, tree.Parm) {}

void BoxBlockPainter::DrawBlocks(const ttre5pos& node, Rgb frameColour) {
    textX_ = int64_t{node.X} + BoxPadding(tree_, canvas_, node, 9);
    lineY_ = int64_t{node.Y} + BoxPadding(tree_, canvas_, node, 12);
    textRight_ = int64_t{node.X} + node.Width - BoxPadding(tree_, canvas_, node, 3);
    PersonBlock(node);
    if (!tree_.Parm.Option(kShowMarriages)) return;
    const tperson& person = *node.Person;
    const int32_t marriages = MarriagesHeld(person);
    for (int32_t i = 1; i <= marriages; ++i) {
        const tfamily* family = db_.Family(person.FamilyAt(i));
        if (family && family->InUse()) SpouseBlock(node, i, *family, frameColour);
    }
}

// An ancestor's oval names its parents' family, a descendant's its marriages; either only
// when those families' boxes are in the tree.
bool BoxBlockPainter::Decorates(const ttre5pos& node, bool ancestor) const {
    // Comparing two truth values lets one test serve both callers: with `ancestor` true only kind
    // 1 passes, with false only the other kinds.
    return (node.Kind == kAncestorKind) == ancestor && node.ChildCount() > 0 && device_.Decorated();
}

void BoxBlockPainter::PersonBlock(const ttre5pos& node) {
    const int64_t blockStart = lineY_;
    const tperson& person = *node.Person;
    if (Decorates(node, true))
        if (const auto placement = ParentFamilyOvalPlacement(node.SideCode))
            PaintFamilyNumber(canvas_, tree_, node, *placement, 0, db_.Family(person.ParentFamily()),
                              device_.Y(CheckedPosition(blockStart)));
    PictureAndLines(node, person, blockStart);
    // The stored count sets the next start because a picture beside the text can be the taller
    // part: 4 text lines beside a picture count as 10, so at line height 12 the next block begins
    // 120 units down, not 48.
    lineY_ = blockStart + int64_t{person.PersonLines} * tree_.Layout.LineHeight;
}

void BoxBlockPainter::SpouseBlock(const ttre5pos& node, int32_t marriage, const tfamily& family, Rgb frameColour) {
    const int64_t blockStart = lineY_;
    const int deviceStart = device_.Y(CheckedPosition(blockStart));
    canvas_.SetPen(frameColour, 1);
    canvas_.MoveTo(device_.X(CheckedPosition(textX_)), deviceStart);
    canvas_.LineTo(device_.X(CheckedPosition(textRight_)), deviceStart);
    if (Decorates(node, false))
        if (const auto placement = MarriageOvalPlacement(node.SideCode))
            PaintFamilyNumber(canvas_, tree_, node, *placement, marriage, &family, deviceStart);

    const tperson* spouse = PartnerOf(db_, family, *node.Person);
    if (!spouse || !spouse->InUse()) {
        // An unknown partner takes exactly one line, which DrawText adds to the line position; the
        // measurer counts 1 for the same case.
        DrawText("?", kBlack);
        return;
    }
    // Starts at type 2 because the spouse's name comes with the person lines below, so the
    // marriage date and place stand above the name.
    lines_.ForEachMarriageLine(family, spouse, 2, [this](const BoxLine& line) { DrawLine(line); });
    PictureAndLines(node, *spouse, blockStart);
    lineY_ = blockStart + int64_t{spouse->SpouseLines} * tree_.Layout.LineHeight;
}

void BoxBlockPainter::PictureAndLines(const ttre5pos& node, const tperson& person, int64_t blockStart) {
    const int64_t lh = tree_.Layout.LineHeight;
    const bool above = tree_.Parm.Option(kPictureAbove);
    int32_t firstLine = kNameLine;
    int64_t left = 0, top = 0, right = 0, bottom = 0;
    if (above) {
        // The name is drawn before `top` is taken, so lineY_ has already moved down and the
        // picture lands under the name.
        if (auto name = lines_.PersonLine(person, kNameLine)) DrawLine(*name);
        firstLine = kNameLine + 1;
        left = node.X, right = int64_t{node.X} + node.Width;
        top = lineY_, bottom = lineY_ + kPictureLines * lh;
    } else {
        // Beside the text, the picture hangs from the block's start against the right text edge:
        // with line height 12 and textRight_ 300 it spans x 180 to 300 and is 116 high, 2 units
        // short at each end.
        left = textRight_ - kPictureLines * lh, right = textRight_;
        top = blockStart + 2, bottom = blockStart + kPictureLines * lh - 2;
    }
    const auto picture = tree_.Parm.Option(kShowPictures) && pictures_ ? pictures_(person) : std::nullopt;
    if (picture) {
        const CanvasRect rect{device_.X(CheckedPosition(left)), device_.Y(CheckedPosition(top)),
                              device_.X(CheckedPosition(right)), device_.Y(CheckedPosition(bottom))};
        if (!rect.IsEmpty()) {
            canvas_.DrawPicture(*picture, rect.Inset(kPictureInset));
            canvas_.SetPen(kBlack, 1);
            canvas_.SetBrush(std::nullopt);
            canvas_.Rectangle(rect);
        }
        // The ten lines are skipped even when the device rectangle was empty and nothing was
        // painted, because the measured count includes them.
        if (above) lineY_ += kPictureLines * lh;
    }
    lines_.ForEachPersonLine(person, firstLine, [this](const BoxLine& line) { DrawLine(line); });
}

void BoxBlockPainter::DrawText(std::string_view text, Rgb colour) {
    canvas_.SetBrush(std::nullopt);
    CanvasFontSpec font = canvas_.Font();
    font.colour = colour;
    canvas_.SetFont(font);
    canvas_.TextOut(device_.X(CheckedPosition(textX_)), device_.Y(CheckedPosition(lineY_)), text);
    lineY_ += tree_.Layout.LineHeight;
}

}  // namespace kinreed
