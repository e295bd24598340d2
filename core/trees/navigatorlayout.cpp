/*
 * Computes symbol places and lines for the navigator from one person's families. The sibling row
 * comes first because it fixes focusX, on which the parents and marriage rows are then aligned.
 * Records that are absent or deleted keep their place as a missing symbol, so the rows do not
 * close up.
 */
#include "trees/navigatorlayout.h"

#include <algorithm>

#include "data/database.h"

namespace kinreed {

namespace {

constexpr int kFirstX = 25, kStep = 30;
constexpr int kParentY = 10, kSiblingY = 40, kFirstMarriageY = 70, kChildDrop = 10;
constexpr int kParentOffset = 15;  // parents stand this far left and right of the person

const tperson* InUse(const Database& db, int32_t n) {
    const tperson* p = db.Person(n);
    return p && p->InUse() ? p : nullptr;
}

// A relative that is not there (no record, or a deleted one) stands as the missing-person symbol.
NavigatorSymbolPlace Relative(const Database& db, int32_t n, NavigatorSymbol shown, int x, int y) {
    if (!InUse(db, n)) return {NavigatorSymbol::Missing, 0, x, y};
    return {shown, n, x, y};
}

// The Woman returned for a record not in use does not show, since Relative turns the same number
// into Missing.
NavigatorSymbol BySex(const Database& db, int32_t n) {
    const tperson* p = InUse(db, n);
    return p && p->IsMale() ? NavigatorSymbol::Man : NavigatorSymbol::Woman;
}

void PlaceSiblings(const Database& db, int32_t person, const tfamily& parents, NavigatorLayout& layout) {
    int x = kFirstX;
    for (int k = 1; k <= parents.ChildCount(); ++k, x += kStep) {
        const int32_t child = parents.ChildAt(k);
        if (child == person) {
            // The person's place among the siblings sets the column for the rest: as third child x
            // is 25 + 2 * 30 = 85.
            layout.focusX = x;
            layout.symbols.push_back({NavigatorSymbol::Focus, person, x, kSiblingY});
        } else {
            layout.symbols.push_back(Relative(db, child, BySex(db, child), x, kSiblingY));
        }
        layout.lastSiblingX = x;
    }
    const int fx = layout.focusX;
    layout.symbols.push_back(Relative(db, parents.Husband(), NavigatorSymbol::Man, fx - kParentOffset, kParentY));
    layout.symbols.push_back(Relative(db, parents.Wife(), NavigatorSymbol::Woman, fx + kParentOffset, kParentY));
    layout.lines.push_back({kFirstX, 47, layout.lastSiblingX, 47});
    // Symbol centres are 10 right and 7 below their corner, so the father at fx - 15, 10 has his
    // centre at fx - 5, 17 and the person at fx + 10, 47.
    layout.lines.push_back({fx - 5, 17, fx + 10, 47});
    layout.lines.push_back({fx + 10, 47, fx + 25, 17});
}

// A null family still takes its row: spouse number 0 goes to Relative and no children are placed.
void PlaceMarriage(const Database& db, int32_t person, const tfamily* family, int y, NavigatorLayout& layout) {
    const int fx = layout.focusX;
    int32_t spouse = 0;
    int children = 0;
    if (family) {
        spouse = family->Husband() == person ? family->Wife() : family->Husband();
        children = family->ChildCount();
    }
    layout.symbols.push_back(Relative(db, spouse, NavigatorSymbol::Spouse, fx, y));
    for (int k = 1; k <= children; ++k) {
        const int32_t child = family->ChildAt(k);
        layout.symbols.push_back(Relative(db, child, BySex(db, child), fx + kStep * k, y + kChildDrop));
    }
    // With focusX 25 and three children the last stands at 25 + 90 = 115; a childless marriage
    // counts as focusX itself.
    layout.widest = std::max(layout.widest, fx + kStep * children);
    if (children > 0) {
        // From the spouse's centre to the left edge of the first child, at the child's mid height;
        // with more children the line runs on to the last one.
        layout.lines.push_back({fx + 10, y + 7, fx + 30, y + 17});
        if (children > 1) layout.lines.push_back({fx + 30, y + 17, fx + kStep * children, y + 17});
    }
}

}  // namespace

NavigatorLayout LayOutNavigator(const Database& db, int32_t person) {
    NavigatorLayout layout;
    const tperson* focus = InUse(db, person);
    if (!focus) return layout;

    const tfamily* parents = db.Family(focus->ParentFamily());
    if (parents && parents->InUse())
        PlaceSiblings(db, person, *parents, layout);
    else
        layout.symbols.push_back({NavigatorSymbol::Focus, person, kFirstX, kSiblingY});

    layout.marriages = focus->FamilyCount();
    for (int i = 1; i <= layout.marriages; ++i) {
        const tfamily* family = db.Family(focus->FamilyAt(i));
        PlaceMarriage(db, person, family && family->InUse() ? family : nullptr, kFirstMarriageY + kStep * (i - 1),
                      layout);
    }
    // Ends at the centre of the last spouse: two marriages give 47 + 60 = 107, and the second row
    // starts at 100 with its centre 7 lower.
    if (layout.marriages > 0)
        layout.lines.push_back({layout.focusX + 10, 47, layout.focusX + 10, 47 + kStep * layout.marriages});

    layout.scrollRange = layout.widest + 100;
    return layout;
}

}  // namespace kinreed
