/*
 * Drives the conversion page as a user would, by clicks on items found by name, and reads back
 * what the page, its dialogs and its toasts show. SetUp prepares a sample phone, a backup folder
 * and the English language before the program starts; a test then opens the page, picks a set and
 * works on its rows. Most steps end by waiting for idle() or for a dialog, because the page works
 * asynchronously. Toasts and the text loader belong to the whole process, so they are reset around
 * each test. The free functions at the end list a folder's content, so that a test can tell what a
 * run wrote.
 */
#include "ConvertPageFixture.h"

#include "ui/Services/DialogService.h"
#include "ui/Services/Toasts.h"
#include "ui/kit/ModalHost.h"
#include "ui/kit/NavigationService.h"

#include "library/culture/CultureHelper.h"

#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QSettings>

namespace testing_support::ui {

namespace {

// Takes the first toast by its id until none is left; the rows move up after each dismissal, so
// the index stays 0.
void clearToasts()
{
    Karvello::Ui::Toasts* toasts = Karvello::Ui::Toasts::instance();
    while (toasts->rowCount() > 0)
        toasts->dismiss(toasts->data(toasts->index(0), Karvello::Ui::Toasts::IdRole).toInt());
}

// The items below root, depth first, that bear the objectName and are visible.
void collect(QQuickItem* root, const QString& objectName, QList<QQuickItem*>& found)
{
    // A match does not end the search, and hidden items are searched too. Nothing below a hidden
    // item is added, as Qt counts the children of an invisible item as invisible.
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == objectName && child->isVisible())
            found << child;
        collect(child, objectName, found);
    }
}

} // namespace

// The order matters: the phone, the stored backup folder and the language must be ready before
// start(), which brings up the program that uses them.
void ConvertPageTest::SetUp()
{
    AppTest::SetUp();
    clearToasts();
    QString output;
    ASSERT_EQ(
        runProgram(QStringLiteral(KARVELLO_SOURCE_DIR "/tools/make-sample-phone"), {phone.dir().qpath()}, &output), 0)
        << output.toStdString();
    storeBackupFolder(backupsDir.qpath());
    QSettings(QStringLiteral("Karvello"), QStringLiteral("Karvello"))
        .setValue(QStringLiteral("Language"), QStringLiteral("en-US"));
    // Drops a loader that an earlier test may have left, so that the texts follow the language
    // stored above.
    OrvHelper::CultureHelper::SetResourceLoader(nullptr);
    start();
    ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
    platform::Dialogs::setCurrent(Karvello::Ui::DialogService::instance());
}

// The toasts are cleared after the base class has shut down, so one raised during the shutdown
// does not reach the next test.
void ConvertPageTest::TearDown()
{
    AppTest::TearDown();
    clearToasts();
    OrvHelper::CultureHelper::SetResourceLoader(nullptr);
}

void ConvertPageTest::openPage()
{
    // The entry may be out of sight while the menu is closed; the menu is opened only then, as a
    // click on an open one could close it.
    if (!findItem(window, QStringLiteral("ConvertFromZelvrantPageButton")))
        click(window, QStringLiteral("HamburgerButton"));
    click(window, QStringLiteral("ConvertFromZelvrantPageButton"));
    ASSERT_TRUE(showsPage(QStringLiteral("ConvertFromZelvrantPage")));
    ASSERT_TRUE(waitFor([&] { return idle(); }));
}

void ConvertPageTest::pickSet(const std::filesystem::path& folder)
{
    // The path is captured by value, because the picker keeps this answer after pickSet has
    // returned.
    pickers.answer = [path = QString::fromStdString(folder.string())] { return std::optional<QString>(path); };
    // The page is idle before the click as well. Waiting for one more call of the picker keeps the
    // wait below from ending before the folder was asked for.
    const int calls = pickers.calls;
    // The page offers one button or the other, depending on whether a set is already open.
    if (QQuickItem* button = findItem(window, QStringLiteral("bSelectFolder")))
        click(button);
    else
        clickCommand(QStringLiteral("bChangeFolder"));
    // Read, or told why it cannot be.
    ASSERT_TRUE(waitFor(
        [&] { return pickers.calls == calls + 1 && (idle() || findItem(window, QStringLiteral("dialogCard"))); }));
    EXPECT_EQ(pickers.lastTitle, QStringLiteral("Choose the folder of the Zelvrant backup set"));
}

// False when another page is shown, while work is running and while a dialog is open. A test that
// expects a dialog must answer it before waiting for this.
bool ConvertPageTest::idle()
{
    Karvello::Ui::ConvertZLVTViewModel* vm = viewModel();
    return vm && vm->CanExecuteAnyOperation() && !vm->IsRefreshingDataBackupInfoList() && !vm->IsConverting() &&
           !kit::ModalHost::instance()->IsModal();
}

Karvello::Ui::ConvertZLVTViewModel* ConvertPageTest::viewModel()
{
    // The cast gives null when the current page has another view model, which idle() takes as not
    // ready.
    return qobject_cast<Karvello::Ui::ConvertZLVTViewModel*>(kit::NavigationService::instance()->currentViewModel());
}

// Needs the conversion page to be open, since the view model is used without a check. The names
// come from the model and so include rows scrolled out of view.
QStringList ConvertPageTest::rows()
{
    QStringList names;
    QAbstractItemModel* apps = viewModel()->apps();
    for (int row = 0; row < apps->rowCount(); ++row)
        names << apps->index(row, 0).data(Karvello::Ui::ConvertZLVTViewModel::DisplayNameRole).toString();
    return names;
}

