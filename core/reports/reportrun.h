#pragma once
// Running a job's report the way the report window does, for the preview, the printer
// and PDF files: which report object the job gets and the loop over its pages.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "reports/printerdevice.h"
#include "reports/reportpictures.h"
#include "reports/skelprint.h"

namespace kinreed {

// Whether the job leaves its report nothing to print: no persons, or no lines for the
// printed lists. Kinds that gather their own records are never empty here.
bool NothingToPrint(const tlistparm& job);

// The report of the job's kind; one page saying "nothing to print" when the job holds
// nothing, or saying that the window is not available when the kind has no report.
std::unique_ptr<tskelprint> MakeJobReport(std::string_view title, tlistparm& job, const Database& db,
                                          PageOutput& pages, const ReportPictures& pictures = {});

// The title a preview build gives its report object.
std::string PreviewTitle(int32_t kind);

// The first page and the fonts, then page after page while the report has pages and
// `goOn` allows; then the report is finished.
void RunReportPages(tskelprint& report, tlistparm& job, const std::function<bool()>& goOn);

enum class PrintOutcome { Printed, Aborted, NotStarted };

// Prints the job's report on `printer`: every page is laid out, the pages of `range`
// are sent, and the abort dialog stays open while it runs. The paper is the printer's.
PrintOutcome PrintJobReport(tlistparm& job, const Database& db, PrinterDevice& printer, const PageRange& range,
                            std::string_view title, const ReportPictures& pictures = {});

}  // namespace kinreed
