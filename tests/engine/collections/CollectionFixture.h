#pragma once

#include "BackupFixture.h"

#include "engine/collections/AppsBackupCollection.h"

#include <QStringList>

namespace testing_support {

inline const QString ghostFamily = QStringLiteral("Orvane.Ghost_19dac5m78p6ew");

// The notes and weather applications installed with their data, and a ghost that is not installed.
class CollectionTest : public BackupTest {
protected:
    void SetUp() override;

    static std::shared_ptr<Karvello::AppInfoCached> notesRecord();
    static std::shared_ptr<Karvello::AppInfoCached> weatherRecord();
    static std::shared_ptr<Karvello::AppInfoCached> ghostRecord();

    // Runs a collection backup of apps into the backup folder, keeping every progress report; the
    // token is set when the report for the application at cancelAt (0-based) arrives.
    std::optional<Karvello::AppsBackupCollection::CollectionResult>
    run(const std::vector<std::shared_ptr<Karvello::AppInfoCached>>& apps, const QString& name,
        std::optional<int> cancelAt = std::nullopt, bool incloudeEmptyFolder = true);

    std::filesystem::path collections() const { return backups.path() / "_AppsBackupCollection"; }
    // Writes a collection folder by hand: its description and an archive of the entries given.
    void writeCollection(const std::string& folder, const QByteArray& description,
                         const QList<std::pair<QString, QByteArray>>& entries) const;

    std::vector<OrvHelper::Progresses::ProgressInfo> progress;
};

// The description text of a collection named name with members of the family names given.
QByteArray collectionJson(const QString& name, const QStringList& families,
                          const QString& iso = QStringLiteral("2020-02-02T10:00:00Z"));

// The top folder of the weather application in an archive.
inline const QString weatherFolder = weatherGuid + QLatin1Char('/');
inline const QString notesFolder = notesFamily + QLatin1Char('/');

} // namespace testing_support
