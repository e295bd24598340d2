/*
 * Merges two person records: the first is kept, the second is deleted after its data and family
 * links have passed over. MergePlanner only reads and records each decision in MergeSteps,
 * Describe turns these into lines for the user, and Carry executes them. Preview and merge share
 * the planning path, so they agree as long as the database is unchanged between them. Differing
 * values that cannot be taken over are written into the private note of the surviving person or
 * family. Refusals are settled before anything is changed.
 */
#include "check/pcomparemerge.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "app/langtext.h"
#include "app/textutil.h"
#include "check/pcomparegaps.h"
#include "data/database.h"
#include "data/familyops.h"
#include "data/personfields.h"
#include "data/personops.h"
#include "data/sharedusers.h"

namespace kinreed {

namespace {

constexpr int kTextKept = 2251, kTextDeleted = 2252, kTextFilled = 2253, kTextDiffering = 2254;
constexpr int kTextChildPlaceTaken = 2255, kTextParentsJoined = 2256, kTextParentsLeft = 2257;
constexpr int kTextSiblingLeaves = 2258, kTextFamilyTaken = 2259, kTextFamiliesJoined = 2260;
constexpr int kTextNotesAndPictures = 2261, kTextAdoptions = 2262, kTextPersonNoteHeading = 2263;
constexpr int kTextFamilyNoteHeading = 2264, kTextRelatedRefusal = 2265, kTextKindOfUnion = 2267;
constexpr int kTextSamePersonRefusal = 2268;
constexpr int kTextFamilyFull = 1694;
constexpr int kTextSex = 156, kTextMale = 157, kTextFemale = 158;
constexpr int kTextFather = 171, kTextMother = 172, kTextAdoptiveFather = 173, kTextAdoptiveMother = 174;
constexpr int kTextFirstName = 711, kTextLastName = 712, kTextYellowNote = 287, kTextPrivateNote = 949;
constexpr int kTextNotes = 913, kTextPictures = 914, kTextNote = 170;
constexpr int kTextDate = 909, kTextPlace = 910, kTextSource = 178, kTextMarried = 166, kTextEndOfMarriage = 1016;
constexpr int kTextFirstStartStatus = 490, kTextFirstEndStatus = 496;
constexpr int kPreMarriageCaption = 6;
constexpr size_t kMostRefs = 30;  // more picture references fail the integrity check
const std::string kCrLf = "\r\n";

// "Label: value"; a label that ends in a colon already keeps its own.
std::string NoteLine(std::string_view label, std::string_view value) {
    // The emptiness test must come first, because back() on an empty view is undefined.
    const bool hasColon = !label.empty() && label.back() == ':';
    return std::string(label) + (hasColon ? " " : ": ") + std::string(value);
}

// Appends a heading and its lines to a note, on a new line when the note has text already.
void AppendNoteBlock(TextBlock& note, const std::string& heading, const std::vector<std::string>& lines) {
    // Without lines the heading is left out too, so a merge that leaves nothing over does not
    // alter the note.
    if (lines.empty()) return;
    std::string block = heading;
    for (const std::string& line : lines) block += kCrLf + line;
    note.Set(note.IsEmpty() ? block : note.String() + kCrLf + block);
}

const tperson* PersonInUse(const Database& db, int32_t n) {
    const tperson* person = db.Person(n);
    return person && person->InUse() ? person : nullptr;
}

const tfamily* FamilyInUse(const Database& db, int32_t n) {
    const tfamily* family = db.Family(n);
    return family && family->InUse() ? family : nullptr;
}

std::string NameOf(const Database& db, int32_t person) {
    const tperson* p = PersonInUse(db, person);
    return p ? DisplayName(*p, true) : std::string();
}

// 0 means either that the person is no spouse here or that the partner's place is empty; callers
// take both as "no partner".
int32_t PartnerNumber(const tfamily& family, int32_t person) {
    if (family.Husband() == person) return family.Wife();
    return family.Wife() == person ? family.Husband() : 0;
}

// Zero entries and repeated numbers drop out, so the size is the number of distinct children,
// which the limit check relies on.
std::set<int32_t> ChildrenOf(const tfamily& family) {
    std::set<int32_t> children;
    for (int k = 1; k <= ChildrenHeld(family); ++k)
        if (family.ChildAt(k) != 0) children.insert(family.ChildAt(k));
    return children;
}

// Two shared notes say the same when they are one record or records of equal title and text.
bool SameSharedRecord(const Database& db, int32_t a, int32_t b) {
    return a == b || (db.Shared.SharedTitle(a) == db.Shared.SharedTitle(b) &&
                      db.Shared.SharedLongText(a) == db.Shared.SharedLongText(b));
}

// The shared notes of `from` that `into` lacks: those that fit its free slots, and the rest.
struct NoteShares {
    std::vector<int32_t> moved;
    std::vector<int32_t> left;
};

// Only plans; PutNotes does the writing. A slot counts as free when ValidShared answers 0 for it,
// even if a number still stands there. With two slots taken and two new notes in `from`, the first
// is moved and the second is left for the text note.
NoteShares ShareNotes(const Database& db, const std::array<int32_t, 3>& into, const std::array<int32_t, 3>& from) {
    NoteShares shares;
    int freeSlots = 0;
    for (int32_t note : into)
        if (db.Shared.ValidShared(note) == 0) ++freeSlots;
    for (int32_t note : from) {
        if (db.Shared.ValidShared(note) == 0) continue;
        const bool held = std::any_of(into.begin(), into.end(), [&](int32_t own) {
            return db.Shared.ValidShared(own) != 0 && SameSharedRecord(db, own, note);
        });
        if (held) continue;
        if (static_cast<int>(shares.moved.size()) < freeSlots)
            shares.moved.push_back(note);
        else
            shares.left.push_back(note);
    }
    return shares;
}

// Uses the same test for a free slot as ShareNotes, so every planned note finds a place as long as
// the slots have not changed in between. Notes keep their order.
void PutNotes(const Database& db, std::array<int32_t, 3>& into, const std::vector<int32_t>& notes) {
    auto next = notes.begin();
    for (int32_t& slot : into)
        if (next != notes.end() && db.Shared.ValidShared(slot) == 0) slot = *next++;
}

// The picture references of `from` that `into` lacks: those within the 30 a record holds, and the rest.
struct RefShares {
    std::vector<int32_t> moved;
    std::vector<int32_t> left;
};

// With 29 references in `into` and three new ones in `from`, the first is moved and the other two
// are left. An `into` that already holds 30 or more receives nothing, and a reference moved once
// is not moved again.
RefShares ShareRefs(const std::vector<int32_t>& into, const std::vector<int32_t>& from) {
    RefShares shares;
    size_t count = into.size();
    for (int32_t ref : from) {
        if (std::find(into.begin(), into.end(), ref) != into.end()) continue;
        if (std::find(shares.moved.begin(), shares.moved.end(), ref) != shares.moved.end()) continue;
        if (count < kMostRefs) {
            shares.moved.push_back(ref);
            ++count;
        } else {
            shares.left.push_back(ref);
        }
    }
    return shares;
}

// Only what found no place is written down, so the reader of the note can still find the shared
// note or picture by its number.
void NoteLeftovers(const Database& db, const NoteShares& notes, const RefShares& refs, std::vector<std::string>& lines) {
    for (int32_t note : notes.left) lines.push_back(NoteLine(LangText(kTextNotes), db.Shared.SharedTitleWithId(note)));
    for (int32_t ref : refs.left) lines.push_back(NoteLine(LangText(kTextPictures), IntText(ref)));
}

// Whether `source` can be joined into `target`: every spouse of `source` other than `absorbed`
// is a spouse of `target` too or finds its place there empty.
bool SpousesFit(const tfamily& target, const tfamily& source, int32_t absorbed) {
    for (FamilyInt slot : {kHusband, kWife}) {
        const int32_t spouse = source.Ints[slot];
        if (spouse == 0 || spouse == absorbed) continue;
        // If the source has husband 5 and wife 8, a target with husband 5 and no wife fits, while
        // one with wife 9 does not. A spouse who stands in the target's other slot also fits,
        // being a member already.
        if (spouse != target.Husband() && spouse != target.Wife() && target.Ints[slot] != 0) return false;
    }
    return true;
}

// Family fields that pass from one family to another when the two are joined.
class FamilyJoin {
public:
    FamilyJoin(Database& db, tfamily& target, tfamily& source) : db_(db), target_(target), source_(source) {}

