#pragma once
// What the program knows of its printer, recorded once at start-up. Printing to a
// PDF file is always possible, so a machine without an installed printer still prints.
#include <QString>

namespace kinreed {

struct PrinterState {
    QString printerName;           // empty when output goes to a PDF file
    double verticalScale = 0;      // printer pixels per millimetre, vertically, x 19.5 / 72
    double fontHeightFactor = 0;   // -(printer pixels per inch, vertically / 72): point size to font height
    bool available() const { return verticalScale > 0; }
};

// The default printer, or PDF output when the machine has none.
void RecordPrinterState();
const PrinterState& Printer();

}  // namespace kinreed
