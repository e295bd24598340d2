#pragma once
// Building the preview of a list report: page n is recorded into slot n, from 0 to the
// preview page limit, and marked ready when it is complete. The builder runs in its own
// thread; the window paints ready slots only.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "reports/pageoutput.h"
#include "reports/recordedpage.h"

namespace kinreed {

// The report window as the builder sees it. The window passes the requests on to its own
// thread and waits for them.
class PreviewHost {
public:
    virtual ~PreviewHost() = default;
    virtual void RefreshPageStatus() = 0;
    virtual void RepaintFirstPage() = 0;
    // The builder was told to end.
    virtual bool StopRequested() const = 0;
};

class PreviewPages : public PageOutput {
public:
    using PageFactory = std::function<std::unique_ptr<RecordedPage>()>;

    // `newPage` makes recordings that measure as the printer does.
    PreviewPages(int32_t pageLimit, const PageFactory& newPage, PreviewHost& host);

    Canvas& BeginPage(int32_t page) override;
    void EndPage(int32_t page) override;
    // Told to end, or past the page limit.
    bool MustStop(int32_t nextPage) override;

    int32_t PageLimit() const { return pageLimit_; }
    bool IsReady(int32_t slot) const;
    // The recording of a ready slot.
    const RecordedPage& Slot(int32_t slot) const;
    // Before a new build: every slot from 1 on waits for its page again.
    void MarkAllWaiting();

private:
    // Pages past the limit, which no slot holds, are laid out here and never shown.
    RecordedPage& PageOf(int32_t page);

    int32_t pageLimit_;
    std::vector<std::unique_ptr<RecordedPage>> slots_;
    std::vector<std::atomic<bool>> ready_;
    std::unique_ptr<RecordedPage> beyondLimit_;
    PreviewHost& host_;
};

}  // namespace kinreed
