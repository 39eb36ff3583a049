// The pickers' pages in the application's window: moving through folders by touch, mouse and keyboard,
// the name a save answers, the files an open offers, and failures told on the page.
#include "../app/AppFixture.h"
#include "PickerDriver.h"

#include "support/ReadOnlyFolder.h"

#include "library/culture/CultureHelper.h"
#include "ui/Pickers/PagePickers.h"
#include "ui/Services/DialogService.h"
#include "ui/SettingsService.h"
#include "ui/kit/Commands.h"
#include "ui/kit/NavigationService.h"

#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace testing_support::ui {
namespace {

using Karvello::Ui::PagePickers;

QString localized(const char* key)
{
    return OrvHelper::CultureHelper::getLocalizedString(QLatin1String(key));
}

QString path(const std::filesystem::path& p)
{
    return QString::fromStdString(p.string());
}

// The application at its welcome page, its own pickers and dialogs in place, in a home of the test's
// own: Backups/ (with Old/), Documents/ (with Sub/, Folder.zip/, a.zip, b.txt, fav.json), Music/, notes.txt
// and a hidden folder.
class PickerTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        savedHome = qgetenv("HOME");
        // HOME points into the test's folder before start(), so the application already finds this
        // home when it comes up.
        qputenv("HOME", QFile::encodeName(path(user())));
        home.mkdir("user/Backups/Old");
        home.mkdir("user/Documents/Sub");
        home.mkdir("user/Documents/Folder.zip");
        home.write("user/Documents/a.zip", "PK");
        home.write("user/Documents/b.txt", "text");
        home.write("user/Documents/fav.json", "[]");
        home.mkdir("user/Music");
        home.mkdir("user/.hidden");
        home.write("user/notes.txt", "notes");
        start();
        ASSERT_TRUE(showsPage(QStringLiteral("WelcomePage")));
        // Put in place after start(), so that the page pickers and the dialog service are the
        // current ones when a test body begins.
        platform::Pickers::setCurrent(PagePickers::instance());
        platform::Dialogs::setCurrent(Karvello::Ui::DialogService::instance());
    }
    void TearDown() override
    {
        // The application goes down while HOME still names the test's folder; the saved value
        // comes back after that.
        AppTest::TearDown();
        qputenv("HOME", savedHome);
    }

    std::filesystem::path user() const { return home.path() / "user"; }

    // Asks as a caller does; the answer lands in answer once the user chose or cancelled.
    template <typename Settings>
    void pick(QCoro::Task<std::optional<QString>> (PagePickers::*picker)(Settings), Settings settings)
    {
        // A fresh holder for each request: answered() is false again at once, and a coroutine
        // still running for an earlier request keeps its own holder alive and writes there.
        answer = std::make_shared<std::optional<std::optional<QString>>>();
        // The lambda captures nothing and takes what it needs as parameters. A coroutine copies
        // its parameters into its frame, while captures live in the lambda object, a temporary
        // that is gone once this statement ends, when the coroutine may still be suspended.
        kit::startCommand([](auto picker, Settings settings, auto answer) -> QCoro::Task<> {
            *answer = co_await (PagePickers::instance()->*picker)(std::move(settings));
        }(picker, std::move(settings), answer));
    }
    bool answered() const { return answer && answer->has_value(); }

    QByteArray savedHome;
    // Three layers: a null pointer before the first pick(), an empty outer optional while the
    // picker is open, and then the picker's own answer, which is a path or, after a cancel,
    // nullopt. So **answer reads the picker's answer and needs answered() to be true first.
    std::shared_ptr<std::optional<std::optional<QString>>> answer;
};

