/*
 * Creates, links, deletes and renumbers persons, and works out parents, partners, children and
 * ages from the links. A person's own families are the tail of the integer block, with their
 * number in kPersonFamilyCount; adding and removing must change both together. A deleted person
 * leaves a blank record, so other numbers stay valid, and AddPerson fills the first blank before
 * it lengthens the list. AddFamily, RemoveFamily and RenumberPerson have no database at hand, so
 * marking it as modified is up to their callers. The age functions compare date texts and answer
 * -1 where they find nothing to compare.
 */
#include "data/personops.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/dates.h"
#include "app/langtext.h"
#include "app/textutil.h"
#include "app/today.h"
#include "app/userinterface.h"
#include "data/database.h"
#include "data/familyops.h"
#include "data/personfields.h"

namespace kinreed {

namespace {

constexpr int kMessageSameSexCouple = 4;
constexpr int kTextDeleteQuestion = 94;
constexpr int kTextDeleteCaption = 129;
constexpr int kAgeAbove = 130;  // older than this counts as unknown

// Puts `value` in place of the first "%s" of a language text written as a printf pattern; "%%" is a percent
// sign. The value itself is never read as a pattern.
std::string FillPattern(std::string_view pattern, std::string_view value) {
    // The pattern "100%% %s %s" with the value "x" gives "100% x %s": only the first placeholder
    // is filled, and a percent sign before anything else is copied as it stands.
    std::string result;
    bool filled = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            if (pattern[i + 1] == '%') {
                result += '%';
                ++i;
                continue;
            }
            if (pattern[i + 1] == 's' && !filled) {
                result.append(value);
                filled = true;
                ++i;
                continue;
            }
        }
        result += pattern[i];
    }
    return result;
}

const tfamily* ParentFamilyOf(const Database& db, const tperson& person) { return db.Family(person.ParentFamily()); }

// The record number of the other spouse of a family of `person`, 0 when there is none.
int32_t PartnerNumber(const tfamily& family, int32_t person) {
    // Also 0 when the person is neither husband nor wife of the family, so such a family looks
    // like one without a partner.
    if (family.Husband() == person) return family.Wife();
    return family.Wife() == person ? family.Husband() : 0;
}

std::string DateText(const tperson& person, PersonEvent row) { return person.EventDate(row).String(); }

std::string BirthText(const tperson& person) { return DateText(person, kBirth); }

// Years from the person's birth to the birth of the child in slot `slot` of own family number `family`.
int AgeAtBirthOf(const Database& db, const tperson& person, const tfamily& family, int slot) {
    const tperson* child = db.Person(family.ChildAt(slot));
    return child ? YearsBetween(BirthText(person), BirthText(*child)) : -1;
}

// Asks, for each own family of `present` without a partner, whether `newcomer` joins it; the family joined or 0.
int32_t JoinOpenFamily(Database& db, tperson& present, tperson& newcomer) {
    // Families are offered in list order and the first yes ends the search; a no moves on to the
    // next open family.
    for (int k = 1; k <= present.FamilyCount(); ++k) {
        tfamily* family = db.Family(present.FamilyAt(k));
        if (!family || PartnerNumber(*family, present.ID()) != 0) continue;
        if (UI().AskJoinFamily(family->ID(), newcomer.ID())) {
            JoinAsSpouse(db, *family, present, newcomer);
            return family->ID();
        }
    }
    return 0;
}

}  // namespace

void SetPersonText(Database& db, tperson& person, int slot, std::string_view text) {
    // Slots count from 1 here, while PersonText counts from 0: slot 1 is kFirstName.
    person.Texts[slot - 1].Set(text);
    db.Modified = true;
}

// Code 133 replaces text slot 133 - 131 = 2, the change date, and marks the database as modified.
void TouchPerson(Database& db, tperson& person) { SetPersonField(db, person, 133, std::string_view(TodayText())); }

int32_t AddPerson(Database& db, std::unique_ptr<tperson> person) {
    int32_t number = 0;
    // Stops at the first blank record. With five records and number 3 blank the person becomes 3;
    // with none blank, 6.
    for (int32_t n = 1; n <= db.Persons.Count() && number == 0; ++n)
        if (!db.Person(n)->InUse()) number = n;
    // The ID has to be set before the person is moved into the list, and has to equal the position
    // there, because links between records are plain record numbers.
    person->SetInt(kPersonID, number != 0 ? number : db.Persons.Count() + 1);
    if (number != 0)
        db.Persons.Put(number, std::move(person));
    else
        number = db.Persons.Append(std::move(person));
    db.Modified = true;
    return number;
}

void AddFamily(tperson& person, int32_t family) {
    auto first = person.Ints.begin() + kPersonFirstFamily;
    // A family already in the list is left where it is, so repeated calls do no harm to the count.
    if (std::find(first, first + person.FamilyCount(), family) != first + person.FamilyCount()) return;
    // Inserting may move the block in memory and invalidate `first`, so the count below is reached
    // by index.
    person.Ints.insert(first + person.FamilyCount(), family);
    ++person.Ints[kPersonFamilyCount];
}

