/*
 * Tests names and paths against one rule: the problem functions return the reason as text, and
 * checkName turns the reason for a name into an exception.
 */
#include "NameRule.h"

#include "Error.h"
#include "HostFiles.h"

#include <climits>

namespace platform {

std::optional<QString> nameProblem(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("The name is empty");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("The name is \"%1\"").arg(name);
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':')
            return QStringLiteral("The name holds '%1'").arg(c);
        if (c.isNull())
            return QStringLiteral("The name holds NUL");
    }
    // The limit counts bytes of the host form, not characters: in UTF-8, 200 Cyrillic letters take
    // 400 bytes and exceed a NAME_MAX of 255.
    if (host::toHost(name).native().size() > NAME_MAX)
        return QStringLiteral("The name is longer than %1 bytes").arg(NAME_MAX);
    return std::nullopt;
}

std::optional<QString> pathProblem(const std::filesystem::path& host)
{
    // The terminating NUL counts towards the limit.
    if (host.native().size() >= PATH_MAX)
        return QStringLiteral("The path is longer than %1 bytes").arg(PATH_MAX - 1);
    return std::nullopt;
}

void checkName(const QString& name)
{
    if (const std::optional<QString> problem = nameProblem(name))
        throw Error(ErrorKind::InvalidName, *problem, name);
}

} // namespace platform
