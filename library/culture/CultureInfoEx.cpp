/*
 * Resolves a culture name once, at construction, into a locale and two display names, which the
 * accessors and the list text then read.
 */
#include "CultureInfoEx.h"

#include "FormatText.h"

#include "platform/CultureNames.h"

namespace OrvHelper {

CultureInfoEx::CultureInfoEx(const QString& name) : m_name(name), m_locale(platform::cultureLocale(name))
{
    platform::CultureNames names = platform::cultureNames(name);
    m_englishName = std::move(names.englishName);
    m_nativeName = std::move(names.nativeName);
}

// Going through the name lets one constructor fill the fields for both.
CultureInfoEx::CultureInfoEx(const QLocale& culture) : CultureInfoEx(platform::cultureName(culture)) {}

QString CultureInfoEx::English_With_NativeName() const
{
    if (m_englishName == m_nativeName)
        return m_englishName;
    return formatText(English_With_NativeName_Format, {m_englishName, m_nativeName});
}

} // namespace OrvHelper
