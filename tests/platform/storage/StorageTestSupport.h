#pragma once

#include "platform/Storage.h"

#include <QStringList>

#include <filesystem>
#include <sys/resource.h>

namespace storage_test {

// Every name in a folder as the file system holds it, links and temporaries included, sorted.
QStringList namesOnDisk(const std::filesystem::path& folder);
QStringList namesOf(const std::vector<platform::StorageFolder::Item>& items);
QByteArray contentOf(const platform::StorageFile& file);

// Makes writes beyond `bytes` fail with EFBIG (SIGXFSZ ignored) until destroyed.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

// The pid of a process that has ended.
qint64 endedProcessId();

// Points KARVELLO_PHONE at a folder until destroyed.
class PhoneRootOverride {
public:
    explicit PhoneRootOverride(const std::filesystem::path& root);
    ~PhoneRootOverride();

private:
    QByteArray m_saved;
    bool m_wasSet;
};

} // namespace storage_test
