// The about section: the application's package, and the support e-mail and the forum, with the user
// told where to go when nothing on the desktop takes them.
#include "SettingsFixture.h"

#include "engine/ErrorReport.h"
#include "platform/packages/PackageManager.h"

#include <QThreadPool>

#include <gtest/gtest.h>

namespace testing_support::ui {
namespace {

TEST_F(SettingsPageTest, TheAboutSectionShowsThePackageAndReachesSupportAndTheForum)
{
    openFrom(QStringLiteral("bAbout"));
    ASSERT_TRUE(showsSection(1));
    const platform::Package own = platform::PackageManager::currentPackage();
    EXPECT_EQ(textOf(QStringLiteral("DisplayNameTextBlock")), QStringLiteral("Karvello"));
    EXPECT_TRUE(textOf(QStringLiteral("PublisherTextBlock")).contains(own.publisherDisplayName));
    EXPECT_TRUE(textOf(QStringLiteral("VersionTextBlock")).contains(own.id.version.toString()));
    EXPECT_EQ(textOf(QStringLiteral("bContact")), Karvello::Helper::DevEmail);

    // The requests wait for the desktop's answer on a worker: what they recorded is read once that
    // work has ended.
    const auto afterWorkers = [&](auto condition) {
        return waitFor([&] {
            QThreadPool::globalInstance()->waitForDone();
            return condition();
        });
    };
    clickInSection(QStringLiteral("bContact"));
    ASSERT_TRUE(afterWorkers([&] { return composer.composed.size() == 1u; }));
    EXPECT_EQ(composer.composed[0].to, Karvello::Helper::DevEmail);
    EXPECT_EQ(composer.composed[0].subject, QStringLiteral("Karvello for W10M"));
    EXPECT_EQ(composer.composed[0].attachment, QString());
    clickInSection(QStringLiteral("bForum"));
    ASSERT_TRUE(afterWorkers([&] { return !launcher.launched.isEmpty(); }));
    EXPECT_EQ(launcher.launched, QStringList({Karvello::Helper::ForumUrl}));
    EXPECT_FALSE(findItem(window, QStringLiteral("dialogCard")));

    composer.answer = false;
    launcher.answer = false;
    clickInSection(QStringLiteral("bContact"));
    EXPECT_TRUE(answerMessage().contains(Karvello::Helper::DevEmail));
    clickInSection(QStringLiteral("bForum"));
    EXPECT_TRUE(answerMessage().contains(Karvello::Helper::ForumUrl));
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(composer.composed.size(), 2u);
}

} // namespace
} // namespace testing_support::ui
