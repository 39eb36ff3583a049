#pragma once

#include <QSemaphore>

#include <atomic>
#include <memory>

namespace testing_support::ui {

// Takes every thread of the worker pool (the one platform::runOnWorker starts work on) with a task of
// its own, so that work started meanwhile waits in the pool's queue and runs only when let through.
// Such work is never done by the time its caller awaits it: the caller resumes by an event, behind
// what the interface thread was given before, as the progress reports posted ahead of the work. The
// threads are given back when the hold ends. The raster painter fills in the same pool and waits for
// it: no window may be painted while the hold lasts.
class WorkerHold {
public:
    // Returns once every thread holds, after the work running before it has ended.
    WorkerHold();
    ~WorkerHold();
    WorkerHold(const WorkerHold&) = delete;
    WorkerHold& operator=(const WorkerHold&) = delete;

    // Lets the first work waiting in the queue run, and returns once it has ended and its thread holds
    // again; with none waiting, returns at once. Events are processed meanwhile, unless deliverEvents
    // is false: then what waits for that work on this thread learns of its end only at the next events.
    void passOne(bool deliverEvents = true);

private:
    struct Holders {
        QSemaphore released;
        std::atomic<int> started = 0;
    };
    void hold();

    std::shared_ptr<Holders> m_holders = std::make_shared<Holders>();
    int m_threads = 0;
};

} // namespace testing_support::ui
