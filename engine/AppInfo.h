#pragma once

#include "AppInfoCached.h"

#include <QCoro/QCoroTask>

#include <stop_token>

namespace Karvello {

// The details of one application that its page shows. Never stored in a database or a file.
class AppInfo : public AppInfoCached {
public:
    AppInfo() = default;
    // Copies FamilyName, FullName, IsLegacyApp, DisplayName and Logo; not the flag, not the packages.
    explicit AppInfo(const AppInfoCached& appInfoCached);

    const QString& InstalledLocation() const { return m_installedLocation; }
    void setInstalledLocation(QString value) { m_installedLocation = std::move(value); }
    // Notifies "DataFolder".
    const QString& DataFolder() const { return m_dataFolder; }
    void setDataFolder(QString value) { set(m_dataFolder, std::move(value), QStringLiteral("DataFolder")); }
    // Notifies "Publisher"; null when the manifest names none.
    const QString& Publisher() const { return m_publisher; }
    void setPublisher(QString value) { set(m_publisher, std::move(value), QStringLiteral("Publisher")); }
    // Notifies "Version".
    const QString& Version() const { return m_version; }
    void setVersion(QString value) { set(m_version, std::move(value), QStringLiteral("Version")); }

    // DataFolder located anew from the installed package with FamilyName; null when it is not
    // installed. Blocking.
    void Refresh_DataFolder();

    // The data folder: the stored DataFolder path when it opens, else the one located anew from the
    // installed package (not written back). None when neither opens; never fails. Blocking.
    std::optional<platform::StorageFolder> GetDataFolderFromPath() const;

    // The sum of the file sizes below the data folder, on a worker: 0 without one, the partial sum when
    // cancelled. A token already set ends the task as canceled.
    QCoro::Task<quint64> GetPackageDataSize(std::stop_token cancellationToken) const;

private:
    QString m_installedLocation;
    QString m_dataFolder;
    QString m_publisher;
    QString m_version;
};

} // namespace Karvello
