/*
 * Reads and writes the fields of a family by number. Reading and writing use separate numberings:
 * the marriage date is read as field 1 but written with setter code 30. FamilyFieldText gets its
 * text from FieldTextWithoutSymbol, which finds places, sources and notes through
 * SharedRecordOfFamilyField; SetFamilyField passes the value to ApplySetter and marks the database
 * modified when the code was known.
 */
#include "data/familyfields.h"

#include "app/langtext.h"
#include "app/profile.h"
#include "app/textutil.h"
#include "data/database.h"
#include "data/family.h"
#include "data/personfields.h"

namespace kinreed {

namespace {

// Family texts carry the symbol of person field 16 (profile symbol 13).
constexpr int kFamilySymbolField = 16;
const std::string kCrLf = "\r\n";

std::string SpouseName(const Database& db, int32_t spouse) {
    const tperson* person = db.Person(spouse);
    return person ? DisplayName(*person, Profile().ShowRecordNumbers()) : std::string();
}

// Lists the fields for which SharedRecordOfFamilyField has a case; a field added there has to be
// added here too, or its 500 form reads as empty.
bool IsSharedField(int field) {
    switch (field) {
        case 2: case 4: case 9: case 10: case 11: case 12: case 13:
            return true;
        default:
            return false;
    }
}

std::string FieldTextWithoutSymbol(const Database& db, const tfamily& family, int field) {
    const tcomdatlist& shared = db.Shared;
    switch (field) {
        case 1: return family.Events[kMarriage].Date.String();
        case 2: case 4: case 9: case 10: return shared.SharedTitle(SharedRecordOfFamilyField(family, field));
        case 3: return family.EndDate.String();
        // A missing spouse leaves its side blank, so with neither one the text is still " / " and
        // not empty.
        case 5: return SpouseName(db, family.Husband()) + " / " + SpouseName(db, family.Wife());
        case 6: return family.Texts[kFamilyNote].String();
        case 7: return family.Texts[kFamilyPrivateNote].String();
        case 8: return family.Events[kPreMarriage].Date.String();
        case 11: case 12: case 13: return shared.SharedLongText(SharedRecordOfFamilyField(family, field));
        case 14: return IntText(family.ID());
        case 604: case 610: return shared.SharedLongText(SharedRecordOfFamilyField(family, field - 600));
        default: break;
    }
    // Adding 500 to a shared field asks for its title with the ID: 504 reads the source of field
    // 4, while 505 gives nothing because field 5 is not shared.
    if (field > 500 && field < 600 && IsSharedField(field - 500))
        return shared.SharedTitleWithId(SharedRecordOfFamilyField(family, field - 500));
    return {};
}

int32_t Append(TextBlock& text, std::string_view separator, std::string_view value) {
    text.Set(text.String() + std::string(separator) + std::string(value));
    return text.Length();
}

// Returns the stored length, not the given one: a text of 20 characters is cut by DateField and
// gives 15.
int32_t SetDate(DateField& date, std::string_view value) {
    date.Set(value);
    return static_cast<int32_t>(date.Text().size());
}

// Code 5 (importers): the first empty slot, without ordering or link.
int32_t PutChild(tfamily& family, int32_t child) {
    for (int k = 1; k <= tfamily::kMaxChildren; ++k) {
        if (family.ChildAt(k) != 0) continue;
        family.Ints[kFirstChild + k - 1] = child;
        // With children 7, 0, 9 and a count of 2, the new child takes the second slot and the
        // count becomes 3. When all 35 slots are taken, the child is not stored and the old count
        // is returned.
        return ++family.Ints[kChildCount];
    }
    return family.ChildCount();
}

// Returns what was stored: the number for number codes, the resulting length for dates and the
// family's own texts, the record number for places and sources. Nothing means an unknown code and
// an untouched family.
std::optional<int32_t> ApplySetter(Database& db, tfamily& family, int code, const FieldValue& value) {
    const int32_t number = value.number;
    const std::string_view text = value.text;
    if (code >= 51 && code <= 53) return family.SharedNotes[code - 51] = number;
    switch (code) {
        case 1: return family.Ints[kHusband] = number;
        case 2: return family.Ints[kWife] = number;
        case 4: return family.Ints[kFamilyID] = number;
        case 5: return PutChild(family, number);
        case 30: return SetDate(family.Events[kMarriage].Date, text);
        case 31: return family.Events[kMarriage].Place = db.Shared.FindOrAddShared(text, kPlace);
        case 33: return family.Events[kMarriage].Source = db.Shared.FindOrAddShared(text, kSource);
        // Goes to the source the marriage cites at this moment, so code 33 or 133 has to come
        // first.
        case 34: return db.Shared.AppendToLongText(family.Events[kMarriage].Source, text, true);
        case 1034: return db.Shared.AppendToLongText(family.Events[kMarriage].Source, text, false);
        case 35: return SetDate(family.EndDate, text);
        case 36: case 37:
            family.Texts[code - 36].Set(text);
            return family.Texts[code - 36].Length();
        // Codes 38 and 39 begin the addition on a new line, 1038 and 1039 join it directly: "born"
        // and "here" give two lines or "bornhere".
        case 38: case 39: return Append(family.Texts[code - 38], kCrLf, text);
        case 1038: case 1039: return Append(family.Texts[code - 1038], {}, text);
        case 40: return SetDate(family.Events[kPreMarriage].Date, text);
        case 41: return family.Events[kPreMarriage].Place = db.Shared.FindOrAddShared(text, kPlace);
        case 43: return family.Events[kPreMarriage].Source = db.Shared.FindOrAddShared(text, kSource);
        case 44: return db.Shared.AppendToLongText(family.Events[kPreMarriage].Source, text, true);
        case 1044: return db.Shared.AppendToLongText(family.Events[kPreMarriage].Source, text, false);
        case 133: return family.Events[kMarriage].Source = number;
        case 143: return family.Events[kPreMarriage].Source = number;
        default: return std::nullopt;
    }
}

}  // namespace

int32_t SharedRecordOfFamilyField(const tfamily& family, int field) {
    switch (field) {
        case 2: return family.Events[kMarriage].Place;
        case 4: return family.Events[kMarriage].Source;
        case 9: return family.Events[kPreMarriage].Place;
        case 10: return family.Events[kPreMarriage].Source;
        case 11: case 12: case 13: return family.SharedNotes[field - 11];
        default: return 0;
    }
}

std::string FamilyFieldText(const Database& db, const tfamily& family, int field, bool withSymbol) {
    std::string text = FieldTextWithoutSymbol(db, family, field);
    if (withSymbol && !text.empty()) text.insert(0, FieldSymbolLabel(kFamilySymbolField));
    return text;
}

// A stricter test than a non-empty text: dates and notes need more than two characters, so a note
// holding just one line break counts as absent. Places, sources and shared notes count as soon as
// a record is cited, whatever its title.
bool HasFamilyField(const Database& db, const tfamily& family, int field) {
    switch (field) {
        case 1: return family.Events[kMarriage].Date.Text().size() > 2;
        case 3: return family.EndDate.Text().size() > 2;
        case 8: return family.Events[kPreMarriage].Date.Text().size() > 2;
        case 2: case 4: case 9: case 10: case 11: case 12: case 13:
            return SharedRecordOfFamilyField(family, field) != 0;
        case 5: return !family.Refs.empty();
        case 6: return family.Texts[kFamilyNote].Length() > 2;
        case 7: return family.Texts[kFamilyPrivateNote].Length() > 2;
        default: return !FieldTextWithoutSymbol(db, family, field).empty();
    }
}

std::optional<int32_t> SetFamilyField(Database& db, tfamily& family, int code, FieldValue value) {
    std::optional<int32_t> result = ApplySetter(db, family, code, value);
    if (result) db.Modified = true;
    return result;
}

// StartStatus() yields 0 to 4, so the texts are 490 to 494; a stored 999 reads as 1 and gives 491.
std::string StartStatusText(const tfamily& family) { return LangText(490 + family.StartStatus()); }

std::string EndStatusText(const tfamily& family) { return LangText(496 + family.EndStatus()); }

}  // namespace kinreed
