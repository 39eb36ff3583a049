#include "WorkerHold.h"
#include "UiTest.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <thread>

namespace testing_support::ui {

WorkerHold::WorkerHold() : m_threads(QThreadPool::globalInstance()->maxThreadCount())
{
    for (int i = 0; i < m_threads; ++i)
        hold();
    EXPECT_TRUE(waitFor([&] { return m_holders->started == m_threads; })) << "the worker pool was not taken";
}

WorkerHold::~WorkerHold()
{
    m_holders->released.release(m_threads);
}

void WorkerHold::hold()
{
    QThreadPool::globalInstance()->start([holders = m_holders] {
        ++holders->started;
        holders->released.acquire();
    });
}

void WorkerHold::passOne(bool deliverEvents)
{
    // The pool runs its queue in order on the one thread let go: the waiting work first, then the new
    // holder, which therefore starts only once that work has ended.
    const int started = m_holders->started + 1;
    m_holders->released.release();
    hold();
    if (!deliverEvents) {
        while (m_holders->started != started)
            std::this_thread::yield();
        return;
    }
    EXPECT_TRUE(waitFor([&] { return m_holders->started == started; })) << "the work let through did not end";
}

} // namespace testing_support::ui
