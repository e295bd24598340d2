// The lines of an INDI record.
#include <algorithm>

#include "app/profile.h"
#include "app/textutil.h"
#include "data/database.h"
#include "data/personfields.h"
#include "exchange/gedcomfiller.h"

namespace kinreed {

namespace {

// Setter codes of person fields.
constexpr int kSetSex = 2;
constexpr int kSetParentFamily = 5;
constexpr int kAddFamily = 14;
constexpr int kSetEventDate = 31;        // + event row
constexpr int kSetEventPlace = 41;       // + event row, from a title
constexpr int kSetEventSourceText = 61;  // + event row, from a text
constexpr int kSetEventSource = 111;     // + event row, a record number
constexpr int kSetSharedNote = 121;      // + note 0..2
constexpr int kReplaceText = 131;        // + text slot

constexpr std::string_view kBlankName = "Blank name";

// Underscores become blanks, runs of blanks one blank, and a trailing blank goes.
std::string TidiedName(std::string_view value) {
    std::string name;
    name.reserve(value.size());
    for (char c : value) {
        if (c == '_') c = ' ';
        if (c == ' ' && !name.empty() && name.back() == ' ') continue;
        name += c;
    }
    if (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// The text slot that CONT and CONC lines under a level-1 tag continue; -1 when they continue none.
int ContinuedSlot(GedcomTag parent) {
    switch (parent) {
        case GedcomTag::Addr: return kAddress;
        case GedcomTag::Note: return kPublicNote;
        case GedcomTag::Notp: return kPrivateNote;
        default: return -1;
    }
}

// The text slot of the level-1 tags that fill a text, appending when it is filled already; -1 for others.
int TextSlot(GedcomTag tag) {
    switch (tag) {
        case GedcomTag::Occu: return kOccupation;
        case GedcomTag::Refn: return kRefNumber;
        case GedcomTag::Addr: return kAddress;
        case GedcomTag::Namr: return kReligiousName;
        case GedcomTag::Notp: return kPrivateNote;
        default: return -1;
    }
}

bool IsAcceptedEventTag(GedcomTag tag) {
    switch (tag) {
        case GedcomTag::Birt: case GedcomTag::Chr: case GedcomTag::Deat: case GedcomTag::Buri:
        case GedcomTag::Barm: case GedcomTag::Basm: case GedcomTag::Chra: case GedcomTag::Conf:
        case GedcomTag::Grad: case GedcomTag::Immi: case GedcomTag::Chan:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool GedcomFiller::FillPerson(const GedcomLine& line) {
    tperson& person = *person_;
    const GedcomTag tag = line.tag;
    const GedcomTag parent = Parent(line.level);
    using Gatherer = GedcomTextGatherer;

    if (line.level == 1) {
        if (const int slot = TextSlot(tag); slot >= 0) {
            texts_.AddLine(Gatherer::PersonText(person, slot), Value(line));
            return true;
        }
        if (IsAcceptedEventTag(tag)) return true;
        if (UserTextIndex(tag) > 0) return AddUserText(tag, Value(line));
        if (const int note = SharedNoteIndex(tag); note > 0) {
            const int32_t shared = SharedOf(line);
            if (shared == 0) return false;
            SetPersonField(db_, person, kSetSharedNote + note - 1, shared);
            SetSharedKind(shared, kNote);
            return true;
        }
        switch (tag) {
            case GedcomTag::Name: return SetName(Value(line));
            case GedcomTag::Sex: SetPersonField(db_, person, kSetSex, Value(line)); return true;
            case GedcomTag::Note: return AddPersonNote(line);
            case GedcomTag::Fams: return AddFamilyLink(line);
            case GedcomTag::Famc: {
                const int32_t family = FamilyOf(line);
                if (family == 0) return false;
                SetPersonField(db_, person, kSetParentFamily, family);
                return true;
            }
            default: return false;
        }
    }
    if (line.level == 2) {
        if (const int row = PersonEventRow(parent);
            row >= 0 && (tag == GedcomTag::Date || tag == GedcomTag::Plac || tag == GedcomTag::Sour))
            return FillPersonEventLine(line, row);
        if (parent == GedcomTag::Chan && tag == GedcomTag::Date) {
            texts_.AddLine(Gatherer::PersonText(person, kChangeDate), dates_.Read(Value(line)));
            return true;
        }
        if (IsContinuation(tag)) {
            const int slot = ContinuedSlot(parent);
            if (slot < 0) return false;
            ContinueText(Gatherer::PersonText(person, slot), line);
            return true;
        }
        if (tag == GedcomTag::Note && parent != GedcomTag::Unknown) return AddPersonNote(line);
        return false;
    }
    if (line.level == 3 && IsContinuation(tag)) {
        // A NOTE at level 2 goes to the public note too, and so do its continuation lines.
        if (parent == GedcomTag::Note) {
            ContinueText(Gatherer::PersonText(person, kPublicNote), line);
            return true;
        }
        const int row = PersonEventRow(Parent(2));
        if (parent != GedcomTag::Sour || row < 0) return false;
        const int32_t source = db_.Shared.ValidShared(person.Events[row].Source);
        if (source == 0) return false;
        ContinueLongText(source, line);
        return true;
    }
    return false;
}

// Only the first NAME counts. "/" marks the last name: "John /Smith/"; a single "/" takes the rest.
bool GedcomFiller::SetName(std::string_view value) {
    tperson& person = *person_;
    if (!person.FirstName().empty() || !person.LastName().empty()) return true;
    // A value of fewer than two characters, trailing blanks aside, names nobody.
    const size_t lastCharacter = value.find_last_not_of(' ');
    const size_t length = lastCharacter == std::string_view::npos ? 0 : lastCharacter + 1;
    const std::string name = length < 2 ? std::string(kBlankName) : TidiedName(value);
    std::string first = name;
    std::string last;
    if (const size_t slash = name.find('/'); slash != std::string::npos) {
        first = name.substr(0, slash);
        const size_t closing = name.find('/', slash + 1);
        last = name.substr(slash + 1, closing == std::string::npos ? std::string::npos : closing - slash - 1);
    }
    first = TrimBlanks(first);
    if (first.empty() && last.empty()) first = kBlankName;
    SetPersonField(db_, person, kReplaceText + kFirstName, std::string_view(first));
    SetPersonField(db_, person, kReplaceText + kLastName, std::string_view(last));
    return true;
}

bool GedcomFiller::FillPersonEventLine(const GedcomLine& line, int row) {
    tperson& person = *person_;
    const std::string_view value = Value(line);
    switch (line.tag) {
        case GedcomTag::Date: {
            const std::optional<std::string> date = FittingDate(dates_.Read(value));
            if (!date) return KeepLongDate(line, GedcomTextGatherer::PersonText(person, kPublicNote));
            SetPersonField(db_, person, kSetEventDate + row, std::string_view(*date));
            return true;
        }
        case GedcomTag::Plac:
            // An empty place names no place; it would only make a place without a title.
            if (!TrimBlanks(value).empty()) SetPersonField(db_, person, kSetEventPlace + row, value);
            return true;
        case GedcomTag::Sour: {
            if (!line.hasPointer) {
                // Finding a source by its text compares long texts, so the gathered ones must be stored first.
                texts_.Flush();
                if (!TrimBlanks(value).empty()) SetPersonField(db_, person, kSetEventSourceText + row, value);
                return true;
            }
            const int32_t source = SharedOf(line);
            if (source == 0) return false;
            SetPersonField(db_, person, kSetEventSource + row, source);
            SetSharedKind(source, kSource);
            return true;
        }
        default:
            return false;
    }
}

bool GedcomFiller::AddFamilyLink(const GedcomLine& line) {
    tperson& person = *person_;
    const int32_t family = FamilyOf(line);
    if (family == 0) return false;
    const auto families = person.Ints.begin() + kPersonFirstFamily;
    // A family named twice is listed once.
    if (std::find(families, person.Ints.end(), family) == person.Ints.end())
        SetPersonField(db_, person, kAddFamily, family);
    return true;
}

// PHON, TITL and the like fill the first user text mapped to their tag.
bool GedcomFiller::AddUserText(GedcomTag tag, std::string_view value) {
    const int userText = profile_.FindImportCode(UserTextIndex(tag));
    if (userText == 0) return false;
    texts_.AddLine(GedcomTextGatherer::PersonText(*person_, kUserText1 + userText - 1), value);
    return true;
}

bool GedcomFiller::AddPersonNote(const GedcomLine& line) {
    std::string_view text;
    if (!NoteText(line, text)) return false;
    texts_.AddLine(GedcomTextGatherer::PersonText(*person_, kPublicNote), text);
    return true;
}

}  // namespace kinreed