void ConvertPageTest::clickRow(const QString& displayName)
{
    QQuickItem* list = waitForItem(window, QStringLiteral("lvBackups"));
    ASSERT_TRUE(list);
    const int index = static_cast<int>(rows().indexOf(displayName));
    ASSERT_GE(index, 0) << displayName.toStdString();
    // The row is scrolled into view first, as a user would.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
    // Lets the list create the items of the rows just scrolled to; a list view holds items only
    // for rows in or near its view.
    QCoreApplication::processEvents();
    QList<QQuickItem*> found;
    collect(list, QStringLiteral("zelvrantAppRow"), found);
    for (QQuickItem* row : found) {
        // The items are matched by name, as their order among the children need not be that of the
        // rows. If two bear the same name, the first one found is clicked.
        if (row->property("displayName").toString() == displayName) {
            click(row);
            return;
        }
    }
    FAIL() << "no row shows " << displayName.toStdString();
}

void ConvertPageTest::clickCommand(const QString& objectName)
{
    // The qualification is needed: without it the name would mean this method, which takes one
    // argument, and not the free function.
    ui::clickCommand(window, objectName);
}

// Returns the text the dialog showed, read before the click because the dialog goes away with its
// answer. Without a dialog the test fails and the text is empty.
QString ConvertPageTest::answerDialog(int button)
{
    QQuickItem* dialog = waitForItem(window, QStringLiteral("dialogCard"));
    EXPECT_TRUE(dialog);
    if (!dialog)
        return {};
    QQuickItem* content = findItem(dialog, QStringLiteral("dialogContent"));
    const QString shown = content ? content->property("text").toString() : QString();
    Karvello::Ui::DialogService* service = Karvello::Ui::DialogService::instance();
    // The pointer turns null when the request is destroyed, so a new request at the same address
    // is not mistaken for the answered one.
    const QPointer<Karvello::Ui::DialogRequest> answered = service->current();
    click(findItem(dialog, QStringLiteral("dialogButton%1").arg(button)));
    EXPECT_TRUE(waitFor([&] {
        const Karvello::Ui::DialogRequest* now = service->current();
        // Done when the answered request is gone or replaced, and either the next dialog is
        // waiting or the card has left the window. A dialog that follows at once therefore does
        // not hold up the wait.
        return (!answered || now != answered) && (now || !findItem(window, QStringLiteral("dialogCard")));
    }));
    return shown;
}

QString ConvertPageTest::waitForToast()
{
    Karvello::Ui::Toasts* toasts = Karvello::Ui::Toasts::instance();
    EXPECT_TRUE(waitFor([&] { return toasts->rowCount() > 0; }));
    // Zero after a wait that timed out; the text is then empty instead of being read from row -1.
    const int count = toasts->rowCount();
    const QString shown =
        count ? toasts->data(toasts->index(count - 1), Karvello::Ui::Toasts::TitleRole).toString() : QString();
    // All toasts go, so the next call waits for a new one and cannot return this one again.
    clearToasts();
    return shown;
}

QString ConvertPageTest::text(const QString& objectName)
{
    QQuickItem* item = findItem(window, objectName);
    // A missing item and an empty text both give an empty string, so a test that must tell them
    // apart has to look for the item itself.
    return item ? item->property("text").toString() : QString();
}

void ConvertPageTest::writeSet(const std::filesystem::path& folder, const QByteArray& metadata,
                               const QList<std::pair<QString, QByteArray>>& entries)
{
    std::filesystem::create_directories(folder);
    QFile file(QString::fromStdString((folder / "metadata.json").string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(metadata), metadata.size());
    // Closed here so that the content is on disk before a test reads the set.
    file.close();
    // After -c, argv[1] is the archive, and names and contents alternate from argv[2] on. One
    // entry gives its name as argv[2] and its content as argv[3]; no entries give an empty
    // archive.
    QStringList arguments{QStringLiteral("-c"),
                          QStringLiteral("import sys, zipfile\n"
                                         "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                                         "    for name, data in zip(sys.argv[2::2], sys.argv[3::2]):\n"
                                         "        z.writestr(name, data)\n"),
                          QString::fromStdString((folder / "data.zip").string())};
    // The contents travel as program arguments, so they must be UTF-8 text without null
    // characters.
    for (const auto& [name, data] : entries)
        arguments << name << QString::fromUtf8(data);
    QString output;
    ASSERT_EQ(runProgram(QStringLiteral("python3"), arguments, &output), 0) << output.toStdString();
}

// Maps each path below the folder to the file's content, so comparing two of these maps finds
// added, missing and changed files alike.
QMap<QString, QByteArray> fileTree(const std::filesystem::path& folder)
{
    QMap<QString, QByteArray> tree;
    const QString root = QString::fromStdString(folder.string());
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size() + 1);
        if (it.fileInfo().isDir()) {
            // The slash at the end keeps an empty folder apart from an empty file, as both have
            // empty content.
            tree.insert(relative + QLatin1Char('/'), {});
        } else {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            tree.insert(relative, file.readAll());
        }
    }
    return tree;
}

QStringList madeIn(const std::filesystem::path& backupFolder)
{
    QStringList made = fileTree(backupFolder).keys();
    // The favourites database is the program's own and no result of a run. Only the one directly
    // in the folder is left out, as the whole relative path is compared.
    made.removeAll(QStringLiteral("Favorites.db"));
    return made;
}

} // namespace testing_support::ui
