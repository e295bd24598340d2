/*
 * Runs a report through its usual printing calls while the output goes to an RTF writer and a
 * canvas that only measures. The order of the calls matters: WriteRtfTo gives the report its
 * canvas before StartPrint sets a font on it, and RtfBegin and RtfFontTable open the document
 * before the first PrintPage writes into it. The file is touched only when the whole document
 * stands in memory.
 */
#include "reports/rtfreport.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "app/langtext.h"
#include "app/profile.h"
#include "data/wholefile.h"
#include "reports/makereport.h"
#include "reports/reportkinds.h"
#include "reports/rtfgen.h"
#include "reports/rtfmeasure.h"

namespace kinreed {

namespace {

constexpr int kNoRtfText = 2050;
constexpr int kCannotCreateText = 1696;
constexpr int kDefaultPointSize = 10;
constexpr int kReportFont = 1;
constexpr std::string_view kDefaultFace = "Arial";
constexpr double kMillimetresPerInch = 25.4;
constexpr int kScreenPixelsPerInch = 96;

// A4 at 600 dots to the inch: the page of a job that no printer has set up yet.
constexpr PageGeometry kDefaultPaper{4961, 7016, 210, 297};

// A document has no pages; the report measures on the one canvas it is given.
class NoPages : public PageOutput {
public:
    explicit NoPages(Canvas& measuring) : measuring_(measuring) {}
    Canvas& BeginPage(int32_t) override { return measuring_; }
    void EndPage(int32_t) override {}
    bool MustStop(int32_t) override { return false; }

private:
    Canvas& measuring_;
};

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// The bytes in place at `path`, written to a temporary file beside it first.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* error) {
    // Being in the same directory, the temporary file can be renamed without crossing file
    // systems.
    const std::string temporary = path + ".tmp";
    if (!WriteFileDurably(temporary, bytes)) {
        SetError(error, LangText(kCannotCreateText) + " " + path + " (" + std::strerror(errno) + ")");
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary);
        SetError(error, LangText(kCannotCreateText) + " " + path + " (" + ec.message() + ")");
        return false;
    }
    return true;
}

}  // namespace

bool WriteReportRtf(tlistparm& job, const Database& db, std::string_view title, const std::string& path,
                    std::string* error) {
    if (!OffersRtf(job.Kind)) {
        SetError(error, LangText(kNoRtfText));
        return false;
    }
    if (job.Paper.width <= 0 || job.Paper.height <= 0) {
        job.SetPaper(kDefaultPaper);
        // Device dots to one screen pixel: about 600 / 96 = 6.25 for this paper.
        job.FontScale = kDefaultPaper.VerticalFactor() * kMillimetresPerInch / kScreenPixelsPerInch;
    }
    // The canvas takes the paper's own resolution, so that text widths and the page edges worked
    // out from the paper are in the same units.
    RtfMeasuringCanvas measuring(static_cast<int>(std::lround(job.Paper.VerticalFactor() * kMillimetresPerInch)));
    NoPages pages(measuring);
    const std::unique_ptr<tskelprint> report = MakeReport(title, job, db, pages);
    if (!report) {
        SetError(error, LangText(kNoRtfText));
        return false;
    }
    Trtfgen_m rtf;
    report->WriteRtfTo(rtf, measuring);
    report->StartPrint();
    const FontDesc font = Profile().Font(kReportFont);
    rtf.RtfBegin();
    // The loop below asks for page 1 each time, as a document counts no pages, and ends when
    // HasPage turns false.
    rtf.RtfFontTable(font.name.empty() ? kDefaultFace : font.name, font.size > 0 ? font.size : kDefaultPointSize);
    while (report->HasPage(1)) report->PrintPage(1);
    rtf.RtfEnd();
    report->FinishPrint();
    job.PageCanvas = nullptr;  // the measuring canvas ends here
    return ReplaceFile(path, rtf.Document(), error);
}

}  // namespace kinreed
