// The lines of a FAM record.
#include "app/textutil.h"
#include "data/database.h"
#include "data/familyfields.h"
#include "data/familyops.h"
#include "exchange/gedcomfiller.h"

namespace kinreed {

namespace {

// Setter codes of family fields.
constexpr int kSetHusband = 1;
constexpr int kSetWife = 2;
constexpr int kPutChild = 5;
constexpr int kSetMarriageDate = 30;
constexpr int kSetMarriagePlace = 31;
constexpr int kSetMarriageSourceTitle = 33;
constexpr int kSetEndDate = 35;
constexpr int kReplaceText = 36;  // + text slot
constexpr int kSetPreMarriageDate = 40;
constexpr int kSetPreMarriagePlace = 41;
constexpr int kSetPreMarriageSourceTitle = 43;
constexpr int kSetSharedNote = 51;  // + note 0..2
constexpr int kSetMarriageSource = 133;
constexpr int kSetPreMarriageSource = 143;

bool IsAcceptedEventTag(GedcomTag tag) { return tag == GedcomTag::Marr || tag == GedcomTag::Div || PreMarriageIndex(tag) > 0; }

// The family text slot that NOTE and NOTP fill and their CONT and CONC lines continue; -1 for other tags.
int NoteSlot(GedcomTag tag) {
    switch (tag) {
        case GedcomTag::Note: return kFamilyNote;
        case GedcomTag::Notp: return kFamilyPrivateNote;
        default: return -1;
    }
}

}  // namespace

bool GedcomFiller::FillFamily(const GedcomLine& line) {
    tfamily& family = *family_;
    const GedcomTag tag = line.tag;
    const GedcomTag parent = Parent(line.level);

    // NOTE and NOTP replace their text at level 1 and under a level-1 line (the export writes them
    // under MARR); their CONT and CONC lines go on with it.
    if (NoteSlot(tag) >= 0 && line.level <= 2 && parent != GedcomTag::Unknown)
        return ReplaceFamilyText(NoteSlot(tag), line);
    if (IsContinuation(tag) && NoteSlot(parent) >= 0) {
        ContinueText(GedcomTextGatherer::FamilyText(family, NoteSlot(parent)), line);
        return true;
    }
    if (line.level == 1) {
        if (IsAcceptedEventTag(tag)) return true;
        if (const int note = SharedNoteIndex(tag); note > 0) {
            const int32_t shared = SharedOf(line);
            if (shared == 0) return false;
            SetFamilyField(db_, family, kSetSharedNote + note - 1, shared);
            SetSharedKind(shared, kNote);
            return true;
        }
        switch (tag) {
            case GedcomTag::Husb:
            case GedcomTag::Wife: {
                const int32_t spouse = PersonOf(line);
                if (spouse == 0) return false;
                SetFamilyField(db_, family, tag == GedcomTag::Husb ? kSetHusband : kSetWife, spouse);
                return true;
            }
            case GedcomTag::Chil: return AddChild(line);
            default: return false;
        }
    }
    if (line.level == 2) {
        if (parent == GedcomTag::Marr || parent == GedcomTag::Div || IsPreMarriageTag(parent))
            return FillFamilyEventLine(line, parent);
        return false;
    }
    if (line.level == 3 && IsContinuation(tag)) {
        const GedcomTag event = Parent(2);
        if (parent != GedcomTag::Sour || (event != GedcomTag::Marr && !IsPreMarriageTag(event))) return false;
        const int row = event == GedcomTag::Marr ? kMarriage : kPreMarriage;
        const int32_t source = db_.Shared.ValidShared(family.Events[row].Source);
        if (source == 0) return false;
        ContinueLongText(source, line);
        return true;
    }
    return false;
}

// DATE, PLAC, SOUR and TYPE under MARR, DIV and the mapped pre-marriage tag.
bool GedcomFiller::FillFamilyEventLine(const GedcomLine& line, GedcomTag event) {
    tfamily& family = *family_;
    const std::string_view value = Value(line);
    if (event == GedcomTag::Div) {
        if (line.tag == GedcomTag::Date) {
            const std::optional<std::string> date = FittingDate(dates_.Read(value));
            if (!date) return KeepLongDate(line, GedcomTextGatherer::FamilyText(family, kFamilyNote));
            SetFamilyField(db_, family, kSetEndDate, std::string_view(*date));
            return true;
        }
        int status = 0;
        if (line.tag != GedcomTag::Type || !ParseInt(value, status)) return false;
        family.Ints[kEndStatus] = status;
        return true;
    }
    const bool marriage = event == GedcomTag::Marr;
    switch (line.tag) {
        case GedcomTag::Date: {
            const std::optional<std::string> date = FittingDate(dates_.Read(value));
            if (!date) return KeepLongDate(line, GedcomTextGatherer::FamilyText(family, kFamilyNote));
            SetFamilyField(db_, family, marriage ? kSetMarriageDate : kSetPreMarriageDate, std::string_view(*date));
            return true;
        }
        case GedcomTag::Plac:
            if (!TrimBlanks(value).empty())
                SetFamilyField(db_, family, marriage ? kSetMarriagePlace : kSetPreMarriagePlace, value);
            return true;
        case GedcomTag::Sour: {
            if (!line.hasPointer) {
                if (!TrimBlanks(value).empty())
                    SetFamilyField(db_, family, marriage ? kSetMarriageSourceTitle : kSetPreMarriageSourceTitle, value);
                return true;
            }
            const int32_t source = SharedOf(line);
            if (source == 0) return false;
            SetFamilyField(db_, family, marriage ? kSetMarriageSource : kSetPreMarriageSource, source);
            SetSharedKind(source, kSource);
            return true;
        }
        case GedcomTag::Type: {
            int status = 0;
            if (!marriage || !ParseInt(value, status)) return false;
            family.Ints[kStartStatus] = status;
            return true;
        }
        default:
            return false;
    }
}

// Children keep the order of the file; the record holds 35 of them, and a child named twice is listed once.
bool GedcomFiller::AddChild(const GedcomLine& line) {
    tfamily& family = *family_;
    const int32_t child = PersonOf(line);
    if (child == 0 || FamilyIsFull(family)) return false;
    if (!IsMember(family, 2, child)) SetFamilyField(db_, family, kPutChild, child);
    return true;
}

// NOTE and NOTP replace the family's text; a NOTE pointer brings the text of its NOTE record.
bool GedcomFiller::ReplaceFamilyText(int slot, const GedcomLine& line) {
    std::string_view text;
    if (!NoteText(line, text)) return false;
    texts_.Flush();
    SetFamilyField(db_, *family_, kReplaceText + slot, text);
    return true;
}

}  // namespace kinreed
