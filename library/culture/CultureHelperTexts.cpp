/*
 * Turns resource keys into texts: the key is put in slash form, read through the shared loader,
 * and a missing text replaced by the default or the key. Plain and plural lookups share that
 * fallback.
 */
#include "CultureHelper.h"

#include "FormatText.h"

#include "platform/Plurals.h"

namespace OrvHelper::CultureHelper {

namespace {

QString slashForm(QString key)
{
    return key.replace(QLatin1Char('.'), QLatin1Char('/'));
}

// With no text and no default, "Views.Title" comes out as "Views/Title", since callers pass the
// key already converted.
QString orFallback(const QString& text, const QString& _default, const QString& key)
{
    if (!text.isEmpty())
        return text;
    return _default.isEmpty() ? key : _default;
}

} // namespace

QString getLocalizedString(const QString& ResourceName, const QString& _default)
{
    if (ResourceName.isEmpty())
        return _default;
    const QString key = slashForm(ResourceName);
    return orFallback(ResourceLoader()->GetString(key), _default, key);
}

QString GetLocalizedString(const QString& ResourceName, const QString& _default, const QStringList& formatedValues)
{
    // The fallback is settled before formatting, so values are filled into a default text as well.
    const QString text = getLocalizedString(ResourceName, _default);
    return formatedValues.isEmpty() ? text : formatText(text, formatedValues);
}

QString GetPluralLocalizedString(const QString& ResourceName, double number, const QString& _default)
{
    const QString key = slashForm(ResourceName);
    return orFallback(platform::pluralString(*ResourceLoader(), key, number), _default, key);
}

} // namespace OrvHelper::CultureHelper
