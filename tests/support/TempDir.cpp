#include "TempDir.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <fstream>

namespace testing_support {

TempDir::TempDir() : m_path(m_dir.path().toStdString())
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QString TempDir::qpath(const std::filesystem::path& relative) const
{
    return QString::fromStdString((m_path / relative).string());
}

void TempDir::write(const std::filesystem::path& relative, const QByteArray& content) const
{
    const auto full = m_path / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(content.constData(), content.size());
    if (!out)
        throw std::runtime_error("cannot write " + full.string());
}

QByteArray TempDir::read(const std::filesystem::path& relative) const
{
    QFile file(qpath(relative));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + (m_path / relative).string());
    return file.readAll();
}

void TempDir::mkdir(const std::filesystem::path& relative) const
{
    std::filesystem::create_directories(m_path / relative);
}

void isolateUserFolders(const QString& root)
{
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        const QString dir = root + QLatin1Char('/') + QLatin1String(name);
        qputenv(name, dir.toLocal8Bit());
    }
    if (!qEnvironmentVariableIsSet("KARVELLO_PHONE"))
        qputenv("KARVELLO_PHONE", (root + QStringLiteral("/phone")).toLocal8Bit());
}

int runProgram(const QString& program, const QStringList& arguments, QString* output, const QString& workingDirectory,
               QString* errors)
{
    QProcess process;
    process.setProcessChannelMode(errors ? QProcess::SeparateChannels : QProcess::MergedChannels);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        return -1;
    process.closeWriteChannel();
    process.waitForFinished(-1);
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    if (errors)
        *errors = QString::fromUtf8(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace testing_support
