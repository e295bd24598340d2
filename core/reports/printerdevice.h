#pragma once
// The printer as the page loops see it. The window layer drives a real printer or a PDF
// file through it; tests drive the loops with a fake.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "app/canvas.h"
#include "reports/printprogress.h"
#include "reports/recordedpage.h"

namespace kinreed {

struct PageRange {
    int32_t first = 1;
    int32_t last = std::numeric_limits<int32_t>::max();
    bool Contains(int32_t page) const { return page >= first && page <= last; }
};

// The printable page: its size in device units and in millimetres.
struct PageGeometry {
    int32_t width = 0;
    int32_t height = 0;
    double widthMm = 0;
    double heightMm = 0;
    // Device units per millimetre.
    double HorizontalFactor() const { return width / widthMm; }
    double VerticalFactor() const { return height / heightMm; }
};

class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    // The print dialog offering pages 1 to pageCount; nothing when the user cancels, all
    // pages when the user chose no range.
    virtual std::optional<PageRange> AskPageRange(int32_t pageCount) = 0;

    // False when the document cannot be started; nothing is printed then.
    virtual bool BeginDocument(const std::string& jobTitle) = 0;
    virtual void NewPage() = 0;
    virtual void AbortDocument() = 0;
    virtual void EndDocument() = 0;
    // Between BeginDocument and EndDocument or AbortDocument.
    virtual bool Printing() const = 0;

    // The canvas of the page being printed.
    virtual Canvas& PageCanvas() = 0;
    virtual PageGeometry Page() const = 0;
    virtual std::string Name() const = 0;

    // A page recording that measures as this printer does.
    virtual std::unique_ptr<RecordedPage> NewRecordedPage() = 0;
    // Draws a page recorded by NewRecordedPage onto the page being printed, at (0, 0).
    virtual void PrintRecordedPage(const RecordedPage& page) = 0;

    // The abort dialog of this printing, with its flag clear; closed when released.
    virtual std::unique_ptr<PrintProgress> OpenProgress() = 0;
};

}  // namespace kinreed
