/*
 * Chooses the form of a text that suits a number. ICU names the plural category, which becomes a
 * suffix to the resource key: under "ru" the number 3 is "few", so the key "Files" is read as
 * "Files_Few".
 */
#include "Plurals.h"

#include "Resources.h"

#include <QHash>

#include <unicode/locid.h>
#include <unicode/plurrule.h>

#include <memory>
#include <mutex>

namespace platform {

namespace {

// Each language's rules are built once; ICU's rules may then be used from any thread.
const icu::PluralRules* rulesFor(const QString& language)
{
    static std::mutex mutex;
    static QHash<QString, std::shared_ptr<const icu::PluralRules>> cache;

    // The lock covers lookup and insertion, since the cache is shared by all callers.
    const std::lock_guard lock(mutex);
    if (auto it = cache.constFind(language); it != cache.constEnd())
        return it->get();
    UErrorCode status = U_ZERO_ERROR;
    std::shared_ptr<const icu::PluralRules> rules(
        icu::PluralRules::forLocale(icu::Locale(language.toUtf8().constData()), status));
    if (U_FAILURE(status))
        rules.reset();
    // A failure is stored as null, so it is not tried again. Entries are never removed, which
    // keeps the returned pointer valid after the lock is released.
    cache.insert(language, rules);
    return rules.get();
}

} // namespace

QString pluralSuffix(const QString& language, double number)
{
    const icu::PluralRules* rules = rulesFor(language);
    if (!rules)
        return QStringLiteral("_Other");
    const icu::UnicodeString keyword = rules->select(number);
    const QString category = QString::fromUtf16(keyword.getBuffer(), keyword.length());
    if (category.isEmpty())
        return QStringLiteral("_Other");
    return QLatin1Char('_') + category.left(1).toUpper() + category.mid(1);
}

QString pluralString(const ResourceLoader& loader, const QString& key, double number)
{
    return loader.GetString(key + pluralSuffix(loader.GetString(QStringLiteral("ResourceLanguage")), number));
}

} // namespace platform
