/*
 * Decides whether a person meets a profile's two filter conditions, collects a person's relatives
 * into a list, and marks what an export must contain. The last two share one depth-first walk: a
 * visitor handles the record just entered and appends further steps, and the mode in each step
 * decides where to go from there. An export needs ExportSelection::Reset first, which sizes the
 * mark vectors and clears the Visited flags. Later MarkForExport calls then add to the same
 * selection without listing a record twice.
 */
#include "data/selection.h"

#include <cstdint>
#include <limits>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/dates.h"
#include "app/profile.h"
#include "app/textutil.h"
#include "data/database.h"
#include "data/familyops.h"
#include "data/filterrecord.h"
#include "data/personfields.h"
#include "data/personops.h"

namespace kinreed {

namespace {

// ---- The profile's filter -------------------------------------------------

enum Comparison : uint32_t { kLess = 0, kGreater = 1, kEqual = 2, kContains = 3, kEmpty = 4, kNotEmpty = 5 };
enum Combination : uint32_t { kBoth = 0, kEither = 1, kFirstOnly = 2 };

using FilterCondition = FilterRecord;

// The text, date and number groups do not overlap, and MatchesCondition tries them in that order.
// A field in none of them and without a case of its own there matches nobody.
bool IsTextField(uint32_t field) {
    switch (field) {
        case 1: case 3: case 5: case 7: case 9: case 10: case 11: case 12: case 13: case 14: case 15:
        case 17: case 18: case 19: case 21: case 23: case 25: case 31: case 33: case 34: case 36: case 42:
            return true;
        default:
            return false;
    }
}

bool IsDateField(uint32_t field) {
    switch (field) {
        case 2: case 4: case 6: case 8: case 30: case 32: case 38:
            return true;
        default:
            return false;
    }
}

// NumberOfField must have a case for each field named here, because its default branch returns the
// child count.
bool IsNumberField(uint32_t field) { return field == 26 || field == 28 || field == 60 || field == 64; }

// Comparisons 4 and 5, shared by text, date and partner tests.
bool TestsEmptiness(uint32_t comparison, std::string_view text) {
    return comparison == kEmpty ? text.empty() : comparison == kNotEmpty && !text.empty();
}

bool MatchesText(std::string_view text, const FilterCondition& c) {
    switch (c.comparison) {
        case kLess: return CompareIgnoreCase(text, c.value) < 0;
        case kGreater: return CompareIgnoreCase(text, c.value) > 0;
        case kEqual: return EqualsIgnoreCase(text, c.value);
        case kContains: return StrPosIgnoreCase(text, c.value) != std::string_view::npos;
        default: return TestsEmptiness(c.comparison, text);
    }
}

bool MatchesDate(const std::string& text, const FilterCondition& c) {
    if (c.comparison == kEmpty || c.comparison == kNotEmpty) return TestsEmptiness(c.comparison, text);
    // Emptiness was settled above on the text itself. From here on the text must yield a date
    // value, so one that gives 0 fails even the "contains" test, which otherwise looks at the text
    // and not at the value.
    const int32_t date = DateValueOf(text);
    if (date == 0) return false;
    const int32_t wanted = DateValueOf(c.value);
    switch (c.comparison) {
        case kLess: return date < wanted;
        case kGreater: return date > wanted;
        case kEqual: return date == wanted;
        case kContains: return StrPosIgnoreCase(text, c.value) != std::string_view::npos;
        default: return false;
    }
}

int NumberOfField(const Database& db, const tperson& person, uint32_t field) {
    switch (field) {
        case 26: return Age(db, person);
        case 28: return person.ID();
        case 60: return person.FamilyCount();
        default: return ChildCountOf(db, person);  // 64
    }
}

bool MatchesNumber(const Database& db, const tperson& person, const FilterCondition& c) {
    int wanted = 0;
    // A wanted value that is not a number matches nobody. Only less, greater and equal apply to
    // number fields.
    if (!ParseInt(c.value, wanted)) return false;
    const int number = NumberOfField(db, person, c.field);
    // Age gives -1 when it is unknown. Without this line such a person would pass "less than 18".
    if (c.field == 26 && number < 0) return false;  // unknown age
    switch (c.comparison) {
        case kLess: return number < wanted;
        case kGreater: return number > wanted;
        case kEqual: return number == wanted;
        default: return false;
    }
}

bool MatchesPartner(const Database& db, const tperson& person, const FilterCondition& c) {
    if (c.comparison == kLess || c.comparison == kGreater) return false;
    // One partner with a matching name is enough. The test needs a partner to look at, so a person
    // without any matches nothing, not even a test for emptiness.
    for (int k = 1; k <= person.FamilyCount(); ++k) {
        const tfamily* family = db.Family(person.FamilyAt(k));
        const tperson* partner = family ? PartnerOf(db, *family, person) : nullptr;
        if (partner && MatchesText(FullName(*partner), c)) return true;
    }
    return false;
}

bool MatchesCondition(const Database& db, const tperson& person, const FilterCondition& c) {
    if (IsTextField(c.field))
        return MatchesText(PersonFieldText(db, person, static_cast<int>(c.field), false), c);
    if (IsDateField(c.field)) return MatchesDate(PersonFieldText(db, person, static_cast<int>(c.field), false), c);
    if (IsNumberField(c.field)) return MatchesNumber(db, person, c);
    switch (c.field) {
        case 53: return MatchesPartner(db, person, c);
        case 61: return !person.IsMale();
        case 62: return person.IsMale();
        case 63: return person.Living();
        case 65: return !person.Living();
        default: return false;
    }
}

// ---- Relation walks --------------------------------------------------------

// One call of a walk. A family step is expanded only when the walk reaches it, so
// that a family visited meanwhile can still be skipped.
struct WalkStep {
    bool isFamily = false;
    int32_t record = 0;
    int mode = 0;
    // 0 means unknown. CollectRelatives passes numbers up the parent lines only; steps to children
    // and partners carry 0, and so do all steps of an export.
    int64_t ancestorNumber = 0;
    // Counted from the start's value: one less for parents, one more for children, the same for
    // partners. Export walks leave it at 0.
    int generation = 0;
    int32_t from = 0;  // for a family step: the person whose own family it is
};
using WalkSteps = std::vector<WalkStep>;

WalkStep PersonStep(int32_t person, int mode, int64_t ancestorNumber, int generation) {
    return {false, person, mode, ancestorNumber, generation, 0};
}

WalkStep FamilyStep(int32_t family, int mode, int32_t from) { return {true, family, mode, 0, 0, from}; }

// The ancestor number of a parent, 2n or 2n + 1; numbers past the int64 range are unknown (0).
int64_t ParentNumber(int64_t n, int parity) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    // Tested before the multiplication, since signed overflow is undefined. Number 5 gives 10 for
    // the father and 11 for the mother; a number whose double plus one would pass the limit gives
    // 0.
    if (n > (kMax - 1) / 2 || n < kMin / 2) return 0;
    return 2 * n + parity;
}

tperson* PersonInUse(Database& db, int32_t n) {
    tperson* person = db.Person(n);
    return person && person->InUse() ? person : nullptr;
}

tfamily* FamilyInUse(Database& db, int32_t n) {
    tfamily* family = db.Family(n);
    return family && family->InUse() ? family : nullptr;
}

// Depth-first walk in call order, on an explicit stack so that long lines of
// generations cannot exhaust the call stack. A person already on the current path
// is not entered again, which ends walks on data where someone is their own ancestor.
//   visitPerson(person, step, isStart, next) and visitFamily(family, step, next)
//   handle one call and append the calls it makes to `next`.
template <class VisitPerson, class VisitFamily>
void Walk(Database& db, tperson& start, const WalkStep& first, VisitPerson visitPerson, VisitFamily visitFamily) {
    // One entered record with the steps its visitor appended. `done` is the number of steps
    // already taken, so the walk can go on in the right place when it returns to this frame.
    struct Frame {
        int32_t person;  // 0 for a family frame
        WalkSteps next;
        size_t done = 0;
    };
    // Marks the current path, not everyone met so far: a person reached over two branches is
    // visited twice. Numbers are 1-based, hence the extra element.
    std::vector<bool> onPath(static_cast<size_t>(db.Persons.Count()) + 1, false);
    auto setOnPath = [&](int32_t person, bool on) {
        if (person > 0 && person < static_cast<int32_t>(onPath.size())) onPath[person] = on;
    };
    std::vector<Frame> stack;

    stack.push_back({start.ID(), {}, 0});
    // The start is visited outside the loop, because only here is isStart true, and it stays on
    // the path until the walk ends. So no branch can come back to it.
    visitPerson(start, first, true, stack.back().next);
    setOnPath(start.ID(), true);

    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.done == top.next.size()) {
            // Leaving a person frees it for other branches, which may reach it in another mode.
            // Family frames carry 0, which setOnPath ignores.
            setOnPath(top.person, false);
            stack.pop_back();
            continue;
        }
        // The step is counted as taken before it is entered, so a skipped one is not tried again.
        const WalkStep step = top.next[top.done++];
        Frame entered{0, {}, 0};
        if (step.isFamily) {
            tfamily* family = FamilyInUse(db, step.record);
            if (!family) continue;
            visitFamily(*family, step, entered.next);
        } else {
            tperson* person = PersonInUse(db, step.record);
            // The null test has to come first: it keeps a number outside the list from being used
            // as an index into onPath.
            if (!person || onPath[step.record]) continue;
            entered.person = step.record;
            visitPerson(*person, step, false, entered.next);
            setOnPath(step.record, true);
        }
        stack.push_back(std::move(entered));  // `top` is not used after this
    }
}

