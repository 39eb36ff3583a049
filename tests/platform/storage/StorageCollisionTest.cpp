// Creating and copying over names already taken, under each collision option.
#include "StorageTestSupport.h"

#include "platform/FileStream.h"
#include "platform/Storage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace platform;
using storage_test::contentOf;
using storage_test::namesOnDisk;

namespace {

// What already has the requested name before the call.
enum class Holder { Nothing, File, Folder };
// Opened keeps the old content, Replaced leaves an empty item under the same name, and Numbered
// leaves the old item alone and creates one with a number added.
enum class Outcome { Created, Opened, Replaced, Numbered, Fails };

// One row of the table. With createFile false the row calls createFolder; error has a meaning only
// where outcome is Fails, and its default fills the other rows.
struct CollisionCase {
    bool createFile;
    Holder holder;
    CreationCollisionOption option;
    Outcome outcome;
    ErrorKind error = ErrorKind::Io;
};

std::string describe(const CollisionCase& c)
{
    // Indexed by the value of Holder, so the texts must keep the order of that enum.
    static const char* holders[] = {"nothing", "a file", "a folder"};
    return std::string(c.createFile ? "file" : "folder") + " over " + holders[int(c.holder)] + ", option " +
           std::to_string(int(c.option));
}

TEST(StorageCollisions, CreateUnderEachOption)
{
    using enum CreationCollisionOption;
    // The 24 rows are two kinds of item times three holders times four options. FailIfExists
    // reports AlreadyExists whatever holds the name; OpenIfExists and ReplaceExisting work only on
    // an item of the same kind and otherwise give WrongType; GenerateUniqueName succeeds in each
    // row.
    const CollisionCase cases[] = {
        {true, Holder::Nothing, FailIfExists, Outcome::Created},
        {true, Holder::Nothing, OpenIfExists, Outcome::Created},
        {true, Holder::Nothing, ReplaceExisting, Outcome::Created},
        {true, Holder::Nothing, GenerateUniqueName, Outcome::Created},
        {true, Holder::File, FailIfExists, Outcome::Fails, ErrorKind::AlreadyExists},
        {true, Holder::File, OpenIfExists, Outcome::Opened},
        {true, Holder::File, ReplaceExisting, Outcome::Replaced},
        {true, Holder::File, GenerateUniqueName, Outcome::Numbered},
        {true, Holder::Folder, FailIfExists, Outcome::Fails, ErrorKind::AlreadyExists},
        {true, Holder::Folder, OpenIfExists, Outcome::Fails, ErrorKind::WrongType},
        {true, Holder::Folder, ReplaceExisting, Outcome::Fails, ErrorKind::WrongType},
        {true, Holder::Folder, GenerateUniqueName, Outcome::Numbered},
        {false, Holder::Nothing, FailIfExists, Outcome::Created},
        {false, Holder::Nothing, OpenIfExists, Outcome::Created},
        {false, Holder::Nothing, ReplaceExisting, Outcome::Created},
        {false, Holder::Nothing, GenerateUniqueName, Outcome::Created},
        {false, Holder::Folder, FailIfExists, Outcome::Fails, ErrorKind::AlreadyExists},
        {false, Holder::Folder, OpenIfExists, Outcome::Opened},
        {false, Holder::Folder, ReplaceExisting, Outcome::Replaced},
        {false, Holder::Folder, GenerateUniqueName, Outcome::Numbered},
        {false, Holder::File, FailIfExists, Outcome::Fails, ErrorKind::AlreadyExists},
        {false, Holder::File, OpenIfExists, Outcome::Fails, ErrorKind::WrongType},
        {false, Holder::File, ReplaceExisting, Outcome::Fails, ErrorKind::WrongType},
        {false, Holder::File, GenerateUniqueName, Outcome::Numbered},
    };
    for (const CollisionCase& c : cases) {
        // Adds the row's description to each failure reported in this pass of the loop.
        SCOPED_TRACE(describe(c));
        testing_support::TempDir dir;
        if (c.holder == Holder::File)
            dir.write("data.txt", "old");
        // Writing inner.txt makes data.txt a folder, and gives it content whose survival can be
        // checked.
        if (c.holder == Holder::Folder)
            dir.write("data.txt/inner.txt", "old");
        const StorageFolder folder = StorageFolder::fromPath(dir.qpath());
        const QString name = QStringLiteral("data.txt");

        // Stays empty when the call throws, which is how the checks below tell failure from
        // success for files and folders alike.
        std::optional<StorageItem> made;
        try {
            if (c.createFile)
                made = folder.createFile(name, c.option);
            else
                made = folder.createFolder(name, c.option);
        } catch (const Error& error) {
            // A row that should succeed but throws is reported here with the error's text. A row
            // that should fail but succeeds is caught by the check that made is empty.
            EXPECT_EQ(c.outcome, Outcome::Fails) << error.what();
            EXPECT_EQ(error.kind(), c.error);
            EXPECT_EQ(error.path(), dir.qpath("data.txt"));
        }
        if (c.outcome == Outcome::Fails) {
            EXPECT_FALSE(made);
        } else {
            ASSERT_TRUE(made);
            // A file's number goes before the extension, giving "data (2).txt". A folder's name
            // has no extension, so the number goes at the end: "data.txt (2)".
            const QString expected = c.outcome != Outcome::Numbered ? name
                                     : c.createFile                 ? QStringLiteral("data (2).txt")
                                                                    : QStringLiteral("data.txt (2)");
            EXPECT_EQ(made->name(), expected);
            EXPECT_EQ(made->path(), dir.qpath(expected.toStdString()));
            // Asks the file system itself for the kind, so an item of the wrong kind under the
            // right name still fails.
            EXPECT_EQ(c.createFile ? std::filesystem::is_regular_file(made->hostPath())
                                   : std::filesystem::is_directory(made->hostPath()),
                      true);
        }
        // The old item survives unless it was replaced; a replaced or new item is empty.
        const bool oldKept = c.holder != Holder::Nothing && c.outcome != Outcome::Replaced;
        // For example, a file under OpenIfExists, GenerateUniqueName or FailIfExists still reads
        // "old"; under ReplaceExisting it reads as empty.
        if (c.holder == Holder::File)
            EXPECT_EQ(dir.read("data.txt"), oldKept ? "old" : "");
        if (c.holder == Holder::Folder)
            EXPECT_EQ(namesOnDisk(dir.path() / "data.txt"), oldKept ? QStringList{"inner.txt"} : QStringList{});
    }
}

TEST(StorageCollisions, UniqueNamesCountOnAndKeepTheExtension)
{
    // Counting starts at 2 and goes on past taken numbers, so "a.txt" with "a (2).txt" present
    // gives "a (3).txt". Only the last dot starts an extension, which splits "archive.tar.gz"
    // before ".gz", and a leading dot does not start one. A free name is used unchanged.
    const struct {
        QStringList taken;
        QString name;
        QString expected;
    } cases[] = {
        {{"a.txt", "a (2).txt"}, "a.txt", "a (3).txt"},
        {{"archive.tar.gz"}, "archive.tar.gz", "archive.tar (2).gz"},
        {{".profile"}, ".profile", ".profile (2)"},
        {{"noext"}, "noext", "noext (2)"},
        {{}, "free.txt", "free.txt"},
    };
    for (const auto& c : cases) {
        testing_support::TempDir dir;
        for (const QString& taken : c.taken)
            dir.write(taken.toStdString(), "x");
        const StorageFolder folder = StorageFolder::fromPath(dir.qpath());
        EXPECT_EQ(folder.createFile(c.name, CreationCollisionOption::GenerateUniqueName).name(), c.expected);
    }
}

TEST(StorageCollisions, CopyUnderEachOption)
{
    // existingAfter is what target/copy.txt must hold afterwards: "source" only when it was
    // replaced, "old" both when the copy fails and when it goes to "copy (2).txt".
    const struct {
        NameCollisionOption option;
        QString result; // empty when the copy fails
        QByteArray existingAfter;
    } cases[] = {
        {NameCollisionOption::FailIfExists, {}, "old"},
        {NameCollisionOption::ReplaceExisting, "copy.txt", "source"},
        {NameCollisionOption::GenerateUniqueName, "copy (2).txt", "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.option));
        testing_support::TempDir dir;
        dir.write("source.txt", "source");
        dir.write("target/copy.txt", "old");
        const StorageFile source = StorageFile::fromPath(dir.qpath("source.txt"));
        const StorageFolder target = StorageFolder::fromPath(dir.qpath("target"));
        if (c.result.isEmpty()) {
            EXPECT_THROW(source.copyTo(target, QStringLiteral("copy.txt"), c.option), Error);
        } else {
            const StorageFile copy = source.copyTo(target, QStringLiteral("copy.txt"), c.option);
            EXPECT_EQ(copy.name(), c.result);
            EXPECT_EQ(contentOf(copy), "source");
        }
        EXPECT_EQ(dir.read("target/copy.txt"), c.existingAfter);
        // A copy leaves its source as it was, whether it succeeds or fails.
        EXPECT_EQ(dir.read("source.txt"), "source");
    }
}

// A copy that cannot be written leaves no partial file, and a replacing one leaves the old file whole.
TEST(StorageCollisions, AFailedCopyLeavesNothingHalfWritten)
{
    testing_support::TempDir dir;
    // Twice the limit set below, so the copy fails after it has begun. The file must be written
    // before the limit applies, or this setup would fail as well.
    dir.write("big.bin", QByteArray(200'000, 'b'));
    dir.write("target/big.bin", "old");
    const StorageFile source = StorageFile::fromPath(dir.qpath("big.bin"));
    const StorageFolder target = StorageFolder::fromPath(dir.qpath("target"));
    // The first pair fails while replacing an existing file, the second while creating a new one.
    for (auto [option, name] : {std::pair(NameCollisionOption::ReplaceExisting, "big.bin"),
                                std::pair(NameCollisionOption::FailIfExists, "new.bin")}) {
        // Copied out of the handler so that the checks can run after the inner block has lifted
        // the limit.
        std::optional<Error> failure;
        {
            storage_test::FileSizeLimit limit(100'000);
            try {
                source.copyTo(target, QString::fromLatin1(name), option);
            } catch (const Error& error) {
                failure = error;
            }
        }
        ASSERT_TRUE(failure) << name;
        EXPECT_EQ(failure->kind(), ErrorKind::Io);
        // The error must blame the target side, not the source. Only the folder is compared, which
        // leaves open the name of the file being written in it.
        EXPECT_TRUE(failure->path().startsWith(dir.qpath("target"))) << failure->what();
        // In the new.bin pass this also shows that neither the new name nor a temporary was left
        // behind.
        EXPECT_EQ(namesOnDisk(dir.path() / "target"), QStringList{"big.bin"});
        EXPECT_EQ(dir.read("target/big.bin"), "old");
    }
}

} // namespace
