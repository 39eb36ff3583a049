/*
 * Sets up one scratch folder per process and hands out files and folders inside it by name. The
 * other functions build on the path that start() stores, so start() must run first.
 */
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace fuzzing {

namespace {

// Never destroyed: Qt's own globals may be gone when the process's exit handlers run.
QCoreApplication* application = nullptr;
std::unique_ptr<QTemporaryDir> folder;
QString folderPath;

QString memoryFolderOrTemp()
{
    const QString shm = QStringLiteral("/dev/shm");
    return QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
}

} // namespace

// QCoreApplication keeps a reference to the argument count, so *argc must outlive it. A second
// call changes nothing.
void start(int* argc, char*** argv)
{
    if (application)
        return;
    application = new QCoreApplication(*argc, *argv);
    folder = std::make_unique<QTemporaryDir>(memoryFolderOrTemp() + QStringLiteral("/karvello-fuzz-XXXXXX"));
    if (!folder->isValid())
        std::abort();
    folderPath = folder->path();
    // Settings, the cache and its databases stay inside the scratch folder.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
        const QString path = folderPath + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(path);
        qputenv(name, QFile::encodeName(path));
    }
    // Deleting the QTemporaryDir object removes the folder from disk.
    std::atexit([] { folder.reset(); });
}

const QString& scratch()
{
    return folderPath;
}

// A name with a subfolder, such as "package/x", needs that subfolder to exist already. Null data
// with size 0 gives an empty file, and a short write aborts so that no target runs on truncated
// input.
platform::StorageFile writeInput(const QString& name, const std::uint8_t* data, std::size_t size)
{
    const QString path = folderPath + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();
    return platform::StorageFile::fromPath(path);
}

platform::StorageFolder emptyFolder(const QString& name)
{
    const QString path = folderPath + QLatin1Char('/') + name;
    QDir(path).removeRecursively();
    if (!QDir().mkpath(path))
        std::abort();
    return platform::StorageFolder::fromPath(path);
}

} // namespace fuzzing
