#pragma once

// Shared pieces of the archive tests: writing and reading entries through the archive, and the
// independent readers that judge what it writes.

#include "platform/archive/ZipArchive.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace archive_test {

// Deterministic bytes that do not compress.
QByteArray randomBytes(qsizetype size, quint32 seed);
// Text that compresses well.
QByteArray textBytes(qsizetype size);

void writeEntry(platform::ZipArchive& archive, const QString& name, const QByteArray& content,
                platform::CompressionLevel level = platform::CompressionLevel::Optimal);
// Reads the stream to its end; a failed read throws its error.
QByteArray readAll(platform::Stream& stream);
QByteArray readEntry(platform::ZipArchiveEntry& entry);

struct Entry {
    QString name;
    QByteArray content;
};
// Every entry of the archive at path, in archive order, as this archive reads it.
std::vector<Entry> readArchive(const QString& path);

// What Python's zipfile sees in the archive.
struct PythonEntry {
    QString name;
    QByteArray content;
    quint64 compressedLength;
    QByteArray rawHash; // of the compressed bytes
    int flags;
};
std::vector<PythonEntry> pythonEntries(const QString& path);

// The independent readers: each records a test failure, with its output, when it objects.
void expectUnzipAccepts(const QString& path);
void expect7zipAccepts(const QString& path); // no warning and no header error either
void expectPythonAccepts(const QString& path);
void expectBsdtarAccepts(const QString& path);
void expectReadersAccept(const QString& path);

// Runs a python script given as text with arguments; returns its standard output, failing the test
// on a non-zero exit.
QByteArray runPython(const QString& script, const QStringList& arguments);

} // namespace archive_test
