// Archives of other writers, and damaged or unsupported ones.
#include "ArchiveTestSupport.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

using namespace platform;
using namespace archive_test;

namespace {

// The set covers a text in the top folder, a name beyond ASCII inside a subfolder, an entry
// without content and random data that deflate can hardly shrink. The damage cases further down
// all aim at kPlain.
const QString kPlain = QStringLiteral("plain.txt");
const QString kUnicode = QStringLiteral("ünïcödé/日本.txt");
const QString kEmpty = QStringLiteral("empty.dat");
const QString kRandom = QStringLiteral("random.bin");

// The folder that the other writers archive.
std::vector<Entry> makeSource(const testing_support::TempDir& dir)
{
    // The returned list is what every reader result is compared with, so names and contents here
    // must stay exactly what is written to disk below src.
    const std::vector<Entry> files = {
        {kPlain, textBytes(60000)}, {kUnicode, textBytes(3000)}, {kEmpty, {}}, {kRandom, randomBytes(200000, 7)}};
    for (const Entry& f : files)
        dir.write(std::filesystem::path("src") / f.name.toStdString(), f.content);
    return files;
}

// The method is the number the ZIP format uses: 0 stores, 8 deflates. Names are made relative to
// the source folder, so that they equal the names in makeSource.
const QString kPythonZip = QStringLiteral(R"(
import os, sys, zipfile
out, method, src = sys.argv[1], int(sys.argv[2]), sys.argv[3]
with zipfile.ZipFile(out, 'w', method) as z:
    for root, dirs, files in os.walk(src):
        for f in sorted(files):
            full = os.path.join(root, f)
            z.write(full, os.path.relpath(full, src))
)");

// Entries are looked up by name, so their order does not matter, and extra ones, such as the
// folder entries some writers add, do no harm. A missing entry ends this function but not the
// calling test.
void expectContent(const QString& path, const std::vector<Entry>& files)
{
    ZipArchive archive(StorageFile::fromPath(path), ZipArchiveMode::Read);
    for (const Entry& f : files) {
        SCOPED_TRACE(f.name.toStdString());
        ZipArchiveEntry* entry = archive.getEntry(f.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->length(), quint64(f.content.size()));
        EXPECT_EQ(readEntry(*entry), f.content);
    }
}

// A non-zero exit code is recorded as a failure together with the program's output, but does not
// end the test; the code is returned so that the caller can skip what depends on the result.
int run(const QString& program, const QStringList& arguments, const QString& workingDirectory)
{
    QString output;
    const int code = testing_support::runProgram(program, arguments, &output, workingDirectory);
    EXPECT_EQ(code, 0) << program.toStdString() << ": " << output.toStdString();
    return code;
}

} // namespace

TEST(ZipRead, ReadsWhatOtherWritersWrite)
{
    testing_support::TempDir dir;
    // Set before any program is started, so that those that inherit the environment take the file
    // names as UTF-8.
    qputenv("LC_ALL", "C.UTF-8");
    const std::vector<Entry> files = makeSource(dir);
    const QString src = dir.qpath("src");
    // The folder is named instead of the file in it, so the writers have to descend into it
    // themselves. The names are relative to src, which is the working directory of each run.
    const QStringList names = {kPlain, QStringLiteral("ünïcödé"), kEmpty, kRandom};
    struct Writer {
        const char* name;
        QString program;
        QStringList arguments;
    };
    const QString out = dir.qpath("out.zip");
    const std::vector<Writer> writers = {
        // Without the UTF-8 flag on its UTF-8 names.
        {"zip", QStringLiteral("zip"), QStringList{QStringLiteral("-qr"), out} + names},
        {"7-Zip", QStringLiteral("7zz"), QStringList{QStringLiteral("a"), QStringLiteral("-tzip"), out} + names},
        {"bsdtar", QStringLiteral("bsdtar"),
         QStringList{QStringLiteral("-cf"), out, QStringLiteral("--format"), QStringLiteral("zip")} + names},
        {"python stored", QStringLiteral("python3"), {QStringLiteral("-c"), kPythonZip, out, QStringLiteral("0"), src}},
        {"python deflated",
         QStringLiteral("python3"),
         {QStringLiteral("-c"), kPythonZip, out, QStringLiteral("8"), src}},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        // zip and 7zz add to an archive that already exists, so without this an entry left by the
        // previous writer could hide a fault of the next.
        QFile::remove(out);
        if (run(w.program, w.arguments, src) != 0)
            continue;
        expectContent(out, files);
    }
}

