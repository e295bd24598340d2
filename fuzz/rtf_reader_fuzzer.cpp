// libFuzzer target: any bytes as rich text, read as a note is read. The reader must give a document
// whose neighbouring runs differ, and what the writer makes of that document must read back the
// same and write the same again, so that a note opened and saved unchanged stays as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/richtext.h"
#include "app/rtfreader.h"
#include "app/rtfwriter.h"

namespace {

using namespace kinreed;

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckRuns(const RichTextDocument& document) {
    for (const Paragraph& paragraph : document.paragraphs)
        for (size_t k = 1; k < paragraph.runs.size(); ++k)
            Require(!(paragraph.runs[k].attributes == paragraph.runs[k - 1].attributes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RichTextDocument document = ReadRtf(bytes);
    CheckRuns(document);
    const std::string written = WriteRtf(document);
    const RichTextDocument reread = ReadRtf(written);
    Require(reread == document);
    Require(WriteRtf(reread) == written);
    // The plain text that lists, searches and exports take from a note, under the sanitizers.
    std::string plain;
    AppendRichAsPlain(bytes, plain);
    return 0;
}
