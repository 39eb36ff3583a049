// Update mode: appending in place, removing through a rewrite, and failures that must leave the old archive.
#include "ArchiveTestSupport.h"
#include "support/TempDir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

using namespace platform;
using namespace archive_test;

namespace {

// An archive written by Python, deflated; streamed (through a pipe, so with data descriptors) on demand.
void pythonArchive(const QString& path, bool streamed = false)
{
    // Pipe offers neither tell nor seek, so zipfile takes it for unseekable and puts lengths and
    // checksum behind the data. The tests rely on the order of entries: a.txt 0, b.bin 1, c/c.txt
    // 2 and the two dup.txt at 3 and 4. The random content is seeded and thus the same in every
    // run.
    runPython(QStringLiteral(R"(
import sys, zipfile, random
class Pipe:
    def __init__(self, f): self.f = f
    def write(self, b): return self.f.write(b)
    def flush(self): self.f.flush()
path, streamed = sys.argv[1], sys.argv[2] == '1'
out = open(path, 'wb')
with zipfile.ZipFile(Pipe(out) if streamed else out, 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('a.txt', 'text a\n' * 5000)
    z.writestr(zipfile.ZipInfo('b.bin'), random.Random(1).randbytes(300000), zipfile.ZIP_STORED)
    z.writestr('c/c.txt', 'text c\n' * 3000)
    z.writestr('dup.txt', 'first')
    z.writestr('dup.txt', 'second')
out.close()
)"),
              {path, streamed ? QStringLiteral("1") : QStringLiteral("0")});
}

// Holds only for an archive without a comment: the end record then closes the file, with the
// directory's offset in the four bytes before the two-byte comment length. In a file of 1000 bytes
// these are bytes 994 to 997.
quint64 directoryOffset(const QByteArray& archive)
{
    quint64 v = 0;
    for (int i = 0; i < 4; ++i)
        v |= quint64(quint8(archive[archive.size() - 6 + i])) << (8 * i);
    return v;
}

QByteArray entryContent(ZipArchive& archive, const char* name)
{
    ZipArchiveEntry* entry = archive.getEntry(QString::fromUtf8(name));
    // A missing entry gives a text that no entry has as content, so a comparison fails with a
    // readable value instead of a null pointer being followed.
    return entry ? readEntry(*entry) : QByteArray("(none)");
}

// Makes writes that pass limit bytes fail for as long as it lives (the signal ignored, so the
// write returns EFBIG).
class FileSizeLimit {
public:
    // The limit and the signal handling belong to the whole process, so writes made by worker
    // threads fail as well.
    explicit FileSizeLimit(quint64 limit)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // By default SIGXFSZ ends the process, so it has to be ignored before the limit takes
        // effect.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit now = m_old;
        // Only the soft limit is lowered. The hard one stays, so the destructor can raise the soft
        // limit again without privileges.
        now.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &now);
    }
    ~FileSizeLimit()
    {
        // The limit goes first, so that no write can run into it once the old signal handling is
        // back.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_old{};
    void (*m_handler)(int);
};

} // namespace

