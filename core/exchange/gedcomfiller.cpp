/*
 * Routes the lines of the second pass to the rule of the current record and keeps the state those
 * rules share: the record being filled, the running count of each kind, the last taken tag of each
 * level and the character set. Fill is the entry point: a level-0 line flushes the gathered texts
 * and picks the next record, and a deeper line goes to the method of that record's kind. The
 * helpers turn pointers into record numbers, values into converted text and tags into event rows.
 * Lines must arrive in file order, since counts and parent tags build on the lines before.
 */
#include "exchange/gedcomfiller.h"

#include <algorithm>

#include "app/profile.h"
#include "data/database.h"
#include "data/familyfields.h"
#include "data/personfields.h"
#include "exchange/ansel.h"
#include "exchange/gedcomidentifiers.h"
#include "exchange/ibmpc.h"

namespace kinreed {

namespace {

// These codes belong to two different setters: 1 is the ID in SetPersonField, while SetFamilyField
// takes 1 for the husband.
constexpr int kSetPersonID = 1;
constexpr int kSetFamilyID = 4;
// The setting word of the pre-marriage event's mapping (ENGA 1 ... MARS 5).
constexpr int kPreMarriageSettingWord = 11;

// The cast matters where char is signed: byte 0xE9 would otherwise be negative and pass as below
// 0x80.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// The database, profile and tables are held by reference and must outlive the filler.
GedcomFiller::GedcomFiller(Database& db, const tprofile& profile, const GedcomIdentifierTables& tables,
                           GedcomOffsets offsets, bool convertCharacters)
    : db_(db),
      profile_(profile),
      tables_(tables),
      offsets_(offsets),
      convertCharacters_(convertCharacters),
      texts_(db) {}

bool GedcomFiller::Fill(const GedcomLine& line) {
    // A line without a level leaves the parent tags alone, so the next line still finds its place.
    if (line.form == GedcomLine::Form::NoLevel) return false;
    bool taken = false;
    if (line.level == 0) {
        // A record ends: what it gathered is stored before the next one starts.
        texts_.Flush();
        // Set before StartRecord, so that a record that cannot be started leaves Other behind and
        // the lines below it are rejected.
        kind_ = RecordKind::Other;
        taken = line.Sound() && StartRecord(line);
    } else if (line.Sound()) {
        switch (kind_) {
            case RecordKind::Person: taken = FillPerson(line); break;
            case RecordKind::Family: taken = FillFamily(line); break;
            case RecordKind::Header: taken = FillHeader(line); break;
            case RecordKind::Source: taken = FillSource(line); break;
            case RecordKind::Submitter: taken = FillSubmitter(line); break;
            // Nothing is left to store for a NOTE record: the first pass has already collected its
            // text.
            case RecordKind::Note:
            case RecordKind::Trailer: taken = true; break;
            case RecordKind::None:
            case RecordKind::Other: break;
        }
    }
    // The lines below a rejected line find no parent, so they are rejected too.
    tagAtLevel_[line.level] = taken ? line.tag : GedcomTag::Unknown;
    // Deeper tags belong to the previous branch. After "2 DATE" under BIRT, a new "1 DEAT" clears
    // level 2, so a stray level-3 line finds no parent.
    std::fill(tagAtLevel_.begin() + line.level + 1, tagAtLevel_.end(), GedcomTag::Unknown);
    return taken;
}

// The n-th INDI, FAM or SOUR record of the file is the n-th record of its kind that the first pass created.
bool GedcomFiller::StartRecord(const GedcomLine& line) {
    // The counters go up even when the lookup fails, which keeps them in step with the first pass.
    // With 120 persons already there, the third INDI is record 123, and that number is also its
    // ID.
    switch (line.tag) {
        case GedcomTag::Indi:
            person_ = db_.Person(offsets_.persons + ++personsSeen_);
            if (!person_) return false;
            SetPersonField(db_, *person_, kSetPersonID, offsets_.persons + personsSeen_);
            kind_ = RecordKind::Person;
            return true;
        case GedcomTag::Fam:
            family_ = db_.Family(offsets_.families + ++familiesSeen_);
            if (!family_) return false;
            SetFamilyField(db_, *family_, kSetFamilyID, offsets_.families + familiesSeen_);
            kind_ = RecordKind::Family;
            return true;
        case GedcomTag::Sour:
            shared_ = offsets_.shared + ++sharedSeen_;
            if (!db_.Shared.SharedAt(shared_)) return false;
            kind_ = RecordKind::Source;
            return true;
        case GedcomTag::Head: kind_ = RecordKind::Header; return true;
        case GedcomTag::Subm: kind_ = RecordKind::Submitter; return true;
        case GedcomTag::Note: kind_ = RecordKind::Note; return true;
        case GedcomTag::Trlr: kind_ = RecordKind::Trailer; return true;
        default: return false;
    }
}

std::string GedcomFiller::InCharacterSet(std::string_view text) const {
    switch (characterSet_) {
        case CharacterSet::Ansel: return Tanselmodule::ToAnsi(text);
        case CharacterSet::IbmPc: return IbmPcToCp1252(text);
        case CharacterSet::Ansi: break;
    }
    return std::string(text);
}

// The view points into the line or into converted_, which the next converted value overwrites, so
// use it up before calling again. ASCII text is the same in all three sets and skips the
// conversion.
std::string_view GedcomFiller::Value(const GedcomLine& line) {
    if (characterSet_ == CharacterSet::Ansi || IsAscii(line.value)) return line.value;
    converted_ = InCharacterSet(line.value);
    return converted_;
}

void GedcomFiller::ContinueText(const GedcomTextGatherer::Target& target, const GedcomLine& line) {
    if (line.tag == GedcomTag::Cont)
        texts_.AddBreakAndLine(target, Value(line));
    else
        texts_.Add(target, Value(line));
}

void GedcomFiller::ContinueLongText(int32_t shared, const GedcomLine& line) {
    const auto target = GedcomTextGatherer::SharedLongText(shared);
    if (line.tag == GedcomTag::Cont)
        texts_.AddLine(target, Value(line));
    else
        texts_.Add(target, Value(line));
}

// Returns its own string and leaves converted_ untouched.
std::string GedcomFiller::Displayed(std::string_view line) const { return InCharacterSet(line); }

// A pointer may name a record further down the file, since all numbers exist before this pass.
// "Not found" must stay 0: adding an offset of 120 to it would name the last older record.
int32_t GedcomFiller::PersonOf(const GedcomLine& line) const {
    const int32_t n = line.hasPointer ? tables_.persons.Find(line.pointer) : 0;
    return n > 0 ? n + offsets_.persons : 0;
}

int32_t GedcomFiller::FamilyOf(const GedcomLine& line) const {
    const int32_t n = line.hasPointer ? tables_.families.Find(line.pointer) : 0;
    return n > 0 ? n + offsets_.families : 0;
}

int32_t GedcomFiller::SharedOf(const GedcomLine& line) const {
    const int32_t n = line.hasPointer ? tables_.shared.Find(line.pointer) : 0;
    return n > 0 ? n + offsets_.shared : 0;
}

// The last citation wins: a record cited first as a note and then as a source ends as a source.
void GedcomFiller::SetSharedKind(int32_t shared, uint16_t kind) {
    if (tcomdat* record = db_.Shared.SharedAt(shared)) record->Kind = kind;
}

// Under MARR the note gets a line made of "MARR DATE " and the value.
bool GedcomFiller::KeepLongDate(const GedcomLine& line, const GedcomTextGatherer::Target& note) {
    std::string kept(TagText(Parent(line.level)));
    kept.append(" DATE ").append(Value(line));
    texts_.AddLine(note, kept);
    return false;
}

// The view has the lifetime of Value's result or of the tables. An empty value still succeeds,
// with empty text.
bool GedcomFiller::NoteText(const GedcomLine& line, std::string_view& text) {
    if (!line.hasPointer) {
        text = Value(line);
        return true;
    }
    const int32_t note = tables_.notes.Find(line.pointer);
    if (note == 0) return false;
    text = tables_.noteTexts[note - 1];
    return true;
}

int GedcomFiller::PersonEventRow(GedcomTag tag) const {
    switch (tag) {
        case GedcomTag::Birt: return kBirth;
        case GedcomTag::Chr: return kChristening;
        case GedcomTag::Deat: return kDeath;
        case GedcomTag::Buri: return kBurial;
        default: break;
    }
    // Other tags depend on the profile's mapping: user event 1 gives row kUserEvent1, user event 2
    // the row after it, and an unmapped tag -1.
    const int index = UserEventIndex(tag);
    const int userEvent = index > 0 ? profile_.FindImportCode2(index) : 0;
    return userEvent > 0 ? kUserEvent1 + userEvent - 1 : -1;
}

// One tag at most matches. With the setting at 1 only ENGA does, so a DATE under MARS is rejected
// although FillFamily takes the MARS line itself. The test for index > 0 keeps a setting of 0 from
// matching unrelated tags.
bool GedcomFiller::IsPreMarriageTag(GedcomTag tag) const {
    const int index = PreMarriageIndex(tag);
    return index > 0 && profile_.SettingWord(kPreMarriageSettingWord) == index;
}

}  // namespace kinreed
