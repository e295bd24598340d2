// Building the web site of a database of 100,000 persons: the pages made in memory, and
// the whole site written into a folder with every file forced to disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/today.h"
#include "benchsetup.h"
#include "data/database.h"
#include "data/generator.h"
#include "data/wholefile.h"
#include "exchange/htmlsettings.h"
#include "exchange/htmlsite.h"

namespace {

using namespace kinreed;

// Every data entry, the ancestor chart and the persons on the shared-record pages included.
HtmlExportSettings Settings(int personsPerPage) {
    HtmlExportSettings settings;
    settings.shown.fill(true);
    settings.personsPerPage = personsPerPage;
    return settings;
}

// Builds the site of the benchmark's argument (persons per page) through `write`, which is
// told every file; `clear` runs untimed before each build. Counters: persons, files, size.
void RunSite(benchmark::State& state, const std::filesystem::path& folder, const HtmlFileWriter& write,
             const std::function<void()>& clear) {
    Database& db = bench::GeneratedDatabase();
    const HtmlExportSettings settings = Settings(static_cast<int>(state.range(0)));
    size_t files = 0, bytes = 0;
    HtmlSiteTarget target;
    target.folder = folder.string();
    target.write = [&](const std::string& path, std::string_view page) {
        ++files;
        bytes += page.size();
        return write(path, page);
    };
    HtmlSiteResult result;
    for (auto _ : state) {
        state.PauseTiming();
        clear();
        files = bytes = 0;
        state.ResumeTiming();
        result = BuildHtmlSite(db, settings, target);
    }
    std::filesystem::remove_all(folder);
    if (result.outcome != HtmlSiteResult::Outcome::Built) return state.SkipWithError("the site was not built");
    state.counters["persons"] = result.included;
    state.counters["files"] = static_cast<double>(files);
    state.counters["site_MB"] = static_cast<double>(bytes) / 1e6;
}

// Arg: persons per page. Pages are made and counted but not written, so the figure is the
// export's own work: the sections, the links, the shared-record pages and the index.
void BM_BuildHtmlSiteInMemory(benchmark::State& state) {
    const auto keep = [](const std::string&, std::string_view page) {
        benchmark::DoNotOptimize(page.data());
        return true;
    };
    RunSite(state, bench::GeneratedFilesFolder() / "memory.web", keep, [] {});
}
BENCHMARK(BM_BuildHtmlSiteInMemory)->Arg(10)->Arg(99)->Unit(benchmark::kMillisecond);

// The same written into a folder as the window writes it; every file is forced to disk, so
// the figure depends mostly on the disk. One iteration: it takes a while.
void BM_WriteHtmlSite(benchmark::State& state) {
    const std::filesystem::path folder = bench::GeneratedFilesFolder() / "written.web";
    RunSite(state, folder, WriteFileDurably, [&] { std::filesystem::remove_all(folder); });
}
BENCHMARK(BM_WriteHtmlSite)->Arg(99)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
