// The relative path between two paths or addresses, as a relative address from one to the other.
#include "StringHelper.h"

#include "platform/Error.h"

#include <QRegularExpression>
#include <QUrl>

namespace OrvHelper::StringHelper {

namespace {

struct Parsed {
    QUrl url;
    // Drive and network paths are the phone's form, whose names ignore case.
    bool ignoresCase = false;
    // The drive letter of a drive path ("C" of C:\Data), empty for other paths.
    QString drive;
};

Parsed parse(const QString& path, const QString& argument)
{
    if (path.isEmpty())
        throw platform::Error(platform::ErrorKind::InvalidArgument, QStringLiteral("%1 is empty").arg(argument));

    static const QRegularExpression drivePath(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    static const QRegularExpression networkPath(QStringLiteral("^\\\\\\\\([^\\\\/]+)(.*)$"));
    QString slashed = path;
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    Parsed parsed;
    if (drivePath.match(path).hasMatch()) {
        parsed.url.setScheme(QStringLiteral("file"));
        parsed.url.setPath(QLatin1Char('/') + slashed, QUrl::DecodedMode);
        parsed.ignoresCase = true;
        parsed.drive = path.left(1).toUpper();
    } else if (const QRegularExpressionMatch unc = networkPath.match(path); unc.hasMatch()) {
        parsed.url.setScheme(QStringLiteral("file"));
        parsed.url.setHost(unc.captured(1));
        parsed.url.setPath(unc.captured(2).replace(QLatin1Char('\\'), QLatin1Char('/')), QUrl::DecodedMode);
        parsed.ignoresCase = true;
    } else if (path.startsWith(QLatin1Char('/'))) {
        parsed.url = QUrl::fromLocalFile(path);
    } else {
        parsed.url = QUrl(path, QUrl::StrictMode);
        // One letter before ':' is a drive, not a scheme; a path without a scheme is no address.
        if (!parsed.url.isValid() || parsed.url.isRelative() || parsed.url.scheme().size() < 2)
            throw platform::Error(platform::ErrorKind::InvalidArgument,
                                  QStringLiteral("%1 is neither a local path nor an absolute address").arg(argument),
                                  path);
    }
    return parsed;
}

bool sameAuthority(const QUrl& a, const QUrl& b)
{
    return a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port() == b.port() && a.userInfo() == b.userInfo();
}

// From the last '/' up to which both paths agree: one "../" for each folder of from left below it,
// then the rest of to.
QString pathDifference(const QString& from, const QString& to, Qt::CaseSensitivity cs)
{
    qsizetype i = 0;
    qsizetype lastSlash = -1;
    for (; i < from.size() && i < to.size(); ++i) {
        if (QStringView(from).mid(i, 1).compare(QStringView(to).mid(i, 1), cs) != 0)
            break;
        if (from[i] == QLatin1Char('/'))
            lastSlash = i;
    }
    if (i == 0)
        return to;
    if (i == from.size() && i == to.size())
        return {};
    QString relative;
    for (; i < from.size(); ++i) {
        if (from[i] == QLatin1Char('/'))
            relative += QStringLiteral("../");
    }
    if (relative.isEmpty() && to.size() - 1 == lastSlash)
        return QStringLiteral("./");
    return relative + to.mid(lastSlash + 1);
}

} // namespace

QString MakeRelativePath(const QString& fromPath, const QString& toPath)
{
    const Parsed from = parse(fromPath, QStringLiteral("fromPath"));
    const Parsed to = parse(toPath, QStringLiteral("toPath"));
    // No relative path leads to another scheme or another drive.
    if (from.url.scheme().compare(to.url.scheme(), Qt::CaseInsensitive) != 0 || from.drive != to.drive)
        return toPath;

    QString relative;
    if (!sameAuthority(from.url, to.url)) {
        relative = to.url.toString(QUrl::FullyEncoded);
    } else {
        const Qt::CaseSensitivity cs = from.ignoresCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
        relative = pathDifference(from.url.path(QUrl::FullyEncoded), to.url.path(QUrl::FullyEncoded), cs);
        if (to.url.hasQuery())
            relative += QLatin1Char('?') + to.url.query(QUrl::FullyEncoded);
        if (to.url.hasFragment())
            relative += QLatin1Char('#') + to.url.fragment(QUrl::FullyEncoded);
    }
    relative = QUrl::fromPercentEncoding(relative.toUtf8());
    if (to.url.scheme().compare(QStringLiteral("file"), Qt::CaseInsensitive) == 0)
        relative.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return relative;
}

} // namespace OrvHelper::StringHelper
