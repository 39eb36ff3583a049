#include "AppBackupInfo.h"

#include "library/helpers/StorageHelperSizeText.h"

#include "platform/DeviceInfo.h"

#include <QLocale>
#include <QRegularExpression>

namespace Karvello {

namespace {

// The format without its time-zone fields ("t") and the spaces before them; quoted text is kept.
QString withoutTimeZone(const QString& format)
{
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't') {
            while (!result.isEmpty() && result.back().isSpace())
                result.chop(1);
            continue;
        }
        result += c;
    }
    return result;
}

// The current language's general form: its short date, the year written whole, and its time with the
// seconds.
QString localDateText(const DateTimeUtc& date)
{
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    const QLocale locale;
    const QString format = locale.dateFormat(QLocale::ShortFormat).replace(shortYear, QStringLiteral("yyyy")) +
                           QLatin1Char(' ') + withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    return locale.toString(date.toLocalTime(), format);
}

} // namespace

AppBackupInfo::AppBackupInfo(const AppInfoCached& appInfoCached, QString backupName,
                             std::optional<DateTimeUtc> dateTimeUTC, std::optional<platform::Package> _installedPackage)
    : AppInfoCached(appInfoCached.FamilyName(), appInfoCached.IsLegacyApp()),
      m_backupName(std::move(backupName)),
      m_dateTimeUTC(dateTimeUTC)
{
    setFullName(appInfoCached.FullName());
    setDisplayName(appInfoCached.DisplayName());
    setInstalledPackage(std::move(_installedPackage));
}

QString AppBackupInfo::MinInfo() const
{
    QString size;
    if (m_zipFileSize)
        size = OrvHelper::StorageHelper::ConvertTheMeasurementUnitOfFileSize(*m_zipFileSize, true, 2);
    if (size.isEmpty())
        size = QStringLiteral("UnknownSize");
    const QString date = m_dateTimeUTC ? localDateText(*m_dateTimeUTC) : QStringLiteral("UnknownDate");
    QString text = size + QStringLiteral(", ") + date;
    if (m_isMinAppBackupInfo)
        text += QStringLiteral(", (InBackupCollection)");
    return text;
}

void AppBackupInfo::SetCurrentDeviceInfo()
{
    m_deviceName = platform::DeviceInfo::friendlyName();
    m_deviceModel = platform::DeviceInfo::systemProductName();
}

bool AppBackupInfo::SameAppInstalledVersion() const
{
    return SameAppInstalledVersion(InstalledPackage());
}

bool AppBackupInfo::SameAppInstalledVersion(const std::optional<platform::Package>& installedPackage) const
{
    return installedPackage && installedPackage->id.fullName.compare(FullName(), Qt::CaseInsensitive) == 0;
}

} // namespace Karvello
