// The settings: keys, defaults, fallbacks, and the backup folder's operations.
#include "AppFixture.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempDir.h"
#include "support/Wait.h"

#include "platform/FutureAccessList.h"
#include "platform/Languages.h"
#include "ui/App/AppEngineHost.h"
#include "ui/SettingsService.h"

#include <QDir>
#include <QLocale>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Karvello::AppTheme;
using Karvello::Ui::SettingsService;
using platform::CompressionLevel;
using testing_support::TempDir;
using testing_support::wait;

QSettings container()
{
    return QSettings(QStringLiteral("Karvello"), QStringLiteral("Karvello"));
}

class SettingsServiceTest : public ::testing::Test {
protected:
    void SetUp() override { container().clear(); }
    void TearDown() override
    {
        container().clear();
        QLocale::setDefault(QLocale::system());
        platform::Pickers::setCurrent(nullptr);
    }

    SettingsService& settings = SettingsService::Instance();
};

TEST_F(SettingsServiceTest, NothingStoredReadsAsTheDefaults)
{
    EXPECT_FALSE(settings.BackupToSingleFile());
    EXPECT_TRUE(settings.Confirmation_BackupDelete());
    EXPECT_TRUE(settings.Confirmation_BackupRestore());
    EXPECT_EQ(settings.BackupCompressionLevel(), CompressionLevel::NoCompression);
    EXPECT_EQ(settings.CacheMaxDuration(), 48h);
    EXPECT_EQ(settings.Language(), QString());
    EXPECT_FALSE(settings.LanguageAsCultureInfo());
    EXPECT_EQ(settings.BackupFolder(), QString());
    EXPECT_EQ(settings.AppTheme(), AppTheme::Light);
    EXPECT_FALSE(wait(settings.BackupFolder_Storage()));
    // Reading writes nothing back.
    EXPECT_TRUE(container().allKeys().isEmpty());
}

TEST_F(SettingsServiceTest, EnumeratedSettingsParseTheirNamesExactly)
{
    struct Case {
        const char* stored;
        CompressionLevel level;
    };
    for (const Case& c :
         {Case{"Fastest", CompressionLevel::Fastest}, Case{"Optimal", CompressionLevel::Optimal},
          Case{"NoCompression", CompressionLevel::NoCompression}, Case{"fastest", CompressionLevel::NoCompression},
          Case{"FASTEST", CompressionLevel::NoCompression}, Case{"Brotli", CompressionLevel::NoCompression},
          Case{"", CompressionLevel::NoCompression}}) {
        container().setValue(QStringLiteral("BackupCompressionLevel"), QString::fromLatin1(c.stored));
        EXPECT_EQ(settings.BackupCompressionLevel(), c.level) << c.stored;
        EXPECT_EQ(container().value(QStringLiteral("BackupCompressionLevel")).toString(), QString::fromLatin1(c.stored))
            << "a name that does not parse stays stored";
    }
    for (const char* stored : {"Dark", "Light", "dark", "Sepia"}) {
        container().setValue(QStringLiteral("AppTheme"), QString::fromLatin1(stored));
        EXPECT_EQ(settings.AppTheme(), QByteArray(stored) == "Dark" ? AppTheme::Dark : AppTheme::Light) << stored;
    }
}

TEST_F(SettingsServiceTest, AnUnknownThemeReadsAsTheThemeTheApplicationStartedIn)
{
    container().setValue(QStringLiteral("AppTheme"), QStringLiteral("Dark"));
    Karvello::Ui::App app;
    ASSERT_EQ(Karvello::Ui::App::RequestedTheme(), AppTheme::Dark);
    container().setValue(QStringLiteral("AppTheme"), QStringLiteral("Sepia"));
    EXPECT_EQ(settings.AppTheme(), AppTheme::Dark);
    container().remove(QStringLiteral("AppTheme"));
    EXPECT_EQ(settings.AppTheme(), AppTheme::Dark);
}