    // The order of these calls is the order of the lines in the note. Each helper follows one
    // pattern: nothing when the source is empty or equal, a copy when the target is empty,
    // otherwise a line in lines_.
    void FillFields() {
        Event(kMarriage, LangText(kTextMarried));
        Event(kPreMarriage, db_.Header.Caption(kPreMarriageCaption));
        const std::string endLabel = LangText(kTextEndOfMarriage);
        Date(target_.EndDate, source_.EndDate, endLabel + ", " + LangText(kTextDate));
        Status(kEndStatus, endLabel, kTextFirstEndStatus, source_.EndStatus());
        Status(kStartStatus, LangText(kTextKindOfUnion), kTextFirstStartStatus, source_.StartStatus());
        Text(kFamilyNote, LangText(kTextNote));
        Text(kFamilyPrivateNote, LangText(kTextPrivateNote));
        const NoteShares notes = ShareNotes(db_, target_.SharedNotes, source_.SharedNotes);
        PutNotes(db_, target_.SharedNotes, notes.moved);
        const RefShares refs = ShareRefs(target_.Refs, source_.Refs);
        target_.Refs.insert(target_.Refs.end(), refs.moved.begin(), refs.moved.end());
        NoteLeftovers(db_, notes, refs, lines_);
        // Must come after the private note has been treated as a field. Appended earlier, the
        // block would make an empty note look filled, and the source's own note would be listed as
        // differing and not copied. The heading carries the source's number, whose record is about
        // to be emptied.
        AppendNoteBlock(target_.Texts[kFamilyPrivateNote], WithNumbers(LangText(kTextFamilyNoteHeading), {source_.ID()}),
                        lines_);
    }

private:
    void Date(DateField& into, const DateField& from, const std::string& label) {
        if (from.IsEmpty() || into.Text() == from.Text()) return;
        if (into.IsEmpty())
            into = from;
        else
            lines_.push_back(NoteLine(label, from.Text()));
    }
    // A target number without a valid record counts as empty and is replaced; the number stored is
    // the one ValidShared returned.
    void Shared(int32_t& into, int32_t from, const std::string& label) {
        const int32_t valid = db_.Shared.ValidShared(from);
        if (valid == 0 || SameSharedRecord(db_, db_.Shared.ValidShared(into), valid)) return;
        if (db_.Shared.ValidShared(into) == 0)
            into = valid;
        else
            lines_.push_back(NoteLine(label, db_.Shared.SharedTitleWithId(valid)));
    }
    void Event(FamilyEvent row, const std::string& label) {
        Date(target_.Events[row].Date, source_.Events[row].Date, label + ", " + LangText(kTextDate));
        Shared(target_.Events[row].Place, source_.Events[row].Place, label + ", " + LangText(kTextPlace));
        Shared(target_.Events[row].Source, source_.Events[row].Source, label + ", " + LangText(kTextSource));
    }
    // Only the start and end status may be passed, as any index other than kStartStatus is read as
    // the end status. A differing start status of 2 is written with language text 490 + 2 = 492.
    void Status(FamilyInt index, const std::string& label, int firstText, int32_t value) {
        const int32_t own = index == kStartStatus ? target_.StartStatus() : target_.EndStatus();
        if (value == 0 || value == own) return;
        if (own == 0)
            target_.Ints[index] = source_.Ints[index];
        else
            lines_.push_back(NoteLine(label, LangText(firstText + value)));
    }
    void Text(FamilyText slot, const std::string& label) {
        const TextBlock& from = source_.Texts[slot];
        TextBlock& into = target_.Texts[slot];
        if (from.IsEmpty() || into.Text() == from.Text()) return;
        if (into.IsEmpty())
            into.Set(from.Text());
        else
            lines_.push_back(NoteLine(label, from.Text()));
    }

