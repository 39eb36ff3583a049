/*
 * Reads and writes the user's settings as typed values and carries out what a change entails at
 * once. Getters turn the stored value into its type and supply a default; setters store first, and
 * some then pass the value on to the application object, the menu or the culture helper. The
 * backup folder is opened in one place, OpenBackupFolder, which turns failures into an empty
 * optional that the coroutines built on it pass along. Cultures given by name go through localeOf,
 * where an empty name stands for no culture.
 */
#include "ui/SettingsService.h"

#include "ui/App/App.h"
#include "ui/Views/Shell.h"
#include "ui/kit/Commands.h"
#include "ui/kit/HamburgerMenu.h"
#include "ui/kit/NavigationService.h"

#include "engine/BackupFolderPlace.h"
#include "engine/DatabaseInitialization.h"
#include "engine/ErrorText.h"
#include "engine/StatusBar.h"
#include "library/culture/CultureHelper.h"
#include "library/helpers/StorageHelperShell.h"
#include "library/ui/UIDialogs.h"
#include "platform/Worker.h"

#include <unistd.h>

namespace Karvello::Ui {

namespace {
using namespace std::chrono_literals;

// These strings are what is stored on the user's device. Changing one makes the setting read as
// its default, since the old value stays under the old key.
const QString keyAppTheme = QStringLiteral("AppTheme");
const QString keyCacheMaxDuration = QStringLiteral("CacheMaxDuration");
const QString keyBackupFolder = QStringLiteral("BackupFolder");
const QString keyBackupCompressionLevel = QStringLiteral("BackupCompressionLevel");
const QString keyBackupToSingleFile = QStringLiteral("BackupToSingleFile");
const QString keyConfirmation_BackupDelete = QStringLiteral("Confirmation_BackupDelete");
const QString keyConfirmation_BackupRestore = QStringLiteral("Confirmation_BackupRestore");
const QString keyLanguage = QStringLiteral("Language");
// Same text as keyBackupFolder but a different use: it goes to the folder picker, not to the
// settings container.
const QString backupFolderToken = QStringLiteral("BackupFolder");

// Converts to 172800 seconds, the unit in which the setting is stored and read.
constexpr std::chrono::seconds defaultCacheMaxDuration = 48h;

// Anything but Dark is written as "Light", so what this returns can be read back by parseTheme.
QString themeName(Karvello::AppTheme theme)
{
    return theme == Karvello::AppTheme::Dark ? QStringLiteral("Dark") : QStringLiteral("Light");
}

// The match is exact and case-sensitive: "dark" gives none, and the caller chooses the fallback.
std::optional<Karvello::AppTheme> parseTheme(const QString& name)
{
    if (name == QLatin1String("Light"))
        return Karvello::AppTheme::Light;
    if (name == QLatin1String("Dark"))
        return Karvello::AppTheme::Dark;
    return std::nullopt;
}

QString levelName(platform::CompressionLevel level)
{
    // There is no default label, so a compiler can warn when an enumerator is added and not named
    // here.
    switch (level) {
    case platform::CompressionLevel::Optimal:
        return QStringLiteral("Optimal");
    case platform::CompressionLevel::Fastest:
        return QStringLiteral("Fastest");
    case platform::CompressionLevel::NoCompression:
        break;
    }
    return QStringLiteral("NoCompression");
}

// None tells the culture helper that no particular culture is chosen; an empty name must not reach
// CultureInfoEx.
std::optional<QLocale> localeOf(const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    return OrvHelper::CultureInfoEx(name).locale();
}
} // namespace

SettingsService& SettingsService::Instance()
{
    // Built on the first call; C++ runs this initialization once even when several threads arrive
    // together.
    static SettingsService instance;
    return instance;
}

Karvello::AppTheme SettingsService::AppTheme() const
{
    // The requested theme serves twice: as the default for a missing key and as the fallback for
    // an unknown name. With Dark requested, a stored "Blue" does not parse and gives Dark.
    const Karvello::AppTheme requested = App::RequestedTheme();
    return parseTheme(_helper.Read(keyAppTheme, themeName(requested)).toString()).value_or(requested);
}

void SettingsService::setAppTheme(Karvello::AppTheme theme)
{
    // Stored before anything is re-themed, so that code reading AppTheme() during the steps below
    // gets the new theme.
    _helper.Write(keyAppTheme, themeName(theme));
    if (App* app = App::instance())
        app->setRootTheme(theme);
    // The menu may not exist yet; the stored theme is then all that is left for it to pick up.
    if (kit::HamburgerMenu* menu = Shell::HamburgerMenu())
        menu->RefreshStyles(theme, true);
    Helper::StatusBar_Visible(true);
}

std::chrono::seconds SettingsService::CacheMaxDuration() const
{
    bool ok = false;
    // A stored value that is no number, such as "abc", clears ok and gives the default. Any number
    // is taken as it stands, as seconds.
    const qint64 seconds = _helper.Read(keyCacheMaxDuration, qint64(defaultCacheMaxDuration.count())).toLongLong(&ok);
    return ok ? std::chrono::seconds(seconds) : defaultCacheMaxDuration;
}

void SettingsService::setCacheMaxDuration(std::chrono::seconds duration)
{
    // Written as a qint64 count of seconds, the form the getter converts from.
    _helper.Write(keyCacheMaxDuration, qint64(duration.count()));
    if (App* app = App::instance())
        app->setCacheMaxDuration(duration);
}

QString SettingsService::BackupFolder() const
{
    return _helper.Read(keyBackupFolder, QString()).toString();
}

void SettingsService::setBackupFolder(const QString& path)
{
    _helper.Write(keyBackupFolder, path);
}

platform::CompressionLevel SettingsService::BackupCompressionLevel() const
{
    const QString name =
        _helper.Read(keyBackupCompressionLevel, levelName(platform::CompressionLevel::NoCompression)).toString();
    // Comparing with levelName keeps reading and writing on one spelling. NoCompression need not
    // be in the list: its own name and unknown names both end at the return below.
    for (auto level : {platform::CompressionLevel::Optimal, platform::CompressionLevel::Fastest})
        if (name == levelName(level))
            return level;
    return platform::CompressionLevel::NoCompression;
}

void SettingsService::setBackupCompressionLevel(platform::CompressionLevel level)
{
    _helper.Write(keyBackupCompressionLevel, levelName(level));
}

bool SettingsService::BackupToSingleFile() const
{
    return _helper.Read(keyBackupToSingleFile, false).toBool();
}

void SettingsService::setBackupToSingleFile(bool value)
{
    _helper.Write(keyBackupToSingleFile, value);
}

bool SettingsService::Confirmation_BackupDelete() const
{
    return _helper.Read(keyConfirmation_BackupDelete, true).toBool();
}

void SettingsService::setConfirmation_BackupDelete(bool value)
{
    _helper.Write(keyConfirmation_BackupDelete, value);
}

bool SettingsService::Confirmation_BackupRestore() const
{
    return _helper.Read(keyConfirmation_BackupRestore, true).toBool();
}

void SettingsService::setConfirmation_BackupRestore(bool value)
{
    _helper.Write(keyConfirmation_BackupRestore, value);
}

QString SettingsService::Language() const
{
    return _helper.Read(keyLanguage, QString()).toString();
}

void SettingsService::setLanguage(const QString& name)
{
    _helper.Write(keyLanguage, name);
    // An empty name becomes no culture through localeOf. The true is what the overloads further
    // down call changeUICulture.
    OrvHelper::CultureHelper::SetCurrentCultureInfo(localeOf(name), true);
}

std::optional<OrvHelper::CultureInfoEx> SettingsService::LanguageAsCultureInfo() const
{
    const QString name = Language();
    if (name.isEmpty())
        return std::nullopt;
    OrvHelper::CultureInfoEx culture(name);
    // Set on every object made here, since the culture is rebuilt from its stored name on each
    // call.
    culture.English_With_NativeName_Format = QStringLiteral("{0} - {1}");
    return culture;
}

void SettingsService::setLanguageAsCultureInfo(const std::optional<OrvHelper::CultureInfoEx>& culture)
{
    // None takes the path of an empty name: setLanguage stores "" and applies no culture.
    if (!culture) {
        setLanguage(QString());
        return;
    }
    // Does not go through setLanguage, so the locale applied is the given object's own and not one
    // rebuilt from the name.
    _helper.Write(keyLanguage, culture->Name());
    OrvHelper::CultureHelper::SetCurrentCultureInfo(culture->locale(), true);
}

Qt::LayoutDirection SettingsService::FlowDirection() const
{
    // The direction is itself a localized text, so a translation decides it. "righttoleft" in any
    // case means right to left; other text, the empty one included, means left to right.
    const QString text = OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("FlowDirection"));
    return text.compare(QLatin1String("RightToLeft"), Qt::CaseInsensitive) == 0 ? Qt::RightToLeft : Qt::LeftToRight;
}

