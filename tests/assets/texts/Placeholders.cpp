#include "Placeholders.h"

#include <QStringList>

std::optional<std::set<int>> placeholdersOf(const QString& text)
{
    std::set<int> indices;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == '}') {
            if (i + 1 < n && text[i + 1] == '}') {
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{')
            continue;
        if (i + 1 < n && text[i + 1] == '{') {
            ++i;
            continue;
        }
        const qsizetype close = text.indexOf('}', i + 1);
        if (close < 0)
            return std::nullopt;
        bool ok = false;
        const QString inside = text.mid(i + 1, close - i - 1);
        const int index = inside.toInt(&ok);
        if (!ok || index < 0 || inside != QString::number(index))
            return std::nullopt;
        indices.insert(index);
        i = close;
    }
    return indices;
}

QString describePlaceholders(const std::optional<std::set<int>>& placeholders)
{
    if (!placeholders)
        return QStringLiteral("a stray brace");
    if (placeholders->empty())
        return QStringLiteral("none");
    QStringList parts;
    for (int index : *placeholders)
        parts << QStringLiteral("{%1}").arg(index);
    return parts.join(' ');
}
