// The settings section: the section a navigation asks for, every setting stored as it is changed,
// the theme taken at once, and the language stored for the next start.
#include "SettingsFixture.h"
#include "support/Wait.h"

#include "ui/Services/StatusBarService.h"
#include "ui/SettingsService.h"
#include "ui/Views/Shell.h"
#include "ui/kit/HamburgerMenu.h"
#include "ui/kit/NavigationService.h"

#include "library/culture/CultureHelper.h"
#include "platform/Languages.h"

#include <QColor>

#include <gtest/gtest.h>

namespace testing_support::ui {
namespace {

using Karvello::Ui::SettingsService;

// Two routes to a section are covered: the tiles of the main page with the headers, then a
// navigation parameter given directly. Escape leads back to the main page in between, because
// openFrom clicks a tile that is found there.
TEST_F(SettingsPageTest, TheMainPageAndTheParameterChooseTheSection)
{
    openFrom(QStringLiteral("bAbout"));
    EXPECT_TRUE(showsSection(1));
    pressKey(window, Qt::Key_Escape);
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    openFrom(QStringLiteral("bSettings"));
    EXPECT_TRUE(showsSection(0));
    // The headers switch between the sections, both ways and again.
    for (const auto& [header, section] :
         {std::pair{"AboutSectionHeader", 1}, {"SettingsSectionHeader", 0}, {"AboutSectionHeader", 1}}) {
        click(window, QString::fromLatin1(header));
        EXPECT_TRUE(showsSection(section)) << header;
    }

    // Numbers outside the two sections end at the nearest one, so 5 gives 1 and -1 gives 0. Text
    // counts when it holds a number, with or without quotation marks around it; other text and no
    // parameter at all give section 0.
    const std::vector<std::pair<QVariant, int>> cases = {
        {QVariant(), 0},
        {0, 0},
        {1, 1},
        {5, 1},
        {QStringLiteral("1"), 1},
        {QStringLiteral("\"1\""), 1},
        {QStringLiteral("about"), 0},
        {-1, 0},
    };
    for (const auto& [parameter, section] : cases) {
        // The settings page is already showing from the second round on, so showsPage alone could
        // be satisfied by the previous visit. Waiting for the navigation itself makes sure that
        // the section checked belongs to this parameter.
        ASSERT_TRUE(testing_support::wait(
            kit::NavigationService::instance()->NavigateAsync(QStringLiteral("SettingsPage"), parameter)));
        ASSERT_TRUE(showsPage(QStringLiteral("SettingsPage")));
        EXPECT_TRUE(showsSection(section)) << parameter.toString().toStdString();
    }
}

// Checks each control three ways: the value it starts with, the value stored right after the
// change, and the value it shows when the page is opened again.
TEST_F(SettingsPageTest, EachSettingIsStoredAsItIsChangedAndShownOnTheNextVisit)
{
    openFrom(QStringLiteral("bSettings"));
    ASSERT_TRUE(showsSection(0));
    struct Box {
        const char* name;
        const char* key;
        bool before;
    };
    // The last column is the state expected with nothing stored yet. One click inverts it, so the
    // stored value and the one shown on the next visit are both expected to be !before.
    const Box boxes[] = {{"cbBackupToSingleFile", "BackupToSingleFile", false},
                         {"cbConfirmation_BackupDelete", "Confirmation_BackupDelete", true},
                         {"cbConfirmation_BackupRestore", "Confirmation_BackupRestore", true}};
    for (const Box& box : boxes) {
        EXPECT_EQ(findItem(window, box.name)->property("checked").toBool(), box.before) << box.name;
        clickInSection(box.name);
        EXPECT_EQ(stored(box.key).toBool(), !box.before) << box.name;
    }

    // The level already in force is not written again.
    choose(QStringLiteral("comboBoxCompressionLevels"), QStringLiteral("compressionLevel0"));
    // Entry 0 is the one in force at the start, so choosing it must leave the key absent; an
    // invalid value proves that nothing was written, where an empty text would not.
    EXPECT_FALSE(stored(QStringLiteral("BackupCompressionLevel")).isValid());
    choose(QStringLiteral("comboBoxCompressionLevels"), QStringLiteral("compressionLevel1"));
    EXPECT_EQ(stored(QStringLiteral("BackupCompressionLevel")).toString(), QStringLiteral("Fastest"));
    choose(QStringLiteral("comboBoxCompressionLevels"), QStringLiteral("compressionLevel2"));
    // This time the level is read through the service, which shows that the stored choice also
    // comes back as the enum value the engine takes.
    EXPECT_EQ(SettingsService::Instance().BackupCompressionLevel(), platform::CompressionLevel::Optimal);

    pressKey(window, Qt::Key_Escape);
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    openFrom(QStringLiteral("bSettings"));
    // The boxes are looked up afresh, since the items found on the first visit need not outlive
    // the way back to the main page.
    for (const Box& box : boxes)
        EXPECT_EQ(findItem(window, box.name)->property("checked").toBool(), !box.before) << box.name;
    EXPECT_EQ(findItem(window, QStringLiteral("comboBoxCompressionLevels"))->property("currentIndex").toInt(), 2);
}

TEST_F(SettingsPageTest, TheThemeSwitchStoresTheThemeAndReThemesTheWindowTheMenuAndTheStatusBar)
{
    openFrom(QStringLiteral("bSettings"));
    ASSERT_TRUE(showsSection(0));
    Karvello::Ui::StatusBarService* statusBar = Karvello::Ui::StatusBarService::instance();
    struct Step {
        const char* stored;
        Karvello::AppTheme theme;
        QColor window;
        QColor statusBar;
    };
    // The order of the steps matters: the same switch is clicked in each, so the first click has
    // to leave the light theme the application starts with and the second has to return to it.
    for (const Step& step : {Step{"Dark", Karvello::AppTheme::Dark, Qt::black, Qt::black},
                             Step{"Light", Karvello::AppTheme::Light, Qt::white, Qt::white}}) {
        clickInSection(QStringLiteral("UseLightThemeToggleSwitch"));
        EXPECT_EQ(stored(QStringLiteral("AppTheme")).toString(), QString::fromLatin1(step.stored));
        EXPECT_EQ(findItem(window, QStringLiteral("UseLightThemeToggleSwitch"))->property("checked").toBool(),
                  step.theme == Karvello::AppTheme::Light);
        EXPECT_EQ(window->color(), step.window) << step.stored;
        EXPECT_EQ(Karvello::Ui::Shell::HamburgerMenu()->StyleTheme(), step.theme) << step.stored;
        // The other effects are expected at once after the click, while the status bar's colours
        // are allowed to follow later. hasColors comes first, so that a background is compared
        // only once colours are set.
        EXPECT_TRUE(waitFor([&] { return statusBar->hasColors() && statusBar->background() == step.statusBar; }))
            << step.stored;
    }
}

// Choosing a language and storing it are separate steps: the choice only brings up the restart
// button, and the button stores the language, sets the override and closes the window.
TEST_F(SettingsPageTest, AnotherLanguageIsOnlyStoredByTheRestartWhichClosesTheApplication)
{
    openFrom(QStringLiteral("bSettings"));
    ASSERT_TRUE(showsSection(0));
    const QStringList offered = platform::ApplicationLanguages::manifestLanguages();
    // Entry lang0 is the system language, so the offered languages start at lang1: a language at
    // index 3 of the manifest's list is lang4. The manifest has to offer de-DE, as indexOf would
    // otherwise give -1 and the name would be that of the system entry.
    const QString german = QStringLiteral("lang%1").arg(offered.indexOf(QStringLiteral("de-DE")) + 1);
    QQuickItem* langs = findItem(window, QStringLiteral("comboBoxLangs"));
    EXPECT_EQ(langs->property("displayText").toString(), QStringLiteral("System Language"));
    EXPECT_FALSE(findItem(window, QStringLiteral("bRestartForLang")));

    choose(QStringLiteral("comboBoxLangs"), german);
    EXPECT_EQ(langs->property("displayText").toString(), QStringLiteral("German (Germany) - Deutsch (Deutschland)"));
    EXPECT_TRUE(findItem(window, QStringLiteral("tbRestartForLang")));
    EXPECT_FALSE(stored(QStringLiteral("Language")).isValid()) << "choosing stores nothing";
    choose(QStringLiteral("comboBoxLangs"), QStringLiteral("lang0"));
    EXPECT_FALSE(findItem(window, QStringLiteral("bRestartForLang"))) << "the language stored was chosen again";

    // The choice is made again because the step before went back to lang0, which took the restart
    // button away.
    choose(QStringLiteral("comboBoxLangs"), german);
    clickInSection(QStringLiteral("bRestartForLang"));
    EXPECT_EQ(stored(QStringLiteral("Language")).toString(), QStringLiteral("de-DE"));
    EXPECT_EQ(platform::ApplicationLanguages::primaryLanguageOverride(), QStringLiteral("de-DE"));
    EXPECT_TRUE(waitFor([&] { return !window->isVisible(); }));
}

TEST_F(SettingsPageTest, InAnotherLanguageTheSystemEntryNamesItInBothAndRestartingWithItStoresNone)
{
    // SetUp has already started the application in its default language, so that run is ended
    // first. The language must be stored and the loader dropped before start(), as the new run
    // takes its texts from them.
    stop();
    SettingsService::Instance().setLanguage(QStringLiteral("de-DE"));
    // The texts are read once per run: the next run's come in German.
    OrvHelper::CultureHelper::SetResourceLoader(nullptr);
    start();
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    openFrom(QStringLiteral("bSettings"));
    ASSERT_TRUE(showsSection(0));
    QQuickItem* langs = findItem(window, QStringLiteral("comboBoxLangs"));
    EXPECT_EQ(langs->property("displayText").toString(), QStringLiteral("German (Germany) - Deutsch (Deutschland)"));
    choose(QStringLiteral("comboBoxLangs"), QStringLiteral("lang0"));
    EXPECT_EQ(langs->property("displayText").toString(), QStringLiteral("System Language - Systemsprache"));

    clickInSection(QStringLiteral("bRestartForLang"));
    // An empty text is expected here, which both a missing key and a stored empty value give;
    // either way no language is forced on the next start.
    EXPECT_EQ(stored(QStringLiteral("Language")).toString(), QString());
    EXPECT_EQ(platform::ApplicationLanguages::primaryLanguageOverride(), QString());
    EXPECT_TRUE(waitFor([&] { return !window->isVisible(); }));
    OrvHelper::CultureHelper::SetResourceLoader(nullptr);
}

} // namespace
} // namespace testing_support::ui