void RemoveFamily(tperson& person, int32_t family) {
    auto first = person.Ints.begin() + kPersonFirstFamily;
    auto found = std::find(first, first + person.FamilyCount(), family);
    if (found == first + person.FamilyCount()) return;
    // Later families move up by one, so a caller walking the list by position has to allow for the
    // shift.
    person.Ints.erase(found);
    --person.Ints[kPersonFamilyCount];
}

void MoveFamily(Database& db, tperson& person, bool up, int k) {
    const int count = person.FamilyCount();
    if (count < 2 || k < 1 || k > count) return;
    // Up means towards position 1. Moving the first family up or the last one down changes nothing
    // and leaves Modified alone. The order matters elsewhere: AgeAtFirstMarriage takes whatever
    // stands first.
    const int other = up ? k - 1 : k + 1;
    if (other < 1 || other > count) return;
    std::swap(person.Ints[kPersonFirstFamily + k - 1], person.Ints[kPersonFirstFamily + other - 1]);
    db.Modified = true;
}

const tperson* FatherOf(const Database& db, const tperson& person) {
    const tfamily* family = ParentFamilyOf(db, person);
    return family ? db.Person(family->Husband()) : nullptr;
}

const tperson* MotherOf(const Database& db, const tperson& person) {
    const tfamily* family = ParentFamilyOf(db, person);
    return family ? db.Person(family->Wife()) : nullptr;
}

tperson* FatherOf(Database& db, const tperson& person) {
    // as_const selects the const overload; without it this function would call itself forever.
    // Casting the const away is allowed because the database came in as non-const.
    return const_cast<tperson*>(FatherOf(std::as_const(db), person));
}

tperson* MotherOf(Database& db, const tperson& person) {
    return const_cast<tperson*>(MotherOf(std::as_const(db), person));
}

int ChildCountOf(const Database& db, const tperson& person) {
    int count = 0;
    for (int k = 1; k <= person.FamilyCount(); ++k)
        if (const tfamily* family = db.Family(person.FamilyAt(k))) count += family->ChildCount();
    return count;
}

int PartnerCountOf(const Database& db, const tperson& person) {
    int count = 0;
    for (int k = 1; k <= person.FamilyCount(); ++k) {
        const tfamily* family = db.Family(person.FamilyAt(k));
        if (family && PartnerNumber(*family, person.ID()) != 0) ++count;
    }
    return count;
}

const tperson* AdoptedChild(const Database& db, const tperson& person, int n) {
    // A blank person has ID 0, which would match everyone whose adoptive parent is 0, that is, not
    // set.
    if (!person.InUse()) return nullptr;
    int found = 0;
    for (const auto& candidate : db.Persons) {
        if (!candidate->InUse()) continue;
        // One test for both roles, so a candidate is counted once even if both links name this
        // person. Children are numbered from 1 in list order.
        if (candidate->AdoptiveFather() == person.ID() || candidate->AdoptiveMother() == person.ID())
            if (++found == n) return candidate.get();
    }
    return nullptr;
}

void RecountAdoptedChildren(Database& db) {
    // All counts are cleared before any is raised: a parent may stand after the child in the list,
    // and clearing in the same loop would wipe what was already counted.
    for (auto& person : db.Persons) person->AdoptedChildren = 0;
    for (const auto& person : db.Persons) {
        if (tperson* father = db.Person(person->AdoptiveFather())) ++father->AdoptedChildren;
        if (tperson* mother = db.Person(person->AdoptiveMother())) ++mother->AdoptedChildren;
    }
}

int32_t Marry(Database& db, tperson& person1, tperson& person2) {
    if (person1.Sex() == person2.Sex()) ShowNumberedError(kMessageSameSexCouple, true);
    // Open families of the second person are offered before those of the first; a new family is
    // made only when none was joined.
    if (int32_t joined = JoinOpenFamily(db, person2, person1)) return joined;
    if (int32_t joined = JoinOpenFamily(db, person1, person2)) return joined;
    // The sex of the first person alone decides: with two men the first becomes husband, with two
    // women the second does.
    tperson& husband = person1.IsMale() ? person1 : person2;
    tperson& wife = person1.IsMale() ? person2 : person1;
    tfamily& family = CreateFamily(db);
    SetHusband(db, family, husband);
    SetWife(db, family, wife);
    db.Modified = true;
    return family.ID();
}

bool DeletePerson(Database& db, tperson& person, bool ask) {
    // Copied, because the number is still needed when the record itself is replaced.
    const int32_t id = person.ID();
    if (id == 0) return false;
    if (ask) {
        const std::string question = FillPattern(LangText(kTextDeleteQuestion), DisplayName(person, true));
        if (UI().AskYesNo(LangText(kTextDeleteCaption), question) != Answer::Yes) return false;
    }
    if (tfamily* parents = db.Family(person.ParentFamily())) RemoveFromFamily(db, *parents, id);
    // Runs backwards and checks the count again, since RemoveFromFamily may shorten this very
    // list. If three families shrank to one at k = 3, k = 2 would be past the end and is skipped.
    for (int k = person.FamilyCount(); k >= 1; --k) {
        if (k > person.FamilyCount()) continue;
        if (tfamily* family = db.Family(person.FamilyAt(k))) RemoveFromFamily(db, *family, id);
    }
    db.Persons.Put(id, std::make_unique<tperson>());  // `person` is gone from here on
    // Has to follow the replacement, so that the index is built from the blank record and not from
    // the deleted person.
    db.Index.RebuildIndex(db, 99);
    db.Modified = true;
    return true;
}