TEST_F(PickerTest, TheBackupFolderIsChosenByTouchThroughFoldersAndBreadcrumbs)
{
    click(window, QStringLiteral("bSelectBackupFolder"));
    ASSERT_TRUE(pickerShows(user()));
    EXPECT_EQ(findItem(window, QStringLiteral("PickerTitle"))->property("text").toString(),
              localized("ChooseBackupFolder_Title"));
    EXPECT_EQ(findItem(window, QStringLiteral("PickerAccept"))->property("label").toString(),
              localized("Picker_ChooseFolder"));
    // Folders only, hidden ones left out.
    EXPECT_EQ(pickerRows(), (QStringList{"Backups", "Documents", "Music"}));

    clickPickerRow(window, QStringLiteral("Backups"));
    ASSERT_TRUE(pickerShows(user() / "Backups"));
    EXPECT_EQ(pickerRows(), QStringList{"Old"});
    const QVariantList crumbs = shownPicker()->breadcrumbs();
    ASSERT_GE(crumbs.size(), 3);
    EXPECT_EQ(crumbs.first().toMap().value("name").toString(), QStringLiteral("/"));
    EXPECT_EQ(crumbs.last().toMap().value("name").toString(), QStringLiteral("Backups"));
    // The last crumb is the folder shown, so size - 2 is its parent. With the crumbs /, home, user
    // and Backups the size is 4 and index 2 is user.
    click(window, QStringLiteral("PickerCrumb%1").arg(crumbs.size() - 2));
    ASSERT_TRUE(pickerShows(user()));
    clickPickerRow(window, QStringLiteral("Backups"));
    ASSERT_TRUE(pickerShows(user() / "Backups"));

    click(window, QStringLiteral("PickerAccept"));
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    EXPECT_FALSE(shownPicker());
    EXPECT_EQ(Karvello::Ui::SettingsService::Instance().BackupFolder(), path(user() / "Backups"));
    EXPECT_TRUE(QFileInfo::exists(path(user() / "Backups/Favorites.db")));
}

TEST_F(PickerTest, TheKeyboardMovesThroughFoldersChoosesAndEscapeCancels)
{
    click(window, QStringLiteral("bSelectBackupFolder"));
    ASSERT_TRUE(pickerShows(user()));
    // The first row is current when a folder opens: Down goes from Backups to Documents, and the
    // Return without a Down further on opens Backups.
    pressKey(window, Qt::Key_Down);
    pressKey(window, Qt::Key_Return);
    ASSERT_TRUE(pickerShows(user() / "Documents"));
    pressKey(window, Qt::Key_Backspace);
    ASSERT_TRUE(pickerShows(user()));
    pressKey(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([] { return !shownPicker(); }));
    EXPECT_TRUE(waitForItem(window, QStringLiteral("bSelectBackupFolder"))) << "the button is back";
    EXPECT_EQ(kit::NavigationService::instance()->CurrentPageType(), QStringLiteral("WelcomePage"));
    // A cancel stores nothing, so the setting is as empty as before the first choice.
    EXPECT_EQ(Karvello::Ui::SettingsService::Instance().BackupFolder(), QString());

    click(window, QStringLiteral("bSelectBackupFolder"));
    ASSERT_TRUE(pickerShows(user()));
    pressKey(window, Qt::Key_Return);
    ASSERT_TRUE(pickerShows(user() / "Backups"));
    // Tab leaves the list for the command that chooses the folder shown.
    pressKey(window, Qt::Key_Tab);
    ASSERT_TRUE(window->activeFocusItem());
    EXPECT_EQ(window->activeFocusItem()->objectName(), QStringLiteral("PickerAccept"));
    // Space presses the focused button, which answers with the folder shown and not with a row of
    // the list.
    pressKey(window, Qt::Key_Space);
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    EXPECT_EQ(Karvello::Ui::SettingsService::Instance().BackupFolder(), path(user() / "Backups"));
}

