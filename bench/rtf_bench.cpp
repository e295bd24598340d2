/*
 * Measures how fast RichToPlain turns RTF into plain text, over one note built before the timed
 * loop starts. The note comes from WriteRtf, so the reader is timed on the writer's own output.
 */
#include <benchmark/benchmark.h>

#include "app/richtext.h"
#include "app/rtfwriter.h"

namespace {

// A note of about 10 KB as the note editor writes it: mixed styles, accents, bullets.
std::string TenKilobyteNote() {
    using namespace kinreed;
    const CharacterAttributes plain{.fontName = "Arial", .sizeHalfPoints = 20};
    CharacterAttributes bold = plain;
    bold.bold = true;
    CharacterAttributes red = plain;
    red.colour = RgbColour{255, 0, 0};
    RichTextDocument note;
    // The whole note is written again to measure each added paragraph, which is slow but falls
    // outside the timing.
    while (WriteRtf(note).size() < 10 * 1024) {
        Paragraph paragraph;
        // Paragraphs 4, 8, 12 and so on get a bullet.
        paragraph.format.bullet = note.paragraphs.size() % 4 == 3;
        paragraph.runs = {{"Hans Jensen ", bold},
                          {"was born in K\xF8" "benhavn and moved to \xC6r\xF8" "sk\xF8" "bing, ", plain},
                          {"where he worked as a smith \x96 ", red},
                          {"see the church book {1890}.", plain}};
        note.paragraphs.push_back(paragraph);
    }
    return WriteRtf(note);
}

void BM_RichToPlain(benchmark::State& state) {
    const std::string note = TenKilobyteNote();
    for (auto _ : state) benchmark::DoNotOptimize(kinreed::RichToPlain(note));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * note.size()));
}
BENCHMARK(BM_RichToPlain);

}  // namespace
