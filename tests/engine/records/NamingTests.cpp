// The names that files and folders get from application and backup names.
#include "engine/AppBackupInfo.h"

#include <gtest/gtest.h>

using Karvello::AppBackupInfo;
using Karvello::AppInfoCached;
using Karvello::DateTimeUtc;

TEST(Naming, AppFolderIsTheBracedUpperCaseGuidBeforeTheUnderscoreElseTheFamilyName)
{
    const QString guid = QStringLiteral("{AB12CD34-EF56-AB78-CD90-EF12AB34CD56}");
    const struct {
        const char* familyName;
        QString folder;
    } cases[] = {
        {"ab12cd34-ef56-ab78-cd90-ef12ab34cd56_xyz", guid},
        {"ab12cd34-ef56-ab78-cd90-ef12ab34cd56", guid},
        {"{ab12cd34-ef56-ab78-cd90-ef12ab34cd56}", guid},
        {"(AB12CD34-EF56-AB78-CD90-EF12AB34CD56)_x_y", guid},
        {"ab12cd34ef56ab78cd90ef12ab34cd56_xyz", guid},
        {"{0xab12cd34,0xef56,0xab78,{0xcd,0x90,0xef,0x12,0xab,0x34,0xcd,0x56}}", guid},
        {"{0x1,0x2,0x3,{0x4,0x5,0x6,0x7,0x8,0x9,0xa,0xb}}", QStringLiteral("{00000001-0002-0003-0405-060708090A0B}")},
        {"Example.Notes_abcdefghijklm", QStringLiteral("Example.Notes_abcdefghijklm")},
        {"Example.Notes", QStringLiteral("Example.Notes")},
        // Almost GUIDs: a wrong grouping, a stray letter, one brace, a 33rd digit.
        {"ab12cd34-ef56-ab78cd90-ef12ab34cd56_x", QStringLiteral("ab12cd34-ef56-ab78cd90-ef12ab34cd56_x")},
        {"ab12cd34-ef56-ab78-cd90-ef12ab34cd5g_x", QStringLiteral("ab12cd34-ef56-ab78-cd90-ef12ab34cd5g_x")},
        {"{ab12cd34-ef56-ab78-cd90-ef12ab34cd56_x", QStringLiteral("{ab12cd34-ef56-ab78-cd90-ef12ab34cd56_x")},
        {"ab12cd34ef56ab78cd90ef12ab34cd561_x", QStringLiteral("ab12cd34ef56ab78cd90ef12ab34cd561_x")},
        {"_ab12cd34-ef56-ab78-cd90-ef12ab34cd56", QStringLiteral("_ab12cd34-ef56-ab78-cd90-ef12ab34cd56")},
        {"", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppInfoCached::GetAppBackupFolderName(QString::fromLatin1(c.familyName)), c.folder) << c.familyName;
}

TEST(Naming, CleanNamesLoseTheForbiddenCharactersAndNothingElse)
{
    const struct {
        QString backupName;
        QString zipFileName;
    } cases[] = {
        {QStringLiteral("a:b/c?"), QStringLiteral("abc.zip")},
        {QStringLiteral("  spaced  "), QStringLiteral("  spaced  .zip")},
        {QStringLiteral("\"<>|:*?\\/"), QStringLiteral(".zip")},
        {QStringLiteral("tab\there\x1f"), QStringLiteral("tabhere.zip")},
        {QStringLiteral("Notizen – März.2017"), QStringLiteral("Notizen – März.2017.zip")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppInfoCached::GetZipFileName(c.backupName), c.zipFileName);
        AppBackupInfo backup;
        backup.setBackupName(c.backupName);
        EXPECT_EQ(backup.ZipFileName(), c.zipFileName);
        EXPECT_EQ(backup.BackupName(), c.backupName);
    }
}

TEST(Naming, NameIsTheFullNameUpToItsFirstUnderscore)
{
    AppInfoCached record;
    for (const auto& [fullName, name] : {std::pair{"Example.Notes_1.0.0.0_arm__abcdefghijklm", "Example.Notes"},
                                         std::pair{"NoUnderscore", "NoUnderscore"}, std::pair{"_x", ""}}) {
        record.setFullName(QString::fromLatin1(fullName));
        EXPECT_EQ(record.Name(), QString::fromLatin1(name));
    }
    record.setFamilyName(QStringLiteral("ab12cd34-ef56-ab78-cd90-ef12ab34cd56"));
    EXPECT_EQ(record.FolderName(), "{AB12CD34-EF56-AB78-CD90-EF12AB34CD56}");
}

TEST(Naming, BackupNamesFromADate)
{
    AppBackupInfo backup;
    backup.setDisplayName(QStringLiteral("Notes: 2/3"));
    const QDateTime at(QDate(2017, 5, 3), QTime(9, 5, 7));
    EXPECT_EQ(backup.GenBackupNameFromDate(at), "Notes 23 - 2017-05-03 09.05.07");
    // Taken as it stands: a date-time in another zone is not converted.
    EXPECT_EQ(backup.GenBackupNameFromDate(QDateTime(QDate(2017, 5, 3), QTime(23, 0), Qt::UTC)),
              "Notes 23 - 2017-05-03 23.00.00");

    EXPECT_EQ(backup.GenBackupNameFromDate(), "");
    const DateTimeUtc date = *DateTimeUtc::fromIsoString(u"2017-05-03T14:22:09.9Z");
    backup.setDateTimeUTC(date);
    const QDateTime local = date.toQDateTime().toLocalTime();
    EXPECT_EQ(backup.GenBackupNameFromDate(),
              "Notes 23 - " + local.date().toString(Qt::ISODate) + " " + local.time().toString(u"HH.mm.ss"));

    const QString now = backup.GenBackupNameFromDateNow();
    EXPECT_TRUE(now.startsWith("Notes 23 - ")) << now.toStdString();
    EXPECT_TRUE(QDateTime::fromString(now.mid(11), u"yyyy-MM-dd HH.mm.ss").isValid()) << now.toStdString();
}
