#pragma once

#include "platform/Storage.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <stop_token>

// Sizes of files and whole folder trees. The walks read sizes, never contents, and stop quietly on
// cancellation with the total so far.
namespace OrvHelper::StorageHelper {

// Called on the worker with the bytes counted so far over the whole tree.
using SizeProgress = std::function<void(quint64)>;

quint64 GetFileSize(const platform::StorageFile& file);

// The files of folder and of every folder below it. Storage errors reach the caller.
quint64 Calculate_DirectorySize(const platform::StorageFolder& folder, std::stop_token cancellationToken);
// The same, reporting progressed plus the running total after each file.
quint64 Calculate_DirectorySize(const platform::StorageFolder& folder, const SizeProgress& progress, quint64 progressed,
                                std::stop_token cancellationToken);

// By path. An error while listing or measuring a folder ends that folder's walk with what it summed
// so far, and is not reported.
quint64 Calculate_DirectorySize(const QString& DirectoryPath_, std::stop_token cancellationToken);
quint64 Calculate_DirectorySize(const QString& DirectoryPath_, const SizeProgress& progress, quint64 progressed,
                                std::stop_token cancellationToken);

// The walks above on a worker, progressed starting at 0; a token already set cancels the task.
QCoro::Task<quint64> Calculate_DirectorySize_async(platform::StorageFolder folder, std::stop_token cancellationToken);
QCoro::Task<quint64> Calculate_DirectorySize_async(platform::StorageFolder folder, SizeProgress progress,
                                                   std::stop_token cancellationToken);
QCoro::Task<quint64> Calculate_DirectorySize_async(QString DirectoryPath_, std::stop_token cancellationToken);
QCoro::Task<quint64> Calculate_DirectorySize_async(QString DirectoryPath_, SizeProgress progress,
                                                   std::stop_token cancellationToken);

} // namespace OrvHelper::StorageHelper
