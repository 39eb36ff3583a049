// The set that the sample phone's generator writes converts whole on that phone: its metadata, its
// dates and its archive are read as the generator means them.
#include "ConversionFixture.h"

using namespace Karvello;
using namespace Karvello::ZelvrantConvert;
using namespace testing_support;

namespace {

// Python's zipfile compares the files under prefix in source with the whole of copy, names and bytes;
// the differences, none when they agree.
QString differences(const std::filesystem::path& source, const QString& prefix, const std::filesystem::path& copy)
{
    QString output;
    // The script drops the prefix from the source's names, so "F/LocalState/a" is compared with
    // "LocalState/a" for the prefix "F/". Going through the names of both sides finds missing and
    // extra files alike, and testzip checks the copy's checksums. A prefix that matches nothing
    // prints a line, since two empty sides would otherwise pass as equal.
    const int code = runProgram(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys, zipfile\n"
                        "src, prefix, dst = zipfile.ZipFile(sys.argv[1]), sys.argv[2], zipfile.ZipFile(sys.argv[3])\n"
                        "assert dst.testzip() is None\n"
                        "want = {n[len(prefix):]: src.read(n) for n in src.namelist()\n"
                        "        if n.startswith(prefix) and not n.endswith('/')}\n"
                        "got = {n: dst.read(n) for n in dst.namelist()}\n"
                        "if not want: print('nothing under', prefix)\n"
                        "for n in sorted(set(want) | set(got)):\n"
                        "    if want.get(n) != got.get(n): print('differs:', n)\n"),
         QString::fromStdString(source.string()), prefix, QString::fromStdString(copy.string())},
        &output);
    // A script that fails may print nothing; the added text keeps that from looking like
    // agreement.
    return code == 0 ? output : QStringLiteral("python3 failed: ") + output;
}

} // namespace

TEST_F(ConversionTest, SampleSetConvertsWholeOnTheSamplePhone)
{
    TestPhone sample;
    QString output;
    // All that follows reads what this generator writes, so the test stops here if it fails and
    // shows the generator's output.
    ASSERT_EQ(
        runProgram(QStringLiteral(KARVELLO_SOURCE_DIR "/tools/make-sample-phone"), {sample.dir().qpath()}, &output), 0)
        << output.toStdString();
    const platform::StorageFolder set =
        platform::StorageFolder::fromPath(sample.dir().qpath("Zelvrant/Full backup 2019-03-14"));
    const std::filesystem::path dataZip = sample.dir().path() / "Zelvrant/Full backup 2019-03-14/data.zip";

    // Read separately from the conversion, to have the listed names and ids to compare the backups
    // with.
    const auto listed = wait(Helper::GetDataBackupInfoCollection(set, {}, {}));
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->Apps.size(), 5u);
    EXPECT_EQ(listed->ZipFileSize, std::filesystem::file_size(dataZip));

    const Helper::ConvertResult result = wait(Helper::ConvertToKarvelloBackupInfo(
        set, backupFolder(), QStringLiteral("Convert Error Report.txt"), {}, progress.receiver()));

    EXPECT_EQ(result.Count, 5);
    EXPECT_EQ(result.SuccessedProgress, 5);
    ASSERT_EQ(result.Result.size(), 5u);
    // Backups are matched to the list by display name, because the family name of a legacy
    // application differs between the set and the installed package. The pointer refers into
    // listed->Apps, which must stay unchanged during the loop.
    for (const AppBackupInfoPtr& backup : result.Result) {
        const DataBackupInfo* app = nullptr;
        for (const DataBackupInfo& listedApp : listed->Apps)
            app = listedApp.DisplayName == backup->DisplayName() ? &listedApp : app;
        ASSERT_TRUE(app) << backup->DisplayName().toStdString();
        SCOPED_TRACE(app->DisplayName.toStdString());
        // 18:42:07Z is 00:12:07 of the next day here.
        const std::filesystem::path folder = backupOf(backup->FolderName(), app->DisplayName);
        ASSERT_TRUE(std::filesystem::is_directory(folder));
        // The slash ends the prefix at the folder's name, so that a folder whose name merely
        // starts the same is not counted in.
        EXPECT_EQ(differences(dataZip, app->FolderName() + "/", folder / "AppData.zip"), "");
        const QJsonObject info = readJson(folder / "AppInfo.txt");
        EXPECT_EQ(info["DateTimeUTC"].toString(), "2019-03-14T18:42:07.5612345Z");
        EXPECT_EQ(info["FullName"].toString(), app->PackageId);
    }
    // The legacy application under its braced folder, described by its installed package.
    const QString weather = QStringLiteral("{445C0E01-512C-412D-826F-9F0FCB15A6F2}");
    const QJsonObject weatherInfo = readJson(backupOf(weather, QStringLiteral("Tarnwick Weather")) / "AppInfo.txt");
    // Lower case without braces, as the package has it, while the folder above keeps the set's
    // form.
    EXPECT_EQ(weatherInfo["FamilyName"].toString(), "445c0e01-512c-412d-826f-9f0fcb15a6f2");
    EXPECT_EQ(weatherInfo["IsLegacyApp"], true);
    // Five backup folders and nothing else: an error report would be a sixth name.
    EXPECT_EQ(namesIn(backups.path()).size(), 5u);
}
