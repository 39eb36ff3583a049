/*
 * Carries out the subcommands of a command-line tool on the backup engine: arguments are checked,
 * the engine's asynchronous calls are waited for, and a problem leaves as a thrown Failure. The
 * commands that take a DIR go through openBackupFolder first, which installs the host the engine
 * works with. Results are printed to standard output as JSON by apps and list, while the others
 * print nothing there when they succeed. Warnings go to standard error, so that the output stays
 * parseable.
 */
#include "DriveCommands.h"
#include "DriveHost.h"
#include "DriveJson.h"

#include "engine/AppBackupInfo.h"
#include "engine/AppInfo.h"
#include "engine/AppInformation.h"
#include "engine/ErrorText.h"
#include "engine/Packages.h"
#include "engine/collections/AppsBackupCollection.h"
#include "engine/conversion/ZelvrantConvert.h"

#include "library/helpers/TaskHelper.h"

#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace drive {

namespace {

using namespace Karvello;
using OrvHelper::TaskHelper::WaitFor;

// The count must match exactly; too many arguments are refused like too few. The usage text is put
// after the program's name, so callers pass only the subcommand and its arguments.
void expectArgs(const QStringList& args, qsizetype count, const char* usage)
{
    if (args.size() != count)
        throw Failure(QStringLiteral("usage: karvello-drive %1").arg(QLatin1StringView(usage)));
}

void print(const nlohmann::ordered_json& json)
{
    // Two spaces of indentation, and a flush so that the JSON is out before a command goes on to
    // throw, as list may.
    std::cout << json.dump(2) << '\n' << std::flush;
}

void warn(const QString& text)
{
    std::cerr << text.toStdString() << '\n';
}

QString describe(const std::exception_ptr& error)
{
    return Helper::ErrorFullText(error);
}

// Why a result is no success: its key, its message and its error, those that it has.
template <typename Result> QString reason(const QString& what, const Result& res)
{
    // Empty parts are left out, so no stray separators appear: a result with only a message "disk
    // full" gives "backup failed: disk full".
    QStringList parts{what};
    if (!res.ResultString.isEmpty())
        parts << res.ResultString;
    if (!res.Msg.isEmpty())
        parts << res.Msg;
    if (res.Exception())
        parts << describe(res.Exception());
    return parts.join(QStringLiteral(": "));
}

// The backup folder, installed as the engine's, and opened.
platform::StorageFolder openBackupFolder(const QString& path)
{
    // The engine is given a bare pointer, so the host has to live on after this function returns;
    // the static owner sees to that. A further call destroys the previous host in the assignment,
    // which is why setCurrent must follow directly.
    static std::unique_ptr<DriveHost> host;
    host = std::make_unique<DriveHost>(path);
    EngineHost::setCurrent(host.get());
    std::optional<platform::StorageFolder> folder = host->BackupFolder_Storage();
    if (!folder)
        throw Failure(QStringLiteral("cannot open the backup folder ") + path);
    return *folder;
}

// Names are matched exactly, case included, so "fastest" is refused; there is no default level to
// fall back on.
platform::CompressionLevel compressionLevel(const QString& name)
{
    if (name == QLatin1StringView("Optimal"))
        return platform::CompressionLevel::Optimal;
    if (name == QLatin1StringView("Fastest"))
        return platform::CompressionLevel::Fastest;
    if (name == QLatin1StringView("NoCompression"))
        return platform::CompressionLevel::NoCompression;
    throw Failure(QStringLiteral("unknown compression level ") + name +
                  QStringLiteral(" (Optimal, Fastest or NoCompression)"));
}

// Gives an application or throws, never null, so callers use the result unchecked. The two
// messages keep apart a family that is not installed and a package from which no application could
// be made.
std::shared_ptr<AppInfo> installedApp(const QString& familyName)
{
    const std::optional<platform::Package> package = KarvelloHelper::GetPackageByFamilyName(familyName);
    if (!package)
        throw Failure(QStringLiteral("no application of the family ") + familyName + QStringLiteral(" is installed"));
    std::shared_ptr<AppInfo> app = KarvelloHelper::GetAppInfo(*package);
    if (!app)
        throw Failure(QStringLiteral("the application ") + familyName + QStringLiteral(" is not valid"));
    return app;
}

// The application's backups as its page lists them: its own in its folder of the backup folder, then its
// collection members, each newest first. A listing error is kept in `error`; what was found before and
// after it is still listed.
std::vector<AppBackupInfoPtr> listBackups(const platform::StorageFolder& backupFolder, const QString& familyName,
                                          std::exception_ptr& error)
{
    // Each listing runs in its own try block, so a failure of the backup folder's own listing does
    // not keep the collections from being read. Backups handed to the callback before the failure
    // stay in found, and only the first error is kept.
    const auto collect = [&](auto listing) {
        std::vector<AppBackupInfoPtr> found;
        try {
            WaitFor(listing([&](const AppBackupInfoPtr& backup) { found.push_back(backup); }));
        } catch (...) {
            if (!error)
                error = std::current_exception();
        }
        const AppBackupInfo::Comparer newFirst = AppBackupInfo::GetDateSortComparerNewFirst();
        // The comparer answers a negative, zero or positive number, while std::sort wants to know
        // whether x goes first, hence the test for less than 0.
        std::sort(found.begin(), found.end(),
                  [&](const AppBackupInfoPtr& x, const AppBackupInfoPtr& y) { return newFirst(x, y) < 0; });
        return found;
    };
    const AppInfoCached app(familyName, false);
    std::vector<AppBackupInfoPtr> backups = collect([&](AppBackupInfo::OnAddFunction onAdd) {
        return app.GetBackupsInfoList(backupFolder, true, false, {}, std::move(onAdd), std::nullopt);
    });
    const std::vector<AppBackupInfoPtr> members = collect([&](AppBackupInfo::OnAddFunction onAdd) {
        return AppsBackupCollection::JsonDeserialize_GetAppBackupInfoList(backupFolder, familyName, true, false, {},
                                                                          std::move(onAdd));
    });
    // The two groups are joined without sorting again, so a newer collection member still comes
    // after an older backup of the application's own.
    backups.insert(backups.end(), members.begin(), members.end());
    return backups;
}

// The first listed backup of that name; a listing error is only told, since the backup was found.
AppBackupInfoPtr findBackup(const platform::StorageFolder& backupFolder, const QString& familyName,
                            const QString& backupName)
{
    std::exception_ptr error;
    const std::vector<AppBackupInfoPtr> backups = listBackups(backupFolder, familyName, error);
    if (error)
        warn(QStringLiteral("listing: ") + describe(error));
    // Names may occur twice; the order of the list decides, so the application's own backup wins
    // over a collection member of the same name, and within a group the newest wins. Restore and
    // delete both act on this choice.
    const auto found = std::find_if(backups.begin(), backups.end(),
                                    [&](const AppBackupInfoPtr& backup) { return backup->BackupName() == backupName; });
    if (found == backups.end())
        throw Failure(QStringLiteral("no backup named ") + backupName);
    return *found;
}

} // namespace

