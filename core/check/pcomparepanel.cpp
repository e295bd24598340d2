/*
 * Turns one person record into the plain text lines of a comparison panel. PersonPanelLines reads
 * the record in a fixed order, from sex and age through events, texts, parents and families to
 * address and note, and hands the pieces to a PanelLines collector. The collector lays out and
 * cuts the parts and keeps them in call order, so moving a call moves its lines. The database is
 * only read, for shared places and sources, captions and relatives.
 */
#include "check/pcomparepanel.h"

#include <string_view>

#include "app/langtext.h"
#include "app/richtext.h"
#include "app/textutil.h"
#include "data/database.h"
#include "data/familyops.h"
#include "data/personfields.h"
#include "data/personops.h"

namespace kinreed {

namespace {

// Applied to each part on its own, so the longest line is 1 + 80 + 2 + 80 + 2 + 80 = 245 chars.
constexpr size_t kMostPartChars = 80;
constexpr int kTextSex = 156, kTextMale = 157, kTextFemale = 158, kTextAge = 184;
// Indexed by the PersonEvent value itself, so these four must stay in the order of kBirth,
// kChristening, kDeath and kBurial, whose values must lie in 0..3.
constexpr int kTextEvents[] = {159, 160, 161, 162};  // born, christened, died, buried
constexpr int kTextSource = 178;
constexpr int kTextMarried = 166, kTextChild = 176;
constexpr int kTextFather = 171, kTextMother = 172, kTextAdoptiveFather = 173, kTextAdoptiveMother = 174;
constexpr int kTextAddress = 169, kTextNote = 170;
constexpr int kUserTextCaption = 1, kUserEventCaption = 4;  // header captions 1..3 and 4..5

class PanelLines {
public:
    explicit PanelLines(const Database& db) : db_(db) {}

    void Line(std::string_view label, std::string_view first, std::string_view second = {}) {
        Add(" ", label, first, second);
    }
    // A text of several lines: the first beside the label, the others continued under it.
    void TextLines(std::string_view label, std::string_view text) {
        std::string line;
        std::string_view rest = text;
        bool first = true;
        // The remainder NextLine hands back is the input of the next turn. A continued line has an
        // empty label but still gets the separator after it, so its text starts after 3 + 2 = 5
        // blanks.
        while (NextLine(rest, line, rest)) {
            if (first)
                Line(label, line);
            else
                Add("   ", {}, line, {});
            first = false;
        }
    }
    void Event(std::string_view label, const tperson& person, PersonEvent row) {
        const EventRow& event = person.Events[row];
        const std::string date = event.Date.String();
        const std::string place = db_.Shared.SharedTitle(event.Place);
        // Either value is enough for a line; with a place but no date, the empty first value
        // leaves four blanks before the place. The source below is tested separately, so it can
        // appear without this line.
        if (!date.empty() || !place.empty()) Line(label, date, place);
        if (const tcomdat* source = db_.Shared.SharedAt(db_.Shared.ValidShared(event.Source))) {
            const std::string text = source->LongText.IsEmpty() ? source->Title().String()
                                                                : RichToPlain(source->LongText.Text());
            TextLines(LangText(kTextSource), text);
        }
    }
    void Relative(int label, const tperson* relative) {
        if (relative && relative->InUse()) Line(LangText(label), DisplayName(*relative, true));
    }

    std::vector<std::string> Take() { return std::move(lines_); }

private:
    // Copies the parts into a new string, so the views passed in need to live only for the call.
    void Add(std::string_view indent, std::string_view label, std::string_view first, std::string_view second) {
        std::string line(indent);
        line.append(label.substr(0, kMostPartChars));
        line.append("  ").append(first.substr(0, kMostPartChars));
        if (!second.empty()) line.append("  ").append(second.substr(0, kMostPartChars));
        lines_.push_back(std::move(line));
    }

    const Database& db_;
    std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> PersonPanelLines(const Database& db, const tperson& person) {
    PanelLines lines(db);
    lines.Line(LangText(kTextSex), LangText(person.IsMale() ? kTextMale : kTextFemale));
    // An age of 0 is shown; only a negative result leaves the line out.
    if (Age(db, person) >= 0) lines.Line(LangText(kTextAge), AgeText(db, person));
    for (PersonEvent row : {kBirth, kChristening, kDeath, kBurial}) lines.Event(LangText(kTextEvents[row]), person, row);
    for (PersonEvent row : {kUserEvent1, kUserEvent2})
        lines.Event(db.Header.Caption(kUserEventCaption + row - kUserEvent1), person, row);
    static constexpr int kTextFields[] = {163, 164, 165};
    static constexpr PersonText kTextSlots[] = {kReligiousName, kOccupation, kRefNumber};
    for (int i = 0; i < 3; ++i)
        if (!person.Texts[kTextSlots[i]].IsEmpty()) lines.Line(LangText(kTextFields[i]), person.Text(kTextSlots[i]));
    static constexpr PersonText kUserSlots[] = {kUserText1, kUserText2, kUserText3};
    for (int i = 0; i < 3; ++i)
        if (!person.Texts[kUserSlots[i]].IsEmpty())
            lines.Line(db.Header.Caption(kUserTextCaption + i), person.Text(kUserSlots[i]));
    lines.Relative(kTextFather, FatherOf(db, person));
    lines.Relative(kTextMother, MotherOf(db, person));
    lines.Relative(kTextAdoptiveFather, db.Person(person.AdoptiveFather()));
    lines.Relative(kTextAdoptiveMother, db.Person(person.AdoptiveMother()));
    for (int k = 1; k <= person.FamilyCount(); ++k) {
        const tfamily* family = db.Family(person.FamilyAt(k));
        if (!family || !family->InUse()) continue;
        const tperson* partner = PartnerOf(db, *family, person);
        // Written for each family in use, even when date and partner are both empty, so the
        // children that follow stand under their own family's line.
        lines.Line(LangText(kTextMarried), family->Events[kMarriage].Date.Text(),
                   partner ? DisplayName(*partner, true) : std::string());
        for (int c = 1; c <= ChildrenHeld(*family); ++c)
            if (const tperson* child = db.Person(family->ChildAt(c)); child && child->InUse())
                lines.Line(LangText(kTextChild), child->EventDate(kBirth).Text(), DisplayName(*child, true));
    }
    lines.TextLines(LangText(kTextAddress), RichToPlain(person.Text(kAddress)));
    lines.TextLines(LangText(kTextNote), RichToPlain(person.Text(kPublicNote)));
    return lines.Take();
}

}  // namespace kinreed
