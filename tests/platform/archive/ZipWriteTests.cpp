// Archives written from scratch: what the independent readers see in them, and the rules of writing.
#include "ArchiveTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using namespace archive_test;

namespace {

// Writes ZIP archives into a temporary directory through ZipArchive, then reads them back through
// independent readers and through the library's own Read mode. An entry is created, opened as a
// stream and written before the next one starts, and the archive is closed before its file is
// examined. The refusal test runs each forbidden call on a fresh copy of a small base archive and
// checks that the copy still reads afterwards. The last test lets the archive go first and then
// uses the streams it handed out.
struct Written {
    QString name;
    QByteArray content;
    CompressionLevel level;
};

// The file is written before the StorageFile is made, so the path already exists when an archive
// opens it; without content it starts at zero bytes.
StorageFile newFile(const testing_support::TempDir& dir, const char* name, const QByteArray& content = {})
{
    dir.write(name, content);
    return StorageFile::fromPath(dir.qpath(name));
}

} // namespace

TEST(ZipWrite, MixedArchivePassesIndependentReaders)
{
    testing_support::TempDir dir;
    // The order matters: the checks on seen[0], seen[1], seen[2] and files[2] below refer to these
    // positions, so new cases belong after the third.
    const std::vector<Written> files = {
        {QStringLiteral("readme.txt"), textBytes(40000), CompressionLevel::Optimal},
        {QStringLiteral("Données/été.txt"), textBytes(5000), CompressionLevel::Fastest},
        {QStringLiteral("写真/照片 1.bin"), randomBytes(70000, 1), CompressionLevel::NoCompression},
        // Larger than the write buffer: its header is patched in the file, not in memory.
        {QStringLiteral("large/random.bin"), randomBytes(3 << 20, 2), CompressionLevel::Optimal},
        // Stored and larger than the write buffer: written past it, after the headers it holds.
        {QStringLiteral("large/stored.bin"), randomBytes(3 << 20, 3), CompressionLevel::NoCompression},
        {QStringLiteral("empty.txt"), {}, CompressionLevel::Optimal},
    };
    // The file starts with foreign bytes, so an archive appended to them instead of replacing them
    // would not begin with its first header.
    const StorageFile file = newFile(dir, "mixed.zip", "old content that Create must drop");
    {
        ZipArchive archive(file, ZipArchiveMode::Create);
        for (const Written& w : files)
            writeEntry(archive, w.name, w.content, w.level);
        // An entry that is created but not opened still has to appear in the directory, with no
        // content.
        archive.createEntry(QStringLiteral("never opened.txt")); // stays empty
        archive.createEntry(QStringLiteral("folder/"));
        archive.close();
    }
    const QString path = dir.qpath("mixed.zip");
    expectReadersAccept(path);

    std::vector<Entry> expected;
    // Entries are expected in the order of their creation, the six files and then the two made
    // without content, because the comparison goes index by index.
    for (const Written& w : files)
        expected.push_back({w.name, w.content});
    expected.push_back({QStringLiteral("never opened.txt"), {}});
    expected.push_back({QStringLiteral("folder/"), {}});

    const std::vector<PythonEntry> seen = pythonEntries(path);
    // This has to stop the test on a mismatch, since the loop below indexes seen by the positions
    // of expected.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name.toStdString());
        EXPECT_EQ(seen[i].name, expected[i].name);
        EXPECT_EQ(seen[i].content, expected[i].content);
        // The two encodings agree only when each character is below 0x80. For example, é is the
        // single byte E9 in Latin-1 but C3 A9 in UTF-8, so that name counts as not ASCII.
        const bool ascii = expected[i].name.toUtf8() == expected[i].name.toLatin1();
        // Bit 11 of the ZIP flags marks a UTF-8 name. It must be set for the accented and Chinese
        // names and stay clear for the plain ones.
        EXPECT_EQ(bool(seen[i].flags & 0x800), !ascii);
    }
    // Incompressible data stored or deflated, and text deflated at either level.
    EXPECT_EQ(seen[2].compressedLength, quint64(files[2].content.size()));
    // For the 40000 bytes of text this means fewer than 10000 compressed, and for the 5000 bytes
    // written at Fastest fewer than 1250.
    EXPECT_LT(seen[0].compressedLength, quint64(files[0].content.size()) / 4);
    EXPECT_LT(seen[1].compressedLength, quint64(files[1].content.size()) / 4);

    const std::vector<Entry> ours = readArchive(path);
    ASSERT_EQ(ours.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ours[i].name, expected[i].name);
        EXPECT_EQ(ours[i].content, expected[i].content);
    }

    ZipArchive archive(file, ZipArchiveMode::Read);
    ZipArchiveEntry* photo = archive.getEntry(QStringLiteral("写真/照片 1.bin"));
    ASSERT_NE(photo, nullptr);
    // name() is the part after the last slash, which is why the folder entry further down has an
    // empty one.
    EXPECT_EQ(photo->name(), QStringLiteral("照片 1.bin"));
    EXPECT_EQ(photo->length(), 70000u);
    EXPECT_EQ(&photo->archive(), &archive);
    // Read as any QIODevice: the end shows only at the end.
    const auto stream = photo->open();
    // QIODevice's default atEnd() is true when nothing is buffered and bytesAvailable() is 0. A
    // stream that kept that default while holding undelivered data would end a loop on atEnd()
    // before its first read.
    EXPECT_FALSE(stream->atEnd());
    EXPECT_EQ(stream->readAll(), files[2].content);
    EXPECT_TRUE(stream->atEnd());
    EXPECT_EQ(archive.getEntry(QStringLiteral("folder/"))->name(), QString());
    EXPECT_EQ(archive.getEntry(QStringLiteral("README.TXT")), nullptr); // names are matched exactly
}

