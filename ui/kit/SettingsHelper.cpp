#include "SettingsHelper.h"

#include "platform/Error.h"

#include <QSettings>

namespace kit {

namespace {
QSettings container(SettingsStrategies)
{
    return QSettings(QStringLiteral("Karvello"), QStringLiteral("Karvello"));
}
} // namespace

QVariant SettingsHelper::Read(const QString& key, const QVariant& otherwise, SettingsStrategies strategy) const
{
    return container(strategy).value(key, otherwise);
}

bool SettingsHelper::Exists(const QString& key, SettingsStrategies strategy) const
{
    return container(strategy).contains(key);
}

void SettingsHelper::Write(const QString& key, const QVariant& value, SettingsStrategies strategy)
{
    QSettings settings = container(strategy);
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw platform::Error(platform::ErrorKind::Io, QStringLiteral("Cannot store the setting %1").arg(key),
                              settings.fileName());
}

} // namespace kit