    Database& db_;
    tfamily& target_;
    tfamily& source_;
    std::vector<std::string> lines_;
};

// Joins `source` into `target`: its fields fill the gaps, its children and spouses move over
// (`absorbed`, the person about to be deleted, only leaves it), and its slot is emptied.
void JoinFamilyInto(Database& db, tfamily& target, tfamily& source, int32_t absorbed) {
    FamilyJoin(db, target, source).FillFields();
    // Copied as a plain value, since `source` refers to the record that is replaced at the end.
    const int32_t sourceId = source.ID();
    for (int k = 1; k <= ChildrenHeld(source); ++k) {
        tperson* child = db.Person(source.ChildAt(k));
        if (!child || !child->InUse()) continue;
        if (child->ID() == absorbed) {
            // The person to be deleted must not keep a parent link to a family that is about to be
            // emptied.
            child->SetInt(kPersonParentFamily, 0);
        } else if (IsMember(target, 2, child->ID())) {
            // The target lists this child already, so only the child's own link has to be
            // redirected.
            child->SetInt(kPersonParentFamily, target.ID());
        } else {
            AddChild(db, target, *child);
        }
    }
    for (FamilyInt slot : {kHusband, kWife}) {
        tperson* spouse = db.Person(source.Ints[slot]);
        if (!spouse || !spouse->InUse()) continue;
        // Each spouse in use drops the source family, including the absorbed one and those already
        // in the target, because its number will soon stand for an empty record.
        RemoveFamily(*spouse, sourceId);
        if (spouse->ID() == absorbed || IsMember(target, 1, spouse->ID())) continue;
        // Overwrites the slot without a test. For parent families SpousesFit has shown that it is
        // empty; for own families the partner is already a spouse of the target and was skipped
        // above.
        target.Ints[slot] = spouse->ID();
        AddFamily(*spouse, target.ID());
    }
    // Replaces the record in its place and so destroys the old one. All links of children and
    // spouses must have been moved before this line.
    db.Families.Put(sourceId, std::make_unique<tfamily>());  // `source` is gone from here on
    db.Modified = true;
}

// A family's husband must not be a woman while its wife is a man.
void KeepSpousesInOrder(const Database& db, tfamily& family) {
    const tperson* husband = PersonInUse(db, family.Husband());
    const tperson* wife = PersonInUse(db, family.Wife());
    // Two spouses of the same sex stay as they are. The condition is the one CheckFamilyLinks
    // reports as reversed, so a merge does not leave that problem behind.
    if (husband && wife && !husband->IsMale() && wife->IsMale()) std::swap(family.Ints[kHusband], family.Ints[kWife]);
}

// None: the second person has no parent family in use. Leave: the second person is only taken out
// of it. TakeOver: the first person moves into the second's place as a child. Join: the two parent
// families become one.
enum class ParentStep { None, Leave, TakeOver, Join };

struct OwnFamilyStep {
    int32_t family = 0;
    int32_t joinInto = 0;  // 0: the family passes to the first person
};

// Everything the merge will do, decided on the records as they are before it starts.
struct MergeSteps {
    int refusalText = 0;
    // Serves the description only; Carry lets FillGapsFrom decide again which fields to write.
    std::vector<int> filledFields;
    // The labels alone go into the description, while noteLines carries labels with values into
    // the private note. noteLines also receives notes and pictures that found no place, so it can
    // be longer.
    std::vector<std::string> differingLabels;
    std::vector<std::string> noteLines;
    bool takeYellowNote = false;
    bool takeAdoptiveFather = false;
    bool takeAdoptiveMother = false;
    NoteShares notes;
    RefShares refs;
    ParentStep parent = ParentStep::None;
    int32_t parentFamily = 0;  // the second person's
    std::vector<OwnFamilyStep> ownFamilies;
    int32_t adoptions = 0;
};

class MergePlanner {
public:
    MergePlanner(const Database& db, const tperson& keep, const tperson& remove) : db_(db), keep_(keep), remove_(remove) {}

