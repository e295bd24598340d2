// Building and laying out trees on a generated database of 100,000 persons.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/core/recording_canvas.h"
#include "app/profile.h"
#include "benchsetup.h"
#include "data/database.h"
#include "data/generator.h"
#include "trees/buildtree.h"
#include "trees/screenlayout.h"
#include "trees/treepicture.h"
#include "trees/treelimits.h"
#include "trees/treestate.h"

namespace {

using namespace kinreed;

// The root record of the benchmark's second argument; none when the database lacks it.
tperson* RootOf(benchmark::State& state) {
    tperson* root = bench::GeneratedDatabase().Person(static_cast<int32_t>(state.range(1)));
    if (root && root->InUse()) return root;
    state.SkipWithError("the root is not in the generated database");
    return nullptr;
}

// Kinds 4 and 7 get the 90 generations the tree settings force on them.
int32_t GenerationsOf(int32_t kind) { return kind == 2 ? 99 : 90; }

// Args: tree kind and root record. Descendants (kind 2) of the first founder, born in
// the 1700s. Blood relatives (kind 7) of record 26920, the largest such tree among every
// 997th record. All relatives (kind 4) of the first founder take in 94,410 persons; their
// forest needs more than 9,000 roots, so that build ends with the roots limit, which is
// timed too (the whole first tree, the forest up to the limit, and the clean-up).
void BM_BuildTree(benchmark::State& state) {
    const auto kind = static_cast<int32_t>(state.range(0));
    Database& db = bench::GeneratedDatabase();
    tperson* root = RootOf(state);
    if (!root) return;
    auto tree = std::make_unique<TreeState>();
    int limitErrors = 0;
    for (auto _ : state) {
        try {
            BuildTree(*tree, db, *root, kind, GenerationsOf(kind));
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

// Args: tree kind and root record, as above. The screen layout of a built tree (as a change
// of direction runs it): every box measured with the shipped tree options plus birth and
// death dates and places, aligned, generations placed, connection points set. Text is
// measured on the tests' recording canvas, so the figure is the layout's own cost.
void BM_LayoutTree(benchmark::State& state) {
    const auto kind = static_cast<int32_t>(state.range(0));
    Database& db = bench::GeneratedDatabase();
    tperson* root = RootOf(state);
    if (!root) return;
    auto tree = std::make_unique<TreeState>();
    CopyTreeOptions(tree->Parm, Profile());
    for (int byte : {2, 3, 6, 7}) tree->Parm.Options[static_cast<size_t>(byte)] = 1;
    tree->Parm.BoxStyle = Profile().TreeArray(1);
    BuildTree(*tree, db, *root, kind, GenerationsOf(kind));
    test::RecordingCanvas canvas;
    const TreePictureTest pictures = KeywordPictureTest(db);
    for (auto _ : state) LayoutTreeOnScreen(*tree, db, canvas, pictures);
    state.counters["boxes"] = tree->PersonCount;
    state.counters["total_height"] = tree->Layout.TotalHeight;
    tree->FreeTree();
}
BENCHMARK(BM_LayoutTree)->Args({2, 1})->Args({7, 26920})->Unit(benchmark::kMillisecond);

}  // namespace
