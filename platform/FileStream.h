#pragma once

#include "Error.h"

#include <QIODevice>
#include <QString>

#include <memory>
#include <optional>

namespace platform {

// Base of Karvello's own streams. Qt's QIODevice answers -1 on failure; these streams also keep the
// typed error, so that a caller can raise it with its kind and path (throwFailure). finish() ends the
// stream and throws when the end itself fails (a short write, a bad checksum, a failed close);
// close() is the quiet form for error paths.
class Stream : public QIODevice {
    Q_OBJECT
public:
    using QIODevice::QIODevice;

    const std::optional<Error>& failure() const noexcept { return m_failure; }
    [[noreturn]] void throwFailure() const;
    virtual void finish() = 0;
    // Writes size bytes of data, as write() does and with its answer. A stream that gathers what it
    // is given may keep the buffer in place of copying it; by default it is written and let go.
    virtual qint64 writeBuffer(std::unique_ptr<char[]> data, qint64 size) { return write(data.get(), size); }

protected:
    // Records the error and sets errorString(); returns -1 for readData and writeData to answer.
    qint64 fail(Error error);

private:
    std::optional<Error> m_failure;
};

// Raises the stream's own error when it has one, else an Io error with its errorString() and path.
[[noreturn]] void throwStreamError(const QIODevice& stream, const QString& what, const QString& path);

// An unbuffered stream over a file descriptor; errors name the file.
class FileStream : public Stream {
    Q_OBJECT
public:
    // Takes ownership of fd. path is the one shown in errors.
    FileStream(int fd, QIODevice::OpenMode mode, QString path);
    ~FileStream() override;

    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 pos) override;

    const QString& path() const noexcept { return m_path; }
    int handle() const noexcept { return m_fd; }

    // Sets the length; throws platform::Error.
    void resize(qint64 length);
    // Writes what the kernel holds to the disk; throws platform::Error.
    void sync();
    // finish() gives the file this modification time, in 100 ns ticks since 0001-01-01 UTC, once
    // everything is written and before it closes.
    void setModifiedOnFinish(qint64 ticks) { m_modifiedOnFinish = ticks; }
    void finish() override;
    void close() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    int m_fd = -1;
    std::optional<qint64> m_modifiedOnFinish;
    QString m_path;
};

} // namespace platform
