#include "TextFiles.h"

#include "platform/Languages.h"
#include "platform/Plurals.h"

#include <QDir>
#include <QFileInfo>

std::vector<platform::ResourceLoader> readCultures(const QString& folder)
{
    QStringList cultures;
    for (const QString& culture : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (QFileInfo::exists(folder + '/' + culture + "/Resources.json"))
            cultures << culture;
    }
    const QString defaultCulture(platform::ApplicationLanguages::defaultLanguage);
    if (cultures.removeAll(defaultCulture) > 0)
        cultures.prepend(defaultCulture);

    std::vector<platform::ResourceLoader> loaders;
    for (const QString& culture : cultures)
        loaders.emplace_back(culture, folder);
    return loaders;
}

const QStringList& allPluralSuffixes()
{
    static const QStringList suffixes{"_Zero", "_One", "_Two", "_Few", "_Many", "_Other"};
    return suffixes;
}

QStringList pluralSuffixesOf(const QString& language)
{
    // Whole numbers far enough to reach every ending, fractions, and a million for the languages that
    // treat it apart.
    std::vector<double> numbers{1e6};
    for (int i = 0; i <= 1000; ++i)
        numbers.push_back(i);
    for (int i = 0; i <= 30; ++i) {
        numbers.push_back(i + 0.1);
        numbers.push_back(i + 0.5);
    }
    QStringList found;
    for (double number : numbers) {
        const QString suffix = platform::pluralSuffix(language, number);
        if (!found.contains(suffix))
            found << suffix;
    }
    QStringList ordered;
    for (const QString& suffix : allPluralSuffixes()) {
        if (found.contains(suffix))
            ordered << suffix;
    }
    return ordered;
}
