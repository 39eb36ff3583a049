#pragma once

#include "DataBackupInfo.h"

#include "engine/AppBackupInfo.h"

#include "library/progresses/ProgressInfo.h"
#include "library/progresses/TaskResult.h"

#include <QCoro/QCoroTask>

#include <QDateTime>

#include <functional>
#include <stop_token>
#include <vector>

// Converting the applications of a Zelvrant backup set into backups of the folder layout in the backup
// folder, one per application, named after the set's creation date. Failures of single applications go
// to the error report named by the caller, in the backup folder, and do not stop the run.
namespace Karvello::ZelvrantConvert::Helper {

using Progress = std::function<void(const OrvHelper::Progresses::ProgressInfo&)>;
using ConvertResult = OrvHelper::Progresses::TaskResult<std::vector<AppBackupInfoPtr>>;

// The set of jFolder with ZipFileSize filled; none when it has no "metadata.json". On a worker.
QCoro::Task<std::shared_ptr<DataBackupInfoCollection>>
GetDataBackupInfoCollection(platform::StorageFolder jFolder, std::stop_token cancellationToken, Progress progress);

// The whole set.
QCoro::Task<ConvertResult> ConvertToKarvelloBackupInfo(platform::StorageFolder jFolder,
                                                       platform::StorageFolder mainBackupFolder,
                                                       QString errorReportFileName, std::stop_token cancellationToken,
                                                       Progress progress);
// The chosen applications of the set in jFolder; CreationDateLocal names the backups.
QCoro::Task<ConvertResult> ConvertToKarvelloBackupInfo(std::vector<DataBackupInfo> apps,
                                                       platform::StorageFolder jFolder,
                                                       platform::StorageFolder mainBackupFolder,
                                                       QDateTime CreationDateLocal, QString errorReportFileName,
                                                       std::stop_token cancellationToken, Progress progress);
// The same with the set's "data.zip" given.
QCoro::Task<ConvertResult> ConvertToKarvelloBackupInfo(std::vector<DataBackupInfo> apps, platform::StorageFile dataZip,
                                                       platform::StorageFolder mainBackupFolder,
                                                       QDateTime CreationDateLocal, QString errorReportFileName,
                                                       std::stop_token cancellationToken, Progress progress);
// The run itself, blocking, on the caller's worker.
ConvertResult _ConvertToKarvelloBackupInfo(const std::vector<DataBackupInfo>& apps,
                                           const platform::StorageFile& dataZip,
                                           const platform::StorageFolder& mainBackupFolder,
                                           const QDateTime& CreationDateLocal, std::optional<int> _appsCount,
                                           const QString& errorReportFileName, std::stop_token cancellationToken,
                                           const Progress& progress);

// Splits the set in jFolder into one set per application in splitFolder.
QCoro::Task<OrvHelper::Progresses::TaskResult<>> SplitAppsData(platform::StorageFolder jFolder,
                                                               platform::StorageFolder splitFolder,
                                                               QString SplitErrorReportFileName,
                                                               std::stop_token cancellationToken, Progress progress);

} // namespace Karvello::ZelvrantConvert::Helper
