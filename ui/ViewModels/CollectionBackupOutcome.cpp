#include "CollectionBackupOutcome.h"

#include "engine/ErrorText.h"

#include "library/culture/CultureHelper.h"
#include "library/culture/FormatText.h"

namespace Karvello::Ui::CollectionBackupOutcome {

using OrvHelper::CultureHelper::L;

namespace {
Toast toastOf(bool canceled, int count, const std::optional<AppsBackupCollection::CollectionResult>& result,
              const std::exception_ptr& error)
{
    const int backedupCount = result && result->Result ? int(result->SuccessedProgress.value_or(0)) : 0;
    const QString counts = QStringLiteral("\r\n%1 of %2 apps data have been backed up")
                               .arg(QString::number(backedupCount), QString::number(count));
    if (canceled)
        return {false, L(QStringLiteral("OperationCanceled")) + counts + QLatin1Char('.')};
    if (!result || count == 0) {
        QString text = L(QStringLiteral("NothingHasBeenBackedUp"));
        if (const std::optional<QString> message = Helper::ErrorMessage(error); message && !message->isEmpty())
            text += QStringLiteral("\r\n") + *message;
        return {false, text};
    }
    // A description that could not be written leaves no collection, even with every archive done.
    if (!result->Success || !result->Result || backedupCount != count)
        return {false, L(QStringLiteral("OperationFinished")) + counts +
                           QStringLiteral(". See 'Backup Report - ****.txt' for more info")};
    return {true, L(QStringLiteral("OperationFinished")) + counts + QStringLiteral(" with no exceptions")};
}
} // namespace

Toast Of(bool canceled, int count, const std::optional<AppsBackupCollection::CollectionResult>& result,
         const std::exception_ptr& error, int leftOut)
{
    Toast toast = toastOf(canceled, count, result, error);
    if (leftOut > 0)
        toast.text +=
            QStringLiteral("\r\n") + OrvHelper::formatText(OrvHelper::CultureHelper::GetPluralLocalizedString(
                                                               QStringLiteral("BackupSelected_LeftOut"), leftOut),
                                                           {QString::number(leftOut)});
    return toast;
}

} // namespace Karvello::Ui::CollectionBackupOutcome
