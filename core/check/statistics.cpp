/*
 * Turns records into the figures of a chart. CountStatistic picks a counting function by kind;
 * that function first adds all its classes to a Tally and then counts records into them by index.
 * The tally is trimmed, totalled and, when asked, turned into percentages before titles and
 * display flags are filled in. Family kinds go through all families in use and ignore the list of
 * persons, while the other kinds read only that list.
 */
#include "check/statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/dates.h"
#include "app/langtext.h"
#include "app/textutil.h"
#include "data/database.h"
#include "data/familyops.h"
#include "data/personfields.h"
#include "data/personops.h"

namespace kinreed {

namespace {

// Limits the decades of birth alone; the other statistics have a fixed number of classes.
constexpr size_t kMaxClasses = 150;
constexpr size_t kMaxLabel = 15;
constexpr size_t kMaxSeriesTitle = 25;
constexpr size_t kMaxTitle = 180;
constexpr int kChildClasses = 12;  // "0" .. "10", "11>"
constexpr int kMarriageClassYears = 2, kMarriageClasses = 50;
constexpr int kAgeClassYears = 5, kAgeClasses = 20;  // 0-4 .. 90-94, "95 >"
constexpr int kDecade = 10;
constexpr int kMenText = 193, kWomenText = 194, kByBirthText = 195;
constexpr int kPercentText = 246, kCountText = 1270;
constexpr int kAllPersonsText = 100, kAncestorsText = 101, kDescendantsText = 102;

// The length of marriages has no case of its own and takes the default text.
int TitleText(int kind) {
    switch (kind) {
        case kChildrenPerFamily: return 96;
        case kAgeAtDeathStatistic: return 97;
        case kAgeAtFirstMarriageStatistic: return 381;
        case kAgeAtFirstChildStatistic: return 382;
        case kAgeAtLastChildStatistic: return 383;
        case kBirthMonthStatistic: return 98;
        case kDeathMonthStatistic: return 99;
        case kLifeLinesStatistic: return 104;
        default: return 1260;
    }
}

std::string Cut(std::string text, size_t length) {
    if (text.size() > length) text.resize(length);
    return text;
}

std::string RangeLabel(int64_t first, int64_t last) { return Cut(IntText(first) + "-" + IntText(last), kMaxLabel); }

// The default stands for the age at the last child, so callers must pass an age kind only.
int AgeOf(const Database& db, const tperson& person, int kind) {
    switch (kind) {
        case kAgeAtDeathStatistic: return AgeAtDeath(person);
        case kAgeAtFirstMarriageStatistic: return AgeAtFirstMarriage(db, person);
        case kAgeAtFirstChildStatistic: return AgeAtFirstChild(db, person);
        default: return AgeAtLastChild(db, person);
    }
}

// Classes with their labels, counted into, then trimmed.
class Tally {
public:
    // Both vectors grow together, so one index serves a class and its counter.
    void Add(std::string label) {
        classes_.push_back({Cut(std::move(label), kMaxLabel), {}});
        counted_.push_back(0);
    }
    size_t Size() const { return classes_.size(); }
    void Count(size_t index, int series, int64_t value = 1) {
        // An index past the last class is ignored, which drops births beyond the limit on decades.
        if (index >= classes_.size()) return;
        classes_[index].values[series] += value;
        // Counted apart from the value, because an age of 0 adds nothing to the sum and must still
        // mark the class as used and enter the average.
        ++counted_[index];
    }
    // Each class's value becomes the average of what was counted into it.
    void Average() {
        // Whole-number division: ages 70 and 75 give 145 / 2 = 72. Only the first series is
        // averaged, the one the decades are counted into.
        for (size_t i = 0; i < classes_.size(); ++i)
            if (counted_[i] > 0) classes_[i].values[0] /= counted_[i];
    }
    // Drops the classes before the first and after the last that anything was counted into.
    std::vector<StatisticClass> Trimmed() const {
        // Empty classes between two used ones stay, so the axis has no gaps. If nothing was
        // counted, `first` runs up to `end` and the result is empty.
        auto used = [&](size_t i) { return counted_[i] > 0; };
        size_t first = 0, end = classes_.size();
        while (first < end && !used(first)) ++first;
        while (end > first && !used(end - 1)) --end;
        return {classes_.begin() + static_cast<std::ptrdiff_t>(first), classes_.begin() + static_cast<std::ptrdiff_t>(end)};
    }

private:
    std::vector<StatisticClass> classes_;
    std::vector<int64_t> counted_;
};

void CountChildren(const Database& db, Tally& tally) {
    for (int i = 0; i <= 10; ++i) tally.Add(IntText(i));
    tally.Add("11>");
    for (const auto& family : db.Families) {
        if (!family || !family->InUse()) continue;
        // The index is the number of children itself, up to 10; a family with 14 goes to index 11,
        // the open class.
        tally.Count(static_cast<size_t>(std::min(ChildrenHeld(*family), kChildClasses - 1)), 0);
    }
}

void CountMarriageYears(const Database& db, Tally& tally) {
    for (int i = 0; i < kMarriageClasses; ++i)
        tally.Add(RangeLabel(i * kMarriageClassYears, i * kMarriageClassYears + kMarriageClassYears - 1));
    for (const auto& family : db.Families) {
        if (!family || !family->InUse()) continue;
        const int years = MarriageYears(db, *family);
        // A negative length is not counted. Unlike the ages there is no open last class, so
        // marriages of 100 years or more are left out instead of being put into "98-99".
        if (years < 0 || years >= kMarriageClasses * kMarriageClassYears) continue;
        // 7 years give index 3, the class "6-7".
        tally.Count(static_cast<size_t>(years / kMarriageClassYears), 0);
    }
}

void CountAges(const Database& db, int kind, const std::vector<int32_t>& persons, Tally& tally) {
    for (int i = 0; i < kAgeClasses - 1; ++i) tally.Add(RangeLabel(i * kAgeClassYears, i * kAgeClassYears + kAgeClassYears - 1));
    tally.Add(IntText((kAgeClasses - 1) * kAgeClassYears) + " >");
    for (int32_t n : persons) {
        const tperson* person = db.Person(n);
        if (!person || !person->InUse()) continue;
        const int age = AgeOf(db, *person, kind);
        if (age < 0) continue;
        // Age 42 gives index 8, the class "40-44"; age 103 would give 20 and is held at 19, the
        // open class. Men go into the first series, all others into the second.
        tally.Count(static_cast<size_t>(std::min(age / kAgeClassYears, kAgeClasses - 1)), person->IsMale() ? 0 : 1);
    }
}

void CountAgesByDecade(const Database& db, int kind, const std::vector<int32_t>& persons, Tally& tally) {
    // `largest` stays 0 when no person has a usable year of birth, which ends the count below
    // before any class is made.
    int32_t smallest = std::numeric_limits<int32_t>::max(), largest = 0;
    // Runs parallel to `persons`. A 0 stands for a missing person or one not in use as well as for
    // an unknown year, so the second loop may use db.Person without testing it again.
    std::vector<int32_t> births(persons.size(), 0);
    for (size_t i = 0; i < persons.size(); ++i) {
        const tperson* person = db.Person(persons[i]);
        if (!person || !person->InUse()) continue;
        births[i] = YearOf(person->EventDate(kBirth).String());
        if (births[i] <= 0) continue;
        smallest = std::min(smallest, births[i]);
        largest = std::max(largest, births[i]);
    }
    if (largest == 0) return;
    // Rounds down to the start of the decade: 1847 gives 1840.
    const int32_t firstDecade = smallest / kDecade * kDecade;
    // Births from 1847 to 1902 need (1902 - 1840) / 10 + 1 = 7 decades, 1840-1849 to 1900-1909.
    const size_t decades = std::min(kMaxClasses, static_cast<size_t>((largest - firstDecade) / kDecade + 1));
    for (size_t i = 0; i < decades; ++i) {
        const int32_t from = firstDecade + static_cast<int32_t>(i) * kDecade;
        tally.Add(RangeLabel(from, from + kDecade - 1));
    }
    for (size_t i = 0; i < persons.size(); ++i) {
        if (births[i] <= 0) continue;
        const int age = AgeOf(db, *db.Person(persons[i]), kind);
        if (age < 0) continue;
        // Adds the age itself, not 1; the class holds a sum until Average divides it, which must
        // wait until all persons are in.
        tally.Count(static_cast<size_t>((births[i] - firstDecade) / kDecade), 0, age);
    }
    tally.Average();
}

void CountMonths(const Database& db, PersonEvent event, const std::vector<int32_t>& persons, Tally& tally) {
    for (int month = 1; month <= 12; ++month) tally.Add(MonthName(month));
    for (int32_t n : persons) {
        const tperson* person = db.Person(n);
        if (!person || !person->InUse() || person->EventDate(event).IsEmpty()) continue;
        const int32_t value = DateValueOf(person->EventDate(event).String());
        // The month is the third and fourth digit from the right: a value ending in 0312 gives 3.
        // Values outside 1 to 12 are not counted.
        const int month = value / 100 % 100;
        if (month >= 1 && month <= 12) tally.Count(static_cast<size_t>(month - 1), 0);
    }
}

}  // namespace

bool CountsFamilies(int kind) { return kind == kChildrenPerFamily || kind == kMarriageLengthStatistic; }

bool IsAgeStatistic(int kind) { return kind >= kAgeAtDeathStatistic && kind <= kAgeAtLastChildStatistic; }

std::optional<StatisticChart> CountStatistic(const Database& db, const StatisticRequest& request,
                                             const std::vector<int32_t>& persons, const tperson* start) {
    const int kind = request.kind;
    // The wish for decades is dropped for kinds other than ages, so it changes neither their
    // counting nor their title.
    const bool byBirth = request.byBirth && IsAgeStatistic(kind);
    Tally tally;
    switch (kind) {
        case kChildrenPerFamily: CountChildren(db, tally); break;
        case kMarriageLengthStatistic: CountMarriageYears(db, tally); break;
        case kBirthMonthStatistic: CountMonths(db, kBirth, persons, tally); break;
        case kDeathMonthStatistic: CountMonths(db, kDeath, persons, tally); break;
        default:
            if (!IsAgeStatistic(kind)) return std::nullopt;
            if (byBirth) CountAgesByDecade(db, kind, persons, tally);
            else CountAges(db, kind, persons, tally);
    }
    StatisticChart chart;
    chart.classes = tally.Trimmed();
    for (const StatisticClass& c : chart.classes) chart.total += c.values[0] + c.values[1];
    // Also keeps the percentages below from dividing by zero.
    if (chart.total == 0) return std::nullopt;
    chart.percentages = request.percentages && !byBirth;
    if (chart.percentages) {
        // Each share is rounded by itself, so the shares need not add up to 100: three classes of
        // 1 each become 33, 33 and 33.
        const double hundredth = static_cast<double>(chart.total) / 100.0;
        for (StatisticClass& c : chart.classes)
            for (int64_t& value : c.values) value = std::llround(static_cast<double>(value) / hundredth);
    }
    chart.title = StatisticTitle(kind, request.choice, start, byBirth);
    chart.seriesTitles = {Cut(LangText(kMenText), kMaxSeriesTitle), Cut(LangText(kWomenText), kMaxSeriesTitle)};
    chart.valueAxisTitle = LangText(chart.percentages ? kPercentText : kCountText);
    // By decade of birth both sexes share one series, so the second is shown only for plain ages.
    chart.secondSeries = IsAgeStatistic(kind) && !byBirth;
    chart.legend = IsAgeStatistic(kind);
    chart.labelsTurned = kind != kChildrenPerFamily;
    return chart;
}

std::string StatisticTitle(int kind, PersonChoice choice, const tperson* start, bool byBirth) {
    std::string title = LangText(TitleText(kind));
    // The choice of persons has no effect on a count of families, so the title does not mention
    // it.
    if (!CountsFamilies(kind)) {
        const std::string name = start ? FullName(*start) : std::string();
        switch (choice) {
            case PersonChoice::All: title += LangText(kAllPersonsText); break;
            case PersonChoice::Ancestors: title += LangText(kAncestorsText) + name; break;
            case PersonChoice::Descendants: title += LangText(kDescendantsText) + name; break;
        }
    }
    if (byBirth && IsAgeStatistic(kind)) title += " " + LangText(kByBirthText);
    return Cut(std::move(title), kMaxTitle);
}

}  // namespace kinreed
