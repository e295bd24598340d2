/*
 * Repairs the records in use and reports what still looks doubtful in them. ValidateData goes
 * through the persons and then the families by number, and hands each repaired record to a
 * DataChecker, which runs the checks switched on in the settings. Problems are appended to one
 * shared list, so they come out in record order. Dates are compared as numeric values in which 0
 * stands for undated.
 */
#include "check/datachecks.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/dates.h"
#include "check/repair.h"
#include "data/database.h"
#include "data/familyops.h"
#include "data/personops.h"

namespace kinreed {

namespace {

// The order matters twice: it is the sequence the dates should follow, and a position plus one is
// the problem code for a doubtful date.
constexpr std::array<PersonEvent, 4> kMainEvents = {kBirth, kChristening, kDeath, kBurial};
constexpr int kEventOrderProblem = 5, kAgeProblem = 6, kMarriageOrderProblem = 7, kIsolatedProblem = 8;
constexpr int kFirstMarriageProblem = 9, kFirstChildProblem = 10, kLastChildProblem = 11, kPersonPictureProblem = 12;
// Family codes overlap with person codes; the flag stored with each problem tells the two apart.
constexpr int kFamilyPictureProblem = 2, kMarriageDateProblem = 3, kEndDateProblem = 4, kEndsBeforeProblem = 5;
constexpr int kChildrenOrderProblem = 6;

// Not a date in the current format, and not marked as uncertain with a "?".
bool DoubtfulDate(const DateField& date) {
    TDateRec rec;
    rec.InputFormat = rec.OutputFormat = static_cast<int16_t>(CurrentDateFormat());
    rec.InputText = date.String();
    return !ParseDate(rec) && rec.InputText.find('?') == std::string::npos;
}

int32_t ValueOf(const DateField& date) { return DateValueOf(date.String()); }

// Whether a dated value comes before the latest of the values before it; undated ones (0) are skipped.
// `strict` also counts a value equal to that latest one.
template <class Values>
bool OutOfOrder(const Values& values, bool strict) {
    int32_t latest = 0;
    for (int32_t value : values) {
        if (value == 0) continue;
        if (value < latest || (strict && value == latest)) return true;
        latest = std::max(latest, value);
    }
    return false;
}

bool AnyUnknownPicture(const std::vector<int32_t>& refs, const PictureConfirmation& pictureKnown) {
    // A record without pictures has nothing unknown and passes.
    return std::any_of(refs.begin(), refs.end(), [&](int32_t ref) { return !pictureKnown(ref); });
}

class DataChecker {
public:
    DataChecker(const Database& db, const DataCheckSettings& settings, const PictureConfirmation& pictureKnown,
                std::vector<ValidationProblem>& problems)
        : db_(db), settings_(settings), pictureKnown_(pictureKnown), problems_(problems) {}

    void CheckPerson(const tperson& person) {
        // The number carries the age for the age checks and stays 0 for the others.
        const auto add = [&](int code, int number = 0) { problems_.push_back({person.ID(), true, code, number}); };
        if (On(kCheckDates))
            for (size_t k = 0; k < kMainEvents.size(); ++k)
                if (DoubtfulDate(person.EventDate(kMainEvents[k]))) add(static_cast<int>(k) + 1);
        if (On(kCheckEventOrder)) {
            std::array<int32_t, kMainEvents.size()> values{};
            for (size_t k = 0; k < kMainEvents.size(); ++k) values[k] = ValueOf(person.EventDate(kMainEvents[k]));
            // Equal dates are allowed here, so a christening on the day of birth is in order.
            if (OutOfOrder(values, false)) add(kEventOrderProblem);
        }
        if (On(kCheckAge))
            if (const int age = Age(db_, person); age > Limit(kHighestAge) && age > 0) add(kAgeProblem, age);
        // Strict, so two marriages on the same date are reported too.
        if (On(kCheckMarriageOrder) && OutOfOrder(MarriageValues(person), true)) add(kMarriageOrderProblem);
        if (On(kCheckPersonPictures) && AnyUnknownPicture(person.Refs, pictureKnown_)) add(kPersonPictureProblem);
        // Isolated means no family of their own, no parent family and no adoptive parent; one of
        // these links is enough to pass.
        if (On(kCheckIsolated) && person.FamilyCount() <= 0 && person.ParentFamily() == 0 &&
            person.AdoptiveFather() == 0 && person.AdoptiveMother() == 0)
            add(kIsolatedProblem);
        if (On(kCheckFirstMarriage))
            if (const int age = AgeAtFirstMarriage(db_, person); age >= 0 && age < Limit(kYoungestMarriage))
                add(kFirstMarriageProblem, age);
        if (On(kCheckFirstChild))
            if (const int age = AgeAtFirstChild(db_, person); age >= 0 && age < Limit(kYoungestFirstChild))
                add(kFirstChildProblem, age);
        if (On(kCheckLastChild))
            if (const int age = AgeAtLastChild(db_, person); age >= 0 && age > Limit(kOldestLastChild))
                add(kLastChildProblem, age);
    }

