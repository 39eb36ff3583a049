/*
 * Prepares phones, application records and hand-written collections for the collection tests, and
 * runs a backup while watching its progress. The record makers describe two installed applications
 * and one that is not, and a test passes them to the run in the order it wants. The run keeps each
 * report in the shared progress list and can ask for a stop from inside the progress callback,
 * which makes cancellation happen at a fixed point instead of by timing. Collections written by
 * hand take their description from the JSON helper and their archive from a list of entries.
 */
#include "CollectionFixture.h"

#include <QThread>

#include <stop_token>

using namespace Karvello;

namespace testing_support {

void CollectionTest::SetUp()
{
    // The base fixture comes first, since the weather application is added to the phone it
    // provides.
    BackupTest::SetUp();
    installWeather(phone);
}

std::shared_ptr<AppInfoCached> CollectionTest::notesRecord()
{
    auto app = std::make_shared<AppInfoCached>(notesFamily, false);
    app->setFullName(notesFullName);
    app->setDisplayName(QStringLiteral("Orvane Notes"));
    app->setLogo(notesLogo);
    return app;
}

std::shared_ptr<AppInfoCached> CollectionTest::weatherRecord()
{
    auto app = std::make_shared<AppInfoCached>(weatherName, true);
    app->setFullName(weatherFullName);
    app->setDisplayName(QStringLiteral("Tarnwick Weather"));
    return app;
}

std::shared_ptr<AppInfoCached> CollectionTest::ghostRecord()
{
    // Nothing installs this family on the phone, so a run finds no data folder for it.
    auto app = std::make_shared<AppInfoCached>(ghostFamily, false);
    app->setFullName(QStringLiteral("Orvane.Ghost_1.0.0.0_arm__19dac5m78p6ew"));
    app->setDisplayName(QStringLiteral("Ghost"));
    return app;
}

std::optional<AppsBackupCollection::CollectionResult>
CollectionTest::run(const std::vector<std::shared_ptr<AppInfoCached>>& apps, const QString& name,
                    std::optional<int> cancelAt, bool incloudeEmptyFolder)
{
    std::stop_source source;
    // Drops the reports of an earlier run, as some tests run twice and index into the list.
    progress.clear();
    int started = 0;
    QThread* const caller = QThread::currentThread();
    // The callback refers to locals of this function, so the task has to be waited for here and
    // not handed back to the test.
    return wait(AppsBackupCollection::CreatBackup(backupFolder(), apps, name, platform::CompressionLevel::Optimal,
                                                  source.get_token(), incloudeEmptyFolder,
                                                  [&](const OrvHelper::Progresses::ProgressInfo& info) {
                                                      // The run reports on the thread that started it, whatever its
                                                      // workers do.
                                                      EXPECT_EQ(QThread::currentThread(), caller);
                                                      progress.push_back(info);
                                                      // Only reports with a Tag are counted, and the count
                                                      // starts at 0. With cancelAt 1 the first such report
                                                      // compares 0 and goes on, and the second compares 1
                                                      // and requests the stop. The report was stored
                                                      // before, so the one that triggers the stop is in
                                                      // the list too.
                                                      if (info.Tag.has_value() && cancelAt && started++ == *cancelAt)
                                                          source.request_stop();
                                                  }));
}

void CollectionTest::writeCollection(const std::string& folder, const QByteArray& description,
                                     const QList<std::pair<QString, QByteArray>>& entries) const
{
    const std::filesystem::path relative = std::filesystem::path("_AppsBackupCollection") / folder;
    backups.write(relative / "AppsInfo.txt", description);
    writeZip(backups.path() / relative / "AppsData.zip", entries);
}

QByteArray collectionJson(const QString& name, const QStringList& families, const QString& iso)
{
    QStringList members;
    for (const QString& family : families)
        members << QStringLiteral(
                       R"({"FullName": "%1_1.0.0.0", "DisplayName": "%1", "FamilyName": "%1", "Logo": null})")
                       .arg(family);
    // The quotes are added here and not in the template, because an undated collection needs a
    // bare null.
    const QString date = iso.isEmpty() ? QStringLiteral("null") : QLatin1Char('"') + iso + QLatin1Char('"');
    return QStringLiteral(R"({"Name": "%1", "DeviceModel": "Lumia", "DeviceName": "Phone", "DateTimeUTC": %2, )"
                          R"("Apps": [%3]})")
        .arg(name, date, members.join(QStringLiteral(", ")))
        .toUtf8();
}

} // namespace testing_support