TEST_F(PickerTest, ASaveKeepsItsNameBetweenFoldersAndRefusesNamesItCannotSaveUnder)
{
    platform::FileSavePickerSettings settings;
    settings.suggestedFileName = QStringLiteral("Proposed.zip");
    settings.fileTypeChoices = {{QStringLiteral("Zip archive"), {QStringLiteral(".zip")}}};
    pick(&PagePickers::pickSaveFile, settings);
    ASSERT_TRUE(pickerShows(user() / "Documents"));
    // Folder.zip is a directory and stands among the folders despite its ending, while b.txt and
    // fav.json fall out as files of another type.
    EXPECT_EQ(pickerRows(), (QStringList{"Folder.zip", "Sub", "a.zip"})) << "folders, then the files of the type";
    EXPECT_EQ(findItem(window, QStringLiteral("PickerFileType"))->property("displayText").toString(),
              QStringLiteral("Zip archive (.zip)"));
    EXPECT_EQ(findItem(window, QStringLiteral("PickerAccept"))->property("label").toString(), localized("Picker_Save"));

    clickPickerRow(window, QStringLiteral("Sub"));
    ASSERT_TRUE(pickerShows(user() / "Documents/Sub"));
    EXPECT_EQ(findItem(window, QStringLiteral("PickerFileName"))->property("text").toString(), "Proposed.zip");
    pressKey(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return answered(); }));
    // The picker did answer, and its answer is nullopt: a cancel, told apart from no answer yet.
    EXPECT_EQ(**answer, std::nullopt);

    pick(&PagePickers::pickSaveFile, settings);
    ASSERT_TRUE(pickerShows(user() / "Documents"));
    // No directory is called Folder, yet the name is refused: the type's extension is added first,
    // and Folder.zip is a directory. Typed becomes Typed.zip, which is free. Three blanks count as
    // empty because the name is trimmed.
    const struct {
        const char* typed;
        const char* problem; // none: Save is offered
    } cases[] = {
        {"", "Picker_NameEmpty"},          {"   ", "Picker_NameEmpty"},
        {"a:b", "Picker_NameInvalid"},     {"..", "Picker_NameInvalid"},
        {"Folder", "Picker_NameIsFolder"}, {"Folder.zip", "Picker_NameIsFolder"},
        {"ok name.ZIP", nullptr},          {"Typed", nullptr},
    };
    for (const auto& c : cases) {
        typeFileName(window, QString::fromUtf8(c.typed));
        const QString expected = c.problem ? localized(c.problem) : QString();
        EXPECT_EQ(shownPicker()->nameProblem(), expected) << c.typed;
        // Both sides are turned into a bool, so the check works both ways: a message when there is
        // a problem, and none without one.
        EXPECT_EQ(findItem(window, QStringLiteral("PickerNameProblem")) != nullptr, c.problem != nullptr) << c.typed;
        // A disabled command is not found.
        EXPECT_EQ(findItem(window, QStringLiteral("PickerAccept")) != nullptr, c.problem == nullptr) << c.typed;
    }
    // A file's name is taken into the box; the name typed then wins.
    clickPickerRow(window, QStringLiteral("a.zip"));
    EXPECT_EQ(findItem(window, QStringLiteral("PickerFileName"))->property("text").toString(), "a.zip");
    typeFileName(window, QStringLiteral(" My archive "));
    pressKey(window, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return answered(); }));
    EXPECT_EQ(**answer, path(user() / "Documents/My archive.zip")) << "trimmed, the type's extension added";
    EXPECT_FALSE(std::filesystem::exists(user() / "Documents/My archive.zip")) << "the picker writes nothing";
}

TEST_F(PickerTest, AnOpenOffersTheFilesOfItsTypeAndAnswersTheOneChosen)
{
    platform::FileOpenPickerSettings settings;
    settings.suggestedStartLocation = platform::PickerLocationId::DocumentsLibrary;
    settings.fileTypeFilter = {QStringLiteral(".json")};
    pick(&PagePickers::pickSingleFile, settings);
    ASSERT_TRUE(pickerShows(user() / "Documents"));
    // Folders are offered whatever the filter, since the user moves through them; of the files
    // just the .json one passes.
    EXPECT_EQ(pickerRows(), (QStringList{"Folder.zip", "Sub", "fav.json"}));
    EXPECT_FALSE(findItem(window, QStringLiteral("PickerAccept"))) << "nothing to open yet";
    clickPickerRow(window, QStringLiteral("fav.json"));
    click(window, QStringLiteral("PickerAccept"));
    ASSERT_TRUE(waitFor([&] { return answered(); }));
    EXPECT_EQ(**answer, path(user() / "Documents/fav.json"));
}