void AddParents(Database& db, const tperson& person, int mode, int64_t fatherNumber, int64_t motherNumber,
                int generation, WalkSteps& next) {
    const tfamily* family = FamilyInUse(db, person.ParentFamily());
    if (!family) return;
    // The father's step comes first, so his whole line is walked before the mother's.
    if (family->Husband() != 0) next.push_back(PersonStep(family->Husband(), mode, fatherNumber, generation));
    if (family->Wife() != 0) next.push_back(PersonStep(family->Wife(), mode, motherNumber, generation));
}

void AddChildren(const tfamily& family, int mode, int generation, WalkSteps& next) {
    for (int k = 1; k <= ChildrenHeld(family); ++k)
        if (family.ChildAt(k) != 0) next.push_back(PersonStep(family.ChildAt(k), mode, 0, generation));
}

void AddPartner(Database& db, const tfamily& family, const tperson& person, int mode, int generation,
                WalkSteps& next) {
    if (const tperson* partner = PartnerOf(db, family, person))
        next.push_back(PersonStep(partner->ID(), mode, 0, generation));
}

template <class Each>
void ForEachOwnFamily(Database& db, const tperson& person, Each each) {
    for (int k = 1; k <= person.FamilyCount(); ++k)
        if (tfamily* family = FamilyInUse(db, person.FamilyAt(k))) each(*family);
}