std::optional<platform::StorageFolder> SettingsService::OpenBackupFolder() const
{
    const QString path = BackupFolder();
    if (path.isEmpty())
        return std::nullopt;
    try {
        // Failure to open comes as an exception, caught below. The access test then asks for three
        // rights: to list the folder, to change its entries and, which is what X_OK means for a
        // directory, to reach what is inside.
        platform::StorageFolder folder = platform::StorageFolder::fromPath(path);
        // A folder the user may not list or write takes no backup either.
        if (::access(folder.hostPath().c_str(), R_OK | W_OK | X_OK) != 0)
            return std::nullopt;
        return folder;
    } catch (const std::exception&) {
        // Gone, malformed or refused: the same to every caller, which then asks for a folder.
        return std::nullopt;
    }
}

platform::Error SettingsService::BackupFolderMissing() const
{
    // The setting is read anew, so the error names the folder stored at this moment. It is
    // returned, not thrown: the caller decides, as AppInfoPageModel::backupNamed does by throwing
    // it.
    return platform::Error(platform::ErrorKind::NotFound, QStringLiteral("The backup folder cannot be opened"),
                           BackupFolder(), QStringLiteral("Error_BackupFolderMissing"));
}

// The worker's lambda may capture this because the one instance is a static that stays alive while
// the program runs.
QCoro::Task<std::optional<platform::StorageFolder>> SettingsService::BackupFolder_Storage() const
{
    // Storage is blocking, and the folder may be on a slow or vanished drive.
    co_return co_await platform::runOnWorker({}, [this] { return OpenBackupFolder(); });
}