TEST(ZipUpdate, AppendsInPlaceKeepingOldEntriesByteExact)
{
    testing_support::TempDir dir;
    const QString path = dir.qpath("update.zip");
    pythonArchive(path);
    const QByteArray before = dir.read("update.zip");
    const std::vector<PythonEntry> old = pythonEntries(path);
    const QByteArray big = randomBytes(2 << 20, 5);
    {
        ZipArchive archive(StorageFile::fromPath(path), ZipArchiveMode::Update);
        // An old entry read while a new one is written.
        const auto reader = archive.getEntry(QStringLiteral("a.txt"))->open();
        const auto writer = archive.createEntry(QStringLiteral("copy/a.txt"))->open();
        char buffer[1000];
        qint64 n;
        while ((n = reader->read(buffer, sizeof buffer)) > 0)
            ASSERT_EQ(writer->write(buffer, n), n);
        ASSERT_EQ(n, 0);
        reader->finish();
        writer->finish();
        writeEntry(archive, QStringLiteral("new/ünï.bin"), big, CompressionLevel::Fastest);
        archive.createEntry(QStringLiteral("new/folder/"));
        // An old entry must also stay readable after new ones have been written and before the
        // close.
        EXPECT_EQ(entryContent(archive, "b.bin"), old[1].content);
        archive.close();
    }
    const QByteArray after = dir.read("update.zip");
    // Everything before the old directory must be unchanged. The directory itself is left out of
    // the comparison, as an update has to write a new one.
    const auto kept = qsizetype(directoryOffset(before));
    EXPECT_EQ(after.left(kept), before.left(kept));
    expectReadersAccept(path);

    // Opened again, the archive appends to what the first update wrote.
    {
        ZipArchive archive(StorageFile::fromPath(path), ZipArchiveMode::Update);
        writeEntry(archive, QStringLiteral("second.txt"), "second update", CompressionLevel::NoCompression);
        archive.close();
    }
    expectReadersAccept(path);
    const std::vector<PythonEntry> seen = pythonEntries(path);
    // Three entries come from the first update and one from the second, so they stand at 5 to 8
    // behind the five old ones.
    ASSERT_EQ(seen.size(), old.size() + 4);
    for (std::size_t i = 0; i < old.size(); ++i) {
        EXPECT_EQ(seen[i].name, old[i].name);
        EXPECT_EQ(seen[i].rawHash, old[i].rawHash);
    }
    const std::vector<Entry> ours = readArchive(path);
    EXPECT_EQ(ours[old.size()].name, QStringLiteral("copy/a.txt"));
    EXPECT_EQ(ours[old.size()].content, old[0].content);
    EXPECT_EQ(ours[old.size() + 1].content, big);
    EXPECT_EQ(ours[old.size() + 2].name, QStringLiteral("new/folder/"));
    EXPECT_EQ(ours[old.size() + 3].content, "second update");
}

TEST(ZipUpdate, OpeningWithoutChangesOrOnAnEmptyOrForeignFile)
{
    testing_support::TempDir dir;
    pythonArchive(dir.qpath("same.zip"));
    const QByteArray before = dir.read("same.zip");
    ZipArchive(StorageFile::fromPath(dir.qpath("same.zip")), ZipArchiveMode::Update).close();
    EXPECT_EQ(dir.read("same.zip"), before);

    // Unlike in Read mode, an empty file is accepted here, and closing it without adding anything
    // must still give an archive that Python can open.
    dir.write("empty.zip", {});
    ZipArchive(StorageFile::fromPath(dir.qpath("empty.zip")), ZipArchiveMode::Update).close();
    EXPECT_EQ(pythonEntries(dir.qpath("empty.zip")).size(), 0u);

    dir.write("text.zip", textBytes(3000));
    try {
        ZipArchive archive(StorageFile::fromPath(dir.qpath("text.zip")), ZipArchiveMode::Update);
        ADD_FAILURE() << "opened a text file as an archive";
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Corrupt);
        EXPECT_EQ(e.path(), dir.qpath("text.zip"));
    }
    EXPECT_EQ(dir.read("text.zip"), textBytes(3000));
}

