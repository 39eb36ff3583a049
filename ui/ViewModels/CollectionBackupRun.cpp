#include "CollectionBackupRun.h"

#include "CollectionBackupOutcome.h"

#include "ui/App/App.h"
#include "ui/SettingsService.h"
#include "ui/Views/Busy.h"
#include "ui/Views/EditText.h"
#include "ui/kit/Commands.h"

#include "engine/AppInformation.h"
#include "engine/InputScopes.h"
#include "engine/Packages.h"
#include "engine/collections/AppsBackupCollection.h"

#include "library/culture/CultureHelper.h"
#include "library/handlers/CommandHandler.h"
#include "library/helpers/StorageHelperReCreate.h"
#include "library/helpers/StringHelper.h"
#include "library/ui/ToastNotification.h"
#include "library/ui/UIDialogs.h"

#include "platform/Worker.h"

#include <exception>
#include <optional>
#include <stop_token>

namespace Karvello::Ui::CollectionBackupRun {

using OrvHelper::CultureHelper::L;

namespace {

using OrvHelper::Progresses::ProgressInfo;

// What one run keeps from the button to its toast.
struct Run {
    QString busyText = L(QStringLiteral("BackingUpAppData"));
    std::stop_source source;
    std::unique_ptr<OrvHelper::Handlers::CommandHandler> cancelCommand;
    std::optional<platform::StorageFolder> backupFolder;
    Records apps;
    // Favourites whose records are still to be found once the name is confirmed.
    std::vector<FavoritePtr> favorites;
    int count = 0;
    // Chosen favourites that are not installed, not tried.
    int leftOut = 0;

