/*
 * Prepares a restore while the old data still stands, and later carries it out. check() opens the
 * archive and builds the plan, keeping both in one Checked; extract() works from that object, so
 * it needs one that check() returned and belongs after the reset. The room on the drive is judged
 * as if the reset had already freed its files.
 */
#include "RestorePlan.h"

#include "library/helpers/StorageHelperSize.h"
#include "library/helpers/StorageHelperSizeText.h"
#include "library/helpers/zip/ZipExtract.h"
#include "library/helpers/zip/ZipPaths.h"

namespace Karvello::RestorePlan {

namespace {

QString sizeText(quint64 bytes)
{
    return QStringLiteral("%1 (%2 bytes)")
        .arg(OrvHelper::StorageHelper::ConvertTheMeasurementUnitOfFileSize(bytes), QString::number(bytes));
}

// The files of the plan must fit into what the drive has free once the reset has deleted the files.
void checkRoom(quint64 needed, const platform::StorageFolder& dataFolder, std::stop_token cancellationToken)
{
    const quint64 free = dataFolder.availableSpace();
    if (needed <= free)
        return;
    // The folder is measured only when the free space alone is too small. A sum cut short by a
    // stop would look like missing room, hence the token test before it is used.
    const quint64 freed = OrvHelper::StorageHelper::Calculate_DirectorySize(dataFolder, cancellationToken);
    if (cancellationToken.stop_requested())
        throw platform::OperationCanceledError();
    // With 500 needed, 300 free and 250 freed, 200 <= 250 passes; with 600 needed, 300 > 250 is
    // refused. The subtraction cannot wrap, as needed is above free here.
    if (needed - free <= freed)
        return;
    throw platform::Error(platform::ErrorKind::Io,
                          QStringLiteral("The drive has no room for the backup's files: they take %1, and it has %2 "
                                         "for them, the %3 that the reset would free included")
                              .arg(sizeText(needed), sizeText(free + freed), sizeText(freed)),
                          dataFolder.path(), QStringLiteral("Error_NoSpace"));
}

} // namespace

Checked::Checked(const platform::StorageFile& zipFile) : archive(zipFile, platform::ZipArchiveMode::Read) {}

std::shared_ptr<Checked> check(const platform::StorageFile& zipFile, const QString& itemPath, bool requireEntries,
                               const platform::StorageFolder& dataFolder, std::stop_token cancellationToken)
{
    auto checked = std::make_shared<Checked>(zipFile);
    const auto& plan = checked->plan.emplace(checked->archive, itemPath, true, dataFolder,
                                             OrvHelper::ZipHelper::Destination::AfterReset);
    if (requireEntries && plan.takesNothing())
        throw platform::Error(platform::ErrorKind::NotFound,
                              QStringLiteral("The archive holds nothing under \"%1\"")
                                  .arg(OrvHelper::ZipHelper::ZipEntryPath_TryRemoveOneEnd(itemPath)),
                              zipFile.path());
    // The room is checked before the entries, since reading every entry is the long part.
    checkRoom(plan.totalLength(), dataFolder, cancellationToken);
    plan.checkEntries(checked->archive, cancellationToken);
    return checked;
}

void extract(Checked& checked, const platform::StorageFolder& dataFolder, std::stop_token cancellationToken)
{
    OrvHelper::ZipHelper::PlanExtraction(dataFolder, OrvHelper::ZipHelper::DefaultBufferSize)
        .extract(checked.plan->steps(), cancellationToken);
    // Also reached after a quiet stop, but not when the extraction throws.
    checked.archive.close();
}

} // namespace Karvello::RestorePlan