    MergeSteps Plan() {
        // Comes first because a merge of related persons would make someone their own partner,
        // parent or child; the remaining steps are then not planned at all.
        if (Related()) {
            steps_.refusalText = kTextRelatedRefusal;
            return steps_;
        }
        Fields();
        Persons();
        steps_.notes = ShareNotes(db_, keep_.SharedNotes, remove_.SharedNotes);
        steps_.refs = ShareRefs(keep_.Refs, remove_.Refs);
        NoteLeftovers(db_, steps_.notes, steps_.refs, steps_.noteLines);
        ParentFamily();
        OwnFamilies();
        // Needs the child sets that ParentFamily and OwnFamilies collect, so it has to follow
        // both.
        if (TooManyChildren()) steps_.refusalText = kTextFamilyFull;
        for (const auto& person : db_.Persons)
            if (person->InUse() && (person->AdoptiveFather() == remove_.ID() || person->AdoptiveMother() == remove_.ID()))
                ++steps_.adoptions;
        return steps_;
    }

private:
    // Partners, or parent and child (adoptive too), of each other: one person cannot be both.
    bool Related() const {
        if (keep_.AdoptiveFather() == remove_.ID() || keep_.AdoptiveMother() == remove_.ID() ||
            remove_.AdoptiveFather() == keep_.ID() || remove_.AdoptiveMother() == keep_.ID())
            return true;
        for (int k = 1; k <= remove_.FamilyCount(); ++k)
            if (const tfamily* family = FamilyInUse(db_, remove_.FamilyAt(k)); family && IsMember(*family, 1, keep_.ID()))
                return true;
        // Siblings are not refused: they share a parent family without being its spouses, and
        // ParentFamily later plans to take the second one out of it.
        const tfamily* keepParents = FamilyInUse(db_, keep_.ParentFamily());
        const tfamily* removeParents = FamilyInUse(db_, remove_.ParentFamily());
        return (keepParents && IsMember(*keepParents, 1, remove_.ID())) ||
               (removeParents && IsMember(*removeParents, 1, keep_.ID()));
    }

