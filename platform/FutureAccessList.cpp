/*
 * Keeps folder paths in the application's settings, one value per token, so that a later run can
 * read them back; only the path text is stored, and path() does not check that the folder still
 * exists.
 */
#include "FutureAccessList.h"

#include <QSettings>

namespace platform::FutureAccessList {

namespace {

QString key(const QString& token)
{
    return QStringLiteral("FutureAccessList/") + token;
}

} // namespace

void addOrReplace(const QString& token, const StorageFolder& folder)
{
    QSettings settings(QStringLiteral("Karvello"), QStringLiteral("Karvello"));
    settings.setValue(key(token), folder.path());
    // setValue alone changes memory; sync writes now, so that status() can report a failed write
    // before returning.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw Error(ErrorKind::Io, QStringLiteral("Cannot store the folder in the settings"), settings.fileName());
}

std::optional<QString> path(const QString& token)
{
    const QSettings settings(QStringLiteral("Karvello"), QStringLiteral("Karvello"));
    const QVariant value = settings.value(key(token));
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

} // namespace platform::FutureAccessList
