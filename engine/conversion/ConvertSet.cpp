// Reading a Zelvrant backup set and converting it, whole or the applications chosen from it. A set that
// lacks a file or lists no application ends the operation early with a key, writing nothing.
#include "ConversionSteps.h"

#include "library/helpers/StorageHelperLookup.h"

#include "platform/Worker.h"

namespace Karvello::ZelvrantConvert::Helper {

namespace {

const QString& metadataName = DataBackupInfoCollection::metadata_jsonFileName;
const QString& dataZipName = DataBackupInfoCollection::data_zipFileName;

ConvertResult failed(const QString& resultString, const QString& msg)
{
    ConvertResult result;
    result.ResultString = resultString;
    result.Msg = msg;
    return result;
}

// The data.zip of jFolder, after saying that it is being opened.
std::optional<platform::StorageFile> findDataZip(const platform::StorageFolder& jFolder, const Progress& progress)
{
    report(progress, text(QStringLiteral("GettingFile"), quoted(dataZipName)));
    return OrvHelper::StorageHelper::TryGetFileAsync(jFolder, dataZipName);
}

ConvertResult noDataZip()
{
    return failed(QStringLiteral("CannotFindDataZipFile"), text(QStringLiteral("CannotFindFile"), quoted(dataZipName)));
}

} // namespace

QCoro::Task<std::shared_ptr<DataBackupInfoCollection>>
GetDataBackupInfoCollection(platform::StorageFolder jFolder, std::stop_token cancellationToken, Progress progress)
{
    co_return co_await platform::runOnWorker(cancellationToken, [=]() -> std::shared_ptr<DataBackupInfoCollection> {
        const QString file = quoted(metadataName);
        report(progress, text(QStringLiteral("GettingFile"), file));
        const std::optional<platform::StorageFile> metadata =
            OrvHelper::StorageHelper::TryGetFileAsync(jFolder, metadataName);
        if (!metadata) {
            report(progress, text(QStringLiteral("CannotFindFile"), file));
            return nullptr;
        }
        std::shared_ptr<DataBackupInfoCollection> set = DataBackupInfoCollection::Load(*metadata);
        set->RefreshZipFileSize(jFolder);
        return set;
    });
}

QCoro::Task<ConvertResult> ConvertToKarvelloBackupInfo(platform::StorageFolder jFolder,
                                                       platform::StorageFolder mainBackupFolder,
                                                       QString errorReportFileName, std::stop_token cancellationToken,
                                                       Progress progress)
{
    co_return co_await platform::runOnWorker(cancellationToken, [=]() -> ConvertResult {
        const QString file = quoted(metadataName);
        report(progress, text(QStringLiteral("GettingFile"), file));
        const std::optional<platform::StorageFile> metadata =
            OrvHelper::StorageHelper::TryGetFileAsync(jFolder, metadataName);
        if (!metadata)
            return failed(QStringLiteral("CannotFindMetadataFile"), text(QStringLiteral("CannotFindFile"), file));
        const std::shared_ptr<DataBackupInfoCollection> set = DataBackupInfoCollection::Load(*metadata);
        if (set->Apps.empty())
            return failed(QStringLiteral("ThereIsNotAnyAppsInMetadata"),
                          text(QStringLiteral("ThereIsNotAnyAppsInMetadata")));
        const std::optional<platform::StorageFile> dataZip = findDataZip(jFolder, progress);
        if (!dataZip)
            return noDataZip();
        if (!set->CreationDate)
            throw platform::Error(platform::ErrorKind::Corrupt, QStringLiteral("The backup set has no creation date"),
                                  metadata->path());
        return convertApps(set->Apps, *dataZip, mainBackupFolder, *set->CreationDate, int(set->Apps.size()),
                           errorReportFileName, cancellationToken, progress);
    });
}

QCoro::Task<ConvertResult> ConvertToKarvelloBackupInfo(std::vector<DataBackupInfo> apps,
                                                       platform::StorageFolder jFolder,
                                                       platform::StorageFolder mainBackupFolder,
                                                       QDateTime CreationDateLocal, QString errorReportFileName,
                                                       std::stop_token cancellationToken, Progress progress)
{
    if (apps.empty())
        co_return failed(QStringLiteral("AppsCountIsZero"), QString());
    co_return co_await platform::runOnWorker(cancellationToken, [=]() -> ConvertResult {
        const std::optional<platform::StorageFile> dataZip = findDataZip(jFolder, progress);
        if (!dataZip)
            return noDataZip();
        return convertApps(apps, *dataZip, mainBackupFolder, instant(CreationDateLocal, dataZip->path()),
                           int(apps.size()), errorReportFileName, cancellationToken, progress);
    });
}

QCoro::Task<ConvertResult> ConvertToKarvelloBackupInfo(std::vector<DataBackupInfo> apps, platform::StorageFile dataZip,
                                                       platform::StorageFolder mainBackupFolder,
                                                       QDateTime CreationDateLocal, QString errorReportFileName,
                                                       std::stop_token cancellationToken, Progress progress)
{
    if (apps.empty())
        co_return failed(QStringLiteral("AppsCountIsZero"), QString());
    co_return co_await platform::runOnWorker(cancellationToken, [=]() -> ConvertResult {
        return convertApps(apps, dataZip, mainBackupFolder, instant(CreationDateLocal, dataZip.path()),
                           int(apps.size()), errorReportFileName, cancellationToken, progress);
    });
}

} // namespace Karvello::ZelvrantConvert::Helper
