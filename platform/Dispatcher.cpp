#include "Dispatcher.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace platform::Dispatcher {

void post(std::function<void()> work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

bool onInterfaceThread()
{
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void detail::invokeBlocking(std::function<void()> work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::BlockingQueuedConnection);
}

} // namespace platform::Dispatcher
