#include "support/RecordingLauncher.h"
#include "support/TempDir.h"
#include "support/Wait.h"

#include "library/helpers/StorageHelperShell.h"

#include "platform/FutureAccessList.h"
#include "platform/Launcher.h"

#include <gtest/gtest.h>

using namespace OrvHelper;

namespace {

using testing_support::RecordingLauncher;

class ScriptedPickers final : public platform::Pickers {
public:
    std::optional<QString> choice;
    std::optional<platform::FolderPickerSettings> shown;

    QCoro::Task<std::optional<QString>> pickSingleFolder(platform::FolderPickerSettings settings) override
    {
        shown = settings;
        co_return choice;
    }
};

// Installs the fakes for one test and takes them away again.
class ShellFixture : public testing::Test {
protected:
    void SetUp() override
    {
        platform::Launcher::setCurrent(&launcher);
        platform::Pickers::setCurrent(&pickers);
    }
    void TearDown() override
    {
        platform::Launcher::setCurrent(nullptr);
        platform::Pickers::setCurrent(nullptr);
    }

    testing_support::TempDir dir;
    RecordingLauncher launcher;
    ScriptedPickers pickers;
};

TEST_F(ShellFixture, LaunchFolderHandsTheFolderToTheLauncher)
{
    const auto folder = platform::StorageFolder::fromPath(dir.qpath());
    EXPECT_TRUE(testing_support::wait(StorageHelper::LaunchFolderAsync(folder)));
    launcher.answer = false;
    EXPECT_FALSE(testing_support::wait(StorageHelper::LaunchFolderAsync(folder)));
    EXPECT_EQ(launcher.launched, (QStringList{dir.qpath(), dir.qpath()}));
}

TEST_F(ShellFixture, PickedFolderIsStoredUnderTheToken)
{
    dir.mkdir("Backups");
    pickers.choice = dir.qpath("Backups");
    bool adjusted = false;
    const auto picked = testing_support::wait(StorageHelper::PickSingleFolderAsync(
        [&adjusted](platform::FolderPickerSettings& settings) {
            EXPECT_EQ(settings.viewMode, platform::PickerViewMode::List);
            EXPECT_EQ(settings.suggestedStartLocation, platform::PickerLocationId::Desktop);
            settings.fileTypeFilter << QStringLiteral("*");
            adjusted = true;
        },
        platform::PickerLocationId::Desktop, true, QStringLiteral("BackupFolder")));
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->path(), dir.qpath("Backups"));
    EXPECT_TRUE(adjusted);
    ASSERT_TRUE(pickers.shown);
    EXPECT_EQ(pickers.shown->fileTypeFilter, QStringList{QStringLiteral("*")});
    EXPECT_EQ(platform::FutureAccessList::path(QStringLiteral("BackupFolder")), dir.qpath("Backups"));

    // A second pick replaces the entry.
    dir.mkdir("Other");
    pickers.choice = dir.qpath("Other");
    testing_support::wait(StorageHelper::PickSingleFolderAsync({}, std::nullopt, true, QStringLiteral("BackupFolder")));
    EXPECT_EQ(platform::FutureAccessList::path(QStringLiteral("BackupFolder")), dir.qpath("Other"));
    EXPECT_FALSE(pickers.shown->suggestedStartLocation);
    EXPECT_TRUE(pickers.shown->fileTypeFilter.isEmpty()); // no filter of its own
}

TEST_F(ShellFixture, CancelledOrNotAddedLeavesTheListAlone)
{
    dir.mkdir("Kept");
    pickers.choice = dir.qpath("Kept");
    testing_support::wait(StorageHelper::PickSingleFolderAsync({}, std::nullopt, true, QStringLiteral("Token")));

    dir.mkdir("NotAdded");
    pickers.choice = dir.qpath("NotAdded");
    EXPECT_TRUE(
        testing_support::wait(StorageHelper::PickSingleFolderAsync({}, std::nullopt, false, QStringLiteral("Token"))));
    pickers.choice.reset();
    EXPECT_FALSE(
        testing_support::wait(StorageHelper::PickSingleFolderAsync({}, std::nullopt, true, QStringLiteral("Token"))));
    EXPECT_EQ(platform::FutureAccessList::path(QStringLiteral("Token")), dir.qpath("Kept"));
    EXPECT_FALSE(platform::FutureAccessList::path(QStringLiteral("Unknown")));
}

TEST(PickSingleFolder, WithoutPickersNothingIsPicked)
{
    EXPECT_FALSE(
        testing_support::wait(StorageHelper::PickSingleFolderAsync({}, std::nullopt, true, QStringLiteral("T"))));
}

} // namespace
