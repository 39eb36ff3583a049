#pragma once

// The steps the conversion and the split share. Blocking; for the worker of one operation.
#include "ZelvrantConvert.h"

#include "platform/archive/ZipArchive.h"

#include <exception>
#include <optional>

namespace Karvello::ZelvrantConvert::Helper {

// The localized text of the key, formatted with argument when one is given.
QString text(const QString& key, const QString& argument = {});
// "'<fileName>'", as the texts about the set's files name them.
QString quoted(const QString& fileName);

// Sends one report when there is a receiver: the text alone, or with the counters.
void report(const Progress& progress, const QString& text);
void report(const Progress& progress, const QString& text, int prog, int progDone, int count);

// The instant of a creation date handed in; throws platform::Error (InvalidArgument, at path) for an
// invalid one.
DateTimeUtc instant(const QDateTime& creationDate, const QString& path);

// Throws platform::Error (InvalidName, at path) unless folderName is one plain file name that the
// clean-name rule leaves as it is: nothing in it may lead out of the folder it is made in.
void checkFolderName(const QString& folderName, const QString& path);
// The application's top folder in the set's archive, with the trailing "/" of a directory path, after
// checking that its name is a plain one and that the archive holds something under it.
QString appFolderInArchive(const DataBackupInfo& app, const platform::ZipArchive& archive,
                           const QString& backupFolderPath);

// The error report of one run: the first block goes to a new file (a free name when one of fileName
// exists), every later block of the run is appended to that same file. Errors of writing it reach
// the caller.
class ErrorReportFile {
public:
    ErrorReportFile(platform::StorageFolder folder, const QString& fileName);
    void append(const DataBackupInfo& app, const std::exception_ptr& error);

private:
    platform::StorageFolder m_folder;
    QString m_fileName;
    std::optional<platform::StorageFile> m_file;
};

// _ConvertToKarvelloBackupInfo with the set's creation date as the instant it is.
ConvertResult convertApps(const std::vector<DataBackupInfo>& apps, const platform::StorageFile& dataZip,
                          const platform::StorageFolder& mainBackupFolder, const DateTimeUtc& creationDate,
                          int appsCount, const QString& errorReportFileName, std::stop_token cancellationToken,
                          const Progress& progress);

} // namespace Karvello::ZelvrantConvert::Helper
