// Sizes of a collection's archive, and the orderings of collections by date.
#include "AppsBackupCollection.h"

#include "library/helpers/StorageHelperLookup.h"

namespace Karvello {

namespace {

const std::optional<DateTimeUtc>& dateOf(const AppsBackupCollectionPtr& collection)
{
    static const std::optional<DateTimeUtc> none;
    return collection ? collection->DateTimeUTC() : none;
}

int threeWay(const DateTimeUtc& x, const DateTimeUtc& y)
{
    return x < y ? -1 : (y < x ? 1 : 0);
}

} // namespace

std::optional<quint64> AppsBackupCollection::RefreshZipFileSize(const platform::StorageFile& zipFile)
{
    setZipFileSize(zipFile.size());
    return m_zipFileSize;
}

std::optional<quint64> AppsBackupCollection::RefreshZipFileSize(const platform::StorageFolder& zipParentFolder)
{
    const std::optional<platform::StorageFile> zipFile =
        OrvHelper::StorageHelper::TryGetFileAsync(zipParentFolder, AppsDataZipFileName);
    if (!zipFile) {
        setZipFileSize(std::nullopt);
        return std::nullopt;
    }
    return RefreshZipFileSize(*zipFile);
}

AppsBackupCollection::Comparer AppsBackupCollection::GetDateComparer()
{
    static const OrvHelper::Comparers::Ordering<AppsBackupCollectionPtr> compare =
        [](const AppsBackupCollectionPtr& x, const AppsBackupCollectionPtr& y) {
            const auto& dx = dateOf(x);
            const auto& dy = dateOf(y);
            return dx && dy ? threeWay(*dx, *dy) : -1;
        };
    return Comparer(compare);
}

AppsBackupCollection::Comparer AppsBackupCollection::GetDateComparerNewFirst()
{
    static const OrvHelper::Comparers::Ordering<AppsBackupCollectionPtr> compare =
        [](const AppsBackupCollectionPtr& x, const AppsBackupCollectionPtr& y) {
            const auto& dx = dateOf(x);
            const auto& dy = dateOf(y);
            return dx && dy ? threeWay(*dy, *dx) : 1;
        };
    return Comparer(compare);
}

} // namespace Karvello
