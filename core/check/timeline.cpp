/*
 * Turns a list of person record numbers into the rows and year scale of the life lines.
 * BuildTimeline collects a row and a sort key for each usable person while it widens the year
 * range, then sorts the rows and fits the scale to the range. BarOf works on one finished row
 * alone, with 0 standing for an unknown year.
 */
#include "check/timeline.h"

#include <algorithm>
#include <limits>

#include "app/dates.h"
#include "app/textutil.h"
#include "data/database.h"
#include "data/nameindex.h"
#include "data/personfields.h"

namespace kinreed {

namespace {

constexpr int32_t kOpenLifeYears = 20;
constexpr int32_t kRangeRounding = 50;
constexpr int kTicks = 10;
constexpr int kByLastName = 98, kByGeneration = 99;

// The second modulo keeps the remainder positive for negative years: 1994 gives 1950, and -30 has
// remainder 20 and gives -50.
int32_t RoundDown(int32_t year) {
    const int32_t rest = ((year % kRangeRounding) + kRangeRounding) % kRangeRounding;
    return year - rest;
}
// Mirrors the year around zero so that rounding down serves for rounding up: 1994 becomes -1994,
// then -2000, then 2000. A multiple of 50 stays as it is.
int32_t RoundUp(int32_t year) { return -RoundDown(-year); }

}  // namespace

std::optional<TimelineBar> Timeline::BarOf(const TimelineRow& row) {
    if (row.birth != 0 && row.death != 0) return TimelineBar{row.birth, row.death, true, true};
    if (row.death != 0) return TimelineBar{row.death - kOpenLifeYears, row.death, false, true};
    if (row.birth != 0) return TimelineBar{row.birth, row.birth + kOpenLifeYears, true, false};
    return std::nullopt;
}

std::optional<Timeline> BuildTimeline(const Database& db, const std::vector<int32_t>& persons, PersonChoice choice,
                                      const tperson* start) {
    Timeline timeline;
    timeline.allPersons = choice == PersonChoice::All;
    timeline.title = StatisticTitle(kLifeLinesStatistic, choice, start, false);
    // The limits start crossed, so the first known year replaces both of them; if they are still
    // crossed after the loop, no person had a year.
    int32_t lowest = std::numeric_limits<int32_t>::max(), highest = std::numeric_limits<int32_t>::min();
    struct Keyed {
        std::string key;
        TimelineRow row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(persons.size());
    const int sortKind = timeline.allPersons ? kByLastName : kByGeneration;
    for (int32_t n : persons) {
        const tperson* person = db.Person(n);
        if (!person || !person->InUse()) continue;
        TimelineRow row{n, FullName(*person), YearOf(person->EventDate(kBirth).String()),
                        YearOf(person->EventDate(kDeath).String()), person->Mark()};
        // A year outside the range widens it; a lone birth or death reaches 20 years beyond it.
        if (row.birth != 0) {
            if (row.birth < lowest) lowest = row.birth;
            if (row.birth > highest) highest = row.birth + kOpenLifeYears;
        }
        if (row.death != 0) {
            if (row.death < lowest) lowest = row.death - kOpenLifeYears;
            if (row.death > highest) highest = row.death;
        }
        keyed.push_back({PersonSortText(db, *person, sortKind), std::move(row)});
    }
    if (highest < lowest) return std::nullopt;
    // Stable, so persons with equal keys keep the order in which `persons` listed them.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return CompareIgnoreCase(a.key, b.key) < 0; });
    for (Keyed& k : keyed) timeline.rows.push_back(std::move(k.row));
    // Years from 1873 to 1968 give a first year of 1850, an end of 2000, a span of 150 and a step
    // of 15. The span is a multiple of 50, so dividing it by ten ticks leaves no remainder.
    timeline.firstYear = RoundDown(lowest);
    timeline.span = std::max(RoundUp(highest) - timeline.firstYear, kRangeRounding);
    timeline.step = timeline.span / kTicks;
    return timeline;
}

}  // namespace kinreed
