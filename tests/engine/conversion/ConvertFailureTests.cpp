// Applications of a set that fail alone: names from the set that could lead out of the backup folder,
// archives that do not read, and what the error report of the run holds.
#include "ConversionFixture.h"

using namespace Karvello;
using namespace Karvello::ZelvrantConvert;
using namespace testing_support;

namespace {

// The set's archive with one stored entry whose content no longer matches its checksum.
void writeCorruptData(const TempDir& dir, const QString& entry)
{
    const std::filesystem::path archive = dir.path() / "data.zip";
    // Stored without compression, the text stands in the archive's bytes as it is, so that the
    // lines below can find it. A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(runProgram(QStringLiteral("python3"),
                         {QStringLiteral("-c"),
                          QStringLiteral("import sys, zipfile\n"
                                         "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_STORED) as z:\n"
                                         "    z.writestr(sys.argv[2], 'GOOD CONTENT')\n"),
                          QString::fromStdString(archive.string()), entry}),
              0);
    // Both texts are 12 bytes long, so the sizes and offsets in the archive stay right and only
    // the recorded checksum no longer fits. The count of 1 makes sure that the entry's content is
    // all that changes.
    QByteArray bytes = dir.read(archive);
    ASSERT_EQ(bytes.count("GOOD CONTENT"), 1);
    dir.write(archive, bytes.replace("GOOD CONTENT", "EVIL CONTENT"));
}

} // namespace

TEST_F(ConversionTest, FamilyNamesThatCannotNameAPlainFolderFailAlone)
{
    // Each holds data in the set's archive, so that only its name makes it fail.
    const QStringList hostile{QStringLiteral("../EscapedFromBackups"),
                              QStringLiteral(".."),
                              QStringLiteral("."),
                              QString(),
                              QStringLiteral("a/b"),
                              QStringLiteral("a\\b"),
                              QStringLiteral("C:evil"),
                              QStringLiteral("tab\tname"),
                              QStringLiteral("what?"),
                              QStringLiteral("nul") + QChar(0)};
    QList<SetApp> apps;
    QList<std::pair<QString, QByteArray>> entries;
    for (qsizetype i = 0; i < hostile.size(); ++i) {
        apps << SetApp{QStringLiteral("Hostile %1").arg(i), hostile[i], QStringLiteral("p%1").arg(i)};
        // The name with a null character gets no entry, yet its block must say InvalidName like
        // the others: the name is judged before the archive is searched for it.
        if (!hostile[i].contains(QChar(0)))
            entries << std::pair{hostile[i] + "/x.txt", QByteArray("x")};
    }
    // Listed last, so that its backup shows that the ten failures before it did not stop the run.
    apps << setNotes;
    entries << std::pair{notesFamily + "/LocalState/notes.txt", QByteArray("my notes")};
    writeMetadata(apps);
    writeData(entries);
    // A report of an earlier run stays as it is: this run's goes to a file of its own.
    backups.write("Convert Error Report.txt", "earlier run\r\n");

    const Helper::ConvertResult result = convertWholeSet();

    EXPECT_EQ(result.Count, hostile.size() + 1);
    EXPECT_EQ(result.SuccessedProgress, 1);
    // The whole listing is compared, so a folder made for one of the refused names would show
    // here.
    EXPECT_EQ(namesIn(backups.path()), (std::set<std::string>{notesFamily.toStdString(), "Convert Error Report.txt",
                                                              "Convert Error Report (2).txt"}));
    // "../EscapedFromBackups" would land beside the backup folder, where the listing above does
    // not look.
    EXPECT_FALSE(std::filesystem::exists(backups.path().parent_path() / "EscapedFromBackups"));
    EXPECT_EQ(namesIn(backupOf(notesFamily, setNotes.displayName)),
              (std::set<std::string>{"AppData.zip", "AppInfo.txt"}));
    EXPECT_EQ(backups.read("Convert Error Report.txt"), "earlier run\r\n");
    const QStringList blocks = reportBlocks(backups.path() / "Convert Error Report (2).txt");
    // An ASSERT, because the loop uses the block's index for hostile as well.
    ASSERT_EQ(blocks.size(), hostile.size());
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(blocks[i].toStdString());
        // Blocks follow the order of the metadata: block 4 must name 'Hostile 4' (a/b), and block
        // 3, of the empty name, 'Hostile 3' ().
        EXPECT_TRUE(blocks[i].contains(QStringLiteral(" 'Hostile %1' (%2) ").arg(i).arg(hostile[i])));
        EXPECT_TRUE(blocks[i].contains("platform::Error (InvalidName)"));
    }
}

TEST_F(ConversionTest, ArchiveThatDoesNotReadLeavesTheOlderBackupAsItWas)
{
    writeMetadata({setNotes});
    writeData({{notesFamily + "/LocalState/notes.txt", "first notes"}});
    ASSERT_EQ(convertWholeSet().SuccessedProgress, 1);
    const std::filesystem::path notes = backupOf(notesFamily, setNotes.displayName);
    const QByteArray archive = backups.read(notes / "AppData.zip");
    const QByteArray description = backups.read(notes / "AppInfo.txt");

    // Only "data.zip" is replaced. The metadata keeps its date and display name, so the second run
    // aims at the very folder that the first one made.
    writeCorruptData(sets, notesFamily + "/LocalState/notes.txt");
    const Helper::ConvertResult result = convertWholeSet();

    // Success tells that the run came to its end, not that an application was converted; the
    // failure shows in the count of 0, the empty Result and the report.
    EXPECT_TRUE(result.Success);
    EXPECT_EQ(result.SuccessedProgress, 0);
    EXPECT_TRUE(result.Result.empty());
    // The backup is alone in its family folder: the failed copy left no half-written folder beside
    // it.
    EXPECT_EQ(namesIn(notes.parent_path()), std::set<std::string>{notes.filename().string()});
    EXPECT_EQ(namesIn(notes), (std::set<std::string>{"AppData.zip", "AppInfo.txt"}));
    EXPECT_EQ(backups.read(notes / "AppData.zip"), archive);
    EXPECT_EQ(backups.read(notes / "AppInfo.txt"), description);
    const QStringList blocks = reportBlocks(backups.path() / "Convert Error Report.txt");
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_TRUE(blocks[0].contains("platform::Error (Corrupt)")) << blocks[0].toStdString();
}

TEST_F(ConversionTest, SetWithoutCreationDateIsAnError)
{
    writeMetadata({setNotes}, QString());
    writeData({{notesFamily + "/LocalState/notes.txt", "my notes"}});
    // A plain EXPECT_THROW could not look at the error's path, hence the try block; ADD_FAILURE
    // covers a run that returns.
    try {
        convertWholeSet();
        ADD_FAILURE() << "converted";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.path(), sets.qpath("metadata.json"));
    }
    // The whole run fails here, not one application, so there is not even an error report.
    EXPECT_TRUE(namesIn(backups.path()).empty());
}
