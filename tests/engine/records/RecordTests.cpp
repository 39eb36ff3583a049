// The records themselves: equality, the properties that notify, what the constructors copy, the summary.
#include "engine/AppBackupInfo.h"
#include "engine/AppInfo.h"

#include "library/helpers/StorageHelperSizeText.h"

#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Karvello;

namespace {

AppInfoCached cachedRecord()
{
    AppInfoCached record(QStringLiteral("Example.Notes_abcdefghijklm"), true);
    record.setFullName(QStringLiteral("Example.Notes_1.0.0.0_arm__abcdefghijklm"));
    record.setDisplayName(QStringLiteral("Notes"));
    record.setLogo(QByteArray("png"));
    record.setIsFavorite(true);
    return record;
}

} // namespace

TEST(Records, EqualByFamilyNameIgnoringCaseAlone)
{
    AppInfoCached a(QStringLiteral("Example.Notes_abc"), false);
    AppBackupInfo b;
    b.setFamilyName(QStringLiteral("EXAMPLE.NOTES_ABC"));
    b.setFullName(QStringLiteral("other"));
    AppInfo c;
    c.setFamilyName(QStringLiteral("Example.Notes_abd"));
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_TRUE(b == a);
    EXPECT_FALSE(a.Equals(&c));
    EXPECT_FALSE(a.Equals(nullptr));

    const AppInfoCached absent1, absent2;
    EXPECT_TRUE(absent1.Equals(&absent2));
    EXPECT_FALSE(absent1.Equals(&a));
    EXPECT_FALSE(a.Equals(&absent1));
}

TEST(Records, OnlyTheMarkedPropertiesNotifyAndOnlyOnAChange)
{
    AppBackupInfo backup;
    QStringList changes;
    const auto token = backup.propertyChanged().subscribe([&](const QString& name) { changes << name; });

    backup.setZipFileSize(2048);
    backup.setZipFileSize(2048);
    backup.setZipFileSize(std::nullopt);
    backup.setZipFileSize(std::nullopt);
    backup.setIsFavorite(false);
    backup.setIsFavorite(false);
    backup.setBackupName(QStringLiteral("x"));
    backup.setDisplayName(QStringLiteral("x"));
    backup.setIsSingleFile(true);
    EXPECT_EQ(changes, QStringList({"ZipFileSize", "ZipFileSize", "IsFavorite"}));

    AppInfo info;
    info.propertyChanged().subscribe([&](const QString& name) { changes << name; });
    changes.clear();
    info.setDataFolder(QStringLiteral("C:\\Data"));
    info.setPublisher(QStringLiteral("Orvane"));
    info.setVersion(QStringLiteral("1.0.0.0"));
    info.setVersion(QStringLiteral("1.0.0.0"));
    info.setInstalledLocation(QStringLiteral("C:\\Programs"));
    EXPECT_EQ(changes, QStringList({"DataFolder", "Publisher", "Version"}));

    changes.clear();
    backup.propertyChanged().unsubscribe(token);
    backup.setZipFileSize(1);
    EXPECT_TRUE(changes.isEmpty());
}

TEST(Records, ConstructorsCopyWhatTheyShould)
{
    const AppInfoCached cached = cachedRecord();

    const AppInfo info(cached);
    EXPECT_EQ(info.FamilyName(), cached.FamilyName());
    EXPECT_EQ(info.FullName(), cached.FullName());
    EXPECT_EQ(info.DisplayName(), "Notes");
    EXPECT_TRUE(info.IsLegacyApp());
    EXPECT_EQ(info.Logo(), "png");
    EXPECT_FALSE(info.IsFavorite());

    const DateTimeUtc date = DateTimeUtc::now();
    const AppBackupInfo backup(cached, QStringLiteral("a:b"), date, std::nullopt);
    EXPECT_EQ(backup.FamilyName(), cached.FamilyName());
    EXPECT_EQ(backup.FullName(), cached.FullName());
    EXPECT_EQ(backup.DisplayName(), "Notes");
    EXPECT_TRUE(backup.IsLegacyApp());
    EXPECT_TRUE(backup.Logo().isNull());
    EXPECT_FALSE(backup.IsFavorite());
    EXPECT_EQ(backup.BackupName(), "a:b");
    EXPECT_EQ(backup.DateTimeUTC(), date);

    // A copy is a new object: nobody watches it.
    AppInfoCached watched = cachedRecord();
    int calls = 0;
    watched.propertyChanged().subscribe([&](const QString&) { ++calls; });
    AppInfoCached copy = watched;
    copy.setIsFavorite(false);
    EXPECT_EQ(calls, 0);
}

TEST(Records, MinInfoSummarisesSizeDateAndCollection)
{
    AppBackupInfo backup;
    EXPECT_EQ(backup.MinInfo(), "UnknownSize, UnknownDate");

    backup.setZipFileSize(2048);
    backup.setIsMinAppBackupInfo(true);
    const QString sizeText = OrvHelper::StorageHelper::ConvertTheMeasurementUnitOfFileSize(2048, true, 2);
    EXPECT_TRUE(sizeText.endsWith(" KB")) << sizeText.toStdString();
    EXPECT_EQ(backup.MinInfo(), sizeText + ", UnknownDate, (InBackupCollection)");

    backup.setIsMinAppBackupInfo(false);
    backup.setDateTimeUTC(DateTimeUtc::fromIsoString(u"2017-05-03T14:22:09Z"));
    const QString summary = backup.MinInfo();
    EXPECT_TRUE(summary.startsWith(sizeText + ", ")) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QString::number(2017))) << summary.toStdString();
    EXPECT_FALSE(summary.contains("Unknown")) << summary.toStdString();

    // The language's general form: the whole year and the seconds, no time zone.
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    backup.setDateTimeUTC(DateTimeUtc::fromIsoString(u"2017-05-03T12:22:47Z"));
    const QString german = backup.MinInfo();
    const QString germanSize = OrvHelper::StorageHelper::ConvertTheMeasurementUnitOfFileSize(2048, true, 2);
    QLocale::setDefault(before);
    const QRegularExpression form(u'^' + QRegularExpression::escape(germanSize + ", ") +
                                  QStringLiteral(R"(\d\d\.\d\d\.2017 \d\d:\d\d:47$)"));
    EXPECT_TRUE(form.match(german).hasMatch()) << german.toStdString();
}
