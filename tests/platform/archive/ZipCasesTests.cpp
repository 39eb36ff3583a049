// Archives that once made the reader or an update go wrong, kept as they were found (cases/).
#include "ArchiveTestSupport.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace platform;
using namespace archive_test;

namespace {

struct Case {
    const char* file;
    const char* fault;
    // As any reader sees the archive.
    std::vector<Entry> entries;
};

const Case kCases[] = {
    {"entry-after-directory.zip",
     "the entry's data lies after the directory, where an append wrote over it",
     {{QStringLiteral("a.txt"), "hello data after the directory"}}},
    {"data-in-directory.zip",
     "the entry's data runs into the directory, past the local header's extra field",
     {{QStringLiteral("a.txt"), QByteArray("PK\x01\x02\x14\x00\x14\x00\x00\x00", 10)}}},
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.file;
}

void expectEntries(const QString& path, const std::vector<Entry>& expected)
{
    const std::vector<Entry> read = readArchive(path);
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].name, expected[i].name);
        EXPECT_EQ(read[i].content, expected[i].content);
    }
}

class ZipCases : public ::testing::TestWithParam<Case> {};

// Read as it stands, then updated by an append and by a removal (which rewrites the archive): every
// entry of the case is still there, and another reader agrees.
TEST_P(ZipCases, ReadAndUpdatedWithoutLosingAnEntry)
{
    const Case& c = GetParam();
    SCOPED_TRACE(c.fault);
    testing_support::TempDir dir;
    const QString source = QStringLiteral(KARVELLO_SOURCE_DIR "/tests/platform/archive/cases/") + c.file;
    const QString path = dir.qpath("case.zip");
    ASSERT_TRUE(QFile::copy(source, path));
    expectEntries(path, c.entries);

    std::vector<Entry> expected = c.entries;
    {
        ZipArchive archive(StorageFile::fromPath(path), ZipArchiveMode::Update);
        writeEntry(archive, QStringLiteral("added.txt"), "added");
        archive.close();
    }
    expected.push_back({QStringLiteral("added.txt"), "added"});
    expectEntries(path, expected);
    expectPythonAccepts(path);

    {
        ZipArchive archive(StorageFile::fromPath(path), ZipArchiveMode::Update);
        archive.getEntry(QStringLiteral("added.txt"))->remove();
        archive.close();
    }
    expectEntries(path, c.entries);
    expectPythonAccepts(path);
}

INSTANTIATE_TEST_SUITE_P(Found, ZipCases, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.file;
    name.erase(name.find('.'));
    std::erase(name, '-');
    return name;
});

} // namespace
