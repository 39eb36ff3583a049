/*
 * Produces test data, passes entries through the archive's own streams, and has other programs
 * judge the files. The outside checks run python3, unzip, 7zz and bsdtar as child processes, so
 * these must be installed where the tests run. They take a path and see only what is on disk, so
 * an archive being written has to be closed first.
 */
#include "ArchiveTestSupport.h"

#include "support/TempDir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <random>

namespace archive_test {

using namespace platform;

QByteArray randomBytes(qsizetype size, quint32 seed)
{
    // The standard fixes this generator's sequence, so a seed gives the same bytes everywhere; the
    // low byte of each number is kept.
    std::mt19937 random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random());
    return bytes;
}

QByteArray textBytes(qsizetype size)
{
    QByteArray bytes;
    // Adds whole numbered lines until the size is reached, then cuts the surplus, so the last line
    // may be incomplete.
    for (int line = 0; bytes.size() < size; ++line)
        bytes += "Line " + QByteArray::number(line) + ": the quick brown fox jumps over the lazy dog.\n";
    bytes.truncate(size);
    return bytes;
}

void writeEntry(ZipArchive& archive, const QString& name, const QByteArray& content, CompressionLevel level)
{
    ZipArchiveEntry* entry = archive.createEntry(name, level);
    const auto stream = entry->open();
    // A failed assertion returns from this helper only, leaving the entry unfinished; the calling
    // test goes on.
    ASSERT_EQ(stream->write(content), content.size()) << stream->errorString().toStdString();
    stream->finish();
}

QByteArray readAll(Stream& stream)
{
    QByteArray content;
    char buffer[65536];
    for (;;) {
        // A short read is not the end; only zero is. A negative count leaves through the
        // exception, so it never reaches append().
        const qint64 n = stream.read(buffer, sizeof buffer);
        if (n < 0)
            stream.throwFailure();
        if (n == 0)
            return content;
        content.append(buffer, n);
    }
}

QByteArray readEntry(ZipArchiveEntry& entry)
{
    const auto stream = entry.open();
    QByteArray content = readAll(*stream);
    // Finishing after the last byte is the step that reports a CRC mismatch, so content that reads
    // without error is still checked.
    stream->finish();
    return content;
}

std::vector<Entry> readArchive(const QString& path)
{
    ZipArchive archive(StorageFile::fromPath(path), ZipArchiveMode::Read);
    std::vector<Entry> result;
    for (ZipArchiveEntry* entry : archive.entries())
        result.push_back({entry->fullName(), readEntry(*entry)});
    archive.close();
    return result;
}

QByteArray runPython(const QString& script, const QStringList& arguments)
{
    QString output;
    QString errors;
    // An expectation rather than an assertion, as the function returns a value: after a failure
    // the caller still gets whatever was printed.
    EXPECT_EQ(testing_support::runProgram(QStringLiteral("python3"),
                                          QStringList{QStringLiteral("-c"), script} + arguments, &output, {}, &errors),
              0)
        << errors.toStdString();
    return output.toUtf8();
}

std::vector<PythonEntry> pythonEntries(const QString& path)
{
    // The stored bytes are located by hand: the local header has 30 fixed bytes, with the lengths
    // of name and extra field at 26 and 28, so data begins at header_offset + 30 + n + e. Content
    // travels as base64 because JSON cannot hold arbitrary bytes.
    static const QString script = QStringLiteral(R"(
import base64, hashlib, json, struct, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    entries = []
    for i in z.infolist():
        z.fp.seek(i.header_offset)
        n, e = struct.unpack('<HH', z.fp.read(30)[26:30])
        z.fp.seek(i.header_offset + 30 + n + e)
        raw = z.fp.read(i.compress_size)
        entries.append({'name': i.filename, 'content': base64.b64encode(z.read(i)).decode(),
                        'compressed': i.compress_size, 'raw': hashlib.sha256(raw).hexdigest(),
                        'flags': i.flag_bits})
    print(json.dumps(entries))
)");
    std::vector<PythonEntry> result;
    // If the script fails, its output does not parse and the result is an empty list.
    const QJsonArray entries = QJsonDocument::fromJson(runPython(script, {path})).array();
    for (const QJsonValue& value : entries) {
        const QJsonObject o = value.toObject();
        result.push_back({o[u"name"].toString(), QByteArray::fromBase64(o[u"content"].toString().toLatin1()),
                          quint64(o[u"compressed"].toInteger()), o[u"raw"].toString().toLatin1(), o[u"flags"].toInt()});
    }
    return result;
}

void expectUnzipAccepts(const QString& path)
{
    QString output;
    EXPECT_EQ(testing_support::runProgram(QStringLiteral("unzip"), {QStringLiteral("-tq"), path}, &output), 0)
        << output.toStdString();
}

void expect7zipAccepts(const QString& path)
{
    QString output;
    EXPECT_EQ(testing_support::runProgram(QStringLiteral("7zz"), {QStringLiteral("t"), path}, &output), 0)
        << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("Warning"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("Headers Error"))) << output.toStdString();
}

void expectPythonAccepts(const QString& path)
{
    const QByteArray output = runPython(QStringLiteral("import sys, zipfile\n"
                                                       "with zipfile.ZipFile(sys.argv[1]) as z:\n"
                                                       "    print(z.testzip())\n"),
                                        {path});
    // testzip() returns the first bad entry's name or None, and the script exits with zero in both
    // cases, so the printed text must be compared.
    EXPECT_EQ(output.trimmed(), "None") << output.toStdString();
}

void expectBsdtarAccepts(const QString& path)
{
    QString output;
    // Only lists the archive, so this judges its structure and not the content of the entries.
    EXPECT_EQ(testing_support::runProgram(QStringLiteral("bsdtar"), {QStringLiteral("-tf"), path}, &output), 0)
        << output.toStdString();
}

void expectReadersAccept(const QString& path)
{
    expectUnzipAccepts(path);
    expect7zipAccepts(path);
    expectPythonAccepts(path);
    expectBsdtarAccepts(path);
}

} // namespace archive_test
