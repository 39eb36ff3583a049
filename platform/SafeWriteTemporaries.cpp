/*
 * compose() builds the names of the temporaries and pattern() takes them apart again, so the two
 * must change together. The captures drive sweep(): the process id tells whether the writer still
 * runs, the "-old" mark whether the item may have to go back, and the remainder which name it goes
 * back to. isTemporaryName() needs just the match, by which StorageFolder::items() leaves these
 * names out.
 */
#include "SafeWriteTemporaries.h"

#include "HostFiles.h"
#include "SafeWrite.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace platform {

namespace {

const QRegularExpression& pattern()
{
    static const QRegularExpression expression(QStringLiteral("^\\.karvello-([0-9]{1,10})-[0-9a-f]{8}(-old)?~(.*)$"),
                                               QRegularExpression::DotMatchesEverythingOption);
    return expression;
}

QString compose(const QString& name, bool aside)
{
    QString result = QStringLiteral(".karvello-%1-%2%3~")
                         .arg(::getpid())
                         .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                         .arg(aside ? QStringLiteral("-old") : QString()) +
                     name;
    // The limit counts bytes of the encoded name, not characters, so the size is measured anew
    // after each cut. A surrogate pair goes as a whole, since half of one cannot be encoded.
    while (QFile::encodeName(result).size() > NAME_MAX)
        result.chop(result.back().isLowSurrogate() ? 2 : 1);
    return result;
}

bool isRunning(qint64 pid)
{
    // Signal 0 delivers nothing and just tests for the process; EPERM means that it exists but
    // belongs to another user.
    return pid == ::getpid() || ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

bool isTemporaryName(const QString& name)
{
    return pattern().match(name).hasMatch();
}

namespace safewrite {

QString temporaryName(const QString& name)
{
    return compose(name, false);
}

QString asideName(const QString& name)
{
    return compose(name, true);
}

void sweep(const StorageFolder& folder) noexcept
{
    try {
        const std::filesystem::path& dir = folder.hostPath();
        for (const host::Entry& entry : host::entries(dir, folder.path())) {
            const auto match = pattern().match(entry.name);
            if (!match.hasMatch() || isRunning(match.captured(1).toLongLong()))
                continue;
            const std::filesystem::path path = dir / entry.raw;
            const std::filesystem::path target = dir / host::toHost(match.captured(3));
            // If the target exists again, the folder set aside is surplus and is deleted below
            // like the other temporaries.
            if (!match.captured(2).isEmpty() && !host::kindAt(target, {})) {
                // An old folder moved aside whose replacement never came: it goes back.
                std::rename(path.c_str(), target.c_str());
                continue;
            }
            host::removeQuietly(path);
        }
    } catch (...) {
    }
}

} // namespace safewrite

} // namespace platform
