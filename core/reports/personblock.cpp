/*
 * Prints the lines about one person, with parents, marriages and children, onto the pages of the
 * report it was given. Each part checks its job option, fetches the field text from the database
 * and places it in the columns of style_. The parts return false once the report refuses a line or
 * a rich text, and callers must then stop. A part that is switched off or has nothing to print
 * returns true, so the next one still runs. With style_.fillIn set, many missing values become
 * dotted lines to write on.
 */
#include "reports/personblock.h"

#include "app/langtext.h"
#include "data/database.h"
#include "data/familyfields.h"
#include "data/familyops.h"
#include "data/personfields.h"
#include "data/personops.h"
#include "reports/kindreport.h"
#include "reports/ownfamilies.h"

namespace kinreed {

namespace {

constexpr int kAncestorNumberText = 71, kAncestorNumberField = 27;
constexpr int kSexText = 156, kMaleText = 157, kFemaleText = 158, kAgeText = 184;
constexpr int kSourceText = 178, kNoteText = 170, kPrivateNoteText = 949, kSharedNoteText = 1676;
constexpr int kAddressText = 169, kAddressField = 17, kPublicNoteField = 18, kPrivateNoteField = 42;
constexpr int kFatherText = 171, kMotherText = 172, kAdoptiveFatherText = 173, kAdoptiveMotherText = 174;
constexpr int kSiblingsText = 185, kChildrenText = 176, kAdoptedChildrenText = 300;
constexpr int kFirstSharedNoteField = 51, kSharedNoteTitleOffset = 500;
constexpr int kBirthDateField = 2;
constexpr int kFamilyEventCaption = 6;
// Work sheets: where the dotted lines of a missing date and of a blank sheet's sex end.
constexpr int kDateRuleEndColumn = 11, kSexRuleEndColumn = 12;
constexpr int kAddressFillInLines = 4;

// Variants lie a fixed distance above the plain field: places 2 and 9 become 502 and 509, sources
// 4 and 10 become 604 and 610.
enum FamilyField : int {
    kMarriageDate = 1, kMarriagePlace = 2, kEndDate = 3, kMarriageSource = 4, kFamilyNoteField = 6,
    kFamilyPrivateNoteField = 7, kEventDate = 8, kEventPlace = 9, kEventSource = 10, kMarriagePlaceWithId = 502,
    kMarriageSourceText = 604, kEventPlaceWithId = 509, kEventSourceText = 610,
};

enum ReportOption : int {
    kSexOption = 2, kAgeOption = 3, kSourcesOption = 10, kPublicNoteOption = 14, kAncestorNumberOption = 15,
    kPrivateNoteOption = 16, kMarriagesOption = 21, kMarriageOption = 22, kEndOption = 23, kFamilyEventOption = 24,
    kFamilyNoteOption = 25, kFamilyPrivateNoteOption = 26, kFamilySourceOption = 27, kChildrenOption = 28,
    kAddressOption = 30, kParentsOption = 31, kSharedNotesOption = 32,
};

// Folds "no such record" and "record not in use" into null, so callers need a single test.
const tperson* PersonInUse(const Database& db, int32_t number) {
    const tperson* person = db.Person(number);
    return person && person->InUse() ? person : nullptr;
}

}  // namespace

// A caption number above 0 takes the label from the database header; otherwise it comes from the
// language texts.
std::string LabelText(const Database& db, FieldLabel label) {
    return label.caption > 0 ? db.Header.Caption(label.caption) : LangText(label.text);
}

PersonBlock::PersonBlock(tkindreport& report, const Database& db, const tlistparm& job, PersonBlockStyle style)
    : report_(report), db_(db), job_(job), style_(style) {}

bool PersonBlock::Option(int n) const { return job_.Option(n); }

bool PersonBlock::NextLine() { return report_.NewLine(); }

int32_t PersonBlock::TextRight() const { return report_.RightEdge(); }

std::string PersonBlock::Field(const tperson& person, int field) const { return PersonFieldText(db_, person, field, false); }

std::string PersonBlock::Field(const tfamily& family, int field) const { return FamilyFieldText(db_, family, field, false); }

// The line stays current afterwards, so a caller can pass an empty value or place and then draw a
// dotted rule in that column.
bool PersonBlock::Line(const std::string& label, const std::string& value, const std::string& place) {
    if (!NextLine()) return false;
    // A long label ("Registered partnership") stops at the value rather than running into it.
    report_.PrintSpan(style_.labelColumn, style_.valueColumn, 'B', label);
    report_.PrintText(style_.valueColumn, value, 'N');
    report_.PrintText(style_.placeColumn, place, 'N');
    return true;
}

bool PersonBlock::RichText(int column, const std::string& text) {
    return report_.RichTextBelow(column, text, TextRight());
}

// The order of the operands is the order on paper, and the first false ends the block without
// trying the remaining parts.
bool PersonBlock::FullBlock(const tperson& person) {
    return AncestorNumber(person) && Facts(person, true, true) && Notes(person) && Parents(person) &&
           Marriages(person) && AdoptedChildren(person);
}

bool PersonBlock::AncestorNumber(const tperson& person) {
    if (!Option(kAncestorNumberOption)) return true;
    return Line(LangText(kAncestorNumberText), Field(person, kAncestorNumberField));
}

bool PersonBlock::Facts(const tperson& person, bool withAge, bool withSources) {
    if (Option(kSexOption)) {
        // A record not in use stands for a blank sheet here. Its sex is not known, so a rule is
        // drawn instead of the male or female text.
        if (style_.fillIn && !person.InUse()) {
            if (!Line(LangText(kSexText), {})) return false;
            report_.DotRule(style_.valueColumn, kSexRuleEndColumn);
        } else if (!Line(LangText(kSexText), LangText(person.IsMale() ? kMaleText : kFemaleText))) {
            return false;
        }
    }
    if (withAge && Option(kAgeOption) && !Line(LangText(kAgeText), AgeText(db_, person))) return false;
    for (const PersonEventFields& event : kPersonEvents)
        if (!Event(person, event, withSources)) return false;
    for (const PersonTextField& field : kPersonTextFields)
        if (!TextField(person, field)) return false;
    return true;
}

bool PersonBlock::Event(const tperson& person, const PersonEventFields& event, bool withSource) {
    if (!Option(event.option)) return true;
    // The limit is strict: a placeWithId of 531 counts as a user event, 530 does not. User events
    // show the plain place unless the style asks for ids on them as well.
    const bool userEvent = event.placeWithId > 530;
    const std::string date = Field(person, event.date);
    const std::string place =
        Field(person, userEvent && !style_.placeIdsOnUserEvents ? event.place : event.placeWithId);
    // One known half is enough for a line. On a fill-in sheet the line is always printed and each
    // missing half gets its own rule: a known date without a place leaves only the place dotted.
    if (!date.empty() || !place.empty() || style_.fillIn) {
        if (!Line(LabelText(db_, event.label), date, place)) return false;
        if (style_.fillIn && date.empty()) report_.DotRule(style_.valueColumn, kDateRuleEndColumn);
        if (style_.fillIn && place.empty()) report_.DotRuleToEdge(style_.placeColumn);
    }
    // Sources need both the caller's consent and the job's option. The source goes on a labelled
    // line, with its longer text below it in the value column.
    if (!withSource || !Option(kSourcesOption)) return true;
    const std::string source = Field(person, event.source);
    if (source.empty()) return true;
    return Line(LangText(kSourceText), source) && RichText(style_.valueColumn, Field(person, event.sourceText));
}

bool PersonBlock::TextField(const tperson& person, const PersonTextField& field) {
    if (!Option(field.option)) return true;
    const std::string value = Field(person, field.field);
    if (value.empty() && !style_.fillIn) return true;
    if (!Line(LabelText(db_, field.label), value)) return false;
    // An empty value gets this far only on a fill-in sheet, as other styles have already returned.
    if (value.empty()) report_.DotRuleToEdge(style_.valueColumn);
    return true;
}

bool PersonBlock::Notes(const tperson& person) {
    if (Option(kPublicNoteOption) && !Note(kNoteText, Field(person, kPublicNoteField), style_.noteColumn)) return false;
    if (Option(kPrivateNoteOption) && !Note(kPrivateNoteText, Field(person, kPrivateNoteField), style_.noteColumn))
        return false;
    if (Option(kSharedNotesOption)) {
        for (int field = kFirstSharedNoteField; field < kFirstSharedNoteField + 3; ++field) {
            // A link of 0 means that this shared note is not set; the others are still tried.
            if (SharedRecordOfField(person, field) == 0) continue;
            // The title has a field number of its own, 500 above the link: link 51 has its title
            // in field 551.
            if (!Line(LangText(kSharedNoteText), Field(person, kSharedNoteTitleOffset + field))) return false;
        }
    }
    // A switched-off address counts as success; otherwise the result is that of Address.
    return !Option(kAddressOption) || Address(person);
}

// The label stands on a line by itself with the text below it, and an empty text prints neither.
bool PersonBlock::Note(int label, const std::string& text, int column) {
    if (text.empty()) return true;
    return Line(LangText(label), {}) && RichText(column, text);
}

bool PersonBlock::Address(const tperson& person) {
    const std::string address = Field(person, kAddressField);
    if (!address.empty()) return Note(kAddressText, address, style_.addressColumn);
    if (!style_.fillIn) return true;
    if (!Line(LangText(kAddressText), {})) return false;
    report_.DotRuleToEdge(style_.valueColumn);
    // The first rule shares the label's line, so the loop starts at 1 and adds three more, four in
    // all.
    for (int line = 1; line < kAddressFillInLines; ++line) {
        if (!NextLine()) return false;
        report_.DotRuleToEdge(style_.valueColumn);
    }
    return true;
}

// Father and mother come as a pair: if the parent family is in use both lines appear, even when
// one of the two is not known. Adoptive parents appear only if their own record is in use.
// Siblings are listed on fill-in sheets only.
bool PersonBlock::Parents(const tperson& person) {
    if (!Option(kParentsOption)) return true;
    const tfamily* parents = db_.Family(person.ParentFamily());
    if ((parents && parents->InUse()) || style_.fillIn) {
        if (!Parent(kFatherText, FatherOf(db_, person), true)) return false;
        if (!Parent(kMotherText, MotherOf(db_, person), true)) return false;
    }
    if (const tperson* father = PersonInUse(db_, person.AdoptiveFather()))
        if (!Parent(kAdoptiveFatherText, father, false)) return false;
    if (const tperson* mother = PersonInUse(db_, person.AdoptiveMother()))
        if (!Parent(kAdoptiveMotherText, mother, false)) return false;
    return !style_.fillIn || Siblings(person);
}

// `parent` may be null. The label is printed all the same, followed by a rule on a fill-in sheet
// and by nothing in other styles.
bool PersonBlock::Parent(int label, const tperson* parent, bool bold) {
    if (!NextLine()) return false;
    report_.PrintText(style_.labelColumn, LangText(label), 'B');
    if (parent && parent->InUse())
        report_.PrintText(style_.valueColumn, DisplayNameFor(job_, *parent), bold ? 'B' : 'N');
    else if (style_.fillIn)
        report_.DotRuleToEdge(style_.valueColumn);
    return true;
}

bool PersonBlock::Siblings(const tperson& person) {
    const tfamily* parents = db_.Family(person.ParentFamily());
    if (!parents || !parents->InUse()) return true;
    bool first = true;
    for (const tperson* sibling : ChildrenOf(db_, *parents)) {
        // The person is recognised by address, not by number, so `person` must be the database's
        // own record; a copy would be listed as its own sibling.
        if (sibling == &person) continue;
        // Only the first sibling carries the label; the others pass an empty one and line up under
        // it.
        if (!Line(first ? LangText(kSiblingsText) : std::string(), DisplayNameFor(job_, *sibling))) return false;
        first = false;
    }
    return true;
}

bool PersonBlock::Marriages(const tperson& person) {
    if (!Option(kMarriagesOption)) return true;
    for (const tfamily* family : OwnFamilies(db_, person)) {
        if (const tperson* spouse = PartnerOf(db_, *family, person)) {
            // The rule is drawn before Line begins the spouse's line, so it sits above the
            // marriage and parts it from what came before. A family without a known partner gets
            // neither rule nor heading, but its facts, notes and children still follow.
            report_.DotRuleToEdge(style_.labelColumn);
            if (!Line(StartStatusText(*family), DisplayNameFor(job_, *spouse))) return false;
        }
        if (!FamilyFacts(*family) || !FamilyNotes(*family) || !Children(*family)) return false;
    }
    return true;
}

// The marriage line has an empty label because Marriages has already printed the status beside the
// spouse. The source of the marriage depends on its own option, so it can appear without the date
// line.
bool PersonBlock::FamilyFacts(const tfamily& family) {
    auto has = [&](int field) { return HasFamilyField(db_, family, field); };
    if (Option(kMarriageOption) && (has(kMarriageDate) || has(kMarriagePlace)) &&
        !Line({}, Field(family, kMarriageDate), Field(family, kMarriagePlaceWithId)))
        return false;
    if (Option(kFamilySourceOption) && has(kMarriageSource) &&
        !(Line(LangText(kSourceText), Field(family, kMarriageSource)) &&
          RichText(style_.valueColumn, Field(family, kMarriageSourceText))))
        return false;
    // The status alone decides: an ended marriage gets its line even if the end date is empty.
    if (Option(kEndOption) && family.EndStatus() > 0 && !Line(EndStatusText(family), Field(family, kEndDate)))
        return false;
    // A source by itself is enough for the event line, which then has an empty date and place.
    if (!Option(kFamilyEventOption) || !(has(kEventDate) || has(kEventPlace) || has(kEventSource))) return true;
    if (!Line(db_.Header.Caption(kFamilyEventCaption), Field(family, kEventDate), Field(family, kEventPlaceWithId)))
        return false;
    if (!Option(kFamilySourceOption) || !has(kEventSource)) return true;
    return Line(LangText(kSourceText), Field(family, kEventSource)) &&
           RichText(style_.valueColumn, Field(family, kEventSourceText));
}

bool PersonBlock::FamilyNotes(const tfamily& family) {
    if (Option(kFamilyNoteOption) && HasFamilyField(db_, family, kFamilyNoteField) &&
        !Note(kNoteText, Field(family, kFamilyNoteField), style_.noteColumn))
        return false;
    // True without printing when the option is off or the note is missing; only otherwise does the
    // result of Note count.
    return !Option(kFamilyPrivateNoteOption) || !HasFamilyField(db_, family, kFamilyPrivateNoteField) ||
           Note(kPrivateNoteText, Field(family, kFamilyPrivateNoteField), style_.noteColumn);
}

bool PersonBlock::Children(const tfamily& family) {
    return !Option(kChildrenOption) || ChildLines(kChildrenText, ChildrenOf(db_, family));
}

// Uses the same option as the children of a marriage. These children belong to the person rather
// than to a family, so FullBlock prints them once, after all marriages.
bool PersonBlock::AdoptedChildren(const tperson& person) {
    if (!Option(kChildrenOption)) return true;
    return ChildLines(kAdoptedChildrenText, report_.AdoptedChildrenOf(person));
}

// An empty list prints nothing, not even the label. Line is not used here because the name goes in
// bold into the place column, with the birth date as a field of the child before it.
bool PersonBlock::ChildLines(int label, const std::vector<const tperson*>& children) {
    bool first = true;
    for (const tperson* child : children) {
        if (!NextLine()) return false;
        if (first) report_.PrintText(style_.labelColumn, LangText(label), 'B');
        report_.PrintField(style_.valueColumn, *child, 'N', kBirthDateField);
        report_.PrintText(style_.placeColumn, DisplayNameFor(job_, *child), 'B');
        first = false;
    }
    return true;
}

}  // namespace kinreed
