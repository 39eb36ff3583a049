#pragma once

#include "BackupFixture.h"

#include "engine/conversion/ZelvrantConvert.h"

#include <QJsonObject>

#include <mutex>
#include <vector>

namespace testing_support {

// An application as a set's "metadata.json" lists it.
struct SetApp {
    QString displayName;
    QString familyName;
    QString packageId;
};

inline const SetApp setNotes{QStringLiteral("Orvane Notes"), notesFamily, notesFullName};
// Listed as the other tool lists a legacy application: its product id upper case, in braces.
inline const SetApp setWeather{QStringLiteral("Tarnwick Weather"), weatherGuid, weatherFullName};
// Not installed on the test's phone.
inline const SetApp setCards{QStringLiteral("Yarrowmere Flashcards"),
                             QStringLiteral("Yarrowmere.Flashcards_xzjexjpdnr544"),
                             QStringLiteral("Yarrowmere.Flashcards_1.0.4.0_arm__xzjexjpdnr544")};

// The creation date of the test sets, and the names of backups made from it in the test's time zone.
inline const QString setDate = QStringLiteral("2019-03-14T18:42:07.5612345Z");
inline const QString setDateName = QStringLiteral("2019-03-15 00.12.07");

// Every report an operation sent, from whichever thread.
class ProgressLog {
public:
    Karvello::ZelvrantConvert::Helper::Progress receiver();
    std::vector<OrvHelper::Progresses::ProgressInfo> reports() const;
    QStringList texts() const;

private:
    mutable std::mutex m_mutex;
    std::vector<OrvHelper::Progresses::ProgressInfo> m_reports;
};

// The notes and weather applications on the phone, an empty set folder, an empty backup folder, the
// English texts and local time at UTC+05:30 (so that a name in universal time shows).
class ConversionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::StorageFolder setFolder() const { return platform::StorageFolder::fromPath(sets.qpath()); }
    platform::StorageFolder backupFolder() const { return platform::StorageFolder::fromPath(backups.qpath()); }

    // "metadata.json" of the set listing apps; extra is put into the object as it stands.
    void writeMetadata(const QList<SetApp>& apps, const QString& creationDate = setDate,
                       const QString& extra = {}) const;
    // "data.zip" of the set, written by Python's zipfile.
    void writeData(const QList<std::pair<QString, QByteArray>>& entries) const;

    Karvello::ZelvrantConvert::Helper::ConvertResult convertWholeSet(std::stop_token token = {});

    // The backup of an application converted from the set: <backups>/<folder>/<display name> - <date>.
    std::filesystem::path backupOf(const QString& folder, const QString& displayName) const
    {
        return backups.path() / folder.toStdString() /
               (displayName + QStringLiteral(" - ") + setDateName).toStdString();
    }

    TestPhone phone;
    TempDir sets;
    TempDir backups;
    ProgressLog progress;

private:
    QByteArray m_tz;
    bool m_hadTz = false;
};

// The JSON object of a file, as Qt reads it.
QJsonObject readJson(const std::filesystem::path& file);
// The file's text, split into the error report's blocks (each without its closing line of hyphens).
QStringList reportBlocks(const std::filesystem::path& file);

} // namespace testing_support
