// Opening and saving a database of 100,000 persons, and the heap it takes once open.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <string>

#include "app/dates.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "benchsetup.h"
#include "app/programdir.h"
#include "data/database.h"
#include "data/generator.h"

namespace {

using namespace kinreed;

constexpr int32_t kPersons = 100000;

// The same settings as kinreed-cli, so the file equals `kinreed-cli generate 100000`.
std::string GeneratedFile() {
    static const std::string path = [] {
        bench::UseShippedSettings();
        const auto folder = bench::GeneratedFilesFolder();
        const std::string file = (folder / "Generated100k.ge6").string();
        Database db;
        GenerateDatabase(db, kPersons);
        if (!SaveDatabaseAs(db, file)) return std::string();
        return file;
    }();
    return path;
}

// Opens the generated file; false when it did not load.
bool OpenGenerated(Database& db, const std::string& file) {
    db.CurrentFileName = file;
    OpenDatabase(db);  // answers whether the recent list changed, not whether it loaded
    return db.HasFileName && db.PersonsInUse() == kPersons;
}

// Bytes handed out by malloc, from the heap and from separately mapped blocks.
size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_OpenDatabase(benchmark::State& state) {
    const std::string file = GeneratedFile();
    if (file.empty()) return state.SkipWithError("the generated database could not be written");
    const double fileSize = static_cast<double>(std::filesystem::file_size(file));
    Database db;
    size_t heapAfterOpen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        NewDatabase(db);
        const size_t before = HeapInUse();
        state.ResumeTiming();
        const bool opened = OpenGenerated(db, file);
        state.PauseTiming();
        heapAfterOpen = HeapInUse() - before;
        if (!opened) return state.SkipWithError("the database did not open");
        state.ResumeTiming();
    }
    state.counters["file_MB"] = fileSize / 1e6;
    state.counters["heap_after_open_MB"] = static_cast<double>(heapAfterOpen) / 1e6;
    state.counters["heap_per_file_byte"] = static_cast<double>(heapAfterOpen) / fileSize;
}
BENCHMARK(BM_OpenDatabase)->Unit(benchmark::kMillisecond);

// SaveDatabase: bytes, temporary file written and forced to disk, backup and rename.
void BM_SaveDatabase(benchmark::State& state) {
    const std::string file = GeneratedFile();
    if (file.empty()) return state.SkipWithError("the generated database could not be written");
    Database db;
    if (!OpenGenerated(db, file)) return state.SkipWithError("the database did not open");
    for (auto _ : state) {
        db.Modified = true;
        if (!SaveDatabase(db)) return state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_SaveDatabase)->Unit(benchmark::kMillisecond);

// The in-memory halves, without the file system.
void BM_LoadDatabaseBytes(benchmark::State& state) {
    const std::string file = GeneratedFile();
    if (file.empty()) return state.SkipWithError("the generated database could not be written");
    Database db;
    if (!OpenGenerated(db, file)) return state.SkipWithError("the database did not open");
    const std::string bytes = WriteDatabaseBytes(db);
    for (auto _ : state) benchmark::DoNotOptimize(LoadDatabaseBytes(db, bytes));
}
BENCHMARK(BM_LoadDatabaseBytes)->Unit(benchmark::kMillisecond);

void BM_WriteDatabaseBytes(benchmark::State& state) {
    const std::string file = GeneratedFile();
    if (file.empty()) return state.SkipWithError("the generated database could not be written");
    Database db;
    if (!OpenGenerated(db, file)) return state.SkipWithError("the database did not open");
    for (auto _ : state) benchmark::DoNotOptimize(WriteDatabaseBytes(db));
}
BENCHMARK(BM_WriteDatabaseBytes)->Unit(benchmark::kMillisecond);

}  // namespace
