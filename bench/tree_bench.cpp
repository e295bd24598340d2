// Building and laying out trees on a generated database of 100,000 persons.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/core/recording_canvas.h"
#include "app/profile.h"
#include "benchsetup.h"
#include "data/database.h"
#include "data/generator.h"
#include "trees/buildtree.h"
#include "trees/paperdrawing.h"
#include "trees/paperlayout.h"
#include "trees/paperpreview.h"
#include "trees/treeprintout.h"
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

// A4 at 600 dots per inch with the shipped tree options, the paper box style and 8-point text.
constexpr PaperSetup kA4{4961, 7016, 210.0, 297.0, 10, 10, 10, 10, 100};
constexpr int kPaperFontHeight = -67;

void StartPaperTree(TreeState& tree, int32_t kind, int32_t outputMode) {
    CopyTreeOptions(tree.Parm, Profile());
    tree.Parm.BoxStyle = Profile().TreeArray(2);
    tree.Parm.OutputMode = outputMode;
    tree.Parm.Direction = 3;
}

// Args: tree kind, root record, output mode. From the tree settings' start to the first
// drawn preview: building, the paper layout and one paint of the all-sheets preview in an
// 800 x 600 window. Kind 1 (10 generations) on record 99999, the youngest person; kind 6 the
// same person's ancestor fan.
void BM_FirstPaperPreview(benchmark::State& state) {
    const auto kind = static_cast<int32_t>(state.range(0));
    Database& db = bench::GeneratedDatabase();
    tperson* root = RootOf(state);
    if (!root) return;
    auto tree = std::make_unique<TreeState>();
    StartPaperTree(*tree, kind, static_cast<int32_t>(state.range(2)));
    for (auto _ : state) {
        BuildTree(*tree, db, *root, kind, 10);
        test::RecordingCanvas printer;
        printer.SetFont({"Arial", kPaperFontHeight});
        LayoutTreeOnPaper(*tree, db, printer, {}, kA4);
        SetAllSheetsPreview(*tree, 800, 600);
        tree->Parm.PrintScaling = 1;
        test::RecordingCanvas preview;
        preview.SetFont({"Arial", -2});
        PaintTreeOnPaper(*tree, db, preview, {});
        benchmark::DoNotOptimize(preview.texts.size());
    }
    state.counters["boxes"] = tree->PersonCount;
    state.counters["sheets"] = tree->Parm.PagesAcross * tree->Parm.PagesDown;
    tree->FreeTree();
}
BENCHMARK(BM_FirstPaperPreview)->Args({1, 99999, 20})->Args({6, 99999, 40})->Unit(benchmark::kMillisecond);

// Args: tree kind, root record. The blood relatives of record 26920 (18,097 boxes) as a
// poster: built, laid out and every sheet drawn as the print-out draws it, each on a
// canvas of its own. Writing the drawing into a PDF file is the window's and not timed here.
void BM_PosterSheets(benchmark::State& state) {
    Database& db = bench::GeneratedDatabase();
    tperson* root = RootOf(state);
    if (!root) return;
    auto tree = std::make_unique<TreeState>();
    StartPaperTree(*tree, static_cast<int32_t>(state.range(0)), 20);
    for (auto _ : state) {
        BuildTree(*tree, db, *root, static_cast<int32_t>(state.range(0)), 90);
        test::RecordingCanvas printer;
        printer.SetFont({"Arial", kPaperFontHeight});
        LayoutTreeOnPaper(*tree, db, printer, {}, kA4);
        taprintout printout(*tree, db, {{"Arial", kPaperFontHeight}, {"Arial", -150}}, {});
        const int32_t sheets = tree->Parm.PagesAcross * tree->Parm.PagesDown;
        for (int32_t sheet = 1; sheet <= sheets; ++sheet) {
            test::RecordingCanvas page;
            printout.SetOutput(page, tree->Parm.PageWidth, tree->Parm.PageHeight);
            printout.PrintPage(sheet);
            benchmark::DoNotOptimize(page.texts.size());
        }
    }
    state.counters["boxes"] = tree->PersonCount;
    state.counters["sheets"] = tree->Parm.PagesAcross * tree->Parm.PagesDown;
    tree->FreeTree();
}
BENCHMARK(BM_PosterSheets)->Args({7, 26920})->Unit(benchmark::kMillisecond);

}  // namespace
