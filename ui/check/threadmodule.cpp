/*
 * Drives the background validation with two timers on one event loop: the slow one creates a pass
 * and starts the zero-interval one, which advances the pass by a slice per tick until Advance
 * returns false.
 */
#include "check/threadmodule.h"

#include "check/validationpass.h"

namespace kinreed {

Tthreadmodule::Tthreadmodule(Database& db, QObject* parent) : QObject(parent), db_(db) {
    validatetimer.setInterval(kInterval);
    connect(&validatetimer, &QTimer::timeout, this, &Tthreadmodule::validatetimerTimer);
    sliceTimer_.setInterval(0);
    connect(&sliceTimer_, &QTimer::timeout, this, &Tthreadmodule::RunSlice);
    InstallValidationControl(this);
    validatetimer.start();
}

Tthreadmodule::~Tthreadmodule() {
    // Withdrawn before the timers and the pass go, so the installed control no longer points at an
    // object being destroyed.
    InstallValidationControl(nullptr);
    Stop();
}

void Tthreadmodule::Stop() {
    validatetimer.stop();
    sliceTimer_.stop();
    pass_.reset();  // between slices nothing of it is running: dropping it stops it
}

void Tthreadmodule::StartTimer() {
    if (!validatetimer.isActive()) validatetimer.start();
}

void Tthreadmodule::validatetimerTimer() {
    if (pass_) return;
    pass_ = std::make_unique<ValidationPass>(db_);
    sliceTimer_.start();
}

void Tthreadmodule::RunSlice() {
    if (pass_ && pass_->Advance(ValidationPass::kSliceRecords)) return;
    sliceTimer_.stop();
    pass_.reset();
}

}  // namespace kinreed
