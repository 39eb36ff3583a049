#include "Dispatcher.h"
#include "ThreadCheck.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <memory>

namespace platform::Dispatcher {

namespace {

// A queued call is freed by whichever thread drops the last reference to it, at times the thread
// that posted it. So the work runs and is destroyed on the interface thread, and the posting thread
// frees at most the empty box, once it has taken it back.
struct Posted {
    std::shared_ptr<std::function<void()>> box;

    explicit Posted(std::shared_ptr<std::function<void()>> work) : box(std::move(work)) {}
    Posted(Posted&&) = default;
    ~Posted()
    {
        if (box)
            ThreadCheck::takeOver(box.get());
    }

    void operator()() const
    {
        ThreadCheck::takeOver(box.get());
        (*box)();
        *box = nullptr;
        ThreadCheck::handOver(box.get());
    }
};

} // namespace

void post(std::function<void()> work)
{
    auto box = std::make_shared<std::function<void()>>(std::move(work));
    ThreadCheck::handOver(box.get());
    QMetaObject::invokeMethod(QCoreApplication::instance(), Posted(std::move(box)), Qt::QueuedConnection);
}

bool onInterfaceThread()
{
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void detail::invokeBlocking(std::function<void()> work)
{
    ThreadCheck::handOver(&work);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&work] {
            ThreadCheck::takeOver(&work);
            work();
            ThreadCheck::handOver(&work);
        },
        Qt::BlockingQueuedConnection);
    ThreadCheck::takeOver(&work);
}

} // namespace platform::Dispatcher
