#pragma once

#include <QLocale>
#include <QString>

namespace platform {

// The names a culture is shown with: "German (Germany)" and "Deutsch (Deutschland)" for de-DE,
// "German" and "Deutsch" for de. The culture of the empty name is the invariant culture.
struct CultureNames {
    QString englishName;
    QString nativeName;
};

// Throws platform::Error (NotFound) for a name that is no known culture: its language, and its
// territory when it names one, must be known to the platform's locale data.
CultureNames cultureNames(const QString& name);

// The culture's name with '-' between its parts ("de-DE"); "" for the C locale, the invariant culture.
QString cultureName(const QLocale& locale);

// The locale of a known culture name; the C locale for "".
QLocale cultureLocale(const QString& name);

} // namespace platform
