#pragma once
// A PDF file as the page loops' printer, for saving and for kinreed-cli: every page, no
// dialog, no abort button. The pages go to a temporary file beside the target, which
// replaces the target only when the document was ended complete, so a failed or aborted
// run never leaves a partial PDF behind.
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <string>

#include "reports/qtprinterdevice.h"

namespace kinreed {

namespace detail {
// Holds the printer, so that it exists before the device that prints on it.
struct PdfPrinterHolder {
    QPrinter pdfPrinter{QPrinter::HighResolution};
};
}  // namespace detail

class PdfFileDevice : private detail::PdfPrinterHolder, public QtPrinterDevice {
public:
    explicit PdfFileDevice(std::string path, QPageSize::PageSizeId paper = QPageSize::A4,
                           QPageLayout::Orientation orientation = QPageLayout::Portrait);
    // The pages laid out as a printer's.
    PdfFileDevice(std::string path, const QPageLayout& layout);
    ~PdfFileDevice() override;

    // Every page.
    std::optional<PageRange> AskPageRange(int32_t pageCount) override;
    bool BeginDocument(const std::string& jobTitle) override;
    void AbortDocument() override;
    // Closes the document and puts it in place.
    void EndDocument() override;
    std::string Name() const override { return path_; }
    std::unique_ptr<PrintProgress> OpenProgress() override;

    // After EndDocument: whether the complete file stands at its path.
    bool Written() const { return written_; }
    // Why the file was not written; empty when it was.
    const std::string& Error() const { return error_; }
    QPrinter& Printer() { return pdfPrinter; }

private:
    void Fail(const std::string& why);

    std::string path_;
    std::string temporaryPath_;
    bool written_ = false;
    std::string error_;
};

}  // namespace kinreed
