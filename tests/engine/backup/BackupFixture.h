#pragma once

#include "PhoneApps.h"
#include "TestPhone.h"

#include "support/TempDir.h"
#include "support/Wait.h"

#include "engine/AppBackupInfo.h"
#include "engine/AppInfo.h"
#include "engine/EngineHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace testing_support {

// The interface's settings as the engine sees them, with a backup folder of the test's own.
class BackupEngineHost : public Karvello::EngineHost {
public:
    QString backupFolder;

    QString BackupFolder() const override { return backupFolder; }
    std::optional<platform::StorageFolder> BackupFolder_Storage() const override
    {
        return platform::StorageFolder::tryFromPath(backupFolder);
    }
    Karvello::AppTheme appTheme() const override { return Karvello::AppTheme::Light; }
    void SetBusy(bool, const QString&, const QString&, std::function<void()>, std::optional<double>, bool) override {}
    void setReloadItemsFromCashe(bool) override {}
};

// A phone with the notes application and its data, and an empty backup folder.
class BackupTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { Karvello::EngineHost::setCurrent(nullptr); }

    platform::StorageFolder backupFolder() const { return platform::StorageFolder::fromPath(host.backupFolder); }
    // The notes application as its page knows it.
    Karvello::AppInfo notes() const;
    // The host path of the notes application's folder in the backup folder.
    std::filesystem::path notesBackups() const { return backups.path() / notesFamily.toStdString(); }

    TestPhone phone;
    TempDir backups;
    BackupEngineHost host;
};

// Every name in the folder as the host file system lists it, temporaries included.
std::set<std::string> namesIn(const std::filesystem::path& folder);

// The entry names of an archive in their order, as Python's zipfile reads them; it also checks every
// CRC, and fails the test when the archive does not read.
QStringList zipEntries(const std::filesystem::path& archive);
// One entry's content as Python's zipfile reads it.
QByteArray zipEntry(const std::filesystem::path& archive, const QString& entry);

// An archive written by Python's zipfile with the entries given as name, content pairs.
void writeZip(const std::filesystem::path& archive, const QList<std::pair<QString, QByteArray>>& entries);

// A description of a notes backup named `name`, dated at `iso`.
QByteArray notesDescription(const QString& name, const QString& iso = QStringLiteral("2017-05-03T14:22:09Z"),
                            const QString& familyName = notesFamily);

} // namespace testing_support
