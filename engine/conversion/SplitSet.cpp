// Splitting a Zelvrant backup set into one set per application. Each new set is built aside and put in
// place once its "data.zip" and "metadata.json" are written; a second application of the same display
// name gets a free name of its own instead of taking the first one's place.
#include "ConversionSteps.h"

#include "library/helpers/StorageHelperLookup.h"
#include "library/helpers/StorageHelperReCreate.h"
#include "library/helpers/zip/ZipPaths.h"
#include "library/helpers/zip/ZipRezip.h"

#include "platform/SafeWrite.h"
#include "platform/Worker.h"

#include <QSet>

namespace Karvello::ZelvrantConvert::Helper {

namespace {

using SplitResult = OrvHelper::Progresses::TaskResult<>;

SplitResult failed(const QString& resultString, const QString& msg)
{
    SplitResult result;
    result.ResultString = resultString;
    result.Msg = msg;
    return result;
}

// The folder name of one application's set, unique in this run. The first use of a name replaces a
// folder of that name when the new set is in place; a later one reserves a free name ("name (2)").
class SplitNames {
public:
    explicit SplitNames(platform::StorageFolder folder) : m_folder(std::move(folder)) {}

    QString take(const QString& text)
    {
        const QString name = OrvHelper::StorageHelper::CleanName(text);
        platform::checkName(name);
        if (!m_used.contains(name.toLower())) {
            m_used.insert(name.toLower());
            return name;
        }
        const platform::StorageFolder reserved =
            m_folder.createFolder(name, platform::CreationCollisionOption::GenerateUniqueName);
        m_used.insert(reserved.name().toLower());
        m_reserved = reserved;
        return reserved.name();
    }
    // A reserved folder that holds no set goes again.
    void release() noexcept
    {
        try {
            if (m_reserved && m_reserved->items().empty())
                m_reserved->deleteItem(platform::StorageDeleteOption::PermanentDelete);
        } catch (const platform::Error&) {
            // An empty folder left behind holds no set and misleads no listing.
        }
        m_reserved.reset();
    }
    void placed() { m_reserved.reset(); }

private:
    platform::StorageFolder m_folder;
    QSet<QString> m_used;
    std::optional<platform::StorageFolder> m_reserved;
};

// The set of one application in splitFolder; false when the token was set during the copy.
bool splitApp(const DataBackupInfoCollection& set, const DataBackupInfo& app, platform::ZipArchive& archive,
              const QString& dateText, SplitNames& names, const platform::StorageFolder& splitFolder,
              std::stop_token token)
{
    const QString itemPath = appFolderInArchive(app, archive, splitFolder.path());
    const QString name = names.take(dateText.isEmpty() ? app.DisplayName : app.DisplayName + u' ' + dateText);
    bool done = false;
    try {
        platform::AtomicFolder target(splitFolder, name);
        const platform::StorageFile dataZip = target.folder().createFile(DataBackupInfoCollection::data_zipFileName);
        OrvHelper::ZipHelper::RezipEntryToFile(archive, itemPath, dataZip, QString(),
                                               platform::CompressionLevel::Fastest,
                                               OrvHelper::ZipHelper::DefaultBufferSize, token, false, true);
        if (!token.stop_requested()) {
            DataBackupInfoCollection one;
            one.Name = QStringLiteral("Split %1 %2").arg(set.Name, app.DisplayName);
            one.Apps = {app};
            one.Subtitle = app.DisplayName;
            one.DeviceModel = set.DeviceModel;
            one.DeviceName = set.DeviceName;
            one.CreationDate = set.CreationDate;
            one.Save(target.folder().createFile(DataBackupInfoCollection::metadata_jsonFileName));
            target.commit();
            names.placed();
            done = true;
        }
    } catch (...) {
        names.release();
        throw;
    }
    if (!done)
        names.release();
    return done;
}

} // namespace

QCoro::Task<SplitResult> SplitAppsData(platform::StorageFolder jFolder, platform::StorageFolder splitFolder,
                                       QString SplitErrorReportFileName, std::stop_token cancellationToken,
                                       Progress progress)
{
    co_return co_await platform::runOnWorker(cancellationToken, [=]() -> SplitResult {
        const QString& metadataName = DataBackupInfoCollection::metadata_jsonFileName;
        const QString& dataZipName = DataBackupInfoCollection::data_zipFileName;
        report(progress, text(QStringLiteral("GettingFile"), quoted(metadataName)));
        const std::optional<platform::StorageFile> metadata =
            OrvHelper::StorageHelper::TryGetFileAsync(jFolder, metadataName);
        if (!metadata)
            return failed(QStringLiteral("CannotFindMetadataFile"),
                          text(QStringLiteral("CannotFindFile"), quoted(metadataName)));
        const std::shared_ptr<DataBackupInfoCollection> set = DataBackupInfoCollection::Load(*metadata);
        if (set->Apps.empty())
            return failed(QStringLiteral("ThereIsNotAnyAppsInMetadata"),
                          text(QStringLiteral("ThereIsNotAnyAppsInMetadata")));
        if (set->Apps.size() == 1)
            return failed(QStringLiteral("ThereIsOneAppInMetadata"), text(QStringLiteral("ThereIsOneAppInMetadata")));
        report(progress, text(QStringLiteral("GettingFile"), quoted(dataZipName)));
        const std::optional<platform::StorageFile> dataZip =
            OrvHelper::StorageHelper::TryGetFileAsync(jFolder, dataZipName);
        if (!dataZip)
            return failed(QStringLiteral("CannotFindDataZipFile"),
                          text(QStringLiteral("CannotFindFile"), quoted(dataZipName)));

        // Local time, as the user knows the set's date.
        const QString dateText = set->CreationDate
                                     ? set->CreationDate->toLocalTime().toString(QStringLiteral("yy-MM-dd HH.mm.ss"))
                                     : QString();
        const int count = int(set->Apps.size());
        int prog = 0;
        int progDone = 0;
        ErrorReportFile errorReport(jFolder, SplitErrorReportFileName);
        SplitNames names(splitFolder);
        platform::ZipArchive archive(*dataZip, platform::ZipArchiveMode::Read);
        for (const DataBackupInfo& app : set->Apps) {
            if (cancellationToken.stop_requested())
                break;
            ++prog;
            report(progress, app.DisplayName, prog, progDone, count);
            try {
                if (!splitApp(*set, app, archive, dateText, names, splitFolder, cancellationToken))
                    break;
                ++progDone;
            } catch (...) {
                errorReport.append(app, std::current_exception());
            }
        }
        archive.close();

        report(progress,
               text(cancellationToken.stop_requested() ? QStringLiteral("OperationCanceled")
                                                       : QStringLiteral("OperationFinished")),
               prog, progDone, count);
        SplitResult result;
        result.Success = true;
        result.ResultString = QStringLiteral("OperationFinished");
        result.SuccessedProgress = progDone;
        result.Count = count;
        return result;
    });
}

} // namespace Karvello::ZelvrantConvert::Helper
