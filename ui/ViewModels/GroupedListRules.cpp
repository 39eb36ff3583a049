/*
 * Derives group keys from names and compares keys and names for ordering and filtering.
 */
#include "GroupedListRules.h"

#include <QLocale>

namespace Karvello::Ui::GroupedListRules {

QString getGroupName(const QString& name, const QString& defaultStr, const QString& numericStr)
{
    // An empty name becomes the null character, neither letter nor number, and so falls through to
    // defaultStr.
    const QChar c = name.isEmpty() ? QChar(0) : name.front();
    if (c.isLetter())
        return QLocale().toUpper(QString(c));
    if (c.isNumber())
        return numericStr.isEmpty() ? QString(c) : numericStr;
    return defaultStr;
}

int compareGroupKeys(const QString& x, const QString& y)
{
    // Needs its own test, since in plain character order "..." would come after "#".
    if (x == DefaultGroupName)
        return -1;
    if (y == DefaultGroupName)
        return 1;
    return compareNames(x, y);
}

int compareNames(const QString& x, const QString& y)
{
    return QString::compare(x, y, Qt::CaseInsensitive);
}

bool matchesFilter(const QString& displayName, const QString& text)
{
    // An empty text is contained in every name, so it matches all but empty ones.
    return !displayName.isEmpty() && displayName.contains(text, Qt::CaseInsensitive);
}

} // namespace Karvello::Ui::GroupedListRules
