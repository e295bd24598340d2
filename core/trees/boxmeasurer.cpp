/*
 * Computes the size and first position of each box in a subtree. For every node it counts the
 * lines and widest text of the person and then of each marriage, adds the padding, and moves the
 * generation's frontiers past the box so that the next one of that generation starts clear of it.
 * The line counts are stored in the persons, where the painter reads them to find the start of
 * each block.
 */
#include "trees/boxmeasurer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "app/canvas.h"
#include "data/database.h"
#include "data/family.h"
#include "data/familyops.h"
#include "data/person.h"
#include "trees/boxpadding.h"
#include "trees/marriagesheld.h"
#include "trees/layoutarithmetic.h"
#include "trees/treedirection.h"
#include "trees/treestate.h"
#include "trees/treewalk.h"

namespace kinreed {

namespace {

constexpr int kShowPictures = 24;
constexpr int kPictureAbove = 37;
constexpr int32_t kPictureLines = 10;  // a picture is 10 line heights square

// Marriage blocks run along x in vertical directions: 0, -W, +W, -2W, +2W, ...
int64_t VerticalMarriageOffset(int32_t marriage, int32_t familyNumberWidth) {
    // Integer division pairs the marriages around the first: marriage 1 gives 0, 2 gives -1, 3
    // gives 1, 4 gives -2 and 5 gives 2, each times the width.
    const int64_t k = marriage % 2 == 1 ? marriage / 2 : -(marriage / 2);
    return k * familyNumberWidth;
}

int32_t FamilyNumberWidth(const Canvas& canvas, const tfamily& family) {
    std::array<char, 12> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), family.ID()).ptr;
    return canvas.TextWidth(std::string_view(digits.data(), static_cast<size_t>(end - digits.data()))) + 8;
}

}  // namespace

BoxMeasurer::BoxMeasurer(TreeState& tree, Database& db, Canvas& canvas, TreePictureTest hasPicture)
    : tree_(tree), db_(db), canvas_(canvas), hasPicture_(std::move(hasPicture)), lines_(db, tree.Parm) {}

int32_t BoxMeasurer::CountLines(tperson& person, const tfamily* marriage, int64_t& boxWidth) {
    const ttre2parm& parm = tree_.Parm;
    const int64_t lh = tree_.Layout.LineHeight;
    int64_t widest = 0;
    int32_t lines = 0;
    const auto count = [&](const BoxLine& line) {
        ++lines;
        widest = std::max<int64_t>(widest, canvas_.TextWidth(line.Text));
    };
    // The spouse's name is left out here because the person lines that follow count it; starting
    // at type 1 would count it twice.
    if (marriage) lines_.ForEachMarriageLine(*marriage, &person, 2, count);
    lines_.ForEachPersonLine(person, kNameLine, count);
    if (parm.Option(kShowPictures) && hasPicture_ && hasPicture_(person)) {
        if (parm.Option(kPictureAbove)) {
            lines += kPictureLines;
            widest = std::max(widest, kPictureLines * lh);
        } else {
            widest += kPictureLines * lh;
            lines = std::max(lines, kPictureLines);
        }
    }
    (marriage ? person.SpouseLines : person.PersonLines) = lines;
    // The blocks of a box are stacked, so the width is the maximum over all calls and not their
    // sum.
    boxWidth = std::max(boxWidth, widest);
    return lines;
}

void BoxMeasurer::MeasureNode(ttre5pos& node) {
    tree_.Layout.LineHeight = canvas_.TextHeight("Abc");
    WalkTree(node, [this](ttre5pos& each) { MeasureOne(each); });
}

void BoxMeasurer::MeasureOne(ttre5pos& node) {
    const ttre2parm& parm = tree_.Parm;
    const bool horizontal = IsHorizontalDirection(parm.Direction);
    const int64_t lh = tree_.Layout.LineHeight;
    tgeneration& g = tree_.Generations.At(node.Generation);
    node.X = g.X;
    node.Y = g.Y;

    tperson& person = *node.Person;
    // Must be set before CountLines, since the ancestor number line takes its text, and so its
    // width, from this field.
    person.AncestorNumber = node.Number;
    int64_t width = 0;
    int64_t lines = CountLines(person, nullptr, width);

    node.MarriageOffsets.clear();
    if (parm.Option(kShowMarriages)) {
        const int32_t marriages = MarriagesHeld(person);
        // The offsets are indexed by marriage number from 1, hence the extra entry; a family that
        // is skipped below keeps 0.
        node.MarriageOffsets.assign(static_cast<size_t>(marriages) + 1, 0);
        for (int32_t i = 1; i <= marriages; ++i) {
            const tfamily* family = db_.Family(person.FamilyAt(i));
            if (!family || !family->InUse()) continue;
            // `lines` holds only the blocks counted so far, so this offset must be taken before
            // the spouse is added: after 5 lines at height 12 it is 72.
            const int64_t offset = horizontal ? (lines + 1) * lh : VerticalMarriageOffset(i, FamilyNumberWidth(canvas_, *family));
            node.MarriageOffsets[static_cast<size_t>(i)] = CheckedPosition(offset);
            tperson* spouse = PartnerOf(db_, *family, person);
            lines += spouse && spouse->InUse() ? CountLines(*spouse, family, width) : 1;
        }
    }
    g.MaxLines = CheckedPosition(std::max<int64_t>(g.MaxLines, lines));

    node.Height = CheckedBoxSize(int64_t{BoxPadding(tree_, canvas_, node, 12)} + lines * lh +
                                 BoxPadding(tree_, canvas_, node, 6));
    node.Width = CheckedBoxSize(int64_t{BoxPadding(tree_, canvas_, node, 3)} + BoxPadding(tree_, canvas_, node, 9) + width);
    g.MaxWidth = std::max<int32_t>(g.MaxWidth, node.Width);
    g.MaxHeight = std::max<int32_t>(g.MaxHeight, node.Height);
    // Both frontiers advance whatever the direction, with a gap of two line heights in x and one
    // in y: a box at y 10 with height 70 and line height 12 moves g.Y to 92.
    g.X = CheckedPosition(int64_t{node.X} + node.Width + 2 * lh);
    g.Y = CheckedPosition(int64_t{node.Y} + node.Height + lh);
}

}  // namespace kinreed
