// The names a folder holds, listed once for an extraction: each creation must end as the folder's own
// routine (createFile with ReplaceExisting, createFolder with OpenIfExists) ends, on a phone folder,
// where names match ignoring case, and on a host folder, where they do not.
#include "StorageTestSupport.h"

#include "platform/FileStream.h"
#include "platform/FolderNames.h"
#include "platform/Storage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace platform;
using storage_test::namesOnDisk;

namespace {

struct Result {
    std::optional<ErrorKind> error;
    QString name; // of the item made or opened
    QStringList onDisk;
    QByteArray content; // of the file made, or of "inner" in the folder opened
    bool operator==(const Result&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Result& r)
{
    return out << (r.error ? int(*r.error) : -1) << " " << r.name.toStdString() << " ["
               << r.onDisk.join(u',').toStdString() << "] " << r.content.toStdString();
}

// Fills a folder with holders given as "name" (a file holding its name), "name/" (a folder holding
// "inner") or "name>" (a link to a file outside).
void fill(const testing_support::TempDir& dir, const std::filesystem::path& folder, const QStringList& holders)
{
    std::filesystem::create_directories(dir.path() / folder);
    for (QString holder : holders) {
        const bool isFolder = holder.endsWith(u'/');
        const bool isLink = holder.endsWith(u'>');
        if (isFolder || isLink)
            holder.chop(1);
        const std::filesystem::path at = folder / holder.toStdString();
        if (isLink)
            std::filesystem::create_symlink(dir.path() / "outside.txt", dir.path() / at);
        else
            dir.write(isFolder ? at / "inner" : at, holder.toUtf8());
    }
}

Result outcome(const testing_support::TempDir& dir, const std::filesystem::path& folder,
               const std::function<StorageItem()>& create)
{
    Result r;
    try {
        const StorageItem item = create();
        r.name = item.name();
        const std::filesystem::path at = folder / r.name.toStdString();
        const std::filesystem::path content = std::filesystem::is_directory(item.hostPath()) ? at / "inner" : at;
        if (std::filesystem::exists(dir.path() / content))
            r.content = dir.read(content);
    } catch (const Error& error) {
        r.error = error.kind();
    }
    r.onDisk = namesOnDisk(dir.path() / folder);
    return r;
}

TEST(FolderNames, EachCreationEndsAsTheFoldersOwn)
{
    const QStringList cases[] = {
        {},
        {"Notes"},
        {"NOTES"},
        {"notes", "NOTES"}, // the first in ordinal order is the one found
        {"NOTES/"},
        {"Notes/"},
        {"Notes>"},
        {"notes>"}, // a link is no item: passed over when matching
        {"other", "NoTeS", "Notes2"},
    };
    testing_support::TempDir dir;
    dir.write("outside.txt", "outside");
    storage_test::PhoneRootOverride phone{dir.path() / "phone"};
    int n = 0;
    for (const QStringList& holders : cases) {
        for (const bool onPhone : {true, false}) {
            for (const bool file : {true, false}) {
                SCOPED_TRACE(holders.join(u',').toStdString() + (onPhone ? " on the phone" : " on the host") +
                             (file ? ", a file" : ", a folder"));
                const std::filesystem::path base = onPhone ? "phone/C" : "host";
                const std::filesystem::path theirs = base / std::to_string(n++);
                const std::filesystem::path ours = base / std::to_string(n++);
                fill(dir, theirs, holders);
                fill(dir, ours, holders);
                const auto open = [&](const std::filesystem::path& folder) {
                    return StorageFolder::fromPath(onPhone ? QStringLiteral("C:\\") +
                                                                 QString::fromStdString(folder.filename().string())
                                                           : dir.qpath(folder));
                };
                const QString name = QStringLiteral("Notes");
                const Result expected = outcome(dir, theirs, [&]() -> StorageItem {
                    if (!file)
                        return open(theirs).createFolder(name, CreationCollisionOption::OpenIfExists);
                    const StorageFile made = open(theirs).createFile(name, CreationCollisionOption::ReplaceExisting);
                    made.open(FileAccessMode::ReadWrite)->write("new");
                    return made;
                });
                const Result actual = outcome(dir, ours, [&]() -> StorageItem {
                    FolderNames names(open(ours));
                    if (!file)
                        return names.openOrCreateFolder(name);
                    auto stream = names.replaceFile(name);
                    stream->write("new");
                    stream->finish();
                    return *open(ours).tryGetFile(name);
                });
                EXPECT_EQ(actual, expected);
            }
        }
    }
    EXPECT_EQ(dir.read("outside.txt"), "outside");
}

TEST(FolderNames, KnowsWhatItMadeItself)
{
    testing_support::TempDir dir;
    storage_test::PhoneRootOverride phone{dir.path() / "phone"};
    std::filesystem::create_directories(dir.path() / "phone/C/data");
    FolderNames names(StorageFolder::fromPath(QStringLiteral("C:\\data")));
    names.replaceFile(QStringLiteral("a.txt"))->write("first");
    // The file just made is found under another spelling and replaced; a file cannot become a folder.
    names.replaceFile(QStringLiteral("A.TXT"))->write("second");
    EXPECT_EQ(namesOnDisk(dir.path() / "phone/C/data"), QStringList{"A.TXT"});
    EXPECT_EQ(dir.read("phone/C/data/A.TXT"), "second");
    try {
        names.openOrCreateFolder(QStringLiteral("a.txt"));
        ADD_FAILURE() << "a folder over a file";
    } catch (const Error& error) {
        EXPECT_EQ(error.kind(), ErrorKind::WrongType);
    }
    const StorageFolder made = names.openOrCreateFolder(QStringLiteral("Sub"));
    EXPECT_EQ(names.openOrCreateFolder(QStringLiteral("SUB")).hostPath(), made.hostPath());
    EXPECT_EQ(namesOnDisk(dir.path() / "phone/C/data"), QStringList({"A.TXT", "Sub"}));
}

} // namespace