    // The cancel button while the run may still be cancelled.
    BusyCancel cancel() const { return source.stop_requested() ? BusyCancel() : BusyCancel(cancelCommand.get()); }
    void busy(const QString& text, const QString& subText, BusyCancel cancelButton,
              std::optional<double> value = std::nullopt) const
    {
        Busy::SetBusy(true, text, subText, std::move(cancelButton), value, std::nullopt, true);
    }
};
using RunPtr = std::shared_ptr<Run>;

// Whether the collections of the backup folder hold a folder that a collection of that name would
// replace: the same clean name, ignoring case, as storage matches names. Blocking.
bool holdsCollectionNamed(const platform::StorageFolder& backupFolder, const QString& name)
{
    const std::optional<platform::StorageFolder> collections =
        AppsBackupCollection::GetAppsBackupCollectionFolder(backupFolder);
    if (!collections)
        return false;
    const QString target = OrvHelper::StorageHelper::CleanName(name);
    for (const platform::StorageFolder& folder : collections->folders()) {
        if (folder.name().compare(target, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// True to go on: no collection of that name, or the user agreed to replace it.
QCoro::Task<bool> mayReplace(std::optional<platform::StorageFolder> backupFolder, QString name)
{
    if (!backupFolder)
        co_return true;
    const bool replaces = co_await platform::runOnWorker(
        std::stop_token(), [folder = *backupFolder, name] { return holdsCollectionNamed(folder, name); });
    if (!replaces)
        co_return true;
    co_return co_await OrvHelper::UI::ShowMessageYesNo(
        OrvHelper::CultureHelper::GetLocalizedString(QStringLiteral("ThereIsABackupWithSameNameQ"), {}, {name}),
        QString(), L(QStringLiteral("Yes")), L(QStringLiteral("No")));
}

// The favourites' records, one at a time, until the run is cancelled.
QCoro::Task<> gatherRecords(RunPtr run)
{
    for (const FavoritePtr& favorite : run->favorites) {
        if (run->source.stop_requested())
            break;
        std::shared_ptr<AppInfoCached> record =
            co_await platform::runOnWorker(std::stop_token(), [family = favorite->FamilyName()] {
                const std::optional<platform::Package> package = KarvelloHelper::GetPackageByFamilyName(family);
                return package ? KarvelloHelper::GetAppInfoCached(*package) : nullptr;
            });
        if (record) {
            run->apps.push_back(std::move(record));
            ++run->count;
        }
    }
}

// The OK action of the name dialog: the question, the overlay, the engine, the toast.
QCoro::Task<> backUpNamed(RunPtr run, QString name)
{
    if (!co_await mayReplace(run->backupFolder, name))
        co_return;
    const bool gathering = !run->favorites.empty();
    // Fixed text, as the engine's own steps.
    run->busy(gathering ? QStringLiteral("Getting apps Info") : run->busyText, QString(), run->cancel());
    // The overlay comes down by any exit, an escaping error's too.
    kit::ScopedFlag overlay([](bool on) {
        if (!on)
            Busy::SetBusy(false, QString(), QString(), nullptr, std::nullopt, std::nullopt, false);
    });
    if (gathering)
        co_await gatherRecords(run);

    std::optional<AppsBackupCollection::CollectionResult> result;
    std::exception_ptr error;
    if (!run->source.stop_requested() && run->count > 0) {
        if (gathering)
            run->busy(run->busyText, QString(), run->cancel());
        const auto progress = [run](const ProgressInfo& report) {
            const BusyCancel cancelButton = report.DoNotAllowCancel ? BusyCancel() : run->cancel();
            const std::optional<double> value =
                report.Progress && report.Count ? ProgressInfo::_divideProgressByCount(report.Progress, report.Count, 2)
                                                : std::nullopt;
            run->busy(run->busyText, report.Text, cancelButton, value);
        };
        try {
            if (run->backupFolder)
                result = co_await AppsBackupCollection::CreatBackup(
                    *run->backupFolder, run->apps, name, SettingsService::Instance().BackupCompressionLevel(),
                    run->source.get_token(), true, progress);
        } catch (...) {
            error = std::current_exception();
        }
    }
    overlay.release();
    Busy::SetBusy(false, QString(), QString(), nullptr, std::nullopt, std::nullopt, false);
    const CollectionBackupOutcome::Toast outcome =
        CollectionBackupOutcome::Of(run->source.stop_requested(), run->count, result, error, run->leftOut);
    OrvHelper::UI::ShowToastNotification(outcome.ok ? QStringLiteral("symbol_ok.png")
                                                    : QStringLiteral("symbol_error.png"),
                                         outcome.text, OrvHelper::UI::NotificationAudioNames::Default, QString());
}

// Steps shared by both lists once the applications are known: the run's state and the name dialog.
QCoro::Task<> prepare(RunPtr run)
{
    Run* raw = run.get();
    run->cancelCommand = std::make_unique<OrvHelper::Handlers::CommandHandler>(
        [raw] {
            raw->busy(raw->busyText, L(QStringLiteral("Canceling")), BusyCancel());
            raw->source.request_stop();
        },
        true);
    run->backupFolder = co_await SettingsService::Instance().BackupFolder_Storage();
    EditText::Show([run](const QString& name) { kit::startCommand(backUpNamed(run, name)); },
                   OrvHelper::StringHelper::InvalidFileNameChars(), ProposedName(QDateTime::currentDateTime()),
                   L(QStringLiteral("BackupName")), L(QStringLiteral("SomeCharactersAreNotAllowed")),
                   App::DefaultModalBackground(), L(QStringLiteral("OK")), L(QStringLiteral("Cancel")), {}, false, {},
                   Helper::GenInputScope({platform::InputScope::Url}));
}

} // namespace

QString ProposedName(const QDateTime& localTime)
{
    return QStringLiteral("BackupCollection - ") + localTime.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
}

QCoro::Task<> BackupApps(Records apps)
{
    if (apps.empty())
        co_return;
    auto run = std::make_shared<Run>();
    run->count = int(apps.size());
    run->apps = std::move(apps);
    co_await prepare(std::move(run));
}

QCoro::Task<> BackupFavorites(std::vector<FavoritePtr> favs)
{
    auto run = std::make_shared<Run>();
    for (FavoritePtr& favorite : favs) {
        if (favorite && favorite->IsInstalled().value_or(false))
            run->favorites.push_back(std::move(favorite));
        else if (favorite)
            ++run->leftOut;
    }
    if (run->favorites.empty())
        co_return;
    co_await prepare(std::move(run));
}

} // namespace Karvello::Ui::CollectionBackupRun
