#pragma once
// The page loops' printer on a QPrinter: a real printer, or a PDF file.
#include <QPainter>
#include <optional>

#include "app/paintercanvas.h"
#include "reports/printerdevice.h"

class QPrinter;
class QWidget;

namespace kinreed {

class QtPrinterDevice : public PrinterDevice {
public:
    // Prints on `printer`, which stays the caller's; dialogs open over `parent`.
    explicit QtPrinterDevice(QPrinter& printer, QWidget* parent = nullptr);
    ~QtPrinterDevice() override;

    std::optional<PageRange> AskPageRange(int32_t pageCount) override;
    // PDF output without a file name asks for one first.
    bool BeginDocument(const std::string& jobTitle) override;
    void NewPage() override;
    // A PDF file cannot be withdrawn once begun, so an aborted one is removed.
    void AbortDocument() override;
    void EndDocument() override;
    bool Printing() const override { return painter_.isActive(); }
    Canvas& PageCanvas() override { return *canvas_; }
    PageGeometry Page() const override;
    // The printer's name, or the PDF file's.
    std::string Name() const override;
    std::unique_ptr<RecordedPage> NewRecordedPage() override;
    void PrintRecordedPage(const RecordedPage& page) override;
    std::unique_ptr<PrintProgress> OpenProgress() override;

private:
    QPrinter& printer_;
    QWidget* parent_;
    QPainter painter_;
    std::optional<PainterCanvas> canvas_;
};

// Points the printer at the machine's default printer, or at PDF output when it has none.
void UseDefaultPrinter(QPrinter& printer);

}  // namespace kinreed
