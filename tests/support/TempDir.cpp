/*
 * Lays out files in a temporary folder, points the user's folders elsewhere through environment
 * variables, and runs child programs. A folder that cannot be created and a file that cannot be
 * opened throw. runProgram() connects the child to pipes, drain() empties them to their end, and
 * only then is the child waited for.
 */
#include "TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// m_dir is declared before m_path and so constructed first, which lets this initializer read its
// path.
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
    // The argument must be relative: operator/ drops m_path when its right side is absolute.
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
        // With root /tmp/x, XDG_CACHE_HOME becomes /tmp/x/XDG_CACHE_HOME. The folder itself is not
        // created here.
        const QString dir = root + QLatin1Char('/') + QLatin1String(name);
        qputenv(name, dir.toLocal8Bit());
    }
    // A value already in the environment wins over the one below root.
    if (!qEnvironmentVariableIsSet("KARVELLO_PHONE"))
        qputenv("KARVELLO_PHONE", (root + QStringLiteral("/phone")).toLocal8Bit());
}

namespace {

// Reads both pipes until the child closes them, so that neither fills while the other is waited on.
void drain(int out, int err, QByteArray& outBytes, QByteArray& errBytes)
{
    pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    QByteArray* sinks[2] = {&outBytes, &errBytes};
    int remaining = err >= 0 ? 2 : 1;
    while (remaining > 0) {
        if (poll(fds, err >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        for (int i = 0; i < 2; ++i) {
            // Any event leads to a read, not just POLLIN: a closed pipe with no data left may
            // report POLLHUP alone, and read() then returns 0.
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                sinks[i]->append(buffer, got);
            } else if (got == 0 || errno != EINTR) {
                // poll() ignores negative descriptors, so -1 retires a finished pipe. An
                // interrupted read leaves it in place for the next round.
                fds[i].fd = -1;
                --remaining;
            }
        }
    }
}

} // namespace

// The child is started by posix_spawn, not QProcess: QProcess starts it by a clone that shares the
// parent's memory, which the thread checker cannot follow.
int runProgram(const QString& program, const QStringList& arguments, QString* output, const QString& workingDirectory,
               QString* errors)
{
    int out[2];
    int err[2] = {-1, -1};
    // Close-on-exec keeps these descriptors out of started programs; the copies that dup2 makes
    // for the child lose the flag.
    if (pipe2(out, O_CLOEXEC) != 0)
        return -1;
    if (errors && pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return -1;
    }

    const QByteArray file = program.toLocal8Bit();
    const QByteArray directory = workingDirectory.toLocal8Bit();
    std::vector<QByteArray> words{file};
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    // The pointers refer to the buffers in words, so words must be complete before this and stay
    // unchanged until the spawn.
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors ? err[1] : out[1], STDERR_FILENO);
    if (!directory.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, directory.constData());
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, file.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write ends must be closed before drain(): while one is open, its pipe never
    // reaches end of file.
    close(out[1]);
    if (err[1] >= 0)
        close(err[1]);

    QByteArray outBytes;
    QByteArray errBytes;
    if (spawned == 0)
        drain(out[0], err[0], outBytes, errBytes);
    close(out[0]);
    if (err[0] >= 0)
        close(err[0]);
    // Output parameters keep their old values when the program could not be started.
    if (spawned != 0)
        return -1;

    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    if (output)
        *output = QString::fromUtf8(outBytes);
    if (errors)
        *errors = QString::fromUtf8(errBytes);
    // A child ended by a signal has no exit code and gives -1, the same as a failed start.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace testing_support