TEST(ZipRead, NamesWithoutTheUtf8FlagAreUtf8WhenValidElseCodePage437)
{
    testing_support::TempDir dir;
    // Python sets the flag on every name beyond ASCII; ASCII stand-ins of the same length are
    // replaced with the bytes afterwards, in the local header and in the directory.
    runPython(QStringLiteral("import sys, zipfile\n"
                             "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                             "    z.writestr('UUUUUUUUUUUUU.txt', b'utf8')\n"
                             "    z.writestr('Crger.txt', b'cp437')\n"),
              {dir.qpath("names.zip")});
    QByteArray bytes = dir.read("names.zip");
    bytes.replace("UUUUUUUUUUUUU.txt", QStringLiteral("naïve-日本.txt").toUtf8());
    // Byte 0x84 is "ä" in code page 437. In UTF-8 it can only continue a character, not begin one,
    // so the name is invalid there and the fallback must apply.
    bytes.replace("Crger.txt", "\x84rger.txt");
    dir.write("names.zip", bytes);

    const std::vector<Entry> entries = readArchive(dir.qpath("names.zip"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, QStringLiteral("naïve-日本.txt"));
    EXPECT_EQ(entries[0].content, "utf8");
    EXPECT_EQ(entries[1].name, QStringLiteral("ärger.txt"));
    EXPECT_EQ(entries[1].content, "cp437");
}

TEST(ZipRead, ArchiveAfterLeadingBytesIsRead)
{
    testing_support::TempDir dir;
    const std::vector<Entry> files = makeSource(dir);
    runPython(kPythonZip, {dir.qpath("plain.zip"), QStringLiteral("8"), dir.qpath("src")});
    // The offsets in the archive still count from its own start, so each is now 5000 too small for
    // the file. The reader has to find this shift and apply it to the directory and to every local
    // header.
    dir.write("stub.zip", randomBytes(5000, 3) + dir.read("plain.zip"));
    expectContent(dir.qpath("stub.zip"), files);
}

TEST(ZipRead, WriteProtectedArchiveIsReadThroughAReadOnlyDescriptor)
{
    testing_support::TempDir dir;
    const std::vector<Entry> files = makeSource(dir);
    const QString path = dir.qpath("protected.zip");
    runPython(kPythonZip, {path, QStringLiteral("8"), dir.qpath("src")});
    ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), 0444), 0);

    // The archive has to stay open during the loop, because the loop looks for its descriptor
    // among those of this process.
    ZipArchive archive(StorageFile::fromPath(path), ZipArchiveMode::Read);
    // Permissions do not stop every user, so the descriptor's own mode is checked too.
    int descriptors = 0;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        // A link that cannot be read sets the error code and gives an empty path, which matches
        // nothing and is skipped, where the overload without the code would throw.
        std::error_code error;
        if (std::filesystem::read_symlink(fd.path(), error).string() != path.toStdString())
            continue;
        ++descriptors;
        QFile info(QStringLiteral("/proc/self/fdinfo/") + QString::fromStdString(fd.path().filename().string()));
        ASSERT_TRUE(info.open(QIODevice::ReadOnly));
        const QByteArray text = info.readAll();
        const qsizetype at = text.indexOf("flags:");
        ASSERT_GE(at, 0);
        // The flags are written in octal after the six characters of "flags:". Masking with
        // O_ACCMODE drops bits such as O_CLOEXEC and leaves only the access mode.
        const int flags = text.mid(at + 6, text.indexOf('\n', at) - at - 6).trimmed().toInt(nullptr, 8);
        EXPECT_EQ(flags & O_ACCMODE, O_RDONLY);
    }
    // Without this count the test would also pass if the loop had found no descriptor of the
    // archive at all.
    EXPECT_EQ(descriptors, 1);
    for (const Entry& f : files)
        EXPECT_EQ(readEntry(*archive.getEntry(f.name)), f.content);
}

