#include "Storage.h"

#include "HostFiles.h"
#include "Ticks.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform {

StorageItem::StorageItem(QString path, const std::filesystem::path& host, bool phone)
    : m_path(std::move(path)),
      m_host(host.native()),
      m_phone(phone)
{}

StorageItem::StorageItem(QString path, std::string host, bool phone)
    : m_path(std::move(path)),
      m_host(std::move(host)),
      m_phone(phone)
{}

std::string StorageItem::childHost(const std::string& raw) const
{
    return m_host.ends_with('/') ? m_host + raw : m_host + '/' + raw;
}

QString StorageItem::name() const
{
    const QChar separator = m_phone ? QLatin1Char('\\') : QLatin1Char('/');
    // A root (a drive's or the file system's) is named by its path.
    if (m_path.endsWith(separator))
        return m_path;
    // Below a drive's root the host path follows no link, and its last component is the name as it
    // is, a '\' in it included, which the phone's form would take for a separator.
    if (m_phone)
        return host::fromHost(m_host.substr(m_host.rfind('/') + 1));
    return m_path.mid(m_path.lastIndexOf(separator) + 1);
}

std::optional<StorageFolder> StorageItem::parent() const
{
    const QChar separator = m_phone ? QLatin1Char('\\') : QLatin1Char('/');
    if (m_path.endsWith(separator))
        return std::nullopt;
    QString path = m_path.left(m_path.lastIndexOf(separator));
    if (m_phone ? path.size() == 2 : path.isEmpty())
        path += separator;
    return StorageFolder(path, std::filesystem::path(m_host).parent_path(), m_phone);
}

qint64 StorageItem::dateModifiedTicks() const
{
    struct stat st{};
    if (::lstat(m_host.c_str(), &st) != 0)
        throwErrno(QStringLiteral("Cannot read the properties"), m_path, errno);
    return ticks::fromUnix(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
}

QString StorageItem::childPath(const QString& name) const
{
    return host::join(m_path, name, m_phone);
}

bool folderExists(const QString& path)
{
    try {
        return StorageFolder::tryFromPath(path).has_value();
    } catch (...) {
        return false;
    }
}

bool fileExists(const QString& path)
{
    try {
        return StorageFile::tryFromPath(path).has_value();
    } catch (...) {
        return false;
    }
}

} // namespace platform
