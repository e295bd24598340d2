/*
 * Runs one preview build and derives the page total from it. Run makes the report with this object
 * as its page output; the page calls go on to the preview's pages while notes are kept of the page
 * in progress, the highest page ended and a refusal to go on. The result comes from those notes,
 * and the total from the report kind and the item reached.
 */
#include "reports/previewbuild.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/langtext.h"
#include "reports/listparm.h"
#include "reports/reportrun.h"

namespace kinreed {

namespace {

constexpr int kPersonsText = 69, kPlacesText = 42, kNamesText = 43;
constexpr int32_t kBlankSheetsKind = 6, kBlankSheets = 10;
constexpr int32_t kMosaicKind = 10;

// The things a kind prints, one after the other.
int32_t ItemTotal(const tlistparm& job) {
    if (job.Kind == 93 || job.Kind == 94) return static_cast<int32_t>(job.Lines.size());
    return static_cast<int32_t>(job.Items.size());
}

}  // namespace

PreviewBuild::PreviewBuild(tlistparm& job, const Database& db, PreviewPages& pages, const PreviewHost& host,
                           ReportPictures pictures)
    : job_(job), db_(db), pages_(pages), host_(host), pictures_(std::move(pictures)) {}

PreviewBuildResult PreviewBuild::Run() {
    job_.Building = true;
    job_.PageTotal = 0;
    pagesEnded_ = 0;
    refused_ = false;
    const std::unique_ptr<tskelprint> report = MakeJobReport(PreviewTitle(job_.Kind), job_, db_, *this, pictures_);
    RunReportPages(*report, job_, [this] { return !host_.StopRequested(); });
    job_.Building = false;
    PreviewBuildResult result;
    result.pagesBuilt = pagesEnded_;
    // A stop request may arrive when the report is already through, so it counts as a cut only if
    // the report still has the job's page.
    result.cutShort = refused_ || (host_.StopRequested() && report->HasPage(job_.Page));
    result.pageTotal = NothingToPrint(job_) ? result.pagesBuilt : PreviewPageTotal(job_, result);
    return result;
}

Canvas& PreviewBuild::BeginPage(int32_t page) {
    // Stored first, because BeginPage of the pages has the host refresh its page status, which
    // would otherwise find the previous number.
    pageInProgress_ = page;
    return pages_.BeginPage(page);
}

void PreviewBuild::EndPage(int32_t page) {
    pages_.EndPage(page);
    // The highest page number rather than a count of calls, so ending page 0 leaves it at 0.
    pagesEnded_ = std::max(pagesEnded_, page);
}

bool PreviewBuild::MustStop(int32_t nextPage) {
    const bool stop = pages_.MustStop(nextPage);
    refused_ = refused_ || stop;
    return stop;
}

int32_t PreviewPageTotal(const tlistparm& job, const PreviewBuildResult& built) {
    switch (job.Kind) {
        // One page per item at least, more when items ran over: 3 items on 5 pages give 5.
        case 1: case 4: case 5: case 9: return std::max(ItemTotal(job), built.pagesBuilt);
        case kBlankSheetsKind: return kBlankSheets;
        case 92: case 99: return 1;
        case kMosaicKind: return std::max(job.PageTotal, built.pagesBuilt);
        default: break;
    }
    if (!built.cutShort) return built.pagesBuilt;
    // The items printed so far filled the pages built; the rest will fill as many again in proportion.
    const int32_t reached = std::max(job.ItemIndex, 1);
    // With 200 items, 50 reached and 10 pages built this gives 200 / 50 * 10 = 40. The division is
    // done in double so that no fraction is lost before rounding.
    const auto estimate = static_cast<int32_t>(std::lround(static_cast<double>(ItemTotal(job)) / reached * built.pagesBuilt));
    return std::max(estimate, built.pagesBuilt);
}

std::optional<std::string> ItemCountStatus(const tlistparm& job) {
    int text = kPersonsText;
    switch (job.Kind) {
        case 12: text = kPlacesText; break;
        case 13: text = kNamesText; break;
        case 14: case 15: case 93: case 94: case 99: case 115: return std::nullopt;
        default: break;
    }
    return std::to_string(job.Items.size()) + LangText(text);
}

}  // namespace kinreed
