/*
 * Connects the application's language setting, Qt's default locale and the culture names of the
 * platform layer. A culture is passed on by name, with the empty name standing for the system's
 * language.
 */
#include "CultureHelper.h"

#include "FormatText.h"

#include "platform/CultureNames.h"
#include "platform/Languages.h"

namespace OrvHelper::CultureHelper {

void SetCurrentCultureInfo(const std::optional<QLocale>& culture, bool changeUICulture)
{
    Q_UNUSED(changeUICulture);
    const QString name = culture ? platform::cultureName(*culture) : QString();
    // Ignoring case avoids a needless write: "en-us" over a stored "en-US" stores nothing. Storing
    // comes before setDefault, so that a failure to store leaves the formatting locale as it was.
    if (name.compare(platform::ApplicationLanguages::primaryLanguageOverride(), Qt::CaseInsensitive) != 0)
        platform::ApplicationLanguages::setPrimaryLanguageOverride(name);
    // An absent culture has an empty name, so *culture is reached only when there is one.
    QLocale::setDefault(name.isEmpty() ? QLocale::system() : *culture);
}

std::vector<CultureInfoEx> GetSupportedCultureInfoEx()
{
    std::vector<CultureInfoEx> cultures;
    for (const QString& name : platform::ApplicationLanguages::manifestLanguages())
        cultures.emplace_back(name);
    return cultures;
}

CultureInfoEx AsCultureInfoEx(const QLocale& cul)
{
    return CultureInfoEx(cul);
}

QString English_With_NativeName(const QLocale& cul, const QString& format, bool removeIfSameString)
{
    const platform::CultureNames names = platform::cultureNames(platform::cultureName(cul));
    if (removeIfSameString && names.englishName == names.nativeName)
        return names.englishName;
    return formatText(format, {names.englishName, names.nativeName});
}

} // namespace OrvHelper::CultureHelper
