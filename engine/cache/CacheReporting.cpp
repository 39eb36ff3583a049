#include "CacheReporting.h"

#include "library/culture/CultureHelper.h"

namespace Karvello::KarvelloHelper::CacheReporting {

QString text(const QString& key, const QString& _default)
{
    return OrvHelper::CultureHelper::getLocalizedString(key, _default);
}

QString workingText(const QString& WorkingText)
{
    return WorkingText.isEmpty() ? text(QStringLiteral("Working"), QStringLiteral("Working")) : WorkingText;
}

void report(const CacheProgress& progress, const QString& text, std::optional<int> prog, std::optional<int> count)
{
    if (!progress)
        return;
    OrvHelper::Progresses::ProgressInfo info;
    info.Text = text;
    if (prog)
        info.Progress = *prog;
    if (count)
        info.Count = *count;
    progress(info);
}

void reportEnd(const CacheProgress& progress, bool canceled, int prog, int count)
{
    report(progress, text(canceled ? QStringLiteral("OperationCanceled") : QStringLiteral("OperationFinished")), prog,
           count);
}

} // namespace Karvello::KarvelloHelper::CacheReporting