    void Differs(const std::string& label, std::string_view value) {
        // In the list of labels a label's own colon would stand before the separator.
        const bool hasColon = !label.empty() && label.back() == ':';
        // A label "Name:" enters the list as "Name", while the note line below keeps the colon and
        // reads "Name: value".
        steps_.differingLabels.push_back(hasColon ? label.substr(0, label.size() - 1) : label);
        steps_.noteLines.push_back(NoteLine(label, value));
    }

    void Fields() {
        for (const GapPair& pair : kGapPairs) {
            const std::string mine = PersonFieldText(db_, keep_, pair.field, false);
            const std::string other = PersonFieldText(db_, remove_, pair.field, false);
            if (other.empty()) continue;
            if (mine.empty()) {
                // Only the field number is recorded, and no note line is needed, because the value
                // itself passes to the first person.
                steps_.filledFields.push_back(pair.field);
            } else if (!SameGapValue(db_, keep_, remove_, pair.field)) {
                // For a field that cites a shared record the note takes its value from field code
                // 500 + field, so place field 3 is read as 503. Other fields use the text already
                // at hand.
                const bool shared = SharedRecordOfField(remove_, pair.field) != 0;
                Differs(GapFieldLabel(db_, pair.field),
                        shared ? PersonFieldText(db_, remove_, 500 + pair.field, false) : other);
            }
        }
        // Names and sex of the first person stand; they are not filled even when empty. What the
        // second person had goes into the note.
        if (keep_.FirstName() != remove_.FirstName()) Differs(LangText(kTextFirstName), remove_.FirstName());
        if (keep_.LastName() != remove_.LastName()) Differs(LangText(kTextLastName), remove_.LastName());
        if (keep_.Sex() != remove_.Sex()) Differs(LangText(kTextSex), LangText(remove_.IsMale() ? kTextMale : kTextFemale));
        const std::string_view yellow = remove_.Text(kYellowNote);
        if (!yellow.empty() && yellow != keep_.Text(kYellowNote)) {
            if (keep_.Text(kYellowNote).empty())
                steps_.takeYellowNote = true;
            else
                Differs(LangText(kTextYellowNote), yellow);
        }
        const std::string_view privateNote = remove_.Text(kPrivateNote);
        // Even when the first person has no private note, this text passes as a line under the
        // merge heading and not as a plain copy.
        if (!privateNote.empty() && privateNote != keep_.Text(kPrivateNote)) Differs(LangText(kTextPrivateNote), privateNote);
    }

