// Duplicates and merging on the generated database of 100,000 persons: the groups of persons
// sharing a compared name, the whole candidate list of the comparison window (with its sort
// keys), and two databases of 100,000 persons merged into one.
#include <benchmark/benchmark.h>

#include <string>

#include "benchsetup.h"
#include "check/pcomparecandidates.h"
#include "data/database.h"
#include "data/dbmerge.h"
#include "data/nameindex.h"

namespace {

using namespace kinreed;

// Argument: the criterion, 2 same first name, 3 same last name, 4 same full name.
void BM_SameNameGroups(benchmark::State& state) {
    const Database& db = bench::GeneratedDatabase();
    const int criterion = static_cast<int>(state.range(0));
    size_t groups = 0, persons = 0;
    for (auto _ : state) {
        const auto found = SameNameGroups(db, criterion);
        groups = found.size();
        persons = 0;
        for (const auto& group : found) persons += group.size();
    }
    state.counters["groups"] = static_cast<double>(groups);
    state.counters["persons"] = static_cast<double>(persons);
}
BENCHMARK(BM_SameNameGroups)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_BuildCandidateList(benchmark::State& state) {
    const Database& db = bench::GeneratedDatabase();
    tlistpers list;
    CandidateChoice choice;
    choice.criterion = static_cast<int>(state.range(0));
    for (auto _ : state) BuildCandidateList(db, choice, list);
    state.counters["rows"] = list.Count();
}
BENCHMARK(BM_BuildCandidateList)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// The generated database merged with a copy of itself: the second file read from its bytes,
// renumbered, its shared records matched, and the index, title lists and users rebuilt.
void BM_MergeDatabases(benchmark::State& state) {
    const std::string bytes = WriteDatabaseBytes(bench::GeneratedDatabase());
    Database db;
    DatabaseMergeResult result;
    for (auto _ : state) {
        state.PauseTiming();
        LoadDatabaseBytes(db, bytes);
        state.ResumeTiming();
        result = MergeDatabaseBytes(db, bytes);
    }
    state.counters["persons"] = db.PersonsInUse();
    state.counters["added"] = result.persons;
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(BM_MergeDatabases)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
