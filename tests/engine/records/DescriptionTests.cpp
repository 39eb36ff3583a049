// The backup description's text: exactly what is written, and what reading takes, skips and refuses.
#include "engine/AppBackupInfo.h"

#include <gtest/gtest.h>

using namespace Karvello;

namespace {

AppBackupInfo describedBackup()
{
    AppInfoCached app(QStringLiteral("Example.Notes_abcdefghijklm"), false);
    app.setFullName(QStringLiteral("Example.Notes_1.0.0.0_arm__abcdefghijklm"));
    app.setDisplayName(QStringLiteral("Notes \"März\""));
    AppBackupInfo backup(app, QStringLiteral("Before: update"),
                         DateTimeUtc::fromIsoString(u"2017-05-03T14:22:09.5612345Z"), std::nullopt);
    backup.setDeviceModel(QStringLiteral("Lumia 950"));
    backup.setDeviceName(QStringLiteral("Phone"));
    // None of these belongs in the description.
    backup.setLogo(QByteArray("png"));
    backup.setIsFavorite(true);
    backup.setZipFileSize(2048);
    backup.setIsSingleFile(true);
    backup.setIsMinAppBackupInfo(true);
    return backup;
}

platform::ErrorKind readError(const QString& text)
{
    try {
        AppBackupInfo::JsonDeserialize(text, std::nullopt);
    } catch (const platform::Error& error) {
        return error.kind();
    }
    ADD_FAILURE() << "read without error: " << text.toStdString();
    return platform::ErrorKind::Io;
}

} // namespace

TEST(Description, WritesItsOwnPropertiesFirstThenTheCachedRecordsInOrder)
{
    EXPECT_EQ(describedBackup().JsonSerialize(), QStringLiteral(R"({
  "BackupName": "Before: update",
  "DateTimeUTC": "2017-05-03T14:22:09.5612345Z",
  "DeviceModel": "Lumia 950",
  "DeviceName": "Phone",
  "DisplayName": "Notes \"März\"",
  "FamilyName": "Example.Notes_abcdefghijklm",
  "FullName": "Example.Notes_1.0.0.0_arm__abcdefghijklm",
  "IsLegacyApp": false
})"));

    EXPECT_EQ(AppBackupInfo().JsonSerialize(), QStringLiteral(R"({
  "BackupName": null,
  "DateTimeUTC": null,
  "DeviceModel": null,
  "DeviceName": null,
  "DisplayName": null,
  "FamilyName": null,
  "FullName": null,
  "IsLegacyApp": false
})"));
}

TEST(Description, ReadsBackWhatItWrote)
{
    const AppBackupInfo written = describedBackup();
    const AppBackupInfoPtr read = AppBackupInfo::JsonDeserialize(written.JsonSerialize(), std::nullopt);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->BackupName(), written.BackupName());
    EXPECT_EQ(read->DateTimeUTC(), written.DateTimeUTC());
    EXPECT_EQ(read->DeviceModel(), "Lumia 950");
    EXPECT_EQ(read->DeviceName(), "Phone");
    EXPECT_EQ(read->DisplayName(), written.DisplayName());
    EXPECT_EQ(read->FamilyName(), written.FamilyName());
    EXPECT_EQ(read->FullName(), written.FullName());
    EXPECT_FALSE(read->IsLegacyApp());
    EXPECT_TRUE(read->Logo().isNull());
    EXPECT_FALSE(read->IsFavorite());
    EXPECT_FALSE(read->ZipFileSize());
    EXPECT_FALSE(read->IsSingleFile());
    EXPECT_FALSE(read->IsMinAppBackupInfo());
    EXPECT_FALSE(read->AppBackupDataFolder());
    EXPECT_EQ(read->JsonSerialize(), written.JsonSerialize());

    const AppBackupInfoPtr undated = AppBackupInfo::JsonDeserialize(AppBackupInfo().JsonSerialize(), std::nullopt);
    ASSERT_TRUE(undated);
    EXPECT_FALSE(undated->DateTimeUTC());
    EXPECT_TRUE(undated->FamilyName().isNull());
    EXPECT_EQ(undated->GenBackupNameFromDate(), "");
    EXPECT_TRUE(undated->MinInfo().endsWith("UnknownDate"));
}

TEST(Description, ReadsByteOrderMarksOffsetsAndForeignProperties)
{
    const QString text = QChar(0xFEFF) + QStringLiteral(R"({
  "Logo": "cG5n", "ZipFileSize": 12, "IsSingleFile": true, "IsFavorite": true, "Extra": {"nested": [1, 2]},
  "BackupName": "b", "DateTimeUTC": "2017-05-03T16:22:09.5+02:00", "familyname": "case-blind", "IsLegacyApp": true
})");
    const AppBackupInfoPtr read = AppBackupInfo::JsonDeserialize(text, std::nullopt);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->BackupName(), "b");
    EXPECT_EQ(read->DateTimeUTC()->toIsoString(), "2017-05-03T14:22:09.5Z");
    EXPECT_EQ(read->FamilyName(), "case-blind");
    EXPECT_TRUE(read->IsLegacyApp());
    EXPECT_TRUE(read->Logo().isNull());
    EXPECT_FALSE(read->ZipFileSize());
    EXPECT_FALSE(read->IsSingleFile());
    EXPECT_FALSE(read->IsFavorite());
    // Missing properties keep their defaults.
    EXPECT_TRUE(read->FullName().isNull());
    EXPECT_TRUE(read->DeviceName().isNull());
}

TEST(Description, EmptyTextsAreNoRecordAndWrongOnesAClearError)
{
    EXPECT_FALSE(AppBackupInfo::JsonDeserialize(QString(), std::nullopt));
    EXPECT_FALSE(AppBackupInfo::JsonDeserialize(QStringLiteral(" \r\n"), std::nullopt));
    EXPECT_FALSE(AppBackupInfo::JsonDeserialize(QChar(0xFEFF) + QStringLiteral("null"), std::nullopt));

    for (const char* text :
         {"{", "not json", "[]", "\"text\"", R"({"BackupName": 5})", R"({"FullName": ["a"]})",
          R"({"IsLegacyApp": "true"})", R"({"IsLegacyApp": null})", R"({"DateTimeUTC": 636294421295612345})",
          R"({"DateTimeUTC": "3 May 2017"})", R"({"DateTimeUTC": "2017-02-30T00:00:00Z"})"})
        EXPECT_EQ(readError(QString::fromLatin1(text)), platform::ErrorKind::Corrupt) << text;
}

TEST(Description, TheInstalledPackageGivenIsKept)
{
    platform::Package package;
    package.id.fullName = QStringLiteral("Example.Notes_1.0.0.0_arm__abcdefghijklm");
    const AppBackupInfoPtr read = AppBackupInfo::JsonDeserialize(describedBackup().JsonSerialize(), package);
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->InstalledPackage());
    EXPECT_EQ(read->InstalledPackage()->id.fullName, package.id.fullName);
    EXPECT_TRUE(read->SameAppInstalledVersion());
    package.id.fullName = QStringLiteral("EXAMPLE.NOTES_1.0.0.0_ARM__ABCDEFGHIJKLM");
    EXPECT_TRUE(read->SameAppInstalledVersion(package));
    package.id.fullName = QStringLiteral("Example.Notes_1.1.0.0_arm__abcdefghijklm");
    EXPECT_FALSE(read->SameAppInstalledVersion(package));
    EXPECT_FALSE(read->SameAppInstalledVersion(std::nullopt));
}
