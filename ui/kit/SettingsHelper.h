#pragma once

#include <QString>
#include <QVariant>

namespace kit {

// Where a setting is kept. The application keeps every setting locally.
enum class SettingsStrategies { Local };

// Reads and writes the application's settings container, one value under each key. A value reads
// back as it was written; a key that holds nothing reads as the default given.
class SettingsHelper {
public:
    QVariant Read(const QString& key, const QVariant& otherwise,
                  SettingsStrategies strategy = SettingsStrategies::Local) const;
    bool Exists(const QString& key, SettingsStrategies strategy = SettingsStrategies::Local) const;
    // Throws platform::Error (Io) when the container cannot be written.
    void Write(const QString& key, const QVariant& value, SettingsStrategies strategy = SettingsStrategies::Local);
};

} // namespace kit