TEST(ZipUpdate, RemovalCopiesTheRemainingEntriesRaw)
{
    testing_support::TempDir dir;
    const QString path = dir.qpath("remove.zip");
    pythonArchive(path, true);
    const std::vector<PythonEntry> old = pythonEntries(path);
    ASSERT_TRUE(old[0].flags & 0x08); // streamed: data descriptors
    {
        ZipArchive archive(StorageFile::fromPath(path), ZipArchiveMode::Update);
        // Of two entries with one name, the lookup gives the earlier; removing that one uncovers
        // the other.
        EXPECT_EQ(entryContent(archive, "dup.txt"), "first");
        archive.getEntry(QStringLiteral("b.bin"))->remove();
        archive.getEntry(QStringLiteral("dup.txt"))->remove();
        EXPECT_EQ(archive.getEntry(QStringLiteral("b.bin")), nullptr);
        EXPECT_EQ(entryContent(archive, "dup.txt"), "second"); // the next of that name shows
        writeEntry(archive, QStringLiteral("d.txt"), "added");
        EXPECT_EQ(archive.entries().size(), 4u);
        archive.close();
    }
    expectReadersAccept(path);
    const std::vector<PythonEntry> seen = pythonEntries(path);
    ASSERT_EQ(seen.size(), 4u);
    // Removing entries 1 and 3 moves c/c.txt from 2 to 1 and the second dup.txt from 4 to 2.
    const std::vector<std::pair<std::size_t, std::size_t>> kept = {{0, 0}, {1, 2}, {2, 4}}; // now, before
    for (const auto& [now, then] : kept) {
        SCOPED_TRACE(old[then].name.toStdString());
        EXPECT_EQ(seen[now].name, old[then].name);
        EXPECT_EQ(seen[now].rawHash, old[then].rawHash);
        EXPECT_EQ(seen[now].content, old[then].content);
        // The rewrite keeps the compressed bytes but not the data descriptors, so the flag
        // announcing them has to be cleared.
        EXPECT_FALSE(seen[now].flags & 0x08);
    }
    EXPECT_EQ(seen[3].name, QStringLiteral("d.txt"));
    EXPECT_EQ(seen[3].content, "added");
    // Hidden files are listed too, so that a temporary file left by the rewrite would show up.
    EXPECT_EQ(QDir(dir.qpath()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("remove.zip")});
}

TEST(ZipUpdate, FailedCloseLeavesTheOldArchive)
{
    testing_support::TempDir dir;
    const QString path = dir.qpath("fail.zip");
    pythonArchive(path);
    const QByteArray before = dir.read("fail.zip");
    const auto length = quint64(before.size());
    struct Case {
        const char* what;
        quint64 limit;
        std::function<void(ZipArchive&)> action;
        QString named; // the entry the close's error names, if any
    };
    // In the first case the old directory takes 5 * 46 + 31 bytes of names + 22 = 283 bytes. The
    // new one needs 338, after a local header of 39, so even when written from the old one's place
    // it ends at length + 94 plus the entry's data, beyond the limit of length + 100. In the last
    // case b.bin alone keeps 300000 stored bytes, far more than half the archive.
    const std::vector<Case> cases = {
        {"the directory does not fit", length + 100,
         [](ZipArchive& a) { writeEntry(a, QStringLiteral("small.txt"), textBytes(80)); }, QString()},
        {"an entry's data does not fit", length + 100000,
         [](ZipArchive& a) {
             // The content is compressed on the workers and written behind the writer's back, so
             // the failure may come with the write or only with the close; it comes either way.
             const auto stream = a.createEntry(QStringLiteral("big.bin"))->open();
             if (stream->write(randomBytes(3 << 20, 9)) == -1)
                 EXPECT_EQ(stream->failure()->kind(), ErrorKind::Io);
             // close() is used because finish() throws after a failure, and the error is to be
             // caught from the archive's close below.
             stream->close();
         },
         QStringLiteral("big.bin")},
        {"the rewritten archive does not fit", length / 2,
         [](ZipArchive& a) { a.getEntry(QStringLiteral("a.txt"))->remove(); }, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("fail.zip", before);
        // Opened before the limit applies and destroyed after it is lifted, so that only the
        // action and the close run under it.
        ZipArchive archive(StorageFile::fromPath(path), ZipArchiveMode::Update);
        {
            const FileSizeLimit limit(c.limit);
            c.action(archive);
            try {
                archive.close();
                ADD_FAILURE() << "the close succeeded";
            } catch (const Error& e) {
                EXPECT_EQ(e.kind(), ErrorKind::Io) << e.what();
                EXPECT_EQ(e.path(), path) << e.what();
                EXPECT_TRUE(e.message().contains(c.named)) << e.what();
            }
        }
        // The archive object still exists here, so the old bytes must be in place as soon as
        // close() has thrown, not only after the destructor.
        EXPECT_EQ(dir.read("fail.zip"), before);
        EXPECT_EQ(QDir(dir.qpath()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("fail.zip")});
    }
    expectReadersAccept(path);
}
