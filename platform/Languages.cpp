/*
 * Picks the culture for the application's texts. The stored override goes ahead of the system's
 * interface languages, and matchLanguage takes the first entry that fits an offered culture. The
 * override is read from the settings at each call.
 */
#include "Languages.h"

#include "Error.h"

#include <QLocale>
#include <QSettings>

namespace platform::ApplicationLanguages {

namespace {

const QString settingsKey = QStringLiteral("PrimaryLanguageOverride");

QSettings applicationSettings()
{
    return QSettings(QStringLiteral("Karvello"), QStringLiteral("Karvello"));
}

QString normalized(QString name)
{
    return name.replace(QLatin1Char('_'), QLatin1Char('-'));
}

QString languagePart(const QString& name)
{
    return name.section(QLatin1Char('-'), 0, 0);
}

} // namespace

const QStringList& manifestLanguages()
{
    static const QStringList languages{QString(defaultLanguage), QStringLiteral("de-DE"), QStringLiteral("ru-RU")};
    return languages;
}

QString primaryLanguageOverride()
{
    return applicationSettings().value(settingsKey).toString();
}

void setPrimaryLanguageOverride(const QString& name)
{
    QSettings settings = applicationSettings();
    settings.setValue(settingsKey, name);
    // setValue alone may leave the change in memory; sync writes it now, so that status can report
    // a failure.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw Error(ErrorKind::Io, QStringLiteral("Cannot store the language setting"), settings.fileName());
}

QString matchLanguage(const QStringList& preferred, const QStringList& offered)
{
    for (const QString& wanted : preferred) {
        const QString name = normalized(wanted);
        if (name.isEmpty())
            continue;
        // Both passes finish for one wanted name before the next is tried: {"de-AT", "ru-RU"}
        // gives "de-DE", because "de" matches before "ru-RU" is looked at.
        for (const QString& culture : offered) {
            if (culture.compare(name, Qt::CaseInsensitive) == 0)
                return culture;
        }
        for (const QString& culture : offered) {
            if (languagePart(culture).compare(languagePart(name), Qt::CaseInsensitive) == 0)
                return culture;
        }
    }
    return QString(defaultLanguage);
}

QString currentLanguage()
{
    QStringList preferred = QLocale::system().uiLanguages();
    // Without an override this entry is empty, and matchLanguage skips it.
    preferred.prepend(primaryLanguageOverride());
    return matchLanguage(preferred);
}

} // namespace platform::ApplicationLanguages
