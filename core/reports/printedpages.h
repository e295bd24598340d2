#pragma once
// Printing a list report: every page is drawn into a recording that measures as the
// printer does, and only the pages of the chosen range are sent. The pages before the
// range are laid out all the same, so page breaks fall where the preview has them.
#include <memory>
#include <string>

#include "reports/pageoutput.h"
#include "reports/printerdevice.h"

namespace kinreed {

struct tlistparm;

class PrintedPages : public PageOutput {
public:
    // The printer's document is begun and the abort dialog open; both stay the caller's.
    PrintedPages(PrinterDevice& printer, PrintProgress& progress, const PageRange& range, std::string jobTitle,
                 const tlistparm& job);

    Canvas& BeginPage(int32_t page) override;
    void EndPage(int32_t page) override;
    // Past the range, or aborted by the user; an abort also ends the printer's document.
    bool MustStop(int32_t nextPage) override;

private:
    PrinterDevice& printer_;
    PrintProgress& progress_;
    PageRange range_;
    std::string jobTitle_;
    const tlistparm& job_;
    std::unique_ptr<RecordedPage> recording_;
    bool progressShown_ = false;
};

}  // namespace kinreed
