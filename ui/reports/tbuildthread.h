#pragma once
// The report window's builder: one thread that builds the preview pages of a report
// while the window stays at the user's service. The window asks it to stop and waits
// before anything else uses the job, the report classes or the pages. What the build
// asks of the window (status, the first page's repaint, pictures) goes through the
// window's event queue; the builder never waits for a window that waits for it.
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "reports/previewbuild.h"

namespace kinreed {

class tbuildthread : public PreviewHost {
public:
    struct Callbacks {
        std::function<void()> pageStatus;
        std::function<void()> firstPage;
        // The build has ended, by itself or stopped.
        std::function<void(const PreviewBuildResult&)> done;
    };

    // Requests to the window run on `window`'s thread.
    tbuildthread(QObject* window, Callbacks callbacks);
    ~tbuildthread() override;
    tbuildthread(const tbuildthread&) = delete;
    tbuildthread& operator=(const tbuildthread&) = delete;

    // Starts building the job's preview into `pages`; a build under way is stopped first.
    void Start(tlistparm& job, const Database& db, PreviewPages& pages, const ReportPictures& pictures);
    // Asks the build to stop and waits until it has ended; `done` has then been called.
    void Stop();
    bool Running() const { return thread_.joinable(); }
    // The page being built.
    int32_t PageInProgress() const { return build_ ? build_->PageInProgress() : 0; }

    // From the builder: runs `call` on the window's thread and waits for it. False, with
    // `call` not run, when the build is told to stop first.
    bool OnWindowThread(const std::function<void()>& call);

    void RefreshPageStatus() override;
    void RepaintFirstPage() override;
    bool StopRequested() const override { return stop_; }

private:
    // On the window's thread, once the thread has ended.
    void Finish();

    QObject* window_;
    Callbacks callbacks_;
    std::unique_ptr<PreviewBuild> build_;
    PreviewBuildResult result_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> statusPosted_{false};
    std::mutex mutex_;
    std::condition_variable answered_;
    int generation_ = 0;
};

}  // namespace kinreed
