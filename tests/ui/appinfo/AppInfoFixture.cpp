/*
 * Drives the application's info page in a real window by clicks and typing, and reads the outcome
 * back from the view model, the dialogs and the disk. SetUp lays out the phone and the backup
 * folder, starts the application, and then routes dialogs to the window and save pickers to the
 * fixture. A test calls open first, because the row helpers read the view model of the current
 * page. Work on the page runs asynchronously, so helpers poll for a state instead of assuming that
 * a click has finished its work.
 */
#include "AppInfoFixture.h"

#include "ui/Services/DialogService.h"
#include "ui/Services/Toasts.h"
#include "ui/kit/ModalHost.h"
#include "ui/kit/NavigationService.h"

#include "engine/AppInformation.h"
#include "engine/Packages.h"
#include "library/culture/CultureHelper.h"
#include "platform/Launcher.h"
#include "support/Wait.h"

#include <QQuickWindow>
#include <QSettings>
#include <QTest>

namespace testing_support::ui {

QCoro::Task<std::optional<QString>> SavePickers::pickSingleFolder(platform::FolderPickerSettings)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> SavePickers::pickSaveFile(platform::FileSavePickerSettings settings)
{
    ++calls;
    suggestedFileName = settings.suggestedFileName;
    // Unset unless a test assigns it, so the default behaves like a user who cancels the picker.
    co_return answer;
}

void AppInfoTest::SetUp()
{
    AppTest::SetUp();
    preparePhone();
    storeBackupFolder(QString::fromStdString(backups().string()));
    start();
    // A fatal failure here ends SetUp, and gtest then skips the test body but still runs TearDown.
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    answerWithTheWindow();
}

void AppInfoTest::answerWithTheWindow()
{
    // The dialogs of the window itself, answered by clicks.
    platform::Dialogs::setCurrent(Karvello::Ui::DialogService::instance());
    platform::Pickers::setCurrent(&savePickers);
}

void AppInfoTest::preparePhone()
{
    // The store outlives a window: records an earlier test handed over stay in it.
    kit::ViewModelBase::SessionState().clear();
    // So do the toasts of an earlier test, which would lie over what this one clicks.
    Karvello::Ui::Toasts* toasts = Karvello::Ui::Toasts::instance();
    // Row 0 is read afresh on each pass because the remaining toasts move up. The loop ends only
    // because dismiss takes the row out before it returns.
    while (toasts->rowCount() > 0)
        toasts->dismiss(toasts->data(toasts->index(0), Karvello::Ui::Toasts::IdRole).toInt());
    installNotes(phone);
    // The explicit length is needed because the data starts with a zero byte, where a plain C
    // string would end. The 12 bytes are 4 escapes, 7 characters and the closing zero. With the 10
    // of settings.dat and the 8 of notes.txt they make the "30 bytes" another test expects.
    phone.write(onPhone(notesData) / "LocalState/deep/er/photo.bin", QByteArray("\x00\x01\xff\xfe binary", 12));
    phone.write(onPhone(notesData) / "Settings/settings.dat", "theme=dark");
    std::filesystem::create_directories(notesDataPath() / "TempState");
    installWeather(phone);
    home.mkdir("Backups");
    platform::Launcher::setCurrent(&launcher);
}

void AppInfoTest::TearDown()
{
    AppTest::TearDown();
    // The launcher is a member of the fixture, so the global pointer must not outlive it. It is
    // cleared after the base has shut down, which keeps it valid until then.
    platform::Launcher::setCurrent(nullptr);
}

// Not for a load that raises a dialog: the wait at the end needs the modal host to be free, so
// such a test navigates by itself and answers the dialog first.
void AppInfoTest::open(const QString& fullName)
{
    const std::optional<platform::Package> package = Karvello::KarvelloHelper::GetPackageByFullName(fullName);
    ASSERT_TRUE(package) << fullName.toStdString();
    std::shared_ptr<Karvello::AppInfoCached> record = Karvello::KarvelloHelper::GetAppInfoCached(*package);
    ASSERT_TRUE(record);
    testing_support::wait(AppInfoPageModel::NavigateToAppInfoPage(record));
    ASSERT_TRUE(showsPage(QStringLiteral("AppInfoPage")));
    waitUntilIdle();
}

AppInfoPageModel* AppInfoTest::viewModel() const
{
    return qobject_cast<AppInfoPageModel*>(kit::NavigationService::instance()->currentViewModel());
}

void AppInfoTest::waitUntilIdle()
{
    ASSERT_TRUE(waitFor([&] {
        AppInfoPageModel* vm = viewModel();
        // An empty data size means that no size has arrived yet, which the refreshing flag alone
        // would not show before that refresh begins.
        return vm && vm->hasAppInfo() && !vm->IsRefreshingInfo() && !vm->IsRefreshingBackups() &&
               !vm->IsRefreshingDataSize() && !vm->DataSize().isEmpty() && !vm->IsRestoring() && !vm->IsResetting() &&
               !kit::ModalHost::instance()->IsModal();
    }));
}

QStringList AppInfoTest::rows() const
{
    QStringList names;
    for (const Karvello::AppBackupInfoPtr& backup : viewModel()->backups()->items().items())
        names << backup->BackupName();
    return names;
}

void AppInfoTest::clickInRow(const QString& backupName, const QString& button)
{
    // The position in the view model's list doubles as the number in the row's object name. With
    // duplicate names the topmost row is taken.
    const int row = static_cast<int>(rows().indexOf(backupName));
    ASSERT_GE(row, 0) << backupName.toStdString();
    QQuickItem* rowItem = waitForItem(window, QStringLiteral("backupRow%1").arg(row));
    ASSERT_TRUE(rowItem);
    // The row is scrolled into view first, as a user would.
    QQuickItem* flickable = findItem(window, QStringLiteral("mainLayout"));
    ASSERT_TRUE(flickable);
    waitForPolish(window);
    const QPointF inContent = rowItem->mapToItem(flickable->property("contentItem").value<QQuickItem*>(), QPointF());
    // The floor of 0 keeps the clamp's bounds in order when the content is shorter than the view.
    // With content 900 and view 600 the limit is 300: a row at 500 asks for 480 and gets 300, a
    // row at 10 gets 0.
    const qreal maxY = std::max<qreal>(0, flickable->property("contentHeight").toReal() - flickable->height());
    flickable->setProperty("contentY", std::clamp<qreal>(inContent.y() - 20, 0, maxY));
    QCoreApplication::processEvents();
    QQuickItem* target = findItem(rowItem, button);
    ASSERT_TRUE(target) << button.toStdString();
    click(target);
}

void AppInfoTest::clickCommand(const QString& objectName)
{
    // The qualifier reaches the free function; the bare name would find this one-argument member
    // instead.
    ui::clickCommand(window, objectName);
}

QString AppInfoTest::answerDialog(int button, bool tickBox)
{
    QQuickItem* dialog = waitForItem(window, QStringLiteral("dialogCard"));
    EXPECT_TRUE(dialog);
    if (!dialog)
        return {};
    QQuickItem* content = findItem(dialog, QStringLiteral("dialogContent"));
    const QString text = content ? content->property("text").toString() : QString();
    if (tickBox)
        click(findItem(dialog, QStringLiteral("dialogCheckBox")));
    Karvello::Ui::DialogService* service = Karvello::Ui::DialogService::instance();
    // Becomes null when the request is destroyed, so a later request at the same address is not
    // mistaken for this one.
    const QPointer<Karvello::Ui::DialogRequest> answered = service->current();
    click(findItem(dialog, QStringLiteral("dialogButton%1").arg(button)));
    // Input reaches the page again once the dialog's layer has gone, unless the next dialog came.
    EXPECT_TRUE(waitFor([&] {
        const Karvello::Ui::DialogRequest* now = service->current();
        // With a follow-up dialog the wait ends as soon as the current request differs, although a
        // card is still on screen. Without one, the card itself must have gone.
        return (!answered || now != answered) && (now || !findItem(window, QStringLiteral("dialogCard")));
    }));
    return text;
}

void AppInfoTest::enterName(const QString& name)
{
    ASSERT_TRUE(waitForItem(window, QStringLiteral("tbEdit")));
    // The proposed name is selected: typing replaces it.
    QTest::qWait(0);
    typeText(window, name);
    click(window, QStringLiteral("bOK"));
}

void AppInfoTest::setBackupToSingleFile(bool single)
{
    QSettings(QStringLiteral("Karvello"), QStringLiteral("Karvello"))
        .setValue(QStringLiteral("BackupToSingleFile"), single);
}

QString lastToast()
{
    Karvello::Ui::Toasts* toasts = Karvello::Ui::Toasts::instance();
    const int count = toasts->rowCount();
    return count ? toasts->data(toasts->index(count - 1), Karvello::Ui::Toasts::TitleRole).toString() : QString();
}

std::map<std::string, QByteArray> tree(const std::filesystem::path& folder)
{
    std::map<std::string, QByteArray> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string relative = std::filesystem::relative(entry.path(), folder).generic_string();
        if (entry.is_directory()) {
            // The entry keeps empty folders such as TempState visible when two trees are compared.
            files[relative + "/"] = {};
            continue;
        }
        QFile file(QString::fromStdString(entry.path().string()));
        // A file that cannot be opened fails the test but is still entered, with empty content.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << entry.path();
        files[relative] = file.readAll();
    }
    return files;
}

} // namespace testing_support::ui
