// Trees on paper over 100,000 persons, through the window library as the user meets them:
// the tree print window from its start to its first drawn preview, and a poster laid out
// and written as a PDF file the way the print window and `kinreed-cli tree` write it.
#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "app/profile.h"
#include "benchsetup.h"
#include "data/database.h"
#include "reports/pdffiledevice.h"
#include "trees/papertree.h"
#include "trees/tre5prnt.h"
#include "trees/treesetup.h"
#include "trees/treestate.h"

namespace {

using namespace kinreed;

constexpr int kPrintResolution = 600;

tperson& RootOf(int32_t record) {
    tperson* root = bench::GeneratedDatabase().Person(record);
    if (!root || !root->InUse()) throw std::runtime_error("the root is not in the generated database");
    return *root;
}

// The tree parameter record as the tree settings start it with the shipped settings.
void StartParameters(TreeState& tree, const tperson& root, int32_t kind, int32_t generations, TreeOutput output) {
    TreeSetupChoices choices = ReadTreeSetup(Profile());
    choices.kind = kind;
    choices.output = output;
    choices.generations = std::to_string(generations);
    StartTreeParm(choices, &root, tree.Parm);
}

double Milliseconds(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

// Args: tree kind, root record, output mode. From the start button of the tree settings to the
// first preview painted: the print window made (tree built and laid out at the printer's page),
// shown and its preview of all sheets drawn. Kind 1 (10 generations) of record 99999, the youngest
// person, as a poster; kind 6 the same person's ancestor fan.
void BM_PrintWindowFirstPreview(benchmark::State& state) {
    Database& db = bench::GeneratedDatabase();
    tperson& root = RootOf(static_cast<int32_t>(state.range(1)));
    const auto kind = static_cast<int32_t>(state.range(0));
    const TreeOutput output = state.range(2) == 20 ? TreeOutput::Poster : TreeOutput::Sheets;
    int32_t boxes = 0, sheets = 0;
    for (auto _ : state) {
        TreeState& tree = CurrentTree();
        StartParameters(tree, root, kind, 10, output);
        QElapsedTimer timer;
        timer.start();
        {
            Ttre5print_f window(nullptr, db, tree, root);
            if (!window.Built()) throw std::runtime_error("the tree was not built");
            window.resize(900, 680);
            window.show();
            window.pbox->repaint();
            state.SetIterationTime(Milliseconds(timer) / 1000);
            boxes = tree.PersonCount;
            sheets = tree.Parm.PagesAcross * tree.Parm.PagesDown;
        }
        QApplication::processEvents();
    }
    state.counters["boxes"] = boxes;
    state.counters["sheets"] = sheets;
}
BENCHMARK(BM_PrintWindowFirstPreview)
    ->Args({1, 99999, 20})
    ->Args({6, 99999, 40})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Args: tree kind, root record. The blood relatives of record 26920 (18,097 boxes) as an A4
// poster: built, laid out and every sheet written into a PDF file.
void BM_PosterToPdf(benchmark::State& state) {
    Database& db = bench::GeneratedDatabase();
    tperson& root = RootOf(static_cast<int32_t>(state.range(1)));
    const auto kind = static_cast<int32_t>(state.range(0));
    const std::string file = (bench::GeneratedFilesFolder() / "poster.pdf").string();
    TreeState tree;
    for (auto _ : state) {
        StartParameters(tree, root, kind, 90, TreeOutput::Poster);
        PdfFileDevice device(file);
        device.Printer().setResolution(kPrintResolution);
        StartPaperTree(tree, db, root, device.Printer());
        PrintTreeSheets(tree, db, device, device.Printer());
        if (!device.Written()) throw std::runtime_error(device.Error());
        state.PauseTiming();
        state.counters["boxes"] = tree.PersonCount;
        state.counters["sheets"] = tree.Parm.PagesAcross * tree.Parm.PagesDown;
        tree.FreeTree();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
}
BENCHMARK(BM_PosterToPdf)->Args({7, 26920})->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
