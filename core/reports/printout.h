#pragma once
// The base of every paper output: a title, the canvas the page is drawn on and the page
// loop against the printer. Subclasses say how many pages there are and draw them.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/canvas.h"
#include "reports/printerdevice.h"

namespace kinreed {

struct PageCountAnswer {
    bool offerRange = true;  // whether the page-range question is asked
    int32_t count = 0;       // kUnknownPageCount when not known in advance
};

class TPrintOut {
public:
    static constexpr size_t kMaxTitle = 80;
    static constexpr int32_t kUnknownPageCount = 999;

    // The title, cut to 80 characters, becomes the printer's job title.
    explicit TPrintOut(std::string_view title);
    virtual ~TPrintOut() = default;
    TPrintOut(const TPrintOut&) = delete;
    TPrintOut& operator=(const TPrintOut&) = delete;

    // Once, after the output is set up and before the first page.
    virtual void StartPrint() {}
    // Once, after the last page.
    virtual void AfterPages() {}
    // Once, after AfterPages.
    virtual void FinishPrint() {}
    virtual PageCountAnswer PageCount() { return {}; }
    virtual bool HasPage(int32_t page);
    // Draws page `page` on the output canvas.
    virtual void PrintPage(int32_t page);
    virtual void SetOutput(Canvas& canvas, int32_t width, int32_t height);

    // Asks for the page range, then prints the pages on the printer with the abort dialog open.
    void Print(PrinterDevice& printer);

    const std::string& Title() const { return title_; }
    int32_t PageWidth() const { return pageWidth_; }
    int32_t PageHeight() const { return pageHeight_; }
    // Shown in the abort dialog beside the page number; set by the user of the object.
    int32_t PageTotal() const { return pageTotal_; }
    void SetPageTotal(int32_t total) { pageTotal_ = total; }

protected:
    Canvas& Output() const { return *output_; }
    Canvas& Measuring() const { return *measuring_; }
    void SetMeasuring(Canvas& canvas) { measuring_ = &canvas; }

private:
    // Without a known count, the pages before the range are drawn and thrown away so
    // that the object reaches the first requested page.
    void LayOutPagesBefore(PrinterDevice& printer, int32_t firstPage);
    void PrintPages(PrinterDevice& printer, const PageRange& range);

    std::string title_;
    Canvas* output_ = nullptr;
    Canvas* measuring_ = nullptr;
    int32_t pageWidth_ = 0;
    int32_t pageHeight_ = 0;
    int32_t pageTotal_ = 0;
};

}  // namespace kinreed
