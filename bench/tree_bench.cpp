// Building trees on a generated database of 100,000 persons.
#include <benchmark/benchmark.h>

#include <memory>

#include "benchsetup.h"
#include "data/database.h"
#include "data/generator.h"
#include "trees/buildtree.h"
#include "trees/treelimits.h"
#include "trees/treestate.h"

namespace {

using namespace kinreed;

constexpr int32_t kPersons = 100000;

Database& GeneratedDatabase() {
    static const std::unique_ptr<Database> db = [] {
        bench::UseShippedSettings();
        auto generated = std::make_unique<Database>();
        GenerateDatabase(*generated, kPersons);
        return generated;
    }();
    return *db;
}

// Args: tree kind and root record. Descendants (kind 2) of the first founder, born in
// the 1700s. Blood relatives (kind 7) of record 26920, the largest such tree among every
// 997th record. All relatives (kind 4) of the first founder take in 94,410 persons; their
// forest needs more than 9,000 roots, so that build ends with the roots limit, which is
// timed too (the whole first tree, the forest up to the limit, and the clean-up).
// Kinds 4 and 7 use the 90 generations the tree settings force on them.
void BM_BuildTree(benchmark::State& state) {
    const auto kind = static_cast<int32_t>(state.range(0));
    Database& db = GeneratedDatabase();
    tperson* root = db.Person(static_cast<int32_t>(state.range(1)));
    if (!root || !root->InUse()) return state.SkipWithError("the root is not in the generated database");
    auto tree = std::make_unique<TreeState>();
    int limitErrors = 0;
    for (auto _ : state) {
        try {
            BuildTree(*tree, db, *root, kind, kind == 2 ? 99 : 90);
        } catch (const TreeLimitError&) {
            ++limitErrors;
        }
        state.PauseTiming();
        state.counters["boxes"] = tree->PersonCount;
        state.counters["roots"] = tree->Roots.Count();
        state.counters["generations"] = tree->Generations.Count();
        tree->FreeTree();
        state.ResumeTiming();
    }
    state.counters["ended_at_limit"] = limitErrors > 0;
}
BENCHMARK(BM_BuildTree)->Args({2, 1})->Args({4, 1})->Args({7, 26920})->Unit(benchmark::kMillisecond);

}  // namespace