    // Adoptive parents: taken when the first has none, named in the note when both differ.
    void Persons() {
        steps_.takeAdoptiveFather = AdoptiveParent(keep_.AdoptiveFather(), remove_.AdoptiveFather(), kTextAdoptiveFather);
        steps_.takeAdoptiveMother = AdoptiveParent(keep_.AdoptiveMother(), remove_.AdoptiveMother(), kTextAdoptiveMother);
    }
    bool AdoptiveParent(int32_t mine, int32_t other, int label) {
        if (!PersonInUse(db_, other) || other == mine || other == keep_.ID()) return false;
        // A number that belongs to no person in use counts as no adoptive parent, so the other one
        // is taken. Answers true only when Carry should copy the number.
        if (!PersonInUse(db_, mine)) return true;
        Differs(LangText(label), NameOf(db_, other));
        return false;
    }

    void ParentFamily() {
        const tfamily* theirs = FamilyInUse(db_, remove_.ParentFamily());
        if (!theirs) return;
        steps_.parentFamily = theirs->ID();
        const tfamily* mine = FamilyInUse(db_, keep_.ParentFamily());
        if (!mine) {
            steps_.parent = ParentStep::TakeOver;
        } else if (mine == theirs) {
            steps_.parent = ParentStep::Leave;
        } else if (SpousesFit(*mine, *theirs, 0)) {
            steps_.parent = ParentStep::Join;
            AddChildren(mine->ID(), *mine);
            AddChildren(mine->ID(), *theirs);
        } else {
            steps_.parent = ParentStep::Leave;
            // The family stays separate, and the first person gets no link to it, so the parents'
            // names are kept in the note.
            if (const tperson* father = PersonInUse(db_, theirs->Husband())) Differs(LangText(kTextFather), DisplayName(*father, true));
            if (const tperson* mother = PersonInUse(db_, theirs->Wife())) Differs(LangText(kTextMother), DisplayName(*mother, true));
        }
    }

    void OwnFamilies() {
        for (int k = 1; k <= remove_.FamilyCount(); ++k) {
            const tfamily* family = FamilyInUse(db_, remove_.FamilyAt(k));
            if (!family) continue;
            // The family is joined when the first person already has one with the same partner;
            // otherwise it passes over whole.
            OwnFamilyStep step{family->ID(), SamePartnersFamily(PartnerNumber(*family, remove_.ID()))};
            if (step.joinInto != 0) {
                AddChildren(step.joinInto, *db_.Family(step.joinInto));
                AddChildren(step.joinInto, *family);
            }
            steps_.ownFamilies.push_back(step);
        }
    }

    // The first person's family with that partner, 0 when there is none.
    int32_t SamePartnersFamily(int32_t partner) const {
        // Two families without a known partner must not be taken for the same couple, so they are
        // kept apart.
        if (partner == 0) return 0;
        for (int k = 1; k <= keep_.FamilyCount(); ++k)
            if (const tfamily* family = FamilyInUse(db_, keep_.FamilyAt(k)); family && PartnerNumber(*family, keep_.ID()) == partner)
                return family->ID();
        return 0;
    }

    // Several sources may be joined into one target, so the set grows over the calls. A target
    // with three children and a source with four, one of them shared, give six. The second person
    // is left out, being deleted.
    void AddChildren(int32_t target, const tfamily& family) {
        std::set<int32_t>& children = childrenAfter_[target];
        for (int32_t child : ChildrenOf(family))
            if (child != remove_.ID()) children.insert(child);
    }

    bool TooManyChildren() const {
        return std::any_of(childrenAfter_.begin(), childrenAfter_.end(),
                           [](const auto& entry) { return entry.second.size() > tfamily::kMaxChildren; });
    }