void RenumberPerson(tperson& person, int32_t personOffset, int32_t familyOffset, int32_t sharedOffset) {
    if (!person.InUse()) return;
    // 0 means no link and must stay 0. With a family offset of 100, parent family 4 becomes 104
    // and a missing one stays 0. The ID needs no such test, as blank persons have already
    // returned.
    auto shift = [](int32_t& number, int32_t offset) {
        if (number > 0) number += offset;
    };
    person.Ints[kPersonID] += personOffset;
    shift(person.Ints[kPersonParentFamily], familyOffset);
    for (int k = 1; k <= person.FamilyCount(); ++k) shift(person.Ints[kPersonFirstFamily + k - 1], familyOffset);
    shift(person.Ints[kPersonAdoptiveFather], personOffset);
    shift(person.Ints[kPersonAdoptiveMother], personOffset);
    for (EventRow& event : person.Events) {
        shift(event.Place, sharedOffset);
        shift(event.Source, sharedOffset);
    }
    for (int32_t& note : person.SharedNotes) shift(note, sharedOffset);
}

int Age(const Database&, const tperson& person) {
    // A death date takes precedence over the living flag. Without one, only a person marked as
    // living has an age, counted up to today.
    if (!person.EventDate(kDeath).IsEmpty()) return YearsBetween(BirthText(person), DateText(person, kDeath));
    return person.Living() ? YearsBetween(BirthText(person), TodayText()) : -1;
}

std::string AgeText(const Database& db, const tperson& person) {
    const int age = Age(db, person);
    // 130 is still shown; 131 and negative results become "?".
    return age < 0 || age > kAgeAbove ? "?" : IntText(age);
}

int AgeAtDeath(const tperson& person) {
    if (person.EventDate(kBirth).IsEmpty() || person.EventDate(kDeath).IsEmpty()) return -1;
    return YearsBetween(BirthText(person), DateText(person, kDeath));
}

// First means first in the person's family list, not the earliest marriage date.
int AgeAtFirstMarriage(const Database& db, const tperson& person) {
    if (person.FamilyCount() < 1) return -1;
    const tfamily* family = db.Family(person.FamilyAt(1));
    return family ? YearsBetween(BirthText(person), family->Events[kMarriage].Date.String()) : -1;
}

int AgeAtFirstChild(const Database& db, const tperson& person) {
    // Skips childless families: if family 1 has no children and family 2 has three, slot 1 of
    // family 2 is used, and AgeAtLastChild takes slot 3. Both trust the stored order and compare
    // no birth dates.
    for (int k = 1; k <= person.FamilyCount(); ++k) {
        const tfamily* family = db.Family(person.FamilyAt(k));
        if (family && family->ChildCount() > 0) return AgeAtBirthOf(db, person, *family, 1);
    }
    return -1;
}

int AgeAtLastChild(const Database& db, const tperson& person) {
    for (int k = person.FamilyCount(); k >= 1; --k) {
        const tfamily* family = db.Family(person.FamilyAt(k));
        if (family && family->ChildCount() > 0) return AgeAtBirthOf(db, person, *family, family->ChildCount());
    }
    return -1;
}

std::string LifeSpan(const tperson& person) {
    const int32_t born = YearOf(BirthText(person));
    const int32_t died = YearOf(DateText(person, kDeath));
    // Year 0 means unknown: a birth in 1850 without a death gives "1850-?", and two unknown years
    // give an empty text rather than "?-?".
    if (born == 0 && died == 0) return {};
    auto yearText = [](int32_t year) { return year == 0 ? std::string("?") : IntText(year); };
    return yearText(born) + "-" + yearText(died);
}

int32_t RefAt(const tperson& person, int n) {
    return n >= 1 && n <= static_cast<int>(person.Refs.size()) ? person.Refs[n - 1] : -1;
}

int32_t SelectRef(const tperson& person, const std::string& pattern, int k,
                  const std::function<char(int32_t)>& typeLetter) {
    // The star stands for the first reference only, so asking for k = 2 gives -1 even when there
    // are more.
    if (pattern == "*") return k == 1 ? RefAt(person, 1) : -1;
    std::vector<char> letters;
    letters.reserve(person.Refs.size());
    for (int32_t ref : person.Refs) letters.push_back(typeLetter(ref));
    int found = 0;
    // The order of letters in the pattern outranks the order of references. With references typed
    // A, B, A and the pattern "BA", k = 1 gives the second, k = 2 the first and k = 3 the third
    // reference.
    for (char wanted : pattern)
        for (size_t i = 0; i < letters.size(); ++i)
            if (letters[i] == wanted && ++found == k) return person.Refs[i];
    return -1;
}

}  // namespace kinreed
