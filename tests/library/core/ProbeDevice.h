#pragma once

#include "platform/FileStream.h"

#include <QByteArray>

#include <functional>
#include <vector>

namespace testing_support {

// A stream in memory that records what is done to it and fails where a test tells it to. It derives
// from the platform's stream so that a failure can carry its own kind and path.
class ProbeDevice : public platform::Stream {
public:
    explicit ProbeDevice(QByteArray content = {}) : m_content(std::move(content))
    {
        open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    }

    QByteArray written;
    std::vector<qint64> readSizes;  // bytes handed out by each read
    std::vector<qint64> writeSizes; // bytes taken by each write
    qint64 maxWrite = -1;           // take at most this many bytes per write (-1: all)
    int failWriteAt = -1;           // the write (0-based) that fails
    bool failReads = false;
    std::function<void()> afterRead; // runs after each read that handed out bytes

    bool isSequential() const override { return true; }
    void finish() override {}

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (failReads)
            return fail(
                platform::Error(platform::ErrorKind::Io, QStringLiteral("read fault"), QStringLiteral("/probe")));
        const qint64 n = std::min<qint64>(maxSize, m_content.size() - m_position);
        std::copy_n(m_content.constData() + m_position, n, data);
        m_position += n;
        if (n > 0) {
            readSizes.push_back(n);
            if (afterRead)
                afterRead();
        }
        return n;
    }

    qint64 writeData(const char* data, qint64 size) override
    {
        if (static_cast<int>(writeSizes.size()) == failWriteAt)
            return fail(platform::Error(platform::ErrorKind::AccessDenied, QStringLiteral("write fault"),
                                        QStringLiteral("/probe")));
        const qint64 n = maxWrite < 0 ? size : std::min(size, maxWrite);
        written.append(data, n);
        writeSizes.push_back(n);
        return n;
    }

private:
    QByteArray m_content;
    qint64 m_position = 0;
};

} // namespace testing_support