    const Database& db_;
    const tperson& keep_;
    const tperson& remove_;
    MergeSteps steps_;
    std::map<int32_t, std::set<int32_t>> childrenAfter_;  // family -> its children once the joins are done
};

MergeSteps PlanSteps(const Database& db, int32_t keep, int32_t remove) {
    const tperson* first = PersonInUse(db, keep);
    const tperson* second = PersonInUse(db, remove);
    // The planner holds references, so both records must be found and in use before it is built;
    // the same number twice is refused here as well.
    if (!first || !second || keep == remove) {
        MergeSteps refused;
        refused.refusalText = kTextSamePersonRefusal;
        return refused;
    }
    return MergePlanner(db, *first, *second).Plan();
}

std::string JoinedLabels(const std::vector<std::string>& labels) {
    std::string text;
    for (const std::string& label : labels) text += (text.empty() ? "" : "; ") + label;
    return text;
}

// Reads names and parent links from the records, so it must run before Carry changes them and
// before the second person is deleted.
MergeIntoOnePlan Describe(const Database& db, int32_t keep, int32_t remove, const MergeSteps& steps) {
    MergeIntoOnePlan plan;
    plan.refusalText = steps.refusalText;
    // A refused plan has a reason but no lines, and MergeIntoOne stops on that reason.
    if (steps.refusalText != 0) return plan;
    auto& lines = plan.lines;
    lines.push_back(LangText(kTextKept) + " " + NameOf(db, keep));
    lines.push_back(LangText(kTextDeleted) + " " + NameOf(db, remove));
    if (!steps.filledFields.empty()) {
        std::vector<std::string> labels;
        for (int field : steps.filledFields) labels.push_back(GapFieldLabel(db, field));
        lines.push_back(LangText(kTextFilled) + " " + JoinedLabels(labels));
    }
    if (!steps.differingLabels.empty()) lines.push_back(LangText(kTextDiffering) + " " + JoinedLabels(steps.differingLabels));
    const int32_t keepParents = db.Person(keep)->ParentFamily();
    switch (steps.parent) {
        case ParentStep::None: break;
        case ParentStep::TakeOver: lines.push_back(WithNumbers(LangText(kTextChildPlaceTaken), {steps.parentFamily})); break;
        case ParentStep::Join:
            // With parent families 4 and 9 the numbers passed are 4, 9, 4: the family that stays
            // is named twice.
            lines.push_back(WithNumbers(LangText(kTextParentsJoined), {keepParents, steps.parentFamily, keepParents}));
            break;
        case ParentStep::Leave:
            // Leave has two causes, told apart by the numbers: siblings in one family, or parents
            // who could not be brought together.
            lines.push_back(WithNumbers(LangText(keepParents == steps.parentFamily ? kTextSiblingLeaves : kTextParentsLeft),
                                        {steps.parentFamily}));
            break;
    }
    for (const OwnFamilyStep& step : steps.ownFamilies)
        lines.push_back(step.joinInto == 0 ? WithNumbers(LangText(kTextFamilyTaken), {step.family})
                                           : WithNumbers(LangText(kTextFamiliesJoined), {step.family, step.joinInto}));
    if (!steps.notes.moved.empty() || !steps.refs.moved.empty())
        lines.push_back(WithNumbers(LangText(kTextNotesAndPictures),
                                    {static_cast<int64_t>(steps.notes.moved.size()), static_cast<int64_t>(steps.refs.moved.size())}));
    if (steps.adoptions > 0) lines.push_back(WithNumbers(LangText(kTextAdoptions), {steps.adoptions}));
    return plan;
}

void TakeChildPlace(Database& db, tfamily& family, tperson& keep, tperson& remove) {
    for (int k = 1; k <= ChildrenHeld(family); ++k)
        if (family.ChildAt(k) == remove.ID()) family.Ints[kFirstChild + k - 1] = keep.ID();
    keep.SetInt(kPersonParentFamily, family.ID());
    remove.SetInt(kPersonParentFamily, 0);
    db.Modified = true;
}

void TakeFamily(Database& db, tfamily& family, tperson& keep, tperson& remove) {
    for (FamilyInt slot : {kHusband, kWife})
        if (family.Ints[slot] == remove.ID()) family.Ints[slot] = keep.ID();
    // Both sides of the link change together: the family's slot above, and here the family lists
    // of the two persons.
    RemoveFamily(remove, family.ID());
    AddFamily(keep, family.ID());
    // The first person may be of the other sex than the second, so the order is checked only after
    // the slot has its new number.
    KeepSpousesInOrder(db, family);
    db.Modified = true;
}

// The order matters. Fields and notes are copied while the second person is still complete, then
// the family links move, and last come the adoptive links of everybody else. Afterwards the second
// person can be deleted.
void Carry(Database& db, tperson& keep, tperson& remove, const MergeSteps& steps) {
    FillGapsFrom(db, keep, remove);
    if (steps.takeYellowNote) keep.Texts[kYellowNote].Set(remove.Text(kYellowNote));
    if (steps.takeAdoptiveFather) keep.SetInt(kPersonAdoptiveFather, remove.AdoptiveFather());
    if (steps.takeAdoptiveMother) keep.SetInt(kPersonAdoptiveMother, remove.AdoptiveMother());
    PutNotes(db, keep.SharedNotes, steps.notes.moved);
    keep.Refs.insert(keep.Refs.end(), steps.refs.moved.begin(), steps.refs.moved.end());
    // Dead in one record is dead in the merged one.
    if (keep.Living() && !remove.Living() && !keep.EventDate(kDeath).IsEmpty()) keep.SetInt(kPersonLiving, 0);
    AppendNoteBlock(keep.Texts[kPrivateNote], LangText(kTextPersonNoteHeading) + " " + DisplayName(remove, true) + ":",
                    steps.noteLines);

    if (tfamily* theirs = db.Family(steps.parentFamily)) {
        switch (steps.parent) {
            case ParentStep::None: break;
            case ParentStep::TakeOver: TakeChildPlace(db, *theirs, keep, remove); break;
            case ParentStep::Leave: RemoveFromFamily(db, *theirs, remove.ID()); break;
            // Joins the second person's parent family into the first person's, so it is the first
            // person's family number that survives.
            case ParentStep::Join: JoinFamilyInto(db, *db.Family(keep.ParentFamily()), *theirs, remove.ID()); break;
        }
    }
    for (const OwnFamilyStep& step : steps.ownFamilies) {
        // The planner found these families in use just before, which is why the pointers are not
        // tested.
        tfamily& family = *db.Family(step.family);
        if (step.joinInto == 0)
            TakeFamily(db, family, keep, remove);
        else
            JoinFamilyInto(db, *db.Family(step.joinInto), family, remove.ID());
    }
    for (auto& person : db.Persons) {
        if (!person->InUse()) continue;
        // Cannot make the first person their own adoptive parent: the planner refuses the merge
        // when the first names the second as adoptive father or mother.
        if (person->AdoptiveFather() == remove.ID()) person->SetInt(kPersonAdoptiveFather, keep.ID());
        if (person->AdoptiveMother() == remove.ID()) person->SetInt(kPersonAdoptiveMother, keep.ID());
    }
}

}  // namespace

// Changes nothing; the result shows what MergeIntoOne would do with the records as they are now.
MergeIntoOnePlan PlanMergeIntoOne(const Database& db, int32_t keep, int32_t remove) {
    return Describe(db, keep, remove, PlanSteps(db, keep, remove));
}

MergeIntoOnePlan MergeIntoOne(Database& db, int32_t keep, int32_t remove) {
    // Plans again from the current records and does not accept an earlier preview, which may be
    // out of date.
    const MergeSteps steps = PlanSteps(db, keep, remove);
    MergeIntoOnePlan plan = Describe(db, keep, remove, steps);
    // Nothing has been changed up to this point, so a refusal leaves the database as it was.
    if (plan.refusalText != 0) return plan;
    tperson& first = *db.Person(keep);
    Carry(db, first, *db.Person(remove), steps);
    // Moves the selection before the deletion, so that it does not point to an emptied record.
    if (db.CurrentPerson == remove) db.CurrentPerson = keep;
    DeletePerson(db, *db.Person(remove), false);  // rebuilds the name index with the first person's new key
    TouchPerson(db, first);
    // Carry wrote the adoptive parents directly into the persons, so the counts of adopted
    // children have to be made anew.
    RecountAdoptedChildren(db);
    // Shared notes were likewise put straight into the slots of persons and families, and a joined
    // family's record was replaced as a whole, so the users of shared records are rebuilt last,
    // from the final state.
    RebuildUsers(db);
    db.Modified = true;
    return plan;
}

}  // namespace kinreed
