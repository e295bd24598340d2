/*
 * Finds the values behind the codes of a form's fields. FormFieldLines and ExpandFormTemplate both
 * go through Values, which sends a code one of four ways: today and page label, marriages,
 * children, or a single person. The scope decides whose data is read: inside a repeat the current
 * marriage or child alone, elsewhere the whole list. FormFieldLines gives printed lines, while
 * ExpandFormTemplate joins the values into running text.
 */
#include "reports/formfields.h"

#include "app/langtext.h"
#include "app/richtext.h"
#include "app/richtextmodel.h"
#include "app/textutil.h"
#include "app/today.h"
#include "data/database.h"
#include "data/familyfields.h"
#include "data/familyops.h"
#include "data/personfields.h"
#include "data/personops.h"
#include "reports/ownfamilies.h"

namespace kinreed {

namespace {

constexpr int kMaleText = 157, kFemaleText = 158;
constexpr int kHeText = 108, kSheText = 109, kHisText = 110, kHerText = 111;

bool IsCode(int code, std::initializer_list<int> codes) {
    for (int c : codes)
        if (c == code) return true;
    return false;
}

bool IsMarriageCode(int code) {
    return (code >= 53 && code <= 57) || (code >= 67 && code <= 76) || (code >= 511 && code <= 513);
}
bool IsChildCode(int code) { return (code >= 58 && code <= 61) || code == 66; }

std::string NameOf(const tperson* person) { return person ? FullName(*person) : std::string(); }
std::string NumberOf(const tperson* person) { return person ? IntText(person->ID()) : std::string(); }

// Null when the person has no parent family, the parent is not found or the parent's record is not
// in use, so callers need just one test.
const tperson* ParentOf(const Database& db, const tperson& person, bool father) {
    const tfamily* family = db.Family(person.ParentFamily());
    if (!family) return nullptr;
    const tperson* parent = db.Person(father ? family->Husband() : family->Wife());
    return parent && parent->InUse() ? parent : nullptr;
}

// Inside a family repeat the answer is the current marriage or nothing; it does not fall back to
// the owner's whole list.
std::vector<const tfamily*> MarriagesOf(const Database& db, const FormFieldScope& scope) {
    if (scope.inFamilyRepeat) return scope.family ? std::vector{scope.family} : std::vector<const tfamily*>{};
    return scope.owner ? OwnFamilies(db, *scope.owner) : std::vector<const tfamily*>{};
}

// Outside a child repeat the children come marriage by marriage; inside a family repeat
// MarriagesOf narrows them to the current marriage.
std::vector<const tperson*> ChildrenFor(const Database& db, const FormFieldScope& scope) {
    if (scope.inChildRepeat) return scope.child ? std::vector{scope.child} : std::vector<const tperson*>{};
    std::vector<const tperson*> children;
    for (const tfamily* family : MarriagesOf(db, scope))
        for (const tperson* child : ChildrenOf(db, *family)) children.push_back(child);
    return children;
}

// The form's codes are not the family's field numbers: code 56 reads field 3 and code 57 field 2.
// Without an owner there is no spouse, so codes 53, 54, 69 and 70 give empty text while the
// family's own fields still print.
std::string MarriageValue(const Database& db, const tfamily& family, const tperson* owner, int code) {
    const tperson* spouse = owner ? PartnerOf(db, family, *owner) : nullptr;
    switch (code) {
        case 53: return NameOf(spouse);
        case 54: return NumberOf(spouse);
        case 55: return FamilyFieldText(db, family, 1, false);
        case 56: return FamilyFieldText(db, family, 3, false);
        case 57: return FamilyFieldText(db, family, 2, false);
        case 67: return StartStatusText(family);
        case 68: return EndStatusText(family);
        case 69: return spouse ? NameOf(ParentOf(db, *spouse, true)) : std::string();
        case 70: return spouse ? NameOf(ParentOf(db, *spouse, false)) : std::string();
        case 71: return FamilyFieldText(db, family, 8, false);
        case 72: return FamilyFieldText(db, family, 9, false);
        case 73: return RichToPlain(FamilyFieldText(db, family, 10, false));
        case 74: return RichToPlain(FamilyFieldText(db, family, 4, false));
        case 75: return RichToPlain(FamilyFieldText(db, family, 7, false));
        case 76: return RichToPlain(FamilyFieldText(db, family, 6, false));
        default: return db.Shared.SharedTitle(SharedRecordOfFamilyField(family, code - 500));  // 511..513
    }
}

std::string ChildValue(const Database& db, const tperson& child, int code) {
    switch (code) {
        case 58: return FullName(child);
        case 59: return IntText(child.ID());
        case 60: return PersonFieldText(db, child, 2, false);
        case 61: return PersonFieldText(db, child, 3, false);
        default: return PersonFieldText(db, child, 29, false);  // 66
    }
}

// A single value of the form's person-related codes; `inTemplate` gives the long texts' variants.
std::string PersonValue(const Database& db, const tperson& person, int code, bool inTemplate) {
    // These codes pass through as field numbers; several others are translated below, such as code
    // 29 to field 27 and code 40 to field 29.
    if ((code >= 1 && code <= 15) || (code >= 30 && code <= 33) || (code >= 551 && code <= 553))
        return PersonFieldText(db, person, code, false);
    if (IsMultiLineCode(code)) return RichToPlain(PersonFieldText(db, person, code, false));
    switch (code) {
        // Codes 40 and 41 have other uses below, so fields 40 and 41 are reached by adding 100.
        case 140: case 141: return PersonFieldText(db, person, code - 100, false);
        case 26: {
            // A negative age prints as nothing, while zero prints as 0.
            const int age = Age(db, person);
            return age >= 0 ? IntText(age) : std::string();
        }
        case 27: return LangText(person.IsMale() ? kMaleText : kFemaleText);
        case 28: return PersonFieldText(db, person, 28, false);
        case 29: return PersonFieldText(db, person, 27, false);
        case 38: return PersonFieldText(db, person, 38, false);
        case 40: return PersonFieldText(db, person, 29, false);
        case 41: return inTemplate ? LangText(person.IsMale() ? kHeText : kSheText) : std::string();
        case 62: case 63: return NameOf(ParentOf(db, person, code == 62));
        case 64: case 65: return NumberOf(ParentOf(db, person, code == 64));
        case 78: case 79: {
            const tperson* parent = ParentOf(db, person, code == 78);
            return parent ? PersonFieldText(db, *parent, 29, false) : std::string();
        }
        default: return {};
    }
}

// Lines ended by CR LF, CR, LF or a rich text's line break.
std::vector<std::string> SplitLines(const std::string& text) {
    // Starts with one line, so empty text gives one empty line. CR LF counts as a single break,
    // and a break at the very end adds an empty line.
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n' || c == kLineBreak) {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

std::vector<std::string> Values(const Database& db, const FormFieldScope& scope, int code, bool inTemplate) {
    if (code == 85) return {TodayText()};
    if (code == 86) return {IntText(scope.pageLabel)};
    std::vector<std::string> values;
    if (IsMarriageCode(code)) {
        for (const tfamily* family : MarriagesOf(db, scope)) values.push_back(MarriageValue(db, *family, scope.owner, code));
    } else if (IsChildCode(code)) {
        for (const tperson* child : ChildrenFor(db, scope)) values.push_back(ChildValue(db, *child, code));
    } else if (scope.relative) {
        // Code 42 is also a long person field, which PersonValue would return, so the template's
        // word has to be chosen before that call.
        if (inTemplate && code == 42) return {LangText(scope.relative->IsMale() ? kHisText : kHerText)};
        values.push_back(PersonValue(db, *scope.relative, code, inTemplate));
    }
    return values;
}

}  // namespace

bool IsMultiLineCode(int code) {
    return IsCode(code, {17, 18, 19, 21, 23, 25, 34, 36, 42, 43}) || (code >= 73 && code <= 76);
}

// Blank values between others stay, so that a marriage or child keeps its line across several
// fields, and blank lines at the end go: "1900", "", "1920" give three lines, but "1900", "", ""
// give one.
std::vector<std::string> FormFieldLines(const Database& db, const FormFieldScope& scope, int code) {
    std::vector<std::string> lines;
    for (const std::string& value : Values(db, scope, code, false)) {
        if (IsMultiLineCode(code)) {
            for (std::string& line : SplitLines(value)) lines.push_back(std::move(line));
        } else {
            lines.push_back(value);
        }
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// With a father Nils Berg, "{son of \62\}" gives "son of Nils Berg"; with no father it gives
// nothing, as one empty field drops the whole braced part. An opening brace inside braces is
// ordinary text.
std::string ExpandFormTemplate(const Database& db, const FormFieldScope& scope, std::string_view text) {
    std::string out;
    std::string braced;
    bool inBraces = false, bracedComplete = true;
    for (size_t i = 0; i < text.size(); ++i) {
        std::string& target = inBraces ? braced : out;
        const char c = text[i];
        if (c == '{' && !inBraces) {
            inBraces = true;
            braced.clear();
            bracedComplete = true;
            continue;
        }
        if (c == '}' && inBraces) {
            if (bracedComplete) out += braced;
            inBraces = false;
            continue;
        }
        if (c == '\\') {
            // Takes up to four digits; without a digit or the closing backslash this is no field
            // reference, and the backslash is copied as it stands.
            size_t end = i + 1;
            while (end < text.size() && end - i <= 4 && text[end] >= '0' && text[end] <= '9') ++end;
            int code = 0;
            if (end > i + 1 && end < text.size() && text[end] == '\\' && ParseInt(text.substr(i + 1, end - i - 1), code)) {
                std::string value;
                // Several values, as of several marriages, are joined by commas with the empty
                // ones left out.
                for (const std::string& part : Values(db, scope, code, true))
                    if (!part.empty()) value += (value.empty() ? "" : ", ") + part;
                if (value.empty()) bracedComplete = false;
                target += value;
                // Lands on the closing backslash; the loop's own step moves past it.
                i = end;
                continue;
            }
        }
        target += c;
    }
    if (inBraces) out += "{" + braced;  // an unclosed brace is plain text
    return out;
}

}  // namespace kinreed
