/*
 * Checks that work handed to RunUITaskAsync runs on the interface thread and that its result or
 * error reaches the awaiting caller. The small coroutines at the top stand in for the work: one
 * returns at once, one fails after a suspension, one records its thread. Most tests drive the
 * returned task with wait(). The last one starts from a second thread and pumps events by hand,
 * because the thread running the test is itself the interface thread.
 */
#include "library/ui/UIResults.h"
#include "library/ui/UITask.h"

#include "platform/Error.h"

#include "support/Wait.h"

#include <QCoreApplication>
#include <QCoro/QCoroTimer>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

using namespace OrvHelper;

namespace {

QCoro::Task<UI::ShowDilaogWithTextBoxResult> answer(UI::ShowDilaogWithTextBoxResult result)
{
    co_return result;
}

QCoro::Task<int> failLater()
{
    // The pause makes the coroutine suspend first, so the exception leaves a resumed task and not
    // the call that started it.
    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    throw platform::Error(platform::ErrorKind::NotFound, QStringLiteral("gone"), QStringLiteral("C:\\Data"));
}

QCoro::Task<int> threadOfWork(QThread** seen)
{
    *seen = QThread::currentThread();
    co_return 7;
}

TEST(RunUITaskAsync, HandsBackTheResultUnchanged)
{
    const UI::ShowDilaogWithTextBoxResult confirmed{true, QStringLiteral("name")};
    EXPECT_EQ(testing_support::wait(UI::RunUITaskAsync([confirmed] { return answer(confirmed); })), confirmed);
    const UI::ShowDilaogWithTextBoxResult none;
    EXPECT_EQ(testing_support::wait(UI::RunUITaskAsync([none] { return answer(none); })), none);
}

TEST(RunUITaskAsync, HandsBackTheVeryErrorOfTheTaskOrOfTheFunction)
{
    try {
        testing_support::wait(UI::RunUITaskAsync([] { return failLater(); }));
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.kind(), platform::ErrorKind::NotFound);
        EXPECT_EQ(error.path(), QStringLiteral("C:\\Data"));
    }
    // Without any co_ keyword this lambda is a plain function: it throws while being called, so
    // there is no task yet that could carry the error.
    auto throwsAtOnce = []() -> QCoro::Task<void> { throw std::logic_error("before any task"); };
    EXPECT_THROW(testing_support::wait(UI::RunUITaskAsync(throwsAtOnce)), std::logic_error);
}

TEST(RunUITaskAsync, QueuesTheWorkAlsoFromTheInterfaceThread)
{
    bool ran = false;
    auto task = UI::RunUITaskAsync([&ran]() -> QCoro::Task<void> {
        ran = true;
        return []() -> QCoro::Task<void> { co_return; }();
    });
    // No event has been processed since the call, so work that had run already would have run
    // inline instead of being queued.
    EXPECT_FALSE(ran);
    testing_support::wait(std::move(task));
    EXPECT_TRUE(ran);
}

TEST(RunUITaskAsync, WorksOnTheInterfaceThreadAndResumesTheCallerOnItsOwn)
{
    QThread caller;
    caller.start();
    QObject context;
    // Moving context makes the call below run in the caller thread's event loop.
    context.moveToThread(&caller);

    QThread* workThread = nullptr;
    QThread* resumedOn = nullptr;
    int value = 0;
    std::atomic<bool> done = false;
    QMetaObject::invokeMethod(&context, [&] {
        // The pointers are parameters because those are copied into the coroutine frame; captures
        // would die with this temporary lambda at the first suspension.
        [](QThread** work, QThread** resumed, int* result, std::atomic<bool>* finished) -> QCoro::Task<void> {
            *result = co_await UI::RunUITaskAsync([work] { return threadOfWork(work); });
            *resumed = QThread::currentThread();
            *finished = true;
        }(&workThread, &resumedOn, &value, &done);
    });
    // A bound so that a fault cannot hang the run; the test measures nothing by it.
    const QDeadlineTimer bound(20000);
    // The queued work needs this thread's event loop; blocking here would leave it waiting until
    // the bound.
    while (!done && !bound.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The thread must have ended before caller is destroyed, as destroying a running QThread
    // aborts the program.
    caller.quit();
    caller.wait();

    ASSERT_TRUE(done);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(workThread, QCoreApplication::instance()->thread());
    EXPECT_EQ(resumedOn, &caller);
}

} // namespace