TEST(ZipWrite, ArchiveWithoutEntriesIsValid)
{
    testing_support::TempDir dir;
    const StorageFile file = newFile(dir, "empty.zip");
    // The file has zero bytes at this point, which is not a ZIP archive, so close() has to write
    // the end-of-central-directory record even when there are no entries.
    ZipArchive(file, ZipArchiveMode::Create).close();
    EXPECT_EQ(pythonEntries(dir.qpath("empty.zip")).size(), 0u);
    expect7zipAccepts(dir.qpath("empty.zip"));
    EXPECT_TRUE(ZipArchive(file, ZipArchiveMode::Read).entries().empty());
}

TEST(ZipWrite, MisuseIsRefused)
{
    testing_support::TempDir dir;
    const StorageFile base = newFile(dir, "base.zip");
    {
        ZipArchive archive(base, ZipArchiveMode::Create);
        writeEntry(archive, QStringLiteral("a.txt"), "a");
        archive.close();
    }
    struct Case {
        const char* what;
        ZipArchiveMode mode;
        // Must throw from the call under test; a call that returns is reported as a failure by the
        // loop below.
        std::function<void(ZipArchive&)> action;
        ErrorKind kind;
    };
    // ZIP headers keep the length of a name in 16 bits, so 70000 letters exceed the limit of
    // 65535. The name with NUL is three characters long, as QString does not end at the zero.
    const std::vector<Case> cases = {
        {"empty name", ZipArchiveMode::Update, [](ZipArchive& a) { a.createEntry(QString()); },
         ErrorKind::InvalidArgument},
        {"name with NUL", ZipArchiveMode::Update,
         [](ZipArchive& a) { a.createEntry(QStringLiteral("a") + QChar(0) + QStringLiteral("b")); },
         ErrorKind::InvalidArgument},
        {"name too long", ZipArchiveMode::Update, [](ZipArchive& a) { a.createEntry(QString(70000, u'x')); },
         ErrorKind::InvalidArgument},
        {"create in Read mode", ZipArchiveMode::Read, [](ZipArchive& a) { a.createEntry(QStringLiteral("b")); },
         ErrorKind::NotSupported},
        {"remove in Read mode", ZipArchiveMode::Read, [](ZipArchive& a) { a.entries()[0]->remove(); },
         ErrorKind::NotSupported},
        {"remove in Create mode", ZipArchiveMode::Create,
         [](ZipArchive& a) { a.createEntry(QStringLiteral("a.txt"))->remove(); }, ErrorKind::NotSupported},
        {"a second entry while one is written", ZipArchiveMode::Update,
         [](ZipArchive& a) {
             // The stream needs a name: a temporary would be destroyed at the semicolon, and b
             // would no longer be open when c is created.
             const auto stream = a.createEntry(QStringLiteral("b"))->open();
             a.createEntry(QStringLiteral("c"));
         },
         ErrorKind::InvalidArgument},
        {"removing the entry being written", ZipArchiveMode::Update,
         [](ZipArchive& a) {
             ZipArchiveEntry* b = a.createEntry(QStringLiteral("b"));
             const auto stream = b->open();
             b->remove();
         },
         ErrorKind::InvalidArgument},
        {"an entry written twice", ZipArchiveMode::Update,
         [](ZipArchive& a) {
             ZipArchiveEntry* b = a.createEntry(QStringLiteral("b"));
             // The first open() and finish() must succeed; the error has to come from the second
             // open().
             b->open()->finish();
             b->open();
         },
         ErrorKind::InvalidArgument},
        {"an entry whose successor was created", ZipArchiveMode::Update,
         [](ZipArchive& a) {
             ZipArchiveEntry* b = a.createEntry(QStringLiteral("b"));
             // Creating c is allowed although b was never opened, but it settles b as an empty
             // entry, so opening b afterwards is refused.
             a.createEntry(QStringLiteral("c"));
             b->open();
         },
         ErrorKind::InvalidArgument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own copy because some actions leave further entries behind and Create
        // mode drops the old content.
        dir.write("case.zip", dir.read("base.zip"));
        const StorageFile file = StorageFile::fromPath(dir.qpath("case.zip"));
        ZipArchive archive(file, c.mode);
        try {
            c.action(archive);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            // Streams held by the action are already destroyed here by unwinding, so close() below
            // finds none of them open.
            EXPECT_EQ(e.kind(), c.kind) << e.what();
            EXPECT_EQ(e.path(), file.path());
        }
        archive.close();
        // The refused call left a valid archive with its entry.
        const std::vector<Entry> entries = readArchive(file.path());
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries[0].name, QStringLiteral("a.txt"));
        // In Create mode the a.txt found here is the one the action created and could not remove,
        // hence empty; in the other modes it is the base entry with its one byte.
        EXPECT_EQ(entries[0].content, c.mode == ZipArchiveMode::Create ? QByteArray() : QByteArray("a"));
    }
}

