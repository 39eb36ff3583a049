#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <filesystem>

namespace testing_support {

// A fresh folder that goes with the test, with small helpers to lay out files in it.
class TempDir {
public:
    TempDir();

    const std::filesystem::path& path() const { return m_path; }
    QString qpath() const { return QString::fromStdString(m_path.string()); }
    // path() / relative, as a QString.
    QString qpath(const std::filesystem::path& relative) const;

    // Writes content to path() / relative, creating the folders on the way.
    void write(const std::filesystem::path& relative, const QByteArray& content) const;
    QByteArray read(const std::filesystem::path& relative) const;
    void mkdir(const std::filesystem::path& relative) const;

private:
    QTemporaryDir m_dir;
    std::filesystem::path m_path;
};

// Points the user's settings, cache and data folders (XDG) and the phone folder below root, so that
// a test run touches none of the user's own.
void isolateUserFolders(const QString& root);

// Runs a program and returns its exit code; its output goes to *output when given, merged with its
// error output unless *errors is given for that.
int runProgram(const QString& program, const QStringList& arguments, QString* output = nullptr,
               const QString& workingDirectory = {}, QString* errors = nullptr);

} // namespace testing_support
