/*
 * Chooses the report object for a job, or a message page in its place, and drives it through its
 * pages. RunReportPages holds the page loop and leaves the decision to go on to its caller.
 * PrintJobReport wraps that loop in a printer document and turns an abort or the end of the page
 * range into a stop. The job's Page is the shared counter that ties these together.
 */
#include "reports/reportrun.h"

#include "app/langtext.h"
#include "reports/makereport.h"
#include "reports/messagereport.h"
#include "reports/printedpages.h"

namespace kinreed {

namespace {

constexpr int kNothingToPrintText = 27, kNotAvailableText = 1690, kValidationTitleText = 255;

}  // namespace

bool NothingToPrint(const tlistparm& job) {
    switch (job.Kind) {
        case 6: case 12: case 15: case 115: return false;  // blank sheets, every person's places, shared records
        case 93: case 94: return job.Lines.empty();
        case 98: return job.Findings.empty();
        default: return job.Items.empty();
    }
}

std::unique_ptr<tskelprint> MakeJobReport(std::string_view title, tlistparm& job, const Database& db,
                                          PageOutput& pages, const ReportPictures& pictures) {
    // Tested before the kind, so an empty job of a kind without a report says that there is
    // nothing to print.
    if (NothingToPrint(job))
        return std::make_unique<tmessagereport>(title, job, db, pages, LangText(kNothingToPrintText));
    if (std::unique_ptr<tskelprint> report = MakeReport(title, job, db, pages, pictures)) return report;
    return std::make_unique<tmessagereport>(title, job, db, pages, LangText(kNotAvailableText));
}

std::string PreviewTitle(int32_t kind) {
    switch (kind) {
        case 15: case 115: return "cindex";
        case 98: return LangText(kValidationTitleText);
        case 99: return "Statistik-print";
        default: return "Person-print";
    }
}

void RunReportPages(tskelprint& report, tlistparm& job, const std::function<bool()>& goOn) {
    job.Page = 1;
    report.BeginPage();
    report.StartPrint();
    do {
        // Page 1 was already begun above, ahead of StartPrint, and must not be begun twice.
        if (job.Page > 1) report.BeginPage();
        report.PrintPage(job.Page);
        report.EndPage();
    } while (report.HasPage(job.Page) && goOn());
    report.FinishPrint();
}

PrintOutcome PrintJobReport(tlistparm& job, const Database& db, PrinterDevice& printer, const PageRange& range,
                            std::string_view title, const ReportPictures& pictures) {
    job.Building = false;
    job.BodyTop = 0;
    // Nothing has been opened yet, so there is nothing to end or abort here.
    if (!printer.BeginDocument(std::string(title))) return PrintOutcome::NotStarted;
    job.SetPaper(printer.Page());
    // The order of these three matters: the report is destroyed first, then the pages it was
    // given, then the progress they refer to.
    const std::unique_ptr<PrintProgress> progress = printer.OpenProgress();
    PrintedPages pages(printer, *progress, range, std::string(title), job);
    const std::unique_ptr<tskelprint> report = MakeJobReport(title, job, db, pages, pictures);
    bool aborted = false;
    RunReportPages(*report, job, [&] {
        aborted = progress->AbortRequested();
        // With a last page of 3 the run goes on while job.Page is 3 and ends when it reaches 4.
        return !aborted && job.Page <= range.last;
    });
    if (aborted && printer.Printing()) printer.AbortDocument();
    // An abort at a page break has ended the document already.
    aborted = aborted || !printer.Printing();
    // Must follow the test above, which takes a document that is no longer printing for an aborted
    // one.
    if (printer.Printing()) printer.EndDocument();
    return aborted ? PrintOutcome::Aborted : PrintOutcome::Printed;
}

}  // namespace kinreed
