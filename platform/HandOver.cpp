/*
 * Starts a program, polls for its end until a deadline and turns the outcome into yes or no. A
 * child that ends in time is judged by its exit status; one still running counts as success and is
 * left to a detached thread.
 */
#include "HandOver.h"

#include <QFile>

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace platform {

namespace {
// Waits for the child until the deadline; its exit status, or none while it runs on.
std::optional<int> waitUntil(pid_t child, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child)
            return status;
        // WIFEXITED does not take -1 for a normal exit, so handOver then answers false.
        if (ended < 0 && errno != EINTR)
            return -1;
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
} // namespace

bool handOver(const QString& program, const QStringList& arguments, int waitMs)
{
    std::vector<std::string> words{QFile::encodeName(program).toStdString()};
    for (const QString& argument : arguments)
        words.push_back(QFile::encodeName(argument).toStdString());
    // The pointers are taken only once words is complete, because its growth could move the
    // strings.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    if (::posix_spawnp(&child, argv.front(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    const std::optional<int> status =
        waitUntil(child, std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs));
    if (!status) {
        // Without a wait for it, the child would stay a zombie after it ends.
        std::thread([child] {
            while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
        return true;
    }
    return WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

} // namespace platform
