/*
 * Lets the storage tests see the disk unfiltered and change process-wide settings for a while. The
 * guards save the old state when constructed and restore it when destroyed, so they suit a narrow
 * scope.
 */
#include "StorageTestSupport.h"

#include "platform/FileStream.h"

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace storage_test {

QStringList namesOnDisk(const std::filesystem::path& folder)
{
    QStringList names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names << QString::fromStdString(entry.path().filename().string());
    names.sort();
    return names;
}

QStringList namesOf(const std::vector<platform::StorageFolder::Item>& items)
{
    QStringList names;
    for (const auto& item : items)
        names << std::visit([](const platform::StorageItem& i) { return i.name(); }, item);
    return names;
}

QByteArray contentOf(const platform::StorageFile& file)
{
    return file.open(platform::FileAccessMode::Read)->readAll();
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &m_saved);
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered; keeping the hard one lets the destructor raise it again
    // without privileges.
    const rlimit limit{bytes, m_saved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_handler);
}

qint64 endedProcessId()
{
    const pid_t child = fork();
    // _exit skips the exit handlers and buffers copied from the parent.
    if (child == 0)
        _exit(0);
    // Reaping the child matters: until then its id would still exist as a zombie.
    waitpid(child, nullptr, 0);
    return child;
}

PhoneRootOverride::PhoneRootOverride(const std::filesystem::path& root)
    : m_saved(qgetenv("KARVELLO_PHONE")),
      m_wasSet(qEnvironmentVariableIsSet("KARVELLO_PHONE"))
{
    qputenv("KARVELLO_PHONE", QByteArray::fromStdString(root.string()));
}

PhoneRootOverride::~PhoneRootOverride()
{
    // A variable set to an empty value differs from an unset one, and m_saved alone could not tell
    // them apart.
    if (m_wasSet)
        qputenv("KARVELLO_PHONE", m_saved);
    else
        qunsetenv("KARVELLO_PHONE");
}

} // namespace storage_test
