/*
 * Prints by recording each page and sending it on when it lies in the chosen range. One recording
 * is reused, so EndPage must send a page before the next BeginPage opens it again.
 */
#include "reports/printedpages.h"

#include <utility>

#include "reports/listparm.h"

namespace kinreed {

PrintedPages::PrintedPages(PrinterDevice& printer, PrintProgress& progress, const PageRange& range,
                           std::string jobTitle, const tlistparm& job)
    : printer_(printer),
      progress_(progress),
      range_(range),
      jobTitle_(std::move(jobTitle)),
      job_(job),
      recording_(printer.NewRecordedPage()) {}

Canvas& PrintedPages::BeginPage(int32_t page) {
    progress_.SetLines(PrintStatusLines(page, job_.PageTotal, jobTitle_, printer_.Name()));
    if (!progressShown_ && page >= range_.first) {
        progress_.Show();
        progressShown_ = true;
    }
    Canvas& canvas = recording_->Open();
    // The first page of the range takes the page the document begins with: for 3 to 5, only 4 and
    // 5 ask for a new one.
    if (page > range_.first && page <= range_.last) printer_.NewPage();
    return canvas;
}

void PrintedPages::EndPage(int32_t page) {
    recording_->Close();
    // After an abort the printer has no document left to draw into.
    if (range_.Contains(page) && printer_.Printing()) printer_.PrintRecordedPage(*recording_);
}

bool PrintedPages::MustStop(int32_t nextPage) {
    if (nextPage > range_.last) return true;
    if (!progress_.AbortRequested()) return false;
    if (printer_.Printing()) printer_.AbortDocument();
    return true;
}

}  // namespace kinreed
