/*
 * Turns numbered person fields into text, and numbered setter codes into changes of a person.
 * Reading picks an event row, a text slot or a shared record by field number and can put a label
 * from one program-wide table in front. Setting goes through a single dispatcher, and Modified is
 * raised only when the code was known. Field numbers and setter codes are separate numberings:
 * field 2 reads the birth date, code 2 sets the sex. The label table starts with built-in values
 * and is then changed by refresh and reset, so the labels in a text depend on which ran last.
 */
#include "data/personfields.h"

#include <array>

#include "app/profile.h"
#include "app/textutil.h"
#include "data/database.h"
#include "data/person.h"

namespace kinreed {

namespace {

constexpr int kLabelCount = 54;         // person fields 0..53 carry a label
constexpr size_t kMaxLabelChars = 12;   // 13-byte slots
const std::string kCrLf = "\r\n";

// Labels as they are before the profile is read.
std::array<std::string, kLabelCount> StartUpLabels() {
    std::array<std::string, kLabelCount> labels;
    labels[2] = labels[3] = "* ";
    labels[6] = labels[7] = "\x86 ";  // dagger
    labels[16] = "~ ";
    labels[27] = "anenummer : ";
    return labels;
}

// Built on the first call; reading, refreshing and resetting all work on this one table.
std::array<std::string, kLabelCount>& Labels() {
    static std::array<std::string, kLabelCount> labels = StartUpLabels();
    return labels;
}

// Which person fields each profile field symbol labels.
struct SymbolFields {
    int symbol;
    std::array<int, 2> fields;  // 0 = none
};
// Symbol 9 has no entry, and a field that is not listed keeps its start-up label whatever the
// profile holds.
constexpr std::array<SymbolFields, 14> kSymbolFields = {{
    {0, {2, 3}},
    {1, {4, 5}},
    {2, {6, 7}},
    {3, {8, 9}},
    {4, {13, 0}},
    {5, {14, 0}},
    {6, {15, 0}},
    {7, {30, 31}},
    {8, {32, 33}},
    {10, {10, 0}},
    {11, {11, 0}},
    {12, {12, 0}},
    {13, {16, 0}},
    {14, {27, 0}},
}};

// Event row of the date fields 2, 4, 6, 8, 30, 32; of the place fields 3, 5, 7, 9, 31, 33;
// and of the source fields 19, 21, 23, 25, 34, 36.
PersonEvent DateRow(int field) { return field >= 30 ? PersonEvent(4 + (field - 30) / 2) : PersonEvent((field - 2) / 2); }
// A place field is its date field plus one: 33 asks for DateRow(32) = 4 + 2 / 2 = 5, the second
// user event.
PersonEvent PlaceRow(int field) { return DateRow(field - 1); }
// Field 23 gives (23 - 19) / 2 = 2, the death row; field 36 gives 4 + 2 / 2 = 5. Other numbers
// would give a meaningless row, so callers sort out the field first.
PersonEvent SourceRow(int field) { return field >= 34 ? PersonEvent(4 + (field - 34) / 2) : PersonEvent((field - 19) / 2); }

// Must list the same fields as SharedRecordOfField: a field known only here would be looked up as
// record 0, and one known only there would have no 500 variant.
bool IsSharedField(int field) {
    switch (field) {
        case 3: case 5: case 7: case 9: case 19: case 21: case 23: case 25:
        case 31: case 33: case 34: case 36: case 51: case 52: case 53:
            return true;
        default:
            return false;
    }
}

bool IsSourceField(int field) {
    switch (field) {
        case 19: case 21: case 23: case 25: case 34: case 36:
            return true;
        default:
            return false;
    }
}

std::string GenerationText(int32_t generation) { return generation == 0 ? " " : IntText(generation) + "."; }

std::string FieldTextWithoutSymbol(const Database& db, const tperson& person, int field) {
    const tcomdatlist& shared = db.Shared;
    switch (field) {
        // Both fields give the same name; they are apart so that 16 can carry a label of its own.
        case 1: case 16: return FullName(person);
        case 2: case 4: case 6: case 8: case 30: case 32: return person.EventDate(DateRow(field)).String();
        case 3: case 5: case 7: case 9: case 31: case 33: return shared.SharedTitle(person.Events[PlaceRow(field)].Place);
        case 10: return person.Texts[kReligiousName].String();
        case 11: return person.Texts[kOccupation].String();
        case 12: return person.Texts[kRefNumber].String();
        case 13: return person.Texts[kUserText1].String();
        case 14: return person.Texts[kUserText2].String();
        case 15: return person.Texts[kUserText3].String();
        case 17: return person.Texts[kAddress].String();
        case 18: return person.Texts[kPublicNote].String();
        case 19: case 21: case 23: case 25: case 34: case 36:
            return shared.SharedTitle(person.Events[SourceRow(field)].Source);
        // The ancestor number is a working field, so this shows "?" until a tool has numbered the
        // person.
        case 27: return person.AncestorNumber == 0 ? "?" : IntText(person.AncestorNumber);
        case 28: return IntText(person.ID());
        case 29: return GenerationText(person.Generation);
        case 38: return person.Texts[kChangeDate].String();
        case 39: return "(" + FullName(person) + ")";
        case 40: return person.Texts[kFirstName].String();
        case 41: return person.Texts[kLastName].String();
        case 42: return person.Texts[kPrivateNote].String();
        case 43: return person.Texts[kYellowNote].String();
        case 51: case 52: case 53: return shared.SharedLongText(person.SharedNotes[field - 51]);
        default: break;
    }
    // Field 503 is the titled form of field 3: 503 - 500 = 3 finds the birth place's record. The
    // 600 variants exist for sources only, so 623 gives the long text of the death source and 603
    // an empty text.
    if (field > 500 && field < 600 && IsSharedField(field - 500))
        return shared.SharedTitleWithId(SharedRecordOfField(person, field - 500));
    if (field > 600 && field < 700 && IsSourceField(field - 600))
        return shared.SharedLongText(SharedRecordOfField(person, field - 600));
    return {};
}

// The label of a field; the titled and long-text variants 500 + n and 600 + n share field n's.
const std::string& LabelOfField(int field) {
    if (field > 600 && field < 700) field -= 600;
    if (field > 500 && field < 600) field -= 500;
    return FieldSymbolLabel(field);
}

// Code 21..30: the first text sets the slot, further ones continue it on a new line.
int32_t SetOrContinue(TextBlock& text, std::string_view value) {
    // A slot holding "a" that is given "b" becomes "a", a line break, "b". The result is the
    // length of the whole slot, not of the part added.
    if (text.IsEmpty())
        text.Set(value);
    else
        text.Set(text.String() + kCrLf + std::string(value));
    return text.Length();
}

// The separator is written without looking at the slot, so code 50 puts a line break before the
// value even in an empty address, where SetOrContinue would store the value alone.
int32_t Append(TextBlock& text, std::string_view separator, std::string_view value) {
    text.Set(text.String() + std::string(separator) + std::string(value));
    return text.Length();
}

std::optional<int32_t> ApplySetter(Database& db, tperson& person, int code, const FieldValue& value) {
    const int32_t number = value.number;
    const std::string_view text = value.text;
    // In the ranges, the code minus the first code of the range is the index: 21..30 reach text
    // slots 0..9 and extend them, while 131..143 further down reach slots 0..12 and replace them.
    if (code >= 21 && code <= 30) return SetOrContinue(person.Texts[code - 21], text);
    if (code >= 31 && code <= 36) {
        person.Events[code - 31].Date.Set(text);
        return static_cast<int32_t>(person.Events[code - 31].Date.Text().size());
    }
    if (code >= 41 && code <= 46) return person.Events[code - 41].Place = db.Shared.FindOrAddShared(text, kPlace);
    if (code >= 61 && code <= 66) return person.Events[code - 61].Source = db.Shared.SourceFromText(text);
    if (code >= 81 && code <= 86) return db.Shared.AppendToLongText(person.Events[code - 81].Source, text, true);
    if (code >= 1081 && code <= 1086) return db.Shared.AppendToLongText(person.Events[code - 1081].Source, text, false);
    // Codes 101..128 take a record number as it is, without looking it up; 41..46 and 61..66 take
    // a text and let the shared list supply the number.
    if (code >= 101 && code <= 106) return person.Events[code - 101].Place = number;
    if (code >= 111 && code <= 116) return person.Events[code - 111].Source = number;
    if (code >= 121 && code <= 123) return person.SharedNotes[code - 121] = number;
    if (code >= 131 && code <= 143) {
        person.Texts[code - 131].Set(text);
        return person.Texts[code - 131].Length();
    }
    switch (code) {
        case 1: return person.Ints[kPersonID] = number;
        // Only a capital M at the start means male; any other text, an empty one included, stores
        // 0.
        case 2: return person.Ints[kPersonSex] = !text.empty() && text[0] == 'M' ? 1 : 0;
        case 5: return person.Ints[kPersonParentFamily] = number;
        case 14:
            // Relies on the block being exactly 13 + FamilyCount long, so that the pushed number
            // becomes the last family: with none so far it lands at index 13, which is FamilyAt(1)
            // once the count is raised. Unlike AddFamily, this does not look for duplicates.
            person.Ints.push_back(number);
            return ++person.Ints[kPersonFamilyCount];
        case 50: return Append(person.Texts[kAddress], kCrLf, text);
        case 51: return Append(person.Texts[kPublicNote], kCrLf, text);
        case 1050: return Append(person.Texts[kAddress], {}, text);
        case 1051: return Append(person.Texts[kPublicNote], {}, text);
        case 70: return person.Ints[kPersonAdoptiveFather] = number;
        case 71: return person.Ints[kPersonAdoptiveMother] = number;
        case 96: return Append(person.Texts[kPrivateNote], kCrLf, text);
        case 1096: return Append(person.Texts[kPrivateNote], {}, text);
        // No value, rather than 0, because 0 is a proper result: the sex, a cleared link, an empty
        // text.
        default: return std::nullopt;
    }
}

}  // namespace

std::string PersonFieldText(const Database& db, const tperson& person, int field, bool withSymbol) {
    std::string text = FieldTextWithoutSymbol(db, person, field);
    // An empty text gets no label, so a report does not show a lone "* " for a missing birth date.
    if (withSymbol && !text.empty()) {
        const std::string& label = LabelOfField(field);
        if (!label.empty()) text.insert(0, label);
    }
    return text;
}

std::optional<int32_t> SetPersonField(Database& db, tperson& person, int code, FieldValue value) {
    std::optional<int32_t> result = ApplySetter(db, person, code, value);
    if (result) db.Modified = true;
    return result;
}

void ResetFieldSymbols() { Labels() = StartUpLabels(); }

const std::string& FieldSymbolLabel(int field) {
    static const std::string kNoLabel;
    // Answers an unknown number with a static empty string, since a reference to a temporary would
    // dangle.
    return field >= 0 && field < kLabelCount ? Labels()[field] : kNoLabel;
}

void RefreshFieldSymbols(const tprofile& profile) {
    auto& labels = Labels();
    for (const SymbolFields& entry : kSymbolFields) {
        // An empty profile symbol also replaces the old label, which leaves the field without one.
        const std::string symbol = profile.FieldSymbol(entry.symbol).substr(0, kMaxLabelChars);
        for (int field : entry.fields)
            if (field != 0) labels[field] = symbol;
    }
}

std::string FullName(const tperson& person) {
    std::string_view first = person.FirstName();
    std::string_view last = person.LastName();
    std::string name;
    name.reserve(first.size() + 1 + last.size());
    name.append(first);
    // The blank depends on the first name alone, so "Anna" without a last name ends in a blank;
    // with both names empty the result is empty.
    if (!first.empty()) name += ' ';
    name.append(last);
    return name;
}

std::string DisplayName(const tperson& person, bool withId) {
    std::string name = FullName(person);
    if (withId) name += " (" + IntText(person.ID()) + ")";
    return name;
}

// 0 stands both for a field that refers to nothing and for a field that is not a shared one.
int32_t SharedRecordOfField(const tperson& person, int field) {
    switch (field) {
        case 3: case 5: case 7: case 9: case 31: case 33: return person.Events[PlaceRow(field)].Place;
        case 19: case 21: case 23: case 25: case 34: case 36: return person.Events[SourceRow(field)].Source;
        case 51: case 52: case 53: return person.SharedNotes[field - 51];
        default: return 0;
    }
}

}  // namespace kinreed
