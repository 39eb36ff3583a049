// The texts, progress reports and dates handed in of the conversion and the split.
#include "ConversionSteps.h"

#include "library/culture/CultureHelper.h"

namespace Karvello::ZelvrantConvert::Helper {

QString text(const QString& key, const QString& argument)
{
    return OrvHelper::CultureHelper::GetLocalizedString(key, {},
                                                        argument.isNull() ? QStringList() : QStringList{argument});
}

QString quoted(const QString& fileName)
{
    return QLatin1Char('\'') + fileName + QLatin1Char('\'');
}

void report(const Progress& progress, const QString& text)
{
    if (!progress)
        return;
    OrvHelper::Progresses::ProgressInfo info;
    info.Text = text;
    progress(info);
}

void report(const Progress& progress, const QString& text, int prog, int progDone, int count)
{
    if (!progress)
        return;
    OrvHelper::Progresses::ProgressInfo info;
    info.Text = text;
    info.Progress = prog;
    info.SuccessedProgress = progDone;
    info.Count = count;
    progress(info);
}

DateTimeUtc instant(const QDateTime& creationDate, const QString& path)
{
    const std::optional<DateTimeUtc> date = DateTimeUtc::fromQDateTime(creationDate);
    if (!date)
        throw platform::Error(platform::ErrorKind::InvalidArgument,
                              QStringLiteral("The backup set's creation date is not a date"), path);
    return *date;
}

} // namespace Karvello::ZelvrantConvert::Helper