// The steps are pick, check the place, check an existing favourites database, store, initialise.
// Both checks come before setBackupFolder, so each early return leaves the stored path as it was.
QCoro::Task<std::optional<platform::StorageFolder>>
SettingsService::ChangeBackupFolderUI(std::optional<platform::PickerLocationId> suggestedStartLocation,
                                      bool InitializeFavoritesDB)
{
    std::optional<platform::StorageFolder> folder = co_await OrvHelper::StorageHelper::PickSingleFolderAsync(
        [](platform::FolderPickerSettings& settings) {
            settings.title = OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("ChooseBackupFolder_Title"));
        },
        suggestedStartLocation, true, backupFolderToken);
    if (!folder)
        co_return std::nullopt;
    // A value is the text that tells the user why the folder is refused; none means it is
    // accepted. The folder is copied into the lambda because that runs on another thread.
    const std::optional<QString> refusal =
        co_await platform::runOnWorker({}, [chosen = *folder] { return BackupFolderPlace::Refusal(chosen); });
    if (refusal) {
        co_await OrvHelper::UI::ShowMessage(
            *refusal, OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("BackupFolderRefused")),
            OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("Close")));
        co_return std::nullopt;
    }
    if (InitializeFavoritesDB) {
        // A damaged favourites file holds the user's choices: the folder is refused, not taken with it.
        const std::optional<platform::Error> damaged = co_await platform::runOnWorker(
            {}, [host = folder->hostPath()] { return dbHelper::FavoritesDBProblem(host); });
        if (damaged) {
            // ErrorNotice is handed an exception pointer, so the error that came back as a plain
            // value is wrapped without being thrown.
            co_await OrvHelper::UI::ShowMessage(
                Helper::ErrorNotice(std::make_exception_ptr(*damaged)),
                OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("BackupFolderRefused")),
                OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("Close")));
            co_return std::nullopt;
        }
    }
    // InitializeFavoritesDBAsync is given no folder, so the new path has to be stored before it is
    // called.
    setBackupFolder(folder->path());
    if (InitializeFavoritesDB) {
        co_await Helper::StatusBar_ProgressIndicator_Visible(true, QString());
        co_await dbHelper::InitializeFavoritesDBAsync();
        co_await Helper::StatusBar_ProgressIndicator_Visible(false, QString());
    }
    co_return folder;
}

