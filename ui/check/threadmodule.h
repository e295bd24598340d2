#pragma once
// The owner of the background validation: every 60 seconds its timer starts a pass
// over the program's records. The pass runs on the window thread in short slices
// between events, so it never touches a record while anything else does; stopping it
// drops the pass at once, with nothing to wait for.
#include <QObject>
#include <QTimer>
#include <memory>

#include "data/validation.h"

namespace kinreed {

class Database;
class ValidationPass;

class Tthreadmodule : public QObject, public ValidationControl {
public:
    static constexpr int kInterval = 60000;  // ms

    // Installs itself as the program's validation control, with its timer enabled.
    explicit Tthreadmodule(Database& db, QObject* parent = nullptr);
    ~Tthreadmodule() override;

    // Disables the timer and ends a pass under way.
    void Stop() override;
    // Enables the timer; an enabled timer keeps its interval.
    void StartTimer() override;

    // From the timer tick that started a pass until the pass has ended.
    bool PassRunning() const { return pass_ != nullptr; }
    // The timer's tick: starts a pass, unless one is still under way.
    void validatetimerTimer();

    QTimer validatetimer;

private:
    void RunSlice();

    Database& db_;
    QTimer sliceTimer_;
    std::unique_ptr<ValidationPass> pass_;
};

}  // namespace kinreed
