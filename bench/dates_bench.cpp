/*
 * Times date parsing and the language look-ups beneath it. Both benchmarks first install the same
 * synthetic language table, because parsing depends on the month and qualifier words found there.
 * The table is global, so each benchmark sets it again instead of relying on the one run before
 * it.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/dates.h"
#include "app/langtext.h"

namespace kinreed {
namespace {

constexpr int kLanguageTextCount = 3000;

// A language table of the size a real language file has, with the date words in place.
void LoadBenchLanguage() {
    static const std::array<const char*, 15> kDateWords = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug",
                                                           "Sep", "Oct", "Nov", "Dec", "Bef", "Abt", "Aft"};
    std::vector<std::pair<int, std::string>> texts;
    texts.reserve(kLanguageTextCount);
    // Text numbers start at 1 and the array at 0: number 1 is "Jan", 12 is "Dec" and 13 to 15 are
    // the qualifiers "Bef", "Abt" and "Aft". From 16 on the texts are filler that only gives the
    // table its size.
    for (int n = 1; n <= kLanguageTextCount; ++n)
        texts.emplace_back(n, n <= 15 ? std::string(kDateWords[n - 1]) : "Language text number " + std::to_string(n));
    SetLanguageTexts(texts);
    LoadMonthNamesFromLanguage();
}

// Dates as a grid column meets them: full, partial, qualified, empty and invalid.
void BM_ParseDate(benchmark::State& state) {
    LoadBenchLanguage();
    struct Sample {
        int16_t format;
        const char* text;
    };
    // The format goes with the spelling: 1 for month names, 2 for numeric day-month-year. "31 Apr
    // 1900" is the invalid one, as April has 30 days.
    static const std::array<Sample, 12> kSamples = {{{1, "12 Jan 1900"},
                                                     {1, "3 dec 1875"},
                                                     {1, "Abt 1850"},
                                                     {1, "Bef 12 Mar 1901"},
                                                     {1, "Aug 1944"},
                                                     {1, "31 Apr 1900"},
                                                     {2, "03-05-1900"},
                                                     {2, "05-1900"},
                                                     {2, "1900"},
                                                     {2, "Aft 29-02-1904"},
                                                     {2, ""},
                                                     {2, "3-5-1900"}}};
    TDateRec rec;
    size_t k = 0;
    for (auto _ : state) {
        const Sample& sample = kSamples[k];
        // One sample per iteration, going back to 0 after 11, so the reported time is an average
        // over the twelve kinds of date.
        k = (k + 1) % kSamples.size();
        rec.InputFormat = sample.format;
        rec.OutputFormat = sample.format;
        rec.InputText = sample.text;
        benchmark::DoNotOptimize(ParseDate(rec));
        benchmark::DoNotOptimize(rec.DateValue);
    }
}
BENCHMARK(BM_ParseDate);

// The language look-ups every ParseDate makes: the three qualifier words, in a full table.
void BM_QualifierTextLookup(benchmark::State& state) {
    LoadBenchLanguage();
    for (auto _ : state) {
        for (int n = 13; n <= 15; ++n) benchmark::DoNotOptimize(LangText(n));
    }
}
BENCHMARK(BM_QualifierTextLookup);

}  // namespace
}  // namespace kinreed
