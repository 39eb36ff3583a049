#include "Error.h"

#include <cerrno>
#include <cstring>

namespace platform {

namespace {
std::string compose(const QString& message, const QString& path)
{
    return (path.isEmpty() ? message : message + QStringLiteral(": ") + path).toStdString();
}
} // namespace

Error::Error(ErrorKind kind, QString message, QString path)
    : std::runtime_error(compose(message, path)),
      m_kind(kind),
      m_message(std::move(message)),
      m_path(std::move(path))
{}

QString Error::text() const
{
    return QString::fromStdString(what());
}

OperationCanceledError::OperationCanceledError()
    : Error(ErrorKind::Canceled, QStringLiteral("The operation was canceled."))
{}

void throwErrno(const QString& what, const QString& path, int err)
{
    ErrorKind kind = ErrorKind::Io;
    switch (err) {
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
        kind = ErrorKind::NotFound;
        break;
    case EEXIST:
    case ENOTEMPTY:
        kind = ErrorKind::AlreadyExists;
        break;
    case EISDIR:
        kind = ErrorKind::WrongType;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        kind = ErrorKind::AccessDenied;
        break;
    case EINVAL:
    case ENAMETOOLONG:
        kind = ErrorKind::InvalidName;
        break;
    default:
        break;
    }
    throw Error(kind, what + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(err)) + QStringLiteral(")"),
                path);
}

} // namespace platform
