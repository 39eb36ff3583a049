/*
 * Gives errors a kind, a message, a path and a reason, and translates errno values into them. The
 * constructor joins message and path for what() and derives a reason from the kind when none is
 * given. throwErrno relies on that and names a reason only where the kind says too little.
 */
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

QString kindName(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::NotFound:
        return QStringLiteral("NotFound");
    case ErrorKind::AlreadyExists:
        return QStringLiteral("AlreadyExists");
    case ErrorKind::WrongType:
        return QStringLiteral("WrongType");
    case ErrorKind::InvalidName:
        return QStringLiteral("InvalidName");
    case ErrorKind::AccessDenied:
        return QStringLiteral("AccessDenied");
    case ErrorKind::Io:
        return QStringLiteral("Io");
    case ErrorKind::Corrupt:
        return QStringLiteral("Corrupt");
    case ErrorKind::Unsupported:
        return QStringLiteral("Unsupported");
    case ErrorKind::InvalidArgument:
        return QStringLiteral("InvalidArgument");
    case ErrorKind::NotSupported:
        return QStringLiteral("NotSupported");
    case ErrorKind::Canceled:
        return QStringLiteral("Canceled");
    }
    // Reached only by a value outside the cases above, which is named by its number.
    return QString::number(int(kind));
}

// The base class comes first, so compose reads message and path before they are moved from. An
// empty reason with NotFound becomes "Error_NotFound".
Error::Error(ErrorKind kind, QString message, QString path, QString reason)
    : std::runtime_error(compose(message, path)),
      m_kind(kind),
      m_message(std::move(message)),
      m_path(std::move(path)),
      m_reason(reason.isEmpty() ? QStringLiteral("Error_") + kindName(kind) : std::move(reason))
{}

// Keeps the kind and reason of cause; its message and path are replaced, not appended.
Error::Error(const Error& cause, QString message, QString path)
    : Error(cause.kind(), std::move(message), std::move(path), cause.reason())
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
    // Codes not listed below stay Io.
    ErrorKind kind = ErrorKind::Io;
    QString reason;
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
        kind = ErrorKind::AccessDenied;
        break;
    case EROFS:
        kind = ErrorKind::AccessDenied;
        // Shares its kind with a plain refusal, so only the reason tells a read-only file system
        // apart.
        reason = QStringLiteral("Error_ReadOnly");
        break;
    case ENOSPC:
    case EDQUOT:
        reason = QStringLiteral("Error_NoSpace");
        break;
    case EINVAL:
    case ENAMETOOLONG:
        kind = ErrorKind::InvalidName;
        break;
    default:
        break;
    }
    // With "Open" and ENOENT, what() reads like "Open (No such file or directory): /a".
    throw Error(kind, what + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(err)) + QStringLiteral(")"),
                path, reason);
}

} // namespace platform
