#pragma once

// The application cache's tests and the favourites': a phone of their own, the two databases ready in
// a cache folder and a backup folder of their own, and an interface that records what the engine asks
// of it. The including test compiles tests/platform/packages/TestPhone.cpp and
// tests/engine/packages/PhoneApps.cpp, with those folders on its include path.
#include "PhoneApps.h"
#include "engine/databases/DatabaseFixture.h"

#include "engine/DatabaseInitialization.h"

#include "library/culture/CultureHelper.h"

#include "platform/packages/PackageId.h"

#include <QRegularExpression>
#include <QThread>

#include <SQLiteCpp/Statement.h>

namespace testing_support {

class RecordingHost : public TestEngineHost {
public:
    struct Busy {
        bool busy;
        QString text;
        QString subText;
        bool cancellable;
        std::optional<double> progress;
    };
    std::vector<Busy> busyCalls;
    // The cancel function of the last overlay that offered one.
    std::function<void()> cancel;
    int reloads = 0;

    void SetBusy(bool busy, const QString& text, const QString& subText, std::function<void()> cancelFunction,
                 std::optional<double> progress, bool) override
    {
        busyCalls.push_back({busy, text, subText, bool(cancelFunction), progress});
        if (cancelFunction)
            cancel = std::move(cancelFunction);
    }
    void setReloadItemsFromCashe(bool reload) override { reloads += reload ? 1 : 0; }
};

class AppCacheTest : public DatabaseTest {
protected:
    static inline const QString publisher = QStringLiteral("CN=Orvane Labs");

    void SetUp() override
    {
        DatabaseTest::SetUp();
        recording.backupFolder = backups.qpath();
        Karvello::EngineHost::setCurrent(&recording);
        SQLite::Database con = Karvello::dbHelper::newSQLiteConnection();
        ASSERT_FALSE(Karvello::dbHelper::InitializeDB(con));
        // The one text with a value in it, so that the reports show which row they are about.
        texts.write("en-US/Resources.json", R"({"AddedPackageFormat": "Added {0}"})");
        OrvHelper::CultureHelper::SetResourceLoader(
            std::make_shared<const platform::ResourceLoader>("en-US", texts.qpath()));
    }
    void TearDown() override
    {
        OrvHelper::CultureHelper::SetResourceLoader(nullptr);
        DatabaseTest::TearDown();
    }

    static QString familyOf(const QString& name) { return name + '_' + platform::publisherId(publisher); }
    static QString fullNameOf(const QString& name, const QString& version = QStringLiteral("1.0.0.0"))
    {
        return name + '_' + version + "_arm__" + platform::publisherId(publisher);
    }
    static std::filesystem::path locationOf(const QString& name)
    {
        return std::filesystem::path("C/Data/Programs/WindowsApps") / name.toStdString();
    }

    // A modern application in C:\Data\Programs\WindowsApps\<name>, with its data folder on U: when asked.
    void installApp(const QString& name, const QString& displayName, const QString& version = QStringLiteral("1.0.0.0"),
                    bool withData = true) const
    {
        Appx appx;
        appx.name = name;
        appx.publisher = publisher;
        appx.displayName = displayName;
        appx.version = version;
        phone.write(locationOf(name) / "AppxManifest.xml", appx.xml());
        if (withData)
            phone.write(std::filesystem::path("U/Users/DefApps/APPDATA/Local/Packages") / familyOf(name).toStdString() /
                            "LocalState/state.txt",
                        "state");
    }
    void uninstallApp(const QString& name) const { std::filesystem::remove_all(phone.dir().path() / locationOf(name)); }

    // "FamilyName FullName flag" of each cache row in table order; the flag is 1, 0 or "null".
    static QStringList cacheRows()
    {
        SQLite::Database db(Karvello::dbHelper::dbPath().toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement query(db, "select FamilyName, FullName, ifnull(IsFavorite, 'null') from AppInfoCached "
                                    "order by rowid");
        QStringList rows;
        while (query.executeStep())
            rows << QString::fromStdString(query.getColumn(0).getString() + " " + query.getColumn(1).getString() + " " +
                                           query.getColumn(2).getString());
        return rows;
    }

    // "FamilyName DisplayName logo" of each favourite in table order.
    QStringList favoriteRows() const
    {
        SQLite::Database db(favoritesPath().toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement query(db, "select FamilyName, ifnull(DisplayName, 'null'), ifnull(Logo, 'null') from "
                                    "Favorite order by rowid");
        QStringList rows;
        while (query.executeStep())
            rows << QString::fromStdString(query.getColumn(0).getString() + " " + query.getColumn(1).getString() + " " +
                                           query.getColumn(2).getString());
        return rows;
    }

    void addFavorite(const QString& familyName, const QString& displayName, const QByteArray& logo = "logo") const
    {
        SQLite::Database db(favoritesPath().toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Statement insert(db, "insert into Favorite (DisplayName, FamilyName, Logo) values (?, ?, ?)");
        insert.bind(1, displayName.toStdString());
        insert.bind(2, familyName.toStdString());
        insert.bind(3, logo.constData(), int(logo.size()));
        insert.exec();
    }

    // A cache row written directly, as an earlier run would have left it.
    static void addCacheRow(const QString& familyName, const QString& fullName, const QString& displayName = "App",
                            std::optional<bool> isFavorite = std::nullopt)
    {
        SQLite::Database db(Karvello::dbHelper::dbPath().toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Statement insert(db, "insert into AppInfoCached (DisplayName, FamilyName, FullName, IsLegacyApp, "
                                     "Logo, IsFavorite) values (?, ?, ?, 0, x'00', ?)");
        insert.bind(1, displayName.toStdString());
        insert.bind(2, familyName.toStdString());
        insert.bind(3, fullName.toStdString());
        if (isFavorite)
            insert.bind(4, *isFavorite ? 1 : 0);
        insert.exec();
    }

    TestPhone phone;
    RecordingHost recording;
    TempDir texts;
};

} // namespace testing_support
