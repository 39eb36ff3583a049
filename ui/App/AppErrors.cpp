// How the application shows an error that escaped a command.
#include "App.h"

#include "ui/Views/Busy.h"

#include "engine/ErrorText.h"
#include "engine/StatusBar.h"
#include "library/culture/CultureHelper.h"
#include "platform/Dialogs.h"

namespace Karvello::Ui {

namespace {
QString text(const char* key, const char* fallback)
{
    return OrvHelper::CultureHelper::getLocalizedString(QLatin1String(key), QString::fromUtf8(fallback));
}

// For what follows an error: a failure here is only logged, so that showing one error never loops.
QCoro::Task<> quietly(QCoro::Task<> task)
{
    try {
        co_await std::move(task);
    } catch (const std::exception& e) {
        qWarning("Could not show an error: %s", e.what());
    } catch (...) {
        qWarning("Could not show an error");
    }
}

QCoro::Task<> showMessage(platform::MessageDialog dialog)
{
    if (platform::Dialogs* dialogs = platform::Dialogs::current())
        co_await dialogs->showMessage(std::move(dialog));
}
} // namespace

void App::presentError(std::exception_ptr error)
{
    const QString message = Helper::ErrorNotice(error);
    qWarning("An operation failed: %s", qUtf8Printable(Helper::ErrorFullText(error)));
    // A text dialog shown in the overlay's place keeps what the user typed.
    Busy::TakeDownIfShown();
    quietly(Helper::StatusBar_ProgressIndicator_Visible(false, QString()));
    platform::MessageDialog dialog;
    dialog.title = text("OperationFailed_Title", "The operation failed");
    dialog.content = message;
    dialog.buttons = {text("Close", "Close")};
    quietly(showMessage(std::move(dialog)));
}

} // namespace Karvello::Ui
