#include "trees/createnode.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/database.h"
#include "data/familyops.h"
#include "trees/marriagesheld.h"
#include "trees/treestate.h"

namespace kinreed {

namespace {

constexpr int32_t kOldestBlankGeneration = -8;  // nine generations above the root
constexpr int32_t kBloodDescendantLimit = 200;  // kind 7: descendants add only children
constexpr int32_t kBloodAncestorLimit = 50;     // kind 7: ancestors add children and parents
constexpr int32_t kBloodParentsUpTo = 99;       // kind 7 nodes with a larger limit add no parents

// What a node does after it is made, in order; each step may add several children.
enum class Stage : uint8_t {
    Parents,             // father and mother, even when already in the tree
    HourglassTurn,       // kind 3: the descendants start from the highest generation reached
    Children,            // children through every marriage, each once
    SpousesAndChildren,  // kind 4: per marriage the spouse, then its children, each once
    NewParents,          // father and mother not yet in the tree
    Links,               // kind 22: the common-ancestor links
    BlankParents,        // kind 99: a blank father and mother
};

std::span<const Stage> StagesOf(int32_t kind) {
    static constexpr Stage kAncestors[] = {Stage::Parents};
    static constexpr Stage kHourglass[] = {Stage::Parents, Stage::HourglassTurn, Stage::Children};
    static constexpr Stage kDescendants[] = {Stage::Children};
    static constexpr Stage kAllRelatives[] = {Stage::SpousesAndChildren, Stage::NewParents};
    static constexpr Stage kBloodRelatives[] = {Stage::Children, Stage::NewParents};
    static constexpr Stage kCommonLinks[] = {Stage::Links};
    static constexpr Stage kBlank[] = {Stage::BlankParents};
    switch (kind) {
        case 1: case 6: return kAncestors;
        case 3: return kHourglass;
        case 2: case 5: case 9: return kDescendants;
        case 4: return kAllRelatives;
        case 7: return kBloodRelatives;
        case 22: return kCommonLinks;
        case kBlankAncestorKind: return kBlank;
        default: return {};
    }
}

// Records that the data refers to but that are missing (number 0, past the list,
// or an emptied slot) are skipped wherever the tree grows. The in-tree mark is
// read first: it sits in the record itself, the ID behind one more pointer.
bool CanJoin(const tperson* person, bool onlyNew) {
    return person && !(onlyNew && person->InTree) && person->InUse();
}

const tfamily* LiveFamily(const Database& db, int32_t n) {
    const tfamily* family = db.Family(n);
    return family && family->InUse() ? family : nullptr;
}

}  // namespace

struct TreeGrowth::Frame {
    ttre5pos* node;
    int32_t generation;  // kind 3 moves it to the hourglass top before the descendants
    int32_t limit;
    std::span<const Stage> stages;
    size_t stage = 0;
    int32_t marriage = 1;  // next marriage, 1-based
    int32_t slot = 0;      // next parent, link or family member within the stage
};

std::unique_ptr<ttre5pos> TreeGrowth::CreateNode(const NodeRequest& request, ttre5pos* parent) {
    std::unique_ptr<ttre5pos> top = MakeNode(request, parent);
    // One frame per node still adding children: the recursion, without the call stack.
    std::vector<Frame> pending{Frame{top.get(), request.generation, request.limit, StagesOf(request.kind)}};
    NodeRequest next;
    while (!pending.empty()) {
        Frame& frame = pending.back();
        if (NextChild(frame, next)) {
            ttre5pos& child = frame.node->AddChild(MakeNode(next, frame.node));
            pending.push_back(Frame{&child, next.generation, next.limit, StagesOf(next.kind)});
        } else {
            // A blank box grows as kind 99 and is shown as an ancestor once complete.
            if (frame.node->Kind == kBlankAncestorKind) frame.node->Kind = 1;
            pending.pop_back();
        }
    }
    return top;
}

std::unique_ptr<ttre5pos> TreeGrowth::MakeNode(const NodeRequest& request, ttre5pos* parent) {
    if (request.kind < 0 || request.kind > kMaxNodeKind)
        throw TreeLimitError(TreeLimit::Kind, "tree kind " + std::to_string(request.kind) + " is out of range");
    // Blank boxes do not extend the tree upward: they only fill it to the oldest real ancestor.
    AdmitGeneration(request.generation, request.kind != kBlankAncestorKind);
    auto node = std::make_unique<ttre5pos>();
    node->Kind = static_cast<uint16_t>(request.kind);
    node->Generation = request.generation;
    node->Parent = parent;
    node->Person = request.person;
    node->PersonNumber = request.person == &tree_.BlankPerson ? 0 : request.person->ID();
    node->Marriage = tree_.Parm.Option(kShowMarriages) ? request.marriage : 0;
    node->Number = request.number <= kMaxAncestorNumber ? request.number : 0;
    request.person->InTree = true;
    request.person->TreeNode = node.get();
    return node;
}

void TreeGrowth::AdmitGeneration(int32_t generation, bool widensDownward) {
    tree_.MaxGeneration = std::max(tree_.MaxGeneration, generation);
    if (widensDownward) tree_.MinGeneration = std::min(tree_.MinGeneration, generation);
    const int64_t span = int64_t{tree_.MaxGeneration} - tree_.MinGeneration + 1;
    const int64_t index = int64_t{generation} + kMaxTreeGenerations;
    if (span > kMaxTreeGenerations || index < 0 || index >= static_cast<int64_t>(members_.size()))
        throw TreeLimitError(TreeLimit::Generations,
                             "a tree cannot span more than " + std::to_string(kMaxTreeGenerations) + " generations");
    if (++members_[static_cast<size_t>(index)] > kMaxGenerationMembers)
        throw TreeLimitError(TreeLimit::Members, "a tree generation cannot hold more than " +
                                                     std::to_string(kMaxGenerationMembers) + " boxes");
}

bool TreeGrowth::NextChild(Frame& frame, NodeRequest& request) {
    for (; frame.stage < frame.stages.size(); ++frame.stage, frame.marriage = 1, frame.slot = 0) {
        switch (frame.stages[frame.stage]) {
            case Stage::Parents:
            case Stage::NewParents:
                if (NextParent(frame, request)) return true;
                break;
            case Stage::HourglassTurn:
                TurnHourglass(frame);
                break;
            case Stage::Children:
            case Stage::SpousesAndChildren:
                if (NextOfMarriages(frame, request)) return true;
                break;
            case Stage::Links:
                if (NextLink(frame, request)) return true;
                break;
            case Stage::BlankParents:
                if (NextBlankParent(frame, request)) return true;
                break;
        }
    }
    return false;
}

bool TreeGrowth::NextParent(Frame& frame, NodeRequest& request) {
    const ttre5pos& node = *frame.node;
    const int32_t kind = node.Kind;
    bool wanted = true;
    if (kind == 1 || kind == 3) wanted = int64_t{frame.generation} > 2 - int64_t{frame.limit};
    if (kind == 6) wanted = frame.generation < frame.limit;
    if (kind == 7) wanted = frame.limit <= kBloodParentsUpTo;
    const tfamily* family = wanted ? LiveFamily(db_, node.Person->ParentFamily()) : nullptr;
    if (!family) return false;
    const bool onlyNew = frame.stages[frame.stage] == Stage::NewParents;
    while (frame.slot < 2) {
        const int32_t side = frame.slot++;
        tperson* parent = db_.Person(side == 0 ? family->Husband() : family->Wife());
        if (!CanJoin(parent, onlyNew)) continue;
        request = {0, frame.generation - 1, frame.limit, kind, parent, 1};
        if (kind == 1 || kind == 3 || kind == 6) {
            request.kind = kind == 6 ? 6 : 1;
            request.number = ParentAncestorNumber(node.Number, side);
        }
        if (kind == 6) request.generation = frame.generation + 1;
        if (kind == 7) request.limit = kBloodAncestorLimit;
        return true;
    }
    return false;
}

void TreeGrowth::TurnHourglass(Frame& frame) {
    const int32_t top = tree_.MaxGeneration;
    frame.generation = top;
    tree_.Parm.HourglassTop = top;
    // A generations setting near the int32 maximum saturates rather than wraps.
    frame.limit = static_cast<int32_t>(std::min<int64_t>(int64_t{frame.limit} + top - 1, INT32_MAX));
}

bool TreeGrowth::NextOfMarriages(Frame& frame, NodeRequest& request) {
    const ttre5pos& node = *frame.node;
    const int32_t kind = node.Kind;
    if ((kind == 2 || kind == 3 || kind == 5 || kind == 9) && frame.generation >= frame.limit) return false;
    tperson& person = *node.Person;
    const bool withSpouse = frame.stages[frame.stage] == Stage::SpousesAndChildren;
    for (; frame.marriage <= MarriagesHeld(person); ++frame.marriage, frame.slot = 0) {
        const tfamily* family = LiveFamily(db_, person.FamilyAt(frame.marriage));
        if (!family) continue;
        if (frame.slot == 0) {
            ++frame.slot;
            tperson* spouse = withSpouse ? PartnerOf(db_, *family, person) : nullptr;
            if (CanJoin(spouse, true)) {
                request = {0, frame.generation, frame.limit, kind, spouse, 1};
                return true;
            }
        }
        while (frame.slot <= ChildrenHeld(*family)) {
            tperson* child = db_.Person(family->ChildAt(frame.slot++));
            if (!CanJoin(child, true)) continue;
            request = {frame.marriage, frame.generation + 1, frame.limit, kind == 3 ? 2 : kind, child, 1};
            if (kind == 7) request.limit = kBloodDescendantLimit;
            return true;
        }
    }
    return false;
}

bool TreeGrowth::NextLink(Frame& frame, NodeRequest& request) {
    const auto& links = frame.node->Person->CommonLinks;
    while (frame.slot < static_cast<int32_t>(links.size())) {
        tperson* linked = links[static_cast<size_t>(frame.slot++)];
        if (!linked) continue;
        request = {0, frame.generation + 1, frame.limit, 22, linked, 1};
        return true;
    }
    return false;
}

bool TreeGrowth::NextBlankParent(Frame& frame, NodeRequest& request) {
    const ttre5pos& node = *frame.node;
    if (frame.generation <= kOldestBlankGeneration || frame.generation <= tree_.MinGeneration || frame.slot >= 2)
        return false;
    const int32_t side = frame.slot++;
    request = {0, frame.generation - 1, frame.limit, kBlankAncestorKind, &tree_.BlankPerson,
               ParentAncestorNumber(node.Number, side)};
    return true;
}

}  // namespace kinreed
