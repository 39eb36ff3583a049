/*
 * Turns the result of a collection backup into the success flag and text of its closing toast.
 * toastOf tests the outcomes in a fixed order, cancelled, nothing saved, partly saved, complete,
 * and the first match decides; Of then appends the line about applications left out.
 */
#include "CollectionBackupOutcome.h"

#include "engine/ErrorText.h"

#include "library/culture/CultureHelper.h"
#include "library/culture/FormatText.h"

namespace Karvello::Ui::CollectionBackupOutcome {

using OrvHelper::CultureHelper::L;

namespace {
// The first line, then the counts in the text of key, whose plural form follows the total.
QString counted(const QString& first, const QString& key, int backedupCount, int count)
{
    // For 3 saved of 5, the text gets "3" and "5" in that order, with the plural form chosen for
    // 5.
    return first + QStringLiteral("\r\n") +
           OrvHelper::formatText(OrvHelper::CultureHelper::GetPluralLocalizedString(key, double(count)),
                                 {QString::number(backedupCount), QString::number(count)});
}
} // namespace

namespace {
Toast toastOf(bool canceled, int count, const std::optional<AppsBackupCollection::CollectionResult>& result,
              const std::exception_ptr& error)
{
    // Stays 0 unless the collection itself exists, whatever progress the engine recorded.
    const int backedupCount = result && result->Result ? int(result->SuccessedProgress.value_or(0)) : 0;
    // Tested before the result, so a cancelled run is reported as such even if every application
    // was saved.
    if (canceled)
        return {false, counted(L(QStringLiteral("OperationCanceled")), QStringLiteral("AppsDataHaveBeenBackedUp"),
                               backedupCount, count)};
    // The only outcome that shows the error's message; an absent or empty message adds no line.
    if (!result || count == 0) {
        QString text = L(QStringLiteral("NothingHasBeenBackedUp"));
        if (const std::optional<QString> message = Helper::ErrorMessage(error); message && !message->isEmpty())
            text += QStringLiteral("\r\n") + *message;
        return {false, text};
    }
    // A description that could not be written leaves no collection, even with every archive done.
    if (!result->Success || !result->Result || backedupCount != count)
        return {false, counted(L(QStringLiteral("OperationFinished")),
                               QStringLiteral("AppsDataHaveBeenBackedUpSeeReport"), backedupCount, count)};
    return {true, counted(L(QStringLiteral("OperationFinished")),
                          QStringLiteral("AppsDataHaveBeenBackedUpWithNoExceptions"), backedupCount, count)};
}
} // namespace

Toast Of(bool canceled, int count, const std::optional<AppsBackupCollection::CollectionResult>& result,
         const std::exception_ptr& error, int leftOut)
{
    Toast toast = toastOf(canceled, count, result, error);
    // These applications are not part of count and leave ok untouched: 5 of 5 saved with 2 left
    // out is still a success, with one more line.
    if (leftOut > 0)
        toast.text +=
            QStringLiteral("\r\n") + OrvHelper::formatText(OrvHelper::CultureHelper::GetPluralLocalizedString(
                                                               QStringLiteral("BackupSelected_LeftOut"), leftOut),
                                                           {QString::number(leftOut)});
    return toast;
}

} // namespace Karvello::Ui::CollectionBackupOutcome
