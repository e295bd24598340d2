// Writing a GEDCOM file of a database of 100,000 persons (goal: under 1 s).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "app/dates.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "benchsetup.h"
#include "app/programdir.h"
#include "app/today.h"
#include "data/database.h"
#include "data/generator.h"
#include "exchange/gedcomexport.h"

namespace {

using namespace kinreed;

// Every user field mapped, so that their lines are written too.
GedcomExportOptions Options(int scope, GedcomCharset charset, bool rtfNotes) {
    GedcomExportOptions options;
    options.scope = scope;
    // The whole-database scope 1 names no person; any other scope starts from person 1, as the
    // descendants run with scope 4 does.
    options.person = scope == 1 ? 0 : 1;
    options.charset = charset;
    options.rtfNotes = rtfNotes;
    options.mapping = {{2, 3, 7}, {1, 6}, 1};
    options.fileName = "/tmp/Generated100k.ged";
    return options;
}

void RunExport(benchmark::State& state, const GedcomExportOptions& options) {
    // Fetched before the timed loop, so generating the database on first use is not measured.
    Database& db = bench::GeneratedDatabase();
    size_t bytes = 0;
    for (auto _ : state) {
        // The result lives for one iteration, so freeing the file's memory is part of the measured
        // time.
        std::optional<std::string> file = WriteGedcom(db, options);
        // Ends the benchmark with an error, so no size is reported for an export that gave
        // nothing.
        if (!file) return state.SkipWithError("nothing was exported");
        bytes = file->size();
        benchmark::DoNotOptimize(file->data());
    }
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}

// The baseline: the character set and note variants below each change one argument of this call,
// so a difference in time or file_MB comes from that choice.
void BM_ExportGedcom(benchmark::State& state) { RunExport(state, Options(1, GedcomCharset::Ansi, false)); }
BENCHMARK(BM_ExportGedcom)->Unit(benchmark::kMillisecond);

void BM_ExportGedcomSixteenBit(benchmark::State& state) { RunExport(state, Options(1, GedcomCharset::SixteenBit, false)); }
BENCHMARK(BM_ExportGedcomSixteenBit)->Unit(benchmark::kMillisecond);

void BM_ExportGedcomUtf8(benchmark::State& state) { RunExport(state, Options(1, GedcomCharset::Utf8, false)); }
BENCHMARK(BM_ExportGedcomUtf8)->Unit(benchmark::kMillisecond);

// Back to the Ansi character set, so that only the note format differs from the baseline.
void BM_ExportGedcomRtfNotes(benchmark::State& state) { RunExport(state, Options(1, GedcomCharset::Ansi, true)); }
BENCHMARK(BM_ExportGedcomRtfNotes)->Unit(benchmark::kMillisecond);

// The descendants of the first person with their spouses: the marking walk and the writer.
void BM_ExportGedcomDescendants(benchmark::State& state) { RunExport(state, Options(4, GedcomCharset::Ansi, false)); }
BENCHMARK(BM_ExportGedcomDescendants)->Unit(benchmark::kMillisecond);

}  // namespace
