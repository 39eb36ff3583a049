#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace platform {

// The texts of one culture, keyed by name in the slash form ("Cannot_GetDataFolder", "Views/Title").
// Each culture has one file "<culture>/Resources.json" in the folder: a flat JSON object of texts.
// A key that the culture's file lacks is looked up in the default culture's file. A loader is fully
// read when constructed and never changes: it may be shared between threads.
class ResourceLoader {
public:
    // The compiled-in texts of the application.
    static inline const QString applicationFolder = QStringLiteral(":/strings");

    // The compiled-in texts of ApplicationLanguages::currentLanguage().
    ResourceLoader();
    // Throws platform::Error: NotFound when the folder has no file for culture or the default culture,
    // Corrupt when one is not a JSON object of texts.
    explicit ResourceLoader(const QString& culture, const QString& folder = applicationFolder);

    const QString& culture() const noexcept { return m_culture; }
    // The text of key; empty when neither file has it.
    QString GetString(const QString& key) const;
    // The keys of the culture's own file, sorted; the default culture's are not among them.
    QStringList keys() const;

private:
    QString m_culture;
    QHash<QString, QString> m_texts;
    QHash<QString, QString> m_defaults;
};

} // namespace platform
