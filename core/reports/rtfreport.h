#pragma once
// A report saved as an RTF file: the report of the job's kind runs through its one
// layout with the RTF writer as its output instead of pages.
#include <string>
#include <string_view>

#include "reports/listparm.h"

namespace kinreed {

class Database;

// Runs the report of `job.Kind` in RTF mode and writes it to `path` through a temporary
// file, so a failure leaves no partial file behind. Kinds without an RTF form are refused.
// On failure `error` (when given) says why.
bool WriteReportRtf(tlistparm& job, const Database& db, std::string_view title, const std::string& path,
                    std::string* error);

}  // namespace kinreed
