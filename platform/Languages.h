#pragma once

#include <QString>
#include <QStringList>

// The languages the application offers its texts in, and the user's choice among them.
namespace platform::ApplicationLanguages {

// The default culture, whose texts stand in for any that another language lacks.
inline constexpr QLatin1StringView defaultLanguage{"en-US"};

// The offered cultures in the order the application lists them, the default first.
const QStringList& manifestLanguages();

// The culture the user chose, "" for the system's language. Kept in the application's settings; the
// texts follow it from the next start.
QString primaryLanguageOverride();
// Throws platform::Error (Io) when the settings cannot be written.
void setPrimaryLanguageOverride(const QString& name);

// The offered culture for the first of preferred (culture names, '-' or '_' between the parts) that
// matches one: by its full name, else by its language alone. None of them matching gives the default.
QString matchLanguage(const QStringList& preferred, const QStringList& offered = manifestLanguages());

// The culture the texts are in: the override when set, then the system's interface languages, each
// matched as above.
QString currentLanguage();

} // namespace platform::ApplicationLanguages
