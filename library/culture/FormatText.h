#pragma once

#include <QString>
#include <QStringList>

namespace OrvHelper {

// format with "{0}" standing for the first value, "{1}" for the second and so on; "{{" and "}}" stand
// for the braces themselves. Throws platform::Error (InvalidArgument) when the text asks for more
// values than were given or its braces do not pair.
QString formatText(const QString& format, const QStringList& values);

} // namespace OrvHelper
