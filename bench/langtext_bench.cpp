/*
 * Times LangText on a table of 3000 texts, cycling through numbers 1 to 3100 so that look-ups
 * beyond the table are included.
 */
#include <benchmark/benchmark.h>

#include "app/langtext.h"

namespace {

void BM_LangText(benchmark::State& state) {
    std::vector<std::pair<int, std::string>> texts;
    for (int n = 1; n <= 3000; ++n) texts.emplace_back(n, "Text number " + std::to_string(n));
    kinreed::SetLanguageTexts(texts);
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kinreed::LangText(n % 3100 + 1));
        ++n;
    }
}
BENCHMARK(BM_LangText);

}  // namespace