// The calls CollectRelatives makes from one person.
void CollectNext(Database& db, const tperson& person, const WalkStep& step, bool isStart, WalkSteps& next) {
    const int mode = step.mode;
    const int down = step.generation + 1;
    const int up = step.generation - 1;
    const int64_t n = step.ancestorNumber;
    // Modes 1 and 7 go down, 2 goes up, and 3 goes up and then down from each ancestor. Modes 4
    // and 5 go down and take partners along. Mode 6 takes only the start's partners and children.
    // Mode 15 is given to partners in mode 5 and adds their parents.
    switch (mode) {
        case 1:
        case 7:
            if (mode == 7 && isStart) break;
            ForEachOwnFamily(db, person, [&](const tfamily& f) { AddChildren(f, mode, down, next); });
            break;
        case 2:
        case 3:
            AddParents(db, person, mode, ParentNumber(n, 0), ParentNumber(n, 1), up, next);
            // Ancestors hand their children mode 7, which brings in siblings, uncles and cousins.
            // From a start at 0 a grandparent is -2, an uncle -1 and a cousin 0. The start's own
            // children are left out, and as the start stays on the path, they are not reached
            // through its parents either.
            if (mode == 3 && !isStart)
                ForEachOwnFamily(db, person, [&](const tfamily& f) { AddChildren(f, 7, down, next); });
            break;
        case 4:
        case 5:
            ForEachOwnFamily(db, person, [&](const tfamily& f) {
                // Mode 0 ends the walk at the partner; mode 15 goes one step further, to the
                // partner's parents.
                AddPartner(db, f, person, mode == 4 ? 0 : 15, step.generation, next);
                AddChildren(f, mode, down, next);
            });
            break;
        case 6:
            ForEachOwnFamily(db, person, [&](const tfamily& f) {
                AddPartner(db, f, person, 0, step.generation, next);
                AddChildren(f, 0, down, next);
            });
            break;
        case 15:
            AddParents(db, person, 0, 0, 0, up, next);
            break;
        default:  // 0, 8..14: the person alone
            break;
    }
}