TEST_F(SettingsServiceTest, WrittenValuesReadBackUnderTheirKeys)
{
    settings.setBackupToSingleFile(true);
    settings.setConfirmation_BackupDelete(false);
    settings.setConfirmation_BackupRestore(false);
    settings.setBackupCompressionLevel(CompressionLevel::Fastest);
    settings.setCacheMaxDuration(90min);
    settings.setBackupFolder(QStringLiteral("/media/card/Backups"));
    settings.setAppTheme(AppTheme::Dark);

    QSettings stored = container();
    EXPECT_EQ(stored.value(QStringLiteral("BackupCompressionLevel")).toString(), QStringLiteral("Fastest"));
    EXPECT_EQ(stored.value(QStringLiteral("AppTheme")).toString(), QStringLiteral("Dark"));
    EXPECT_EQ(stored.value(QStringLiteral("BackupFolder")).toString(), QStringLiteral("/media/card/Backups"));
    EXPECT_TRUE(settings.BackupToSingleFile());
    EXPECT_FALSE(settings.Confirmation_BackupDelete());
    EXPECT_FALSE(settings.Confirmation_BackupRestore());
    EXPECT_EQ(settings.BackupCompressionLevel(), CompressionLevel::Fastest);
    EXPECT_EQ(settings.CacheMaxDuration(), 90min);
    EXPECT_EQ(settings.AppTheme(), AppTheme::Dark);
}

TEST_F(SettingsServiceTest, TheBackupFolderOpensOnlyWhileItIsAFolder)
{
    TempDir dir;
    dir.mkdir("Backups");
    dir.write("file", "not a folder");

    settings.setBackupFolder(dir.qpath("Backups"));
    const auto folder = wait(settings.BackupFolder_Storage());
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->path(), dir.qpath("Backups"));

    for (const QString& unusable : {dir.qpath("gone"), dir.qpath("file"), QStringLiteral("relative/path")}) {
        settings.setBackupFolder(unusable);
        EXPECT_FALSE(wait(settings.BackupFolder_Storage())) << unusable.toStdString();
        EXPECT_EQ(settings.BackupFolder(), unusable) << "the setting is kept";
    }

    // A folder that takes no new file is none either, so that the start asks for another.
    settings.setBackupFolder(dir.qpath("Backups"));
    {
        const testing_support::ReadOnlyFolder readOnly(dir.path() / "Backups");
        ASSERT_TRUE(readOnly.holds());
        EXPECT_FALSE(wait(settings.BackupFolder_Storage()));
    }
    EXPECT_TRUE(wait(settings.BackupFolder_Storage()));
}

TEST_F(SettingsServiceTest, ChangingTheBackupFolderStoresTheChoiceAndCreatesTheFavourites)
{
    TempDir dir;
    dir.mkdir("Old");
    dir.mkdir("New");
    settings.setBackupFolder(dir.qpath("Old"));
    testing_support::ui::FakePickers pickers;
    platform::Pickers::setCurrent(&pickers);
    // The databases find the backup folder through the interface's host, as in the application.
    Karvello::Ui::AppEngineHost host;
    Karvello::EngineHost::setCurrent(&host);

    const auto cancelled = wait(settings.ChangeBackupFolderUI(platform::PickerLocationId::Desktop, true));
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(settings.BackupFolder(), dir.qpath("Old"));
    EXPECT_FALSE(platform::FutureAccessList::path(QStringLiteral("BackupFolder")));

    pickers.answer = [&] { return dir.qpath("New"); };
    const auto chosen = wait(settings.ChangeBackupFolderUI(platform::PickerLocationId::Desktop, true));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path(), dir.qpath("New"));
    EXPECT_EQ(pickers.lastStartLocation, platform::PickerLocationId::Desktop);
    EXPECT_EQ(settings.BackupFolder(), dir.qpath("New"));
    EXPECT_EQ(platform::FutureAccessList::path(QStringLiteral("BackupFolder")), dir.qpath("New"));
    EXPECT_TRUE(QFileInfo::exists(dir.qpath("New/Favorites.db")));
    EXPECT_FALSE(QFileInfo::exists(dir.qpath("Old/Favorites.db")));
    Karvello::EngineHost::setCurrent(nullptr);
}

TEST_F(SettingsServiceTest, TheLanguageIsStoredForTheNextStartAndNoneMeansTheSystems)
{
    settings.setLanguageAsCultureInfo(OrvHelper::CultureInfoEx(QStringLiteral("de-DE")));
    EXPECT_EQ(settings.Language(), QStringLiteral("de-DE"));
    ASSERT_TRUE(settings.LanguageAsCultureInfo());
    EXPECT_EQ(settings.LanguageAsCultureInfo()->Name(), QStringLiteral("de-DE"));
    EXPECT_EQ(platform::ApplicationLanguages::primaryLanguageOverride(), QStringLiteral("de-DE"));

    settings.setLanguageAsCultureInfo(std::nullopt);
    EXPECT_EQ(container().value(QStringLiteral("Language")).toString(), QString());
    EXPECT_FALSE(settings.LanguageAsCultureInfo());
    EXPECT_EQ(platform::ApplicationLanguages::primaryLanguageOverride(), QString());
}

} // namespace
