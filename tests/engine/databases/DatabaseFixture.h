#pragma once

#include "support/TempDir.h"

#include "engine/Databases.h"
#include "engine/EngineHost.h"

#include <QFile>

#include <SQLiteCpp/Statement.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace testing_support {

// The interface's settings as the engine sees them: a backup folder that a test chooses.
class TestEngineHost : public Karvello::EngineHost {
public:
    QString backupFolder;

    QString BackupFolder() const override { return backupFolder; }
    std::optional<platform::StorageFolder> BackupFolder_Storage() const override
    {
        try {
            return backupFolder.isEmpty() ? std::nullopt : platform::StorageFolder::tryFromPath(backupFolder);
        } catch (const platform::Error&) {
            return std::nullopt;
        }
    }
    Karvello::AppTheme appTheme() const override { return Karvello::AppTheme::Light; }
    void SetBusy(bool, const QString&, const QString&, std::function<void()>, std::optional<double>, bool) override {}
    void setReloadItemsFromCashe(bool) override {}
};

// Each test with a cache of its own (in the test main's cache folder), a backup folder of its own, and
// a working directory of its own, so that a file put there by mistake is seen.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Karvello::EngineHost::setCurrent(&host);
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(workingDirectory.path());
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            std::filesystem::remove(QFile::encodeName(Karvello::dbHelper::dbPath() + suffix).toStdString());
    }
    void TearDown() override
    {
        std::filesystem::current_path(previousDirectory);
        Karvello::EngineHost::setCurrent(nullptr);
    }

    void chooseBackupFolder() { host.backupFolder = backups.qpath(); }
    QString favoritesPath() const { return backups.qpath("Favorites.db"); }
    static bool exists(const QString& path) { return QFile::exists(path); }

    static int version(const QString& path)
    {
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
        return db.execAndGet("pragma user_version").getInt();
    }

    // "name type notnull pk" of each column, in order; SQLite may write the type in capitals.
    static QStringList columns(const QString& path, const char* table)
    {
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement query(db, "select name, type, \"notnull\", pk from pragma_table_info(?)");
        query.bind(1, table);
        QStringList result;
        while (query.executeStep())
            result << QString::fromStdString(query.getColumn(0).getString()) + " " +
                          QString::fromStdString(query.getColumn(1).getString()).toLower() + " " +
                          QString::fromStdString(query.getColumn(2).getString() + " " + query.getColumn(3).getString());
        return result;
    }

    // "index: column" of each index made for the table's columns, by name; " unique" marks a unique one.
    static QStringList indexes(const QString& path, const char* table)
    {
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement query(db, "select il.name, il.\"unique\", ii.name from pragma_index_list(?1) il, "
                                    "pragma_index_info(il.name) ii where il.origin = 'c' order by il.name");
        query.bind(1, table);
        QStringList result;
        while (query.executeStep())
            result << QString::fromStdString(query.getColumn(0).getString() + ": " + query.getColumn(2).getString() +
                                             (query.getColumn(1).getInt() ? " unique" : ""));
        return result;
    }

    // Whether this process holds the file open.
    static bool openInThisProcess(const QString& path)
    {
        const std::filesystem::path wanted = std::filesystem::weakly_canonical(QFile::encodeName(path).constData());
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            const auto target = std::filesystem::read_symlink(entry.path(), error);
            if (!error && target == wanted)
                return true;
        }
        return false;
    }

    TestEngineHost host;
    TempDir backups;
    TempDir workingDirectory;
    std::filesystem::path previousDirectory;
};

} // namespace testing_support
