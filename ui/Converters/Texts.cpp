/*
 * Passes the markup's requests for texts on to the library's localization helpers and keeps no
 * state.
 */
#include "Texts.h"

#include "library/converters/TextConverters.h"
#include "library/culture/CultureHelper.h"

#include <QQmlEngine>

namespace Karvello::Ui {

using namespace OrvHelper;

// The QML engine calls this for the singleton and owns the object returned.
Texts* Texts::create(QQmlEngine*, QJSEngine*)
{
    return new Texts();
}

QString Texts::get(const QString& key, const QString& fallback) const
{
    return Converters::LocalizedStringConverter().Convert(key, QMetaType::fromType<QString>(), fallback, {}).toString();
}

QString Texts::format(const QString& key, const QStringList& values, const QString& fallback) const
{
    return CultureHelper::GetLocalizedString(key, fallback, values);
}

QString Texts::plural(const QString& key, double number, const QStringList& values, const QString& fallback) const
{
    // The number picks the form first; the values are then formatted into that text, which is
    // handed on as the fallback. Without values the picked text is returned as it is.
    const QString text = CultureHelper::GetPluralLocalizedString(key, number, fallback);
    return values.isEmpty() ? text : CultureHelper::GetLocalizedString(QString(), text, values);
}

} // namespace Karvello::Ui
