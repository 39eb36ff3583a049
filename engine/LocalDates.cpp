#include "LocalDates.h"

#include <QRegularExpression>

namespace Karvello {

namespace {

// The format without its time-zone fields ("t") and the spaces before them; quoted text is kept.
QString withoutTimeZone(const QString& format)
{
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't') {
            while (!result.isEmpty() && result.back().isSpace())
                result.chop(1);
            continue;
        }
        result += c;
    }
    return result;
}

} // namespace

QString generalDateTimeFormat(const QLocale& locale)
{
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    return locale.dateFormat(QLocale::ShortFormat).replace(shortYear, QStringLiteral("yyyy")) + QLatin1Char(' ') +
           withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
}

} // namespace Karvello
