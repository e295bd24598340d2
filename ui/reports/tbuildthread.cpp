/*
 * Runs a preview build on its own thread and passes its requests to the window as queued calls.
 * Start, Stop and Finish belong to the window's thread; mutex_ and answered_ connect a builder
 * waiting in OnWindowThread with the window's answer or a stop.
 */
#include "reports/tbuildthread.h"

#include <utility>

namespace kinreed {

tbuildthread::tbuildthread(QObject* window, Callbacks callbacks) : window_(window), callbacks_(std::move(callbacks)) {}

tbuildthread::~tbuildthread() { Stop(); }

void tbuildthread::Start(tlistparm& job, const Database& db, PreviewPages& pages, const ReportPictures& pictures) {
    Stop();
    stop_ = false;
    statusPosted_ = false;
    build_ = std::make_unique<PreviewBuild>(job, db, pages, *this, pictures);
    // Start makes this 1, Finish 2 and the next Start 3, so a late completion call from run 1 does
    // nothing.
    const int generation = ++generation_;
    thread_ = std::thread([this, generation] {
        result_ = build_->Run();
        // Joined on the window's thread; a Stop() that came first has joined it already.
        QMetaObject::invokeMethod(
            window_, [this, generation] { if (generation == generation_ && Running()) Finish(); }, Qt::QueuedConnection);
    });
}

void tbuildthread::Stop() {
    if (!Running()) return;
    {
        // Set under the lock, or the builder could test stop_, miss the notification and wait on.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    answered_.notify_all();
    Finish();
}

void tbuildthread::Finish() {
    // After the join, result_ can be read without a lock.
    thread_.join();
    ++generation_;
    if (callbacks_.done) callbacks_.done(result_);
}

bool tbuildthread::OnWindowThread(const std::function<void()>& call) {
    struct Request {
        bool done = false;
        bool abandoned = false;
    };
    // Shared, because the queued call can outlive this wait.
    auto request = std::make_shared<Request>();
    QMetaObject::invokeMethod(
        window_,
        [this, request, &call] {
            std::lock_guard lock(mutex_);
            if (request->abandoned) return;  // the builder has stopped waiting and `call` is gone
            // Runs with mutex_ held, so `call` must not call Stop(), which locks it too.
            call();
            request->done = true;
            answered_.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(mutex_);
    answered_.wait(lock, [&] { return request->done || stop_; });
    request->abandoned = !request->done;
    return request->done;
}

void tbuildthread::RefreshPageStatus() {
    if (statusPosted_.exchange(true)) return;  // one waiting refresh shows the latest page
    QMetaObject::invokeMethod(
        window_,
        [this] {
            // Reset before the callback, so that a page begun meanwhile posts a new refresh.
            statusPosted_ = false;
            if (callbacks_.pageStatus) callbacks_.pageStatus();
        },
        Qt::QueuedConnection);
}

void tbuildthread::RepaintFirstPage() {
    QMetaObject::invokeMethod(
        window_, [this] { if (callbacks_.firstPage) callbacks_.firstPage(); }, Qt::QueuedConnection);
}

}  // namespace kinreed
