#pragma once
// The report object of a job's kind, as the report window makes it for a preview, a
// print-out or an RTF file.
#include <memory>
#include <string_view>

#include "reports/reportpictures.h"
#include "reports/skelprint.h"

namespace kinreed {

// The report of `job.Kind`; none for a kind that has no report object here.
std::unique_ptr<tskelprint> MakeReport(std::string_view title, tlistparm& job, const Database& db, PageOutput& pages,
                                       const ReportPictures& pictures = {});

}  // namespace kinreed
