// Orderings of backups by date. The two comparers of the sorted insertion answer -1 (or 1) whenever a
// record has no date, whichever side it is on; that breaks the asymmetry a sort relies on, so sorts use
// the strict weak orderings, which keep undated records together after the dated ones.
#include "AppBackupInfo.h"

namespace Karvello {

namespace {

const std::optional<DateTimeUtc>& dateOf(const AppBackupInfoPtr& backup)
{
    static const std::optional<DateTimeUtc> none;
    return backup ? backup->DateTimeUTC() : none;
}

int threeWay(const DateTimeUtc& x, const DateTimeUtc& y)
{
    return x < y ? -1 : (y < x ? 1 : 0);
}

// dir 1: earlier first; -1: later first. Undated after dated.
int sortOrder(const AppBackupInfoPtr& x, const AppBackupInfoPtr& y, int dir)
{
    const auto& dx = dateOf(x);
    const auto& dy = dateOf(y);
    if (!dx || !dy)
        return int(!dx) - int(!dy);
    return dir * threeWay(*dx, *dy);
}

} // namespace

AppBackupInfo::Comparer AppBackupInfo::GetDateComparer()
{
    static const OrvHelper::Comparers::Ordering<AppBackupInfoPtr> compare = [](const AppBackupInfoPtr& x,
                                                                               const AppBackupInfoPtr& y) {
        const auto& dx = dateOf(x);
        const auto& dy = dateOf(y);
        return dx && dy ? threeWay(*dx, *dy) : -1;
    };
    return Comparer(compare);
}

AppBackupInfo::Comparer AppBackupInfo::GetDateComparerNewFirst()
{
    static const OrvHelper::Comparers::Ordering<AppBackupInfoPtr> compare = [](const AppBackupInfoPtr& x,
                                                                               const AppBackupInfoPtr& y) {
        const auto& dx = dateOf(x);
        const auto& dy = dateOf(y);
        return dx && dy ? threeWay(*dy, *dx) : 1;
    };
    return Comparer(compare);
}

AppBackupInfo::Comparer AppBackupInfo::GetDateSortComparer()
{
    static const OrvHelper::Comparers::Ordering<AppBackupInfoPtr> compare =
        [](const AppBackupInfoPtr& x, const AppBackupInfoPtr& y) { return sortOrder(x, y, 1); };
    return Comparer(compare);
}

AppBackupInfo::Comparer AppBackupInfo::GetDateSortComparerNewFirst()
{
    static const OrvHelper::Comparers::Ordering<AppBackupInfoPtr> compare =
        [](const AppBackupInfoPtr& x, const AppBackupInfoPtr& y) { return sortOrder(x, y, -1); };
    return Comparer(compare);
}

} // namespace Karvello
