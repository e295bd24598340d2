#pragma once
// What every benchmark on a large database starts from: the shipped settings and
// English texts (as kinreed-cli uses them), and a folder for generated files.
#include <filesystem>

namespace kinreed::bench {

void UseShippedSettings();
// The temporary folder where generated databases and GEDCOM files are kept between runs.
std::filesystem::path GeneratedFilesFolder();

}  // namespace kinreed::bench
