/*
 * Carries a print job on a borrowed QPrinter, with one painter kept active from BeginDocument to
 * EndDocument. The canvas wraps that painter and exists just as long, so PageCanvas needs a begun
 * document. Whether a job is running is read from the painter itself. Recorded pages are made with
 * the printer's resolution and played back through the same painter.
 */
#include "reports/qtprinterdevice.h"

#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "app/printerstate.h"
#include "app/qtext.h"
#include "reports/drawinglistpage.h"
#include "reports/prtabort.h"

namespace kinreed {

namespace {
constexpr double kMillimetresPerInch = 25.4;
}

QtPrinterDevice::QtPrinterDevice(QPrinter& printer, QWidget* parent) : printer_(printer), parent_(parent) {}

QtPrinterDevice::~QtPrinterDevice() {
    // In a destructor this is the class's own EndDocument, not a derived one.
    if (Printing()) EndDocument();
}

std::optional<PageRange> QtPrinterDevice::AskPageRange(int32_t pageCount) {
    QPrintDialog dialog(&printer_, parent_);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, pageCount);
    dialog.setFromTo(1, pageCount);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // A default PageRange stands for the whole document; nullopt is kept for a cancelled dialog.
    if (dialog.printRange() != QAbstractPrintDialog::PageRange) return PageRange{};
    return PageRange{dialog.fromPage(), dialog.toPage()};
}

bool QtPrinterDevice::BeginDocument(const std::string& jobTitle) {
    printer_.setDocName(ToQ(jobTitle));
    if (printer_.outputFormat() == QPrinter::PdfFormat && printer_.outputFileName().isEmpty()) {
        const QString file = QFileDialog::getSaveFileName(parent_, QString(), QString(), QStringLiteral("*.pdf"));
        if (file.isEmpty()) return false;
        printer_.setOutputFileName(file);
    }
    if (!painter_.begin(&printer_)) return false;
    canvas_.emplace(painter_);
    return true;
}

void QtPrinterDevice::NewPage() { printer_.newPage(); }

void QtPrinterDevice::AbortDocument() {
    const bool pdf = printer_.outputFormat() == QPrinter::PdfFormat;
    printer_.abort();
    // A virtual call, so a derived EndDocument runs too and must be able to tell an abort from a
    // normal end.
    EndDocument();
    if (pdf) QFile::remove(printer_.outputFileName());
}

void QtPrinterDevice::EndDocument() {
    // The canvas goes first because it refers to the painter.
    canvas_.reset();
    painter_.end();
}

PageGeometry QtPrinterDevice::Page() const {
    PageGeometry page;
    page.width = printer_.width();
    page.height = printer_.height();
    // Dots divided by dots per inch give inches: 4960 dots at 600 per inch are about 210 mm.
    page.widthMm = page.width * kMillimetresPerInch / printer_.logicalDpiX();
    page.heightMm = page.height * kMillimetresPerInch / printer_.logicalDpiY();
    return page;
}

std::string QtPrinterDevice::Name() const {
    return FromQ(printer_.printerName().isEmpty() ? printer_.outputFileName() : printer_.printerName());
}

std::unique_ptr<RecordedPage> QtPrinterDevice::NewRecordedPage() {
    return std::make_unique<DrawingListPage>(printer_.logicalDpiX(), printer_.logicalDpiY());
}

// The cast to a reference throws std::bad_cast for another kind of recording.
void QtPrinterDevice::PrintRecordedPage(const RecordedPage& page) {
    // Recordings come from NewRecordedPage.
    dynamic_cast<const DrawingListPage&>(page).Play(painter_);
}

std::unique_ptr<PrintProgress> QtPrinterDevice::OpenProgress() { return std::make_unique<Tprtabort_f>(parent_); }

void UseDefaultPrinter(QPrinter& printer) {
    if (Printer().printerName.isEmpty())
        printer.setOutputFormat(QPrinter::PdfFormat);
    else
        printer.setPrinterName(Printer().printerName);
}

}  // namespace kinreed
