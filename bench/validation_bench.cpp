// The checks on a generated database of 100,000 persons: one whole background pass
// (every person and family repaired, the users of the shared records rebuilt), one
// slice of it as the window thread runs it between events, and one data validation
// with every check on.
#include <benchmark/benchmark.h>

#include <optional>

#include "app/today.h"
#include "benchsetup.h"
#include "check/datachecks.h"
#include "check/validationpass.h"
#include "data/database.h"
#include "data/generator.h"

namespace {

using namespace kinreed;

void BM_BackgroundValidationPass(benchmark::State& state) {
    Database& db = bench::GeneratedDatabase();
    for (auto _ : state) RunValidationPass(db);
    state.counters["persons"] = db.PersonsInUse();
    state.counters["families"] = db.FamiliesInUse();
}
BENCHMARK(BM_BackgroundValidationPass)->Unit(benchmark::kMillisecond);

// The longest the window thread is kept from its events by the pass.
void BM_BackgroundValidationSlice(benchmark::State& state) {
    Database& db = bench::GeneratedDatabase();
    std::optional<ValidationPass> pass(std::in_place, db);
    for (auto _ : state) {
        if (!pass->Advance(ValidationPass::kSliceRecords)) {
            state.PauseTiming();
            pass.emplace(db);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BackgroundValidationSlice)->Unit(benchmark::kMicrosecond);

void BM_DataValidation(benchmark::State& state) {
    Database& db = bench::GeneratedDatabase();
    DataCheckSettings settings;
    settings.Checks.fill(true);
    settings.Limits = {100, 15, 15, 50};
    size_t problems = 0;
    for (auto _ : state) problems = ValidateData(db, settings, [](int32_t) { return true; }).size();
    state.counters["problems"] = static_cast<double>(problems);
}
BENCHMARK(BM_DataValidation)->Unit(benchmark::kMillisecond);

}  // namespace
