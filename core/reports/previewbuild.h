#pragma once
// One build of a report's preview, as the report window's builder thread runs it: the
// job's report page after page into the preview's slots until the report is done, the
// preview is full or the window asks the build to stop; then the page total and the
// item count that the window's status bar shows.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "reports/previewpages.h"
#include "reports/reportpictures.h"

namespace kinreed {

class Database;
struct tlistparm;

struct PreviewBuildResult {
    int32_t pagesBuilt = 0;
    int32_t pageTotal = 0;
    // The report did not reach its end: the preview is full or the build was stopped.
    bool cutShort = false;
};

class PreviewBuild : private PageOutput {
public:
    // The pages go to `pages`, which asks `host` whether to stop.
    PreviewBuild(tlistparm& job, const Database& db, PreviewPages& pages, const PreviewHost& host,
                 ReportPictures pictures = {});

    // Runs the whole build on the calling thread.
    PreviewBuildResult Run();
    // The page being built; read from any thread.
    int32_t PageInProgress() const { return pageInProgress_.load(); }

private:
    Canvas& BeginPage(int32_t page) override;
    void EndPage(int32_t page) override;
    bool MustStop(int32_t nextPage) override;

    tlistparm& job_;
    const Database& db_;
    PreviewPages& pages_;
    const PreviewHost& host_;
    ReportPictures pictures_;
    std::atomic<int32_t> pageInProgress_{0};
    int32_t pagesEnded_ = 0;
    bool refused_ = false;
};

// The page total of a finished build: exact, or estimated from how far through its items
// a build that was cut short came.
int32_t PreviewPageTotal(const tlistparm& job, const PreviewBuildResult& built);

// Status panel 0 after a build: how many persons, places or names the report covers;
// nothing for the kinds that show no count.
std::optional<std::string> ItemCountStatus(const tlistparm& job);

}  // namespace kinreed
