// The analysis tools on a generated database of 100,000 persons: every statistic over all
// persons (or all families), the life lines of all persons, and one month of the calendar.
#include <benchmark/benchmark.h>

#include "app/profile.h"
#include "benchsetup.h"
#include "check/calendarmonth.h"
#include "check/statisticpersons.h"
#include "check/statistics.h"
#include "check/timeline.h"
#include "data/database.h"

namespace {

using namespace kinreed;

// Argument: the statistic kind; the second argument 1 counts the ages by decade of birth.
void BM_Statistic(benchmark::State& state) {
    Database& db = bench::GeneratedDatabase();
    const int kind = static_cast<int>(state.range(0));
    const bool byBirth = state.range(1) != 0;
    size_t classes = 0;
    for (auto _ : state) {
        const std::vector<int32_t> persons =
            CountsFamilies(kind) ? std::vector<int32_t>{}
                                 : ChooseStatisticPersons(db, PersonChoice::All, nullptr, false, Profile());
        const auto chart = CountStatistic(db, {kind, PersonChoice::All, byBirth, false}, persons);
        classes = chart ? chart->classes.size() : 0;
    }
    state.counters["classes"] = static_cast<double>(classes);
}
BENCHMARK(BM_Statistic)
    ->ArgsProduct({{1, 9, 2, 3, 4, 5, 6, 7}, {0}})
    ->ArgsProduct({{2, 3, 4, 5}, {1}})
    ->Unit(benchmark::kMillisecond);

void BM_LifeLines(benchmark::State& state) {
    Database& db = bench::GeneratedDatabase();
    size_t rows = 0;
    for (auto _ : state) {
        const std::vector<int32_t> persons = ChooseStatisticPersons(db, PersonChoice::All, nullptr, false, Profile());
        const auto timeline = BuildTimeline(db, persons, PersonChoice::All, nullptr);
        rows = timeline ? timeline->rows.size() : 0;
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LifeLines)->Unit(benchmark::kMillisecond);

void BM_CalendarMonth(benchmark::State& state) {
    Database& db = bench::GeneratedDatabase();
    size_t events = 0;
    for (auto _ : state) events = MonthEvents(db, 2000, 5).size();
    state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(BM_CalendarMonth)->Unit(benchmark::kMillisecond);

}  // namespace