void MarkRecord(std::vector<bool>& marks, int32_t n) {
    // Leaves out 0, which stands for no link, and numbers past the size set by Reset.
    if (n > 0 && n < static_cast<int32_t>(marks.size())) marks[n] = true;
}

// Marks the places, sources and shared notes a person or family cites.
template <class Events, class Notes>
void MarkCited(ExportSelection& selection, const Events& events, const Notes& notes) {
    for (const EventRow& event : events) {
        MarkRecord(selection.sharedMarks, event.Place);
        MarkRecord(selection.sharedMarks, event.Source);
    }
    for (int32_t note : notes) MarkRecord(selection.sharedMarks, note);
}

void MarkPerson(ExportSelection& selection, tperson& person) {
    // The walk may enter a person several times; the flag keeps its number in the list once, also
    // across several calls on one selection.
    if (person.Visited) return;
    person.Visited = true;
    selection.persons.push_back(person.ID());
    MarkRecord(selection.personMarks, person.ID());
    MarkCited(selection, person.Events, person.SharedNotes);
}

void MarkFamily(ExportSelection& selection, tfamily& family) {
    if (family.Visited) return;
    family.Visited = true;
    selection.families.push_back(family.ID());
    MarkRecord(selection.familyMarks, family.ID());
    MarkCited(selection, family.Events, family.SharedNotes);
}

// The calls MarkForExport makes from one person; own and parent families are expanded later.
void ExportNextFromPerson(Database& db, const tperson& person, const WalkStep& step, bool isStart,
                          WalkSteps& next) {
    const int mode = step.mode;
    switch (mode) {
        case 2:
        case 15:
            // Only the family's number is noted here. Whether it was visited is looked at when the
            // walk reaches it, after earlier steps may have marked it.
            if (person.ParentFamily() != 0) next.push_back(FamilyStep(person.ParentFamily(), mode, person.ID()));
            break;
        case 3:
            // The parents are entered directly and their family is not marked here. That happens
            // when a parent, who is not the start, steps into its own families below.
            AddParents(db, person, 3, 0, 0, 0, next);
            if (!isStart)
                for (int k = 1; k <= person.FamilyCount(); ++k) next.push_back(FamilyStep(person.FamilyAt(k), 3, person.ID()));
            break;
        case 7:
            if (isStart) break;
            [[fallthrough]];
        case 4:
        case 5:
        case 6:
            for (int k = 1; k <= person.FamilyCount(); ++k) next.push_back(FamilyStep(person.FamilyAt(k), mode, person.ID()));
            break;
        default:  // 0, 1, 8..14: the person alone
            break;
    }
}

void ExportNextFromFamily(Database& db, ExportSelection& selection, tfamily& family, const WalkStep& step,
                          WalkSteps& next) {
    const int mode = step.mode;
    // Parent families in mode 2 and own families in modes 3 and 6 are walked once.
    if ((mode == 2 || mode == 3 || mode == 6) && family.Visited) return;
    // Modes 4, 5, 7 and 15 also come here for a family already marked. MarkFamily then changes
    // nothing, but the steps are added again, as the family may have been marked in a mode that
    // led elsewhere.
    MarkFamily(selection, family);
    switch (mode) {
        case 2:
        case 15: {
            // Mode 2 keeps climbing from both parents; mode 15 stops at them.
            const int parentMode = mode == 2 ? 2 : 0;
            if (family.Husband() != 0) next.push_back(PersonStep(family.Husband(), parentMode, 0, 0));
            if (family.Wife() != 0) next.push_back(PersonStep(family.Wife(), parentMode, 0, 0));
            break;
        }
        case 3:
        case 7:
            AddChildren(family, 7, 0, next);
            break;
        case 4:
        case 5:
            // The step remembers which spouse the walk came from, so that the other one is added
            // as the partner.
            if (const tperson* from = db.Person(step.from)) AddPartner(db, family, *from, mode == 4 ? 0 : 15, 0, next);
            AddChildren(family, mode, 0, next);
            break;
        case 6:
            if (const tperson* from = db.Person(step.from)) AddPartner(db, family, *from, 0, 0, next);
            AddChildren(family, 0, 0, next);
            break;
        default:
            break;
    }
}

}  // namespace

