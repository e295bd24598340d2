/*
 * Measures the default printer, or PDF output without one, into one shared record that Printer()
 * returns by reference.
 */
#include "app/printerstate.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace kinreed {

namespace {
PrinterState printerState;
}

void RecordPrinterState() {
    const QPrinterInfo installed = QPrinterInfo::defaultPrinter();
    QPrinter printer(QPrinter::HighResolution);
    if (installed.isNull())
        printer.setOutputFormat(QPrinter::PdfFormat);
    else
        printer.setPrinterName(installed.printerName());
    printerState.printerName = installed.isNull() ? QString() : installed.printerName();
    const int heightMM = printer.heightMM();
    // With 7016 pixels over 297 mm this gives about 6.4; a height of zero yields 0, which
    // available() reports as false.
    printerState.verticalScale = heightMM > 0 ? static_cast<double>(printer.height()) / heightMM * 19.5 / 72.0 : 0;
    printerState.fontHeightFactor = -printer.logicalDpiY() / 72.0;
}

const PrinterState& Printer() { return printerState; }

}  // namespace kinreed
