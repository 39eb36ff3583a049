// The backup description in files: beside the archive, or as the archive's root entry.
#include "AppBackupInfo.h"
#include "TextFiles.h"

#include "library/helpers/StorageHelperLookup.h"
#include "library/helpers/StorageHelperReCreate.h"
#include "library/helpers/StreamHelper.h"
#include "library/helpers/zip/ZipRead.h"

namespace Karvello {

namespace {

// The description read, its errors naming the file they came from.
AppBackupInfoPtr readNamingFile(const QString& text, const std::optional<platform::Package>& installedPackage,
                                const QString& path)
{
    // The parser sees only text and cannot say where it came from, so its error is thrown again
    // with the path. A null record, for blank text or JSON null, passes through unchanged.
    try {
        return AppBackupInfo::JsonDeserialize(text, installedPackage);
    } catch (const platform::Error& error) {
        throw platform::Error(error, error.message(), path);
    }
}

} // namespace

QString AppBackupInfo::JsonSerialize(const platform::StorageFile& jsonFile) const
{
    const std::optional<platform::StorageFolder> folder = jsonFile.parent();
    // The write goes by folder and name, so a file without a parent cannot be written.
    if (!folder)
        throw platform::Error(platform::ErrorKind::WrongType, QStringLiteral("The file has no folder"),
                              jsonFile.path());
    // The text is complete before the file is touched, so a failure to build it leaves an existing
    // description as it was.
    const QString text = JsonSerialize();
    TextFiles::writeAll(*folder, jsonFile.name(), text.toUtf8());
    return text;
}

QString AppBackupInfo::JsonSerialize(const platform::StorageFolder& appBackupFolder, const QString& jsonFileName) const
{
    const QString text = JsonSerialize();
    // The requested name goes through CleanName, so the file may end up under a different name
    // than the one given; the overload for a file uses that file's name as it is.
    TextFiles::writeAll(appBackupFolder, OrvHelper::StorageHelper::CleanName(jsonFileName), text.toUtf8());
    return text;
}

AppBackupInfoPtr AppBackupInfo::JsonDeserialize(const platform::StorageFile& jsonFile,
                                                const std::optional<platform::Package>& installedPackage)
{
    const QString text = QString::fromUtf8(TextFiles::readAll(jsonFile));
    AppBackupInfoPtr record = readNamingFile(text, installedPackage, jsonFile.path());
    // The folder holding the description becomes the record's data folder. A blank description has
    // no record to set it on.
    if (record)
        record->setAppBackupDataFolder(jsonFile.parent());
    return record;
}

AppBackupInfoPtr AppBackupInfo::JsonDeserialize(const platform::StorageFolder& appBackupFolder,
                                                const std::optional<platform::Package>& installedPackage)
{
    const std::optional<platform::StorageFile> file =
        OrvHelper::StorageHelper::TryGetFileAsync(appBackupFolder, AppInfoFileName);
    // A missing file and a blank description both give null, while an unreadable one throws.
    return file ? JsonDeserialize(*file, installedPackage) : nullptr;
}

AppBackupInfoPtr AppBackupInfo::JsonDeserializeFromZip(const std::optional<platform::StorageFile>& zipFile,
                                                       const std::optional<platform::Package>& installedPackage)
{
    // No archive is an ordinary case and gives null, not an error.
    if (!zipFile)
        return nullptr;
    const std::optional<QString> text = OrvHelper::ZipHelper::ZipArchiveReadFileAsText(
        *zipFile, AppInfoFileName, OrvHelper::StreamHelper::DefaultBufferSize);
    // An archive without the entry and one with an empty entry are treated alike: neither
    // describes a backup.
    if (!text || text->isEmpty())
        return nullptr;
    // An error names the archive's path, since the entry has no path of its own on the host.
    AppBackupInfoPtr record = readNamingFile(*text, installedPackage, zipFile->path());
    // Marks the record as read from within its archive. Unlike a description beside the archive,
    // it gets no data folder here.
    if (record)
        record->setIsSingleFile(true);
    return record;
}

std::optional<QString> AppBackupInfo::DataPathInArchive(const platform::StorageFile& zipFile)
{
    // Both must hold, the archive's exact name and a description beside it; the answer is then
    // known without opening the archive. An archive of that name standing alone is still looked
    // into below.
    if (zipFile.name() == AppDataZipFileName) {
        const std::optional<platform::StorageFolder> folder = zipFile.parent();
        if (folder && OrvHelper::StorageHelper::TryGetFileAsync(*folder, AppInfoFileName))
            return std::nullopt;
    }
    bool described = false;
    // The callback sets the flag by reference, and it is read right after the call.
    OrvHelper::ZipHelper::ReadZipArchive(
        zipFile, [&](platform::ZipArchive& archive) { described = archive.getEntry(AppInfoFileName) != nullptr; }, {});
    if (!described)
        return std::nullopt;
    // The description at the root means that the data lies in a folder of its own inside the
    // archive; the slash makes the name a path prefix.
    return AppDataName + QLatin1Char('/');
}

bool AppBackupInfo::JsonSameAppVersion(const platform::StorageFile& jsonFile) const
{
    // Without an installed package the record holds just what the file says, so the comparison is
    // with the version backed up.
    const AppBackupInfoPtr described = JsonDeserialize(jsonFile, std::nullopt);
    // A blank description counts as a different version. The whole FullName is compared, ignoring
    // case.
    return described && described->FullName().compare(FullName(), Qt::CaseInsensitive) == 0;
}

} // namespace Karvello
