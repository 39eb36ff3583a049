#pragma once

#include "support/TempDir.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <utility>
#include <vector>

namespace zip_tests {

// (full name, content); a name ending with "/" is a directory entry.
using Entries = std::vector<std::pair<QString, QByteArray>>;

// Archives are written and read back by Python's zipfile, a reader independent of ours.
void writeArchive(const QString& path, const Entries& entries);
QStringList entryNames(const QString& path);
QByteArray entryContent(const QString& path, const QString& name);
qint64 compressedSize(const QString& path, const QString& name);
// unzip -t finds no fault.
bool archiveTestsClean(const QString& path);

// Every file and folder below root, relative, folders ending with "/", sorted.
QStringList tree(const std::filesystem::path& root);

// Makes a file refuse writing even to the superuser, for as long as this lives.
class WriteProtection {
public:
    explicit WriteProtection(std::filesystem::path file);
    ~WriteProtection();
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;
    // False when the file system let a write through anyway.
    bool holds() const;

private:
    std::filesystem::path m_file;
    bool m_immutable = false;
};

} // namespace zip_tests
