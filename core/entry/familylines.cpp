/*
 * Builds the texts and lines the family editor shows around its current person. BuildFamilyLines
 * walks the own families in order, gives each a colour and adds its spouse line and its children,
 * then appends the adopted children. It also writes the colours into the Mark of the listed
 * persons, so it changes records although it only prepares a display. The other functions give the
 * texts of a single slot, label or caption.
 */
#include "entry/familylines.h"

#include "app/profile.h"
#include "data/database.h"
#include "data/familyfields.h"
#include "data/familyops.h"
#include "data/personfields.h"
#include "data/personops.h"

namespace kinreed {

namespace {

constexpr int kTextFather = 123, kTextMother = 125;
constexpr int kTextFatherAdoptiveToo = 122, kTextMotherAdoptiveToo = 124;
constexpr int kTextAdoptiveFather = 120, kTextAdoptiveMother = 121;
constexpr int kMarriageCaptionField = 5;

std::string ShownName(const tperson& person) { return DisplayName(person, Profile().ShowRecordNumbers()); }

// The number is shown only when there are several marriages to tell apart.
std::string ColourPrefix(int colour, bool numbered) { return numbered ? std::to_string(colour) + "-" : std::string(); }

// For colour 2 with numbering, a partner who has two or more partners reads "2-* " and the name,
// and a missing partner reads "2-?".
std::string SpouseText(const Database& db, const tperson* partner, int colour, bool numbered) {
    std::string text = ColourPrefix(colour, numbered);
    if (!partner) return text + "?";
    if (PartnerCountOf(db, *partner) >= 2) text += "* ";
    return text + ShownName(*partner);
}

// Colour 0 has no number to show: such a child reads as its name in brackets.
std::string ChildText(const tperson& child, int colour, bool numbered) {
    if (colour == 0) return "(" + FullName(child) + ")";
    return ColourPrefix(colour, numbered) + ShownName(child);
}

}  // namespace

FamilyLines BuildFamilyLines(Database& db, int32_t current, bool adoptiveView) {
    FamilyLines lines;
    tperson* person = db.Person(current);
    // A missing or unused person gives empty lines with 0 for both parents, and no Mark is
    // touched.
    if (!person || !person->InUse()) return lines;
    if (adoptiveView) {
        lines.father = person->AdoptiveFather();
        lines.mother = person->AdoptiveMother();
    } else if (const tfamily* parents = db.Family(person->ParentFamily())) {
        lines.father = parents->Husband();
        lines.mother = parents->Wife();
    }

    const bool numbered = person->FamilyCount() >= 2;
    for (int i = 1; i <= person->FamilyCount(); ++i) {
        const tfamily* family = db.Family(person->FamilyAt(i));
        if (!family) continue;
        // Families 1 to 5 get colours 1 to 5, the sixth gets 0 and the seventh starts again at 1.
        // A child of the sixth family reads in brackets like an adopted one, but its line still
        // carries the family number.
        const int colour = i % kMarriageColours;
        tperson* partner = PartnerOf(db, *family, *person);
        if (partner) partner->SetInt(kPersonMark, colour);
        // A marriage without a partner still gets its line, so that its family can be found from
        // the list.
        lines.spouses.push_back(
            {partner ? partner->ID() : 0, family->ID(), colour, SpouseText(db, partner, colour, numbered)});
        for (int k = 1; k <= ChildrenHeld(*family); ++k) {
            tperson* child = db.Person(family->ChildAt(k));
            if (!child) continue;
            child->SetInt(kPersonMark, colour);
            lines.children.push_back({child->ID(), family->ID(), colour, ChildText(*child, colour, numbered)});
        }
    }
    // An adoption is recorded in the child, so the whole person list is searched for records that
    // name the current person.
    for (const auto& adopted : db.Persons) {
        if (!adopted->InUse() || (adopted->AdoptiveFather() != current && adopted->AdoptiveMother() != current))
            continue;
        // Set after the marriage colours, so 0 wins for a person listed above as well.
        adopted->SetInt(kPersonMark, 0);
        lines.children.push_back({adopted->ID(), 0, 0, ChildText(*adopted, 0, numbered)});
    }
    return lines;
}

std::string SlotText(const Database& db, int32_t person) {
    const tperson* shown = db.Person(person);
    return shown && shown->InUse() ? ShownName(*shown) : std::string();
}

// With an adoptive father set, the father label is 122 in the normal view and 120 in the adoptive
// one; without a person it is 123 in both.
int ParentLabelText(const tperson* person, bool father, bool adoptiveView) {
    if (person && adoptiveView) return father ? kTextAdoptiveFather : kTextAdoptiveMother;
    const bool adoptive = person && (father ? person->AdoptiveFather() : person->AdoptiveMother()) != 0;
    if (father) return adoptive ? kTextFatherAdoptiveToo : kTextFather;
    return adoptive ? kTextMotherAdoptiveToo : kTextMother;
}

std::string MarriageCaption(const Database& db, const tperson& person, int32_t family) {
    const tfamily* shown = db.Family(family);
    // With no usable marriage the caption falls back to the person's own name.
    if (!shown || !shown->InUse()) return ShownName(person);
    return FamilyFieldText(db, *shown, kMarriageCaptionField, false);
}

}  // namespace kinreed
