/*
 * Loads a culture's texts from JSON into hashes when the loader is constructed, so that later
 * lookups read no file. Any missing or malformed file makes the constructor throw, and no partly
 * filled loader comes into being.
 */
#include "Resources.h"

#include "Error.h"
#include "Languages.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace platform {

namespace {

QHash<QString, QString> readTexts(const QString& folder, const QString& culture)
{
    const QString path = folder + QLatin1Char('/') + culture + QStringLiteral("/Resources.json");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(ErrorKind::NotFound, QStringLiteral("No texts for the culture %1").arg(culture), path);

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        throw Error(ErrorKind::Corrupt, QStringLiteral("The texts are not a JSON object"), path);

    QHash<QString, QString> texts;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // One value that is not a string rejects the whole file.
        if (!it.value().isString())
            throw Error(ErrorKind::Corrupt, QStringLiteral("The text of %1 is not a string").arg(it.key()), path);
        texts.insert(it.key(), it.value().toString());
    }
    return texts;
}

} // namespace

ResourceLoader::ResourceLoader() : ResourceLoader(ApplicationLanguages::currentLanguage()) {}

ResourceLoader::ResourceLoader(const QString& culture, const QString& folder)
    : m_culture(culture),
      m_texts(readTexts(folder, culture))
{
    // For the default culture m_defaults stays empty, because m_texts already holds the same
    // texts.
    if (culture != ApplicationLanguages::defaultLanguage)
        m_defaults = readTexts(folder, QString(ApplicationLanguages::defaultLanguage));
}

QString ResourceLoader::GetString(const QString& key) const
{
    // A key that is present with an empty text counts as found, and the default culture is not
    // asked.
    if (auto it = m_texts.constFind(key); it != m_texts.constEnd())
        return *it;
    return m_defaults.value(key);
}

QStringList ResourceLoader::keys() const
{
    QStringList keys = m_texts.keys();
    // The hash gives its keys in no fixed order; sorting makes the result repeatable.
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace platform
