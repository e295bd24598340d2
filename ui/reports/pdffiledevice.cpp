/*
 * Prints a document into a temporary file and moves it over the target path when it has ended
 * without an error. BeginDocument clears the outcome of the run before, the inherited drawing
 * fills the file, and EndDocument checks, flushes and renames it. The error text steers this: once
 * it is set, EndDocument closes the document but leaves the target alone.
 */
#include "reports/pdffiledevice.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "app/qtext.h"

namespace kinreed {

namespace {

class SilentProgress : public PrintProgress {
public:
    void Show() override {}
    void SetLines(const StatusLines&) override {}
    bool AbortRequested() override { return false; }
};

// The bytes reach the disk before the rename makes them the file.
bool FlushToDisk(const std::string& path) {
    // A read-only descriptor is enough, as fsync works on the file and not on what this descriptor
    // wrote.
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

// The temporary name is built from the member path_, because the parameter has been moved from by
// then; path_ must stay declared before temporaryPath_.
PdfFileDevice::PdfFileDevice(std::string path, QPageSize::PageSizeId paper, QPageLayout::Orientation orientation)
    : QtPrinterDevice(pdfPrinter), path_(std::move(path)), temporaryPath_(path_ + ".tmp") {
    pdfPrinter.setOutputFormat(QPrinter::PdfFormat);
    pdfPrinter.setPageSize(QPageSize(paper));
    pdfPrinter.setPageOrientation(orientation);
    pdfPrinter.setOutputFileName(PathToQ(temporaryPath_));
}

// The abort has to happen here: in the base destructor the overrides no longer apply, and the
// temporary file would stay behind.
PdfFileDevice::~PdfFileDevice() {
    if (Printing()) AbortDocument();
}

PdfFileDevice::PdfFileDevice(std::string path, const QPageLayout& layout) : PdfFileDevice(std::move(path)) {
    pdfPrinter.setPageLayout(layout);
}

std::optional<PageRange> PdfFileDevice::AskPageRange(int32_t) { return PageRange{}; }

bool PdfFileDevice::BeginDocument(const std::string& jobTitle) {
    written_ = false;
    error_.clear();
    if (!QtPrinterDevice::BeginDocument(jobTitle)) {
        Fail("the file cannot be created: " + temporaryPath_);
        return false;
    }
    return true;
}

void PdfFileDevice::AbortDocument() {
    // Set first: the base ends the document on the way, which must not put it in place.
    if (error_.empty()) error_ = "the printing was stopped";
    QtPrinterDevice::AbortDocument();
    QFile::remove(PathToQ(temporaryPath_));
}

void PdfFileDevice::EndDocument() {
    QtPrinterDevice::EndDocument();
    if (!error_.empty()) return;
    const QString temporary = PathToQ(temporaryPath_);
    if (!QFileInfo(temporary).isFile() || QFileInfo(temporary).size() == 0) return Fail("nothing was written");
    if (!FlushToDisk(temporaryPath_)) return Fail("the file cannot be written to disk: " + temporaryPath_);
    // The suffix keeps both names in one directory, so the rename replaces an older target in one
    // step.
    if (std::rename(temporaryPath_.c_str(), path_.c_str()) != 0) return Fail("the file cannot be created: " + path_);
    written_ = true;
}

std::unique_ptr<PrintProgress> PdfFileDevice::OpenProgress() { return std::make_unique<SilentProgress>(); }

void PdfFileDevice::Fail(const std::string& why) {
    error_ = why;
    written_ = false;
    QFile::remove(PathToQ(temporaryPath_));
}

}  // namespace kinreed
