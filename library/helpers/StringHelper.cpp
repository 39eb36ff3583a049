/*
 * Small searches and cuts on text that leave their arguments unchanged and return a result.
 * Nothing here throws by itself for empty input: each function has a defined answer for it.
 */
#include "StringHelper.h"

#include <algorithm>

namespace OrvHelper::StringHelper {

QString Coalesce(const QString& str, const QStringList& defaultStrings)
{
    return str.isEmpty() ? Coalesce(defaultStrings) : str;
}

QString Coalesce(const QStringList& strings)
{
    for (const QString& string : strings) {
        if (!string.isEmpty())
            return string;
    }
    return QStringLiteral("");
}

bool ContainsEx(const QString& source, const QString& toCheck, Qt::CaseSensitivity comp)
{
    // Both are tested first because QString finds an empty text in every string.
    return !source.isEmpty() && !toCheck.isEmpty() && source.contains(toCheck, comp);
}

bool ContainsEx(const QString& source, const QList<QChar>& chars)
{
    return std::any_of(chars.begin(), chars.end(), [&](QChar c) { return source.contains(c); });
}

bool ContainsEx(const QString& source, const std::function<bool(QChar, QChar)>& comp, const QList<QChar>& chars)
{
    return std::any_of(chars.begin(), chars.end(), [&](QChar wanted) {
        // comp gets the character from the list first and the one from source second.
        return std::any_of(source.begin(), source.end(), [&](QChar c) { return comp(wanted, c); });
    });
}

QString Remove_FirstString(const QString& str, const QString& strToRemove, Qt::CaseSensitivity stringComparison)
{
    const qsizetype at = str.indexOf(strToRemove, 0, stringComparison);
    if (at < 0)
        return str;
    // Works on a copy; removing "-" from "a-b-c" gives "ab-c".
    return QString(str).remove(at, strToRemove.size());
}

QString RemoveToString(const QString& str, const QString& strEnd, Qt::CaseSensitivity stringComparison)
{
    const qsizetype at = str.indexOf(strEnd, 0, stringComparison);
    if (at < 0)
        return str;
    // With "=" as the end, "key=value=x" gives "value=x".
    return str.mid(at + strEnd.size());
}

} // namespace OrvHelper::StringHelper
