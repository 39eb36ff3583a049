#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

// What went wrong, coarse enough for callers to decide on; the message says the rest.
enum class ErrorKind {
    NotFound,        // the item does not exist (or is a link, pipe or socket)
    AlreadyExists,   // an item holds the name and the operation may not replace it
    WrongType,       // a file where a folder was needed, or the other way round
    InvalidName,     // a name or path storage refuses (NameRule.h)
    AccessDenied,    // the file system refused
    Io,              // a read, write, sync or close failed
    Corrupt,         // an archive or file does not read as what it claims to be
    Unsupported,     // a valid archive that uses something we do not read (encryption, a method)
    InvalidArgument, // a caller's argument is out of range
    NotSupported,    // the operation cannot be done this way (the stream copy's buffer-size check)
    Canceled,        // a cancellation token was set before the work began
};

// The kind's name as the error report's details give it ("NotFound").
QString kindName(ErrorKind kind);

// The one error family of Karvello. Every error carries the path it concerns
// (phone form for phone items, host form otherwise), or an empty path when none applies.
//
// The message and the path are the technical details, for the error report. What a person reads
// is the text of reason(): the key of a text in the interface's language that says what happened
// and what to do, "Error_<kind>" unless the thrower knows a closer one (a full disk, a read-only
// drive).
class Error : public std::runtime_error {
public:
    Error(ErrorKind kind, QString message, QString path = {}, QString reason = {});
    // The same kind and reason as cause, told with another message and path.
    Error(const Error& cause, QString message, QString path);

    ErrorKind kind() const noexcept { return m_kind; }
    const QString& path() const noexcept { return m_path; }
    // The message without the path.
    const QString& message() const noexcept { return m_message; }
    // The message followed by the path: the technical text.
    QString text() const;
    // The resource key of the person's text, such as "Error_NotFound" or "Error_NoSpace".
    const QString& reason() const noexcept { return m_reason; }

private:
    ErrorKind m_kind;
    QString m_message;
    QString m_path;
    QString m_reason;
};

// A wait on work whose cancellation token was set before it started.
class OperationCanceledError : public Error {
public:
    OperationCanceledError();
};

// An Error from the current errno value, for a system call on path.
[[noreturn]] void throwErrno(const QString& what, const QString& path, int err);

} // namespace platform