bool PersonMatchesFilter(const Database& db, const tperson& person, const tprofile& profile) {
    const FilterCondition first = ReadFilterRecord(profile, 1);
    const FilterCondition second = ReadFilterRecord(profile, 2);
    const bool matchesFirst = MatchesCondition(db, person, first);
    // The first record's combination decides and the second's is not consulted. A value outside
    // the enum acts like kBoth. The second condition is evaluated only when the first leaves the
    // result open.
    switch (first.combination) {
        case kEither: return matchesFirst || MatchesCondition(db, person, second);
        case kFirstOnly: return matchesFirst;
        default: return matchesFirst && MatchesCondition(db, person, second);
    }
}

void CollectRelatives(Database& db, tperson& person, int mode, std::vector<int32_t>& list, int64_t ancestorNumber,
                      int limit, int generation) {
    // People already in the caller's list are not added again and keep their mark, but the walk
    // still goes on through them.
    std::unordered_set<int32_t> listed(list.begin(), list.end());
    auto visitPerson = [&](tperson& p, const WalkStep& step, bool isStart, WalkSteps& next) {
        // The mark keeps the generation of the first path that reached the person, whereas the
        // ancestor number below is overwritten on each visit, so the last path counts.
        if (listed.insert(p.ID()).second) {
            p.SetInt(kPersonMark, step.generation);
            list.push_back(p.ID());
        }
        p.AncestorNumber = step.ancestorNumber;
        // Whoever stands at the limit is listed but not followed. Starting at 0 in mode 1, a limit
        // of 2 ends with the grandchildren; going up, the limit has to be negative, such as -2 for
        // grandparents.
        if (step.generation == limit) return;
        CollectNext(db, p, step, isStart, next);
    };
    // CollectNext appends person steps only, so this visitor is there just to satisfy Walk.
    auto noFamilySteps = [](tfamily&, const WalkStep&, WalkSteps&) {};
    Walk(db, person, PersonStep(person.ID(), mode, ancestorNumber, generation), visitPerson, noFamilySteps);
}

void ExportSelection::Reset(Database& db) {
    persons.clear();
    families.clear();
    // The extra element lets record numbers index the marks directly. Records added after this
    // have no mark, so Reset has to run again before they can be marked.
    personMarks.assign(static_cast<size_t>(db.Persons.Count()) + 1, false);
    familyMarks.assign(static_cast<size_t>(db.Families.Count()) + 1, false);
    sharedMarks.assign(static_cast<size_t>(db.Shared.Count()) + 1, false);
    for (auto& p : db.Persons)
        if (p) p->Visited = false;
    for (auto& f : db.Families)
        if (f) f->Visited = false;
}

void MarkForExport(Database& db, tperson& person, int mode, ExportSelection& selection) {
    auto visitPerson = [&](tperson& p, const WalkStep& step, bool isStart, WalkSteps& next) {
        // The steps are added even if the person was marked before. Someone first met as a partner
        // in mode 0 may turn up again as a descendant in mode 4, and must then lead on to the
        // children.
        MarkPerson(selection, p);
        ExportNextFromPerson(db, p, step, isStart, next);
    };
    auto visitFamily = [&](tfamily& f, const WalkStep& step, WalkSteps& next) {
        ExportNextFromFamily(db, selection, f, step, next);
    };
    Walk(db, person, PersonStep(person.ID(), mode, 0, 0), visitPerson, visitFamily);
}

}  // namespace kinreed
