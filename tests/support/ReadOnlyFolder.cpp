/*
 * Takes write permission from a folder for the guard's lifetime and, when run by root, also tries
 * to set the immutable flag. That attempt may fail, so holds() tests the result with a real file.
 */
#include "ReadOnlyFolder.h"

#include "TempDir.h"

#include <QFile>
#include <QString>

#include <unistd.h>

namespace testing_support {

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder) : m_folder(std::move(folder))
{
    using std::filesystem::perms;
    std::filesystem::permissions(m_folder, perms::owner_read | perms::owner_exec | perms::group_read |
                                               perms::group_exec | perms::others_read | perms::others_exec);
    // Root writes past the mode bits; not past the immutable flag.
    if (geteuid() == 0)
        m_immutable =
            runProgram(QStringLiteral("chattr"), {QStringLiteral("+i"), QString::fromStdString(m_folder)}) == 0;
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // The flag goes first: an immutable folder refuses a mode change, even from root.
    if (m_immutable)
        runProgram(QStringLiteral("chattr"), {QStringLiteral("-i"), QString::fromStdString(m_folder)});
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
}

bool ReadOnlyFolder::holds() const
{
    QFile file(QString::fromStdString(m_folder / "probe.txt"));
    if (!file.open(QIODevice::WriteOnly))
        return true;
    // The successful open has created the file, so it is removed again.
    file.remove();
    return false;
}

} // namespace testing_support