void apps(const QStringList& args)
{
    expectArgs(args, 0, "apps");
    std::vector<std::shared_ptr<AppInfo>> found;
    for (const platform::Package& package : KarvelloHelper::GetInstalledPackages(true)) {
        // Packages for which no application information can be made are skipped silently here,
        // whereas installedApp treats the same case as a failure.
        if (std::shared_ptr<AppInfo> app = KarvelloHelper::GetAppInfo(package))
            found.push_back(std::move(app));
    }
    print(appsJson(found));
}

void backup(const QStringList& args)
{
    expectArgs(args, 5, "backup DIR FAMILY NAME LEVEL single|folder");
    const platform::StorageFolder backupFolder = openBackupFolder(args[0]);
    const std::shared_ptr<AppInfo> app = installedApp(args[1]);
    const platform::CompressionLevel level = compressionLevel(args[3]);
    // The layout is checked before the backup starts, because the call below only compares with
    // "single" and would take a misspelt word for "folder".
    if (args[4] != QLatin1StringView("single") && args[4] != QLatin1StringView("folder"))
        throw Failure(QStringLiteral("the layout is single or folder, not ") + args[4]);
    const AppInfo::BackupResult res = WaitFor(
        app->BackupDataInBackupFolder(backupFolder, args[2], level, {}, true, args[4] == QLatin1StringView("single")));
    if (!res.Success)
        throw Failure(reason(QStringLiteral("backup failed"), res));
}