QCoro::Task<std::optional<platform::StorageFolder>> SettingsService::BackupFolder_CreateFolder(QString folderName) const
{
    const std::optional<platform::StorageFolder> backupFolder = co_await BackupFolder_Storage();
    if (!backupFolder)
        co_return std::nullopt;
    // Folder and name are captured by value, so the worker shares nothing with this coroutine's
    // frame.
    co_return co_await platform::runOnWorker({}, [folder = *backupFolder, folderName] {
        // OpenIfExists makes a second call with the same name open the folder that is there. The
        // optional gives the lambda the type this task returns.
        return std::optional(folder.createFolder(folderName, platform::CreationCollisionOption::OpenIfExists));
    });
}

void SettingsService::SetCurrentCultureInfo(bool changeUICulture)
{
    const std::optional<OrvHelper::CultureInfoEx> culture = LanguageAsCultureInfo();
    // Wrapping the locale in an optional gives both arms one type and selects the overload below
    // that does the work.
    SetCurrentCultureInfo(culture ? std::optional(culture->locale()) : std::nullopt, changeUICulture);
}

void SettingsService::SetCurrentCultureInfo(const QString& cul, bool changeUICulture)
{
    // An empty name applies no culture, as in setLanguage.
    SetCurrentCultureInfo(localeOf(cul), changeUICulture);
}

void SettingsService::SetCurrentCultureInfo(const std::optional<QLocale>& cul, bool changeUICulture)
{
    OrvHelper::CultureHelper::SetCurrentCultureInfo(cul, changeUICulture);
}

void SettingsService::SetLanguage(const std::optional<QLocale>& cul, bool changeUICulture, bool refreshUI)
{
    // The name is derived from the locale so that LanguageAsCultureInfo can rebuild the culture
    // from it; no locale is stored as "", which reads back as none.
    _helper.Write(keyLanguage, cul ? OrvHelper::CultureInfoEx(*cul).Name() : QString());
    OrvHelper::CultureHelper::SetCurrentCultureInfo(cul, changeUICulture);
    // Comes after the culture is applied, because RefreshUI loads the texts of whatever culture is
    // current then.
    if (refreshUI)
        RefreshUI(std::nullopt);
}

void SettingsService::RefreshUI(std::optional<QVariant> param)
{
    kit::NavigationService* navigation = kit::NavigationService::instance();
    // Cached pages are dropped and the resource loader is reset before the refresh starts, or the
    // page would come back with texts already loaded in the former language.
    navigation->ClearCache(false);
    // The next lookup loads the texts of the language now current.
    OrvHelper::CultureHelper::SetResourceLoader(nullptr);
    // Started but not awaited, as this is no coroutine: the menu and the shell below do not wait
    // for the page to finish.
    kit::startCommand(navigation->RefreshAsync(std::move(param)));
    // AppTheme() reads the stored theme again, so this also serves a call made for a theme change.
    // Menu and shell are each skipped while they do not exist.
    if (kit::HamburgerMenu* menu = Shell::HamburgerMenu())
        menu->RefreshStyles(AppTheme(), true);
    if (Shell* shell = Shell::Instance())
        shell->RefreshUI();
}

} // namespace Karvello::Ui
