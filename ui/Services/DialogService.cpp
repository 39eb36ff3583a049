/*
 * Each show function builds a request on the heap, awaits present() and then reads the answer out
 * of the request, which its Held pointer releases when the coroutine ends. The queue holds plain
 * pointers that own nothing; its first entry is the dialog on screen, so answering that one brings
 * up the next.
 */
#include "DialogService.h"

#include "CheckBoxRequest.h"
#include "MessageRequest.h"
#include "ReportRequest.h"
#include "TextInputRequest.h"

#include <QCoro/QCoroSignal>
#include <QQmlEngine>

#include <memory>

namespace Karvello::Ui {

namespace {
// Releases a request once the markup and the signal that answered it are done with it.
struct LaterDeleter {
    void operator()(QObject* object) const { object->deleteLater(); }
};
template <typename Request> using Held = std::unique_ptr<Request, LaterDeleter>;
} // namespace

DialogService* DialogService::instance()
{
    static auto* service = new DialogService();
    return service;
}

DialogService* DialogService::create(QQmlEngine*, QJSEngine*)
{
    auto* service = instance();
    QQmlEngine::setObjectOwnership(service, QQmlEngine::CppOwnership);
    return service;
}

QCoro::Task<void> DialogService::present(DialogRequest* request)
{
    // The caller's Held pointer deletes the request, so the QML engine must not take it over.
    QQmlEngine::setObjectOwnership(request, QQmlEngine::CppOwnership);
    // The answer takes the request out of the queue before the asker resumes.
    connect(request, &DialogRequest::finished, this, [this, request] {
        // Read before the removal: afterwards current() is already the next request or null.
        const bool wasCurrent = current() == request;
        m_queue.removeOne(request);
        if (wasCurrent)
            emit currentChanged();
    });
    m_queue.append(request);
    // Holds only if the queue was empty; a request behind an open dialog changes nothing on screen
    // yet.
    if (current() == request)
        emit currentChanged();
    // A slot of currentChanged() may have answered the request already. finished() has then been
    // emitted, and waiting for it now would never end.
    if (!request->answered())
        co_await qCoro(request, &DialogRequest::finished);
}

QCoro::Task<int> DialogService::showMessage(platform::MessageDialog dialog)
{
    Held<MessageRequest> request(new MessageRequest(dialog));
    co_await present(request.get());
    co_return request->chosen();
}

QCoro::Task<platform::CheckBoxAnswer> DialogService::showCheckBoxQuestion(platform::CheckBoxQuestion question)
{
    Held<CheckBoxRequest> request(new CheckBoxRequest(question));
    co_await present(request.get());
    co_return request->answer();
}

QCoro::Task<platform::TextInputAnswer> DialogService::showTextInput(platform::TextInputDialog dialog)
{
    Held<TextInputRequest> request(new TextInputRequest(dialog));
    co_await present(request.get());
    co_return request->answer();
}

QCoro::Task<platform::ContentDialogResult> DialogService::showReport(platform::ReportDialog dialog)
{
    Held<ReportRequest> request(new ReportRequest(dialog));
    co_await present(request.get());
    co_return request->result();
}

} // namespace Karvello::Ui
