// Report kinds over a generated database of 100,000 persons: the name index (kind 13) and
// the person list (kind 3), every page laid out as printing the whole report would.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "../tests/core/recording_canvas.h"
#include "app/profile.h"
#include "benchsetup.h"
#include "data/database.h"
#include "data/generator.h"
#include "reports/listparm.h"
#include "reports/makereport.h"
#include "reports/pageoutput.h"

namespace {

using namespace kinreed;

// A4 at 600 dots per inch, as a laser printer gives it.
constexpr PageGeometry kA4{4960, 7016, 210.0, 297.0};
constexpr double kFontScale = 600.0 / 96.0;

// Every page drawn on one recording canvas, emptied at each page, and none refused.
class CountedPages : public PageOutput {
public:
    Canvas& BeginPage(int32_t) override {
        canvas_ = test::RecordingCanvas(600);
        ++pages;
        return canvas_;
    }
    void EndPage(int32_t) override {}
    bool MustStop(int32_t) override { return false; }

    int32_t pages = 0;

private:
    test::RecordingCanvas canvas_{600};
};

// The job the report setup makes for all persons sorted by surname (sort code 2).
void FillJob(tlistparm& job, std::array<uint8_t, 17>& margins, int32_t kind) {
    job.Margins = PrintMargins(margins.data());
    job.Margins.SetTop(15);
    job.Margins.SetBottom(15);
    job.Margins.SetLeft(20);
    job.Margins.SetRight(15);
    job.SetPaper(kA4);
    job.FontScale = kFontScale;
    job.Kind = kind;
    job.Scope = 14;
    job.HeaderTitle = job.HeaderPageNumber = job.HeaderDate = true;
    job.SetOption(36, true);
    job.Items = bench::AllPersonsBySurname(bench::GeneratedDatabase());
}

// The report window's loop: the first page, the fonts, then pages while there are any.
int32_t RunWholeReport(tlistparm& job, CountedPages& pages) {
    const std::unique_ptr<tskelprint> report = MakeReport("Person-print", job, bench::GeneratedDatabase(), pages);
    job.Page = 1;
    report->BeginPage();
    report->StartPrint();
    do {
        if (job.Page > 1) report->BeginPage();
        report->PrintPage(job.Page);
        report->EndPage();
    } while (report->HasPage(job.Page));
    report->FinishPrint();
    return pages.pages;
}

void RunBenchmark(benchmark::State& state, int32_t kind, std::initializer_list<int> options) {
    std::array<uint8_t, 17> margins{};
    tlistparm job;
    FillJob(job, margins, kind);
    for (int option : options) job.SetOption(option, true);
    int32_t pages = 0;
    for (auto _ : state) {
        CountedPages output;
        pages = RunWholeReport(job, output);
    }
    state.counters["items"] = static_cast<double>(job.Items.size());
    state.counters["pages"] = pages;
}

// The surnames and first names of all 100,000 persons with their numbers.
void BM_NameIndexReport(benchmark::State& state) { RunBenchmark(state, 13, {}); }
BENCHMARK(BM_NameIndexReport)->Unit(benchmark::kMillisecond);

// All 100,000 persons with sex, birth, death, parents, marriages and children.
void BM_PersonListReport(benchmark::State& state) { RunBenchmark(state, 3, {2, 4, 6, 21, 22, 28, 31}); }
BENCHMARK(BM_PersonListReport)->Unit(benchmark::kMillisecond);

}  // namespace