namespace {

// The steps in the order a reader goes through them; a case states at which one its error has to
// appear.
enum class Stage { OpenArchive, OpenEntry, Read };

// The offset of the n-th occurrence of what in bytes.
qsizetype find(const QByteArray& bytes, const QByteArray& what, int n)
{
    // Starting at -1 makes the first search begin at 0, and each later one begins a byte after the
    // previous hit. The bytes must hold at least n occurrences.
    qsizetype at = -1;
    for (int i = 0; i < n; ++i)
        at = bytes.indexOf(what, at + 1);
    return at;
}

void put32(QByteArray& bytes, qsizetype at, quint32 value)
{
    // ZIP numbers are little-endian, so the lowest byte goes first: 0x01020304 is written as 04 03
    // 02 01.
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * i));
}

quint32 get32(const QByteArray& bytes, qsizetype at)
{
    quint32 v = 0;
    // The cast to quint8 comes first because char may be signed: a byte of 0x80 or more would
    // otherwise be sign-extended and set all the higher bits.
    for (int i = 0; i < 4; ++i)
        v |= quint32(quint8(bytes[at + i])) << (8 * i);
    return v;
}

// Where an entry's compressed data begins, from its local header (the first occurrence of its name).
qsizetype dataOffset(const QByteArray& bytes, const QByteArray& name)
{
    // The two bytes before the name in a local header are the length of the extra field, which
    // follows the name. With the name "plain.txt" at 30 and no extra field, the data begins at 30
    // + 9 + 0 = 39.
    const qsizetype at = find(bytes, name, 1);
    return at + name.size() + quint8(bytes[at - 2]) + 256 * quint8(bytes[at - 1]);
}

// Its directory record (the second occurrence of its name).
qsizetype directoryRecord(const QByteArray& bytes, const QByteArray& name)
{
    // The name follows the 46 fixed bytes of a directory record. The second occurrence is the
    // directory's only because each name appears once among the local headers and not in the data
    // before it.
    return find(bytes, name, 2) - 46;
}

} // namespace

