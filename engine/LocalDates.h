#pragma once

#include <QLocale>
#include <QString>

namespace Karvello {

// The locale's general date and time form, as a QLocale format: its short date with the year written
// whole, and its time with the seconds, without a time zone. Texts that must look alike (a report's
// name and its lines) take the format once and format every time with it.
QString generalDateTimeFormat(const QLocale& locale = QLocale());

} // namespace Karvello
