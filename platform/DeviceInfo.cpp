/*
 * Asks the system for the machine's names on each call.
 */
#include "DeviceInfo.h"

#include <QFile>
#include <QSysInfo>

namespace platform::DeviceInfo {

QString friendlyName()
{
    return QSysInfo::machineHostName();
}

QString systemProductName()
{
    QFile file(QStringLiteral("/sys/class/dmi/id/product_name"));
    if (file.open(QIODevice::ReadOnly)) {
        const QString name = QString::fromUtf8(file.readAll()).trimmed();
        if (!name.isEmpty())
            return name;
    }
    // Reached when the firmware's file is missing, unreadable or blank; names the operating system
    // instead.
    return QSysInfo::prettyProductName();
}

} // namespace platform::DeviceInfo