TEST(ZipRead, DamagedAndUnsupportedArchivesFailWithTheirKind)
{
    testing_support::TempDir dir;
    makeSource(dir);
    const QString src = dir.qpath("src");
    runPython(kPythonZip, {dir.qpath("deflated.zip"), QStringLiteral("8"), src});
    runPython(kPythonZip, {dir.qpath("stored.zip"), QStringLiteral("0"), src});
    run(QStringLiteral("zip"),
        {QStringLiteral("-q"), QStringLiteral("-P"), QStringLiteral("pw"), dir.qpath("encrypted.zip"), kPlain}, src);
    run(QStringLiteral("7zz"),
        {QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mm=BZip2"), dir.qpath("bzip2.zip"), kPlain},
        src);
    // The damage functions hold this by reference, so it has to outlive the list of cases.
    const QByteArray plain = kPlain.toUtf8();

    struct Case {
        const char* what;
        const char* source;
        std::function<void(QByteArray&)> damage;
        Stage stage;
        ErrorKind kind;
    };
    // A local header has 30 fixed bytes before the name, so going back 30 hits its signature. That
    // damage is expected only when the entry is opened, whereas a broken directory record must
    // already stop the archive from opening.
    const std::vector<Case> cases = {
        {"a flipped byte in deflated data", "deflated.zip",
         [&](QByteArray& b) { b[dataOffset(b, plain) + 500] = char(b[dataOffset(b, plain) + 500] ^ 0x55); },
         Stage::Read, ErrorKind::Corrupt},
        {"a flipped byte in stored data", "stored.zip",
         [&](QByteArray& b) { b[dataOffset(b, plain) + 500] = char(b[dataOffset(b, plain) + 500] ^ 0x01); },
         Stage::Read, ErrorKind::Corrupt},
        {"deflated data cut short", "deflated.zip",
         [&](QByteArray& b) {
             // Offset 20 of the record is the compressed length. Halving it makes the data end
             // before the deflate stream does.
             const qsizetype record = directoryRecord(b, plain);
             put32(b, record + 20, get32(b, record + 20) / 2);
         },
         Stage::Read, ErrorKind::Corrupt},
        {"more content than recorded", "deflated.zip",
         [&](QByteArray& b) {
             // Offset 24 is the uncompressed length. With 59999 recorded for 60000 bytes, the
             // stream yields one byte too many. The local header keeps the old number, so the case
             // counts on the directory's value being used.
             const qsizetype record = directoryRecord(b, plain);
             put32(b, record + 24, get32(b, record + 24) - 1);
         },
         Stage::Read, ErrorKind::Corrupt},
        {"a broken local header", "deflated.zip", [&](QByteArray& b) { b[find(b, plain, 1) - 30] = 'X'; },
         Stage::OpenEntry, ErrorKind::Corrupt},
        {"a broken directory record", "deflated.zip", [&](QByteArray& b) { b[directoryRecord(b, plain)] = 'X'; },
         Stage::OpenArchive, ErrorKind::Corrupt},
        {"a truncated file", "deflated.zip", [](QByteArray& b) { b.truncate(b.size() / 2); }, Stage::OpenArchive,
         ErrorKind::Corrupt},
        {"a file that is not an archive", "deflated.zip", [](QByteArray& b) { b = textBytes(100000); },
         Stage::OpenArchive, ErrorKind::Corrupt},
        {"an empty file", "deflated.zip", [](QByteArray& b) { b.clear(); }, Stage::OpenArchive, ErrorKind::Corrupt},
        {"an encrypted entry", "encrypted.zip", [](QByteArray&) {}, Stage::OpenEntry, ErrorKind::Unsupported},
        {"an unsupported method", "bzip2.zip", [](QByteArray&) {}, Stage::OpenEntry, ErrorKind::Unsupported},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read anew for each case, so that one case's damage does not carry over into the next.
        QByteArray bytes = dir.read(c.source);
        c.damage(bytes);
        dir.write("case.zip", bytes);
        const QString path = dir.qpath("case.zip");
        const auto expectError = [&](const Error& e, Stage stage) {
            EXPECT_EQ(stage, c.stage) << e.what();
            EXPECT_EQ(e.kind(), c.kind) << e.what();
            EXPECT_EQ(e.path(), path);
            // While the archive is being opened no entry is concerned yet, so only errors from
            // later stages have to name one.
            if (stage != Stage::OpenArchive)
                EXPECT_TRUE(e.message().contains(kPlain)) << e.what();
        };
        try {
            ZipArchive archive(StorageFile::fromPath(path), ZipArchiveMode::Read);
            ZipArchiveEntry* entry = archive.getEntry(kPlain);
            ASSERT_NE(entry, nullptr);
            std::unique_ptr<Stream> stream;
            // The inner try holds nothing but open(), so that its errors are told apart from those
            // of the constructor, which reach the outer handler.
            try {
                stream = entry->open();
            } catch (const Error& e) {
                expectError(e, Stage::OpenEntry);
                continue;
            }
            QByteArray content;
            char buffer[4096];
            qint64 n;
            while ((n = stream->read(buffer, sizeof buffer)) > 0)
                content.append(buffer, n);
            // A read reports failure by returning -1 and keeping the error in failure(), while 0
            // would mean that the damage had passed as a normal end. finish() then has to throw as
            // well.
            ASSERT_EQ(n, -1) << "read to the end without an error";
            ASSERT_TRUE(stream->failure().has_value());
            expectError(*stream->failure(), Stage::Read);
            EXPECT_THROW(stream->finish(), Error);
        } catch (const Error& e) {
            expectError(e, Stage::OpenArchive);
        }
    }
}
