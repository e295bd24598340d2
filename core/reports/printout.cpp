/*
 * Drives a paper output from the range question to the end of the document. Print starts the
 * document, sets the output and calls StartPrint, then has the pages drawn one by one through the
 * virtual methods. When the page count is unknown, the pages before the range are first drawn into
 * a scratch recording.
 */
#include "reports/printout.h"

#include "app/userinterface.h"

namespace kinreed {

TPrintOut::TPrintOut(std::string_view title) : title_(title.substr(0, kMaxTitle)) {}

bool TPrintOut::HasPage(int32_t) { return false; }

void TPrintOut::PrintPage(int32_t) {}

void TPrintOut::SetOutput(Canvas& canvas, int32_t width, int32_t height) {
    output_ = &canvas;
    pageWidth_ = width;
    pageHeight_ = height;
}

void TPrintOut::Print(PrinterDevice& printer) {
    PageRange range;
    bool countUnknown = false;
    if (const PageCountAnswer answer = PageCount(); answer.offerRange) {
        countUnknown = answer.count == kUnknownPageCount;
        const std::optional<PageRange> chosen = printer.AskPageRange(answer.count);
        // Cancelling leaves before a document is begun, so there is nothing to end.
        if (!chosen) return;
        range = *chosen;
    }
    if (!printer.BeginDocument(title_)) return;
    const PageGeometry page = printer.Page();
    SetOutput(printer.PageCanvas(), page.width, page.height);
    StartPrint();
    UI().SetBusyCursor(true);
    if (countUnknown) LayOutPagesBefore(printer, range.first);
    if (HasPage(range.first)) PrintPages(printer, range);
    // An abort in PrintPages has already closed the document.
    if (printer.Printing()) printer.EndDocument();
    UI().SetBusyCursor(false);
}

void TPrintOut::LayOutPagesBefore(PrinterDevice& printer, int32_t firstPage) {
    const std::unique_ptr<RecordedPage> scratch = printer.NewRecordedPage();
    // HasPage ends this early when the output is shorter than the range's start.
    for (int32_t page = 1; page < firstPage && HasPage(page); ++page) {
        SetOutput(scratch->Open(), pageWidth_, pageHeight_);
        PrintPage(page);
        scratch->Close();
    }
}

void TPrintOut::PrintPages(PrinterDevice& printer, const PageRange& range) {
    std::unique_ptr<PrintProgress> progress = printer.OpenProgress();
    progress->Show();
    for (int32_t page = range.first;; ++page) {
        if (page != range.first) printer.NewPage();
        if (progress->AbortRequested()) {
            printer.AbortDocument();
            break;
        }
        progress->SetLines(PrintStatusLines(page, pageTotal_, title_, printer.Name()));
        const PageGeometry geometry = printer.Page();
        // Set for every page, as the output may still be the scratch canvas of LayOutPagesBefore.
        SetOutput(printer.PageCanvas(), geometry.width, geometry.height);
        PrintPage(page);
        // The next page is asked for only after this one is drawn, so an output may find its end
        // while drawing.
        if (page >= range.last || !HasPage(page + 1)) break;
    }
    // Reached after an abort too, so these hooks cannot count on an open document.
    AfterPages();
    FinishPrint();
}

}  // namespace kinreed