void collect(const QStringList& args)
{
    // The number of families is open, so four is a minimum. expectArgs is called only when there
    // are fewer, where its exact comparison is sure to throw the usage text.
    if (args.size() < 4)
        expectArgs(args, 4, "collect DIR NAME LEVEL FAMILY...");
    const platform::StorageFolder backupFolder = openBackupFolder(args[0]);
    const platform::CompressionLevel level = compressionLevel(args[2]);
    std::vector<std::shared_ptr<AppInfoCached>> appsList;
    // Everything from the fourth argument on is a family: DIR NAME LEVEL A B gives A and B. One
    // that is not installed ends the command before the collection is begun.
    for (const QString& familyName : args.mid(3))
        appsList.push_back(installedApp(familyName));
    const std::optional<AppsBackupCollection::CollectionResult> res =
        WaitFor(AppsBackupCollection::CreatBackup(backupFolder, appsList, args[1], level, {}, true, {}));
    if (!res)
        throw Failure(QStringLiteral("the collection could not be made"));
    // Success alone is not enough: with 2 of 3 applications saved the command still fails and
    // tells both numbers. The counts are optional, and an absent one is shown as 0.
    if (!res->Success || res->SuccessedProgress != res->Count)
        throw Failure(reason(QStringLiteral("saved %1 of %2 applications")
                                 .arg(res->SuccessedProgress.value_or(0))
                                 .arg(res->Count.value_or(0)),
                             *res));
}

void list(const QStringList& args)
{
    expectArgs(args, 2, "list DIR FAMILY");
    const platform::StorageFolder backupFolder = openBackupFolder(args[0]);
    std::exception_ptr error;
    // What was found is printed before the error is thrown, so the caller gets the partial list as
    // well as the failure.
    print(backupsJson(listBackups(backupFolder, args[1], error)));
    if (error)
        throw Failure(QStringLiteral("listing: ") + describe(error));
}

void restore(const QStringList& args)
{
    expectArgs(args, 3, "restore DIR FAMILY NAME");
    const platform::StorageFolder backupFolder = openBackupFolder(args[0]);
    // The application has to be installed, since the data folder to restore into is taken from it
    // and not from the backup.
    const std::shared_ptr<AppInfo> app = installedApp(args[1]);
    const AppBackupInfoPtr found = findBackup(backupFolder, args[1], args[2]);
    const AppInfoCached::RestoreResult res = WaitFor(found->RestoreData(app->GetDataFolderFromPath(), {}));
    if (!res.Success)
        throw Failure(reason(QStringLiteral("restore failed"), res));
}

void remove(const QStringList& args)
{
    expectArgs(args, 3, "delete DIR FAMILY NAME");
    const platform::StorageFolder backupFolder = openBackupFolder(args[0]);
    // Only the family name is needed to find the backup, so backups of an application that is no
    // longer installed can be deleted too.
    const AppBackupInfoPtr found = findBackup(backupFolder, args[1], args[2]);
    const AppInfoCached::RestoreResult res = WaitFor(found->DeleteBackupData());
    if (!res.Success)
        throw Failure(reason(QStringLiteral("delete failed"), res));
}

void convert(const QStringList& args)
{
    expectArgs(args, 2, "convert DIR SETFOLDER");
    const platform::StorageFolder backupFolder = openBackupFolder(args[0]);
    // The set's folder is only opened, not installed with the engine; the host stays with DIR,
    // where the converted backups go.
    const std::optional<platform::StorageFolder> setFolder = platform::StorageFolder::tryFromPath(args[1]);
    if (!setFolder)
        throw Failure(QStringLiteral("cannot open the set's folder ") + args[1]);
    const ZelvrantConvert::Helper::ConvertResult res = WaitFor(ZelvrantConvert::Helper::ConvertToKarvelloBackupInfo(
        *setFolder, backupFolder, QStringLiteral("Convert Error Report.txt"), {}, {}));
    // As with collections, a conversion that finished but left applications out counts as failed,
    // and the message points to the report named in the call above.
    if (!res.Success || res.SuccessedProgress != res.Count)
        throw Failure(reason(QStringLiteral("converted %1 of %2 applications (see \"Convert Error Report.txt\")")
                                 .arg(res.SuccessedProgress.value_or(0))
                                 .arg(res.Count.value_or(0)),
                             res));
}

} // namespace drive
