#pragma once

#include "CultureInfoEx.h"

#include "platform/Resources.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// Texts for the user from resource keys, and the application's language. A key is PascalCase words
// joined by '_' ("Cannot_GetDataFolder"); a '.' between a resource and a property ("Views.Title")
// is looked up as '/'. Lookups may come from any thread.
namespace OrvHelper::CultureHelper {

// The loader every lookup reads: made on first use for the application's language and then kept, so
// that a change of language shows from the next start.
std::shared_ptr<const platform::ResourceLoader> ResourceLoader();
// Replaces the shared loader; nullptr makes the next lookup create the application's one again.
void SetResourceLoader(std::shared_ptr<const platform::ResourceLoader> loader);

// The text of the key. An empty key gives _default. A text that is missing or empty gives _default
// when that is not empty, else the key in its slash form, so that a missing text shows its key.
QString getLocalizedString(const QString& ResourceName, const QString& _default = {});
// The text of the key without a default: the key itself when the text is missing.
inline QString L(const QString& key)
{
    return getLocalizedString(key);
}

// getLocalizedString, with the values formatted in ({0} the first) when at least one is given; without
// values the braces stay as they are. Throws platform::Error (InvalidArgument) when the text asks for
// more values than were given.
QString GetLocalizedString(const QString& ResourceName, const QString& _default = {},
                           const QStringList& formatedValues = {});

// The text of the key's plural form for number ("Key_One", "Key_Few", ...) under the rules of the
// language that the "ResourceLanguage" text names; missing, it gives _default when that is not empty,
// else the key in its slash form. The number is not formatted in.
QString GetPluralLocalizedString(const QString& ResourceName, double number, const QString& _default = {});

// Stores the culture's name (none or the C locale: "", the system's language) as the language of the
// texts from the next start, when it differs from the stored one ignoring case. The culture formats
// numbers and dates from now on, on every thread; "" the system's own locale. Qt keeps one locale for
// formatting and the interface, so changeUICulture adds nothing. Throws platform::Error (Io) when the
// choice cannot be stored. Called on the interface thread.
void SetCurrentCultureInfo(const std::optional<QLocale>& culture, bool changeUICulture);

// One new entry for each language the application offers, in the order it lists them.
std::vector<CultureInfoEx> GetSupportedCultureInfoEx();

CultureInfoEx AsCultureInfoEx(const QLocale& cul);

// The English name alone when removeIfSameString is set and the native name is the same, else format
// with the English name for {0} and the native name for {1}.
QString English_With_NativeName(const QLocale& cul, const QString& format, bool removeIfSameString);

} // namespace OrvHelper::CultureHelper
