/*
 * Builds a backup record from a cached application, describes it in one line, stamps it with this
 * device's names and compares its version with the installed package. The constructor does not set
 * the size, the device or the collection flag, so MinInfo shows only what callers have filled in
 * by then.
 */
#include "AppBackupInfo.h"
#include "LocalDates.h"

#include "library/helpers/StorageHelperSizeText.h"

#include "platform/DeviceInfo.h"

#include <QLocale>

namespace Karvello {

namespace {

// The current language's general form.
QString localDateText(const DateTimeUtc& date)
{
    // Built at each call, so a changed default locale shows in the next text.
    const QLocale locale;
    return locale.toString(date.toLocalTime(), generalDateTimeFormat(locale));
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
    // With none passed, the first InstalledPackage() call looks the package up by family name.
    setInstalledPackage(std::move(_installedPackage));
}

QString AppBackupInfo::MinInfo() const
{
    QString size;
    if (m_zipFileSize)
        size = OrvHelper::StorageHelper::ConvertTheMeasurementUnitOfFileSize(*m_zipFileSize, true, 2);
    // Covers a missing size and an empty conversion result alike; a collection member with neither
    // size nor date reads "UnknownSize, UnknownDate, (InBackupCollection)".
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
    // The package is found by family name, which any version matches, so comparing full names is
    // what tells the versions apart.
    return SameAppInstalledVersion(InstalledPackage());
}

bool AppBackupInfo::SameAppInstalledVersion(const std::optional<platform::Package>& installedPackage) const
{
    return installedPackage && installedPackage->id.fullName.compare(FullName(), Qt::CaseInsensitive) == 0;
}

} // namespace Karvello