TEST(ZipWrite, StreamsOutlivingTheirArchiveFailCleanly)
{
    testing_support::TempDir dir;
    const StorageFile file = newFile(dir, "lifetime.zip");
    // Declared outside the blocks so that both streams outlive the archive that opened them.
    std::unique_ptr<Stream> writer;
    std::unique_ptr<Stream> reader;
    {
        ZipArchive archive(file, ZipArchiveMode::Create);
        writeEntry(archive, QStringLiteral("kept.txt"), "kept");
        archive.close();
    }
    {
        ZipArchive archive(file, ZipArchiveMode::Update);
        // In Update mode an existing entry can be read while a new one is being written.
        reader = archive.getEntry(QStringLiteral("kept.txt"))->open();
        writer = archive.createEntry(QStringLiteral("open.txt"))->open();
        ASSERT_EQ(writer->write("partial"), 7);
    } // the archive closes with both streams open
    char byte;
    // For a QIODevice -1 means an error, while 0 would look like a stream with nothing more to
    // give.
    EXPECT_EQ(reader->read(&byte, 1), -1);
    EXPECT_EQ(writer->write("more"), -1);
    const std::vector<Entry> entries = readArchive(file.path());
    ASSERT_EQ(entries.size(), 2u);
    // Closing the archive completes the open entry with the seven bytes already accepted; the
    // refused "more" must not reach the file.
    EXPECT_EQ(entries[1].content, "partial");
}