TEST_F(PickerTest, NamesShowAsTheyStandAndFailuresAreToldOnThePage)
{
    // Made before the picker is opened, so that the listing of Music holds them.
    home.mkdir("user/Music/<b>x");
    home.mkdir("user/Music/x");
    home.mkdir("user/Music/Gone");
    click(window, QStringLiteral("bSelectBackupFolder"));
    ASSERT_TRUE(pickerShows(user()));
    clickPickerRow(window, QStringLiteral("Music"));
    ASSERT_TRUE(pickerShows(user() / "Music"));
    // Markup in a name is shown as the characters it is made of, wider than what it would mark up.
    const auto nameWidth = [&](const QString& name) {
        QQuickItem* row = waitForItem(window, QStringLiteral("PickerRow_") + name);
        qreal width = 0;
        // A missing row or label gives width 0. For the marked name the comparison then fails, as
        // 0 is not above three times a width.
        if (!row)
            return width;
        for (QQuickItem* label : row->findChildren<QQuickItem*>())
            if (label->property("text").toString() == name)
                width = label->property("contentWidth").toReal();
        return width;
    };
    // Shown as it stands, the first name is four characters against one. Taken as markup it would
    // be a single bold x, not three times as wide as a plain one.
    EXPECT_GT(nameWidth(QStringLiteral("<b>x")), 3 * nameWidth(QStringLiteral("x")));

    // A folder that went away after it was listed.
    std::filesystem::remove(user() / "Music/Gone");
    clickPickerRow(window, QStringLiteral("Gone"));
    // The page moves to the folder although it cannot be listed, and finishes loading, which is
    // why Backspace then leads back to Music.
    ASSERT_TRUE(pickerShows(user() / "Music/Gone"));
    EXPECT_TRUE(findItem(window, QStringLiteral("PickerMessage")));
    EXPECT_EQ(shownPicker()->message(),
              OrvHelper::CultureHelper::GetLocalizedString("Picker_FolderGone", {}, {"Gone"}));
    EXPECT_FALSE(findItem(window, QStringLiteral("PickerAccept"))) << "nothing to open yet";
    EXPECT_FALSE(findItem(window, QStringLiteral("PickerNewFolder")));
    pressKey(window, Qt::Key_Backspace);
    ASSERT_TRUE(pickerShows(user() / "Music"));
    EXPECT_FALSE(findItem(window, QStringLiteral("PickerMessage")));

    // A new folder is made and opened; one whose name is taken, or where nothing may be made, is told.
    const auto makeFolder = [&](const QString& name) {
        click(window, QStringLiteral("PickerNewFolder"));
        QQuickItem* box = waitForItem(window, QStringLiteral("dialogTextBox"));
        // ASSERT_TRUE returns from this lambda, not from the test, so the checks after each call
        // must tell whether the folder was made.
        ASSERT_TRUE(box);
        // The box is not clicked: the keys rely on the dialog giving it the focus. Selecting its
        // text first lets the typed name replace whatever it held.
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        typeText(window, name);
        click(window, QStringLiteral("dialogButton0"));
    };
    makeFolder(QStringLiteral("Made"));
    ASSERT_TRUE(pickerShows(user() / "Music/Made"));
    EXPECT_TRUE(std::filesystem::is_directory(user() / "Music/Made"));
    pressKey(window, Qt::Key_Backspace);
    ASSERT_TRUE(pickerShows(user() / "Music"));
    makeFolder(QStringLiteral("x"));
    ASSERT_TRUE(waitFor([] { return !shownPicker()->message().isEmpty(); }));
    EXPECT_EQ(shownPicker()->message(), OrvHelper::CultureHelper::GetLocalizedString("Picker_NameTaken", {}, {"x"}));
    EXPECT_EQ(shownPicker()->folder(), path(user() / "Music"));
    {
        // Keeps Music read-only until the end of the block, after which it can be written to and
        // cleaned up again.
        const ReadOnlyFolder locked(user() / "Music");
        ASSERT_TRUE(locked.holds());
        makeFolder(QStringLiteral("Refused"));
        ASSERT_TRUE(waitFor([] {
            // The message about the taken name may still stand, so the wait is for the exact new
            // text; a wait for just some text could end too soon.
            return shownPicker()->message() ==
                   OrvHelper::CultureHelper::GetLocalizedString("Picker_CannotMakeHere", {}, {"Music"});
        }));
    }
    EXPECT_FALSE(std::filesystem::exists(user() / "Music/Refused"));
}

} // namespace
} // namespace testing_support::ui
