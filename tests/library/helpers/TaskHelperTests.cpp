#include "support/Wait.h"

#include "library/helpers/TaskHelper.h"

#include "platform/Error.h"

#include <QThread>
#include <QTimer>

#include <QCoro/QCoroTimer>

#include <gtest/gtest.h>

#include <atomic>

using OrvHelper::TaskHelper::RunTaskAsync;

TEST(TaskHelper, TheWorkRunsOnAWorkerAndItsResultComesBack)
{
    QThread* const caller = QThread::currentThread();
    std::atomic<QThread*> ranOn = nullptr;
    const int result = testing_support::wait(RunTaskAsync(
        [&]() -> QCoro::Task<int> {
            ranOn = QThread::currentThread();
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(1);
            co_await timer; // a wait inside the work resumes on the worker's own loop
            co_return 42;
        },
        {}));
    EXPECT_EQ(result, 42);
    EXPECT_NE(ranOn.load(), nullptr);
    EXPECT_NE(ranOn.load(), caller);

    bool done = false;
    testing_support::wait(RunTaskAsync(
        [&]() -> QCoro::Task<void> {
            done = true;
            co_return;
        },
        {}));
    EXPECT_TRUE(done);
}

TEST(TaskHelper, ErrorsOfTheWorkReachTheCaller)
{
    const auto failing = []() -> QCoro::Task<int> {
        throw platform::Error(platform::ErrorKind::NotFound, "gone", "C:\\Data\\x");
        co_return 0;
    };
    try {
        testing_support::wait(RunTaskAsync(failing, {}));
        FAIL() << "the error was lost";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.kind(), platform::ErrorKind::NotFound);
        EXPECT_EQ(error.path(), "C:\\Data\\x");
    }
}

TEST(TaskHelper, ACancelledTokenEndsTheTaskBeforeTheWork)
{
    std::stop_source source;
    source.request_stop();
    bool called = false;
    const auto work = [&]() -> QCoro::Task<void> {
        called = true;
        co_return;
    };
    EXPECT_THROW(testing_support::wait(RunTaskAsync(work, source.get_token())), platform::OperationCanceledError);
    EXPECT_FALSE(called);
}
