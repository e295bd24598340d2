// Importing a GEDCOM file of 100,000 persons (goal: under 2 s, memory under 4 × the file).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/dates.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "benchsetup.h"
#include "app/programdir.h"
#include "data/database.h"
#include "exchange/gedcomimport.h"

namespace {

using namespace kinreed;

constexpr int32_t kPersons = 100000;

// The synthetic file of ../shared/tools/gen-gedcom, written once into the temporary folder.
std::string GeneratedFile() {
    // Runs once per process; a failure is remembered as an empty path, which the benchmark reports
    // as an error.
    static const std::string path = [] {
        bench::UseShippedSettings();
        const auto folder = bench::GeneratedFilesFolder();
        const auto file = folder / "gen-gedcom-100000.ged";
        // A file left by an earlier run is reused, so a changed generator takes effect only after
        // the old file is deleted.
        if (std::filesystem::exists(file)) return file.string();
        // The tool sits beside the repository: <repository>/../shared/tools.
        const auto tool = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "shared" /
                          "tools" / "gen-gedcom";
        // The output goes to a .part file that is renamed only after the tool succeeds. An
        // interrupted run therefore never leaves a half-written file under the name tested above.
        const auto partial = folder / "gen-gedcom-100000.part";
        const std::string command = "\"" + tool.string() + "\" " + std::to_string(kPersons) + " > \"" + partial.string() + "\"";
        if (std::system(command.c_str()) != 0) return std::string();
        std::filesystem::rename(partial, file);
        return file.string();
    }();
    return path;
}

// A line of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 when it cannot be read.
size_t ProcessMemory(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        // The names in the file end in a colon, so "VmRSS" is compared as "VmRSS:" and the next
        // word is its number.
        if (word == field + ":") {
            size_t kilobytes = 0;
            status >> kilobytes;
            // The kernel gives the value in kB: 2048 becomes 2,097,152 bytes.
            return kilobytes * 1024;
        }
    }
    return 0;
}

// Starts the peak of the resident memory afresh; false where the system cannot.
bool ResetPeakMemory() {
    // Writing 5 to clear_refs sets the peak, VmHWM, back to the current resident size.
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    return static_cast<bool>(clearRefs.flush());
}

void BM_ImportGedcom(benchmark::State& state) {
    const std::string file = GeneratedFile();
    if (file.empty()) return state.SkipWithError("the GEDCOM file could not be generated");
    const double fileSize = static_cast<double>(std::filesystem::file_size(file));
    Database db;
    size_t peakGrowth = 0;
    bool peakKnown = true;
    for (auto _ : state) {
        state.PauseTiming();
        NewDatabase(db);
        // Returns the heap freed by the previous import to the system. Otherwise the next import
        // would reuse pages still counted as resident, and its growth would look too small.
        malloc_trim(0);
        // One failed reset makes this false for the rest of the run, and the peak counters are
        // then left out.
        peakKnown = peakKnown && ResetPeakMemory();
        const size_t before = ProcessMemory("VmRSS");
        state.ResumeTiming();
        const GedcomImportResult result = ImportGedcomFile(db, file);
        state.PauseTiming();
        // The largest growth of all iterations is kept, measured from the resident size just
        // before the import.
        peakGrowth = std::max(peakGrowth, ProcessMemory("VmHWM") - before);
        if (result.status != GedcomImportResult::Status::Imported || db.PersonsInUse() != kPersons)
            return state.SkipWithError("the file did not import");
        state.ResumeTiming();
    }
    state.counters["file_MB"] = fileSize / 1e6;
    if (peakKnown) {
        state.counters["peak_memory_MB"] = static_cast<double>(peakGrowth) / 1e6;
        state.counters["peak_per_file_byte"] = static_cast<double>(peakGrowth) / fileSize;
    }
}
BENCHMARK(BM_ImportGedcom)->Unit(benchmark::kMillisecond);

}  // namespace
