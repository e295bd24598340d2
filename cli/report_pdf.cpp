/*
 * Prints a prepared report job into an A4 PDF file and tests file endings. The device is made
 * first, because the job's font scale comes from its page and must be set before printing.
 */
#include "report_pdf.h"

#include <ostream>

#include "app/textutil.h"
#include "reports/pdffiledevice.h"
#include "reports/reportkinds.h"
#include "reports/reportrun.h"

namespace kinreed::cli {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr int kScreenPixelsPerInch = 96;

}  // namespace

int32_t WriteReportPdf(tlistparm& job, const Database& db, const std::string& path, bool landscape,
                       std::ostream& err) {
    PdfFileDevice device(path, QPageSize::A4, landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Fonts are sized for 96 pixels per inch: a factor of 23.62 units per millimetre gives 23.62 *
    // 25.4 / 96, about 6.25.
    job.FontScale = device.Page().VerticalFactor() * kMillimetresPerInch / kScreenPixelsPerInch;
    const PrintOutcome outcome = PrintJobReport(job, db, device, PageRange{}, KindReportTitle(job));
    if (outcome != PrintOutcome::Printed || !device.Written()) {
        err << "kinreed-cli: " << device.Error() << "\n";
        return -1;
    }
    return job.Page - 2;  // the last page is counted again when the report ends
}

bool EndsWith(const std::string& path, std::string_view ending) {
    // The length test comes first, since the unsigned subtraction would wrap for a shorter path.
    return path.size() >= ending.size() && CompareIgnoreCase(path.substr(path.size() - ending.size()), ending) == 0;
}

}  // namespace kinreed::cli