    void CheckFamily(const tfamily& family) {
        const auto add = [&](int code) { problems_.push_back({family.ID(), false, code, 0}); };
        if (On(kCheckFamilyPictures) && AnyUnknownPicture(family.Refs, pictureKnown_)) add(kFamilyPictureProblem);
        if (On(kCheckFamilyDates)) {
            const DateField& married = family.Events[kMarriage].Date;
            if (DoubtfulDate(married)) add(kMarriageDateProblem);
            if (DoubtfulDate(family.EndDate)) add(kEndDateProblem);
            // An empty date is a valid one, but gives no time to compare.
            const int32_t began = ValueOf(married), ended = ValueOf(family.EndDate);
            if (began != 0 && ended != 0 && ended < began) add(kEndsBeforeProblem);
        }
        // Not strict, so twins with the same birth date are in order.
        if (On(kCheckChildrenOrder) && OutOfOrder(ChildBirthValues(family), false)) add(kChildrenOrderProblem);
    }

private:
    bool On(DataCheck check) const { return settings_.Checks[check]; }
    int Limit(DataCheckLimit limit) const { return settings_.Limits[limit]; }

    std::vector<int32_t> MarriageValues(const tperson& person) const {
        std::vector<int32_t> values;
        // Positions count from 1. A number without a family record is skipped, while an undated
        // marriage adds a 0 that OutOfOrder passes over.
        for (int k = 1; k <= person.FamilyCount(); ++k)
            if (const tfamily* family = db_.Family(person.FamilyAt(k)))
                values.push_back(ValueOf(family->Events[kMarriage].Date));
        return values;
    }

    std::vector<int32_t> ChildBirthValues(const tfamily& family) const {
        std::vector<int32_t> values;
        // Children are read in their stored order, because that order is what the check is about.
        for (int k = 1; k <= ChildrenHeld(family); ++k)
            if (const tperson* child = db_.Person(family.ChildAt(k))) values.push_back(ValueOf(child->EventDate(kBirth)));
        return values;
    }

    // The checker holds references, so the settings, the picture callback and the problem list
    // must outlive it.
    const Database& db_;
    const DataCheckSettings& settings_;
    const PictureConfirmation& pictureKnown_;
    std::vector<ValidationProblem>& problems_;
};

}  // namespace

std::vector<ValidationProblem> ValidateData(Database& db, const DataCheckSettings& settings,
                                            const PictureConfirmation& pictureKnown) {
    std::vector<ValidationProblem> problems;
    DataChecker checker(db, settings, pictureKnown, problems);
    for (int32_t n = 1; n <= db.Persons.Count(); ++n) {
        tperson* person = db.Person(n);
        if (!person || !person->InUse()) continue;
        // Repair comes before the checks so that they judge the corrected record. Validating can
        // therefore change the database, although the checker itself sees it as const.
        RepairPerson(db, *person);
        checker.CheckPerson(*person);
    }
    for (int32_t n = 1; n <= db.Families.Count(); ++n) {
        // Fetched by number before the repair and again after it, since the first pointer may no
        // longer stand for a family in use.
        tfamily* family = db.Family(n);
        if (!family || !family->InUse()) continue;
        RepairFamily(db, *family);
        // A dissolved family has left an empty record in its slot.
        if (const tfamily* repaired = db.Family(n); repaired && repaired->InUse()) checker.CheckFamily(*repaired);
    }
    return problems;
}

}  // namespace kinreed
