#pragma once
// PDF files of kinreed-cli, printed through the report machinery as the report window saves them.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace kinreed {
class Database;
struct tlistparm;
}  // namespace kinreed

namespace kinreed::cli {

// Every page of the job's report into the A4 PDF file at `path`; the number of pages, -1 after
// a message on `err` when the file could not be written. Needs a GuiSession.
int32_t WriteReportPdf(tlistparm& job, const Database& db, const std::string& path, bool landscape,
                       std::ostream& err);

// Whether `path` ends in `ending`, ignoring case.
bool EndsWith(const std::string& path, std::string_view ending);

}  // namespace kinreed::cli
