/*
 * Presents a date-ordered collection of backups as a flat Qt list model. addSorted, remove and
 * clear touch only the collection; it reports each change back through the observer overrides,
 * which turn it into the row and reset signals that views need. Views read records through data,
 * which formats sizes and dates on request.
 */
#include "BackupListModel.h"

#include "library/collections/CollectionHelperSorted.h"
#include "library/converters/DateTimeConverters.h"
#include "library/converters/TextConverters.h"
#include "library/culture/CultureHelper.h"

namespace Karvello::Ui {

BackupListModel::BackupListModel(QObject* parent) : QAbstractListModel(parent)
{
    m_items.addObserver(this);
}

BackupListModel::~BackupListModel()
{
    m_items.removeObserver(this);
}

int BackupListModel::addSorted(AppBackupInfoPtr backup)
{
    // With backups of days 12, 10 and 5 listed, another of day 10 lands on row 1, ahead of its
    // equal.
    return static_cast<int>(
        OrvHelper::CollectionHelper::AddSorted(m_items, std::move(backup), AppBackupInfo::GetDateComparer(), 1));
}

bool BackupListModel::remove(const AppBackupInfoPtr& backup)
{
    const int row = indexOf(backup);
    if (row < 0)
        return false;
    m_items.removeAt(row);
    return true;
}

void BackupListModel::clear()
{
    // An already empty list is left alone, so views get no needless reset.
    if (!m_items.empty())
        m_items.clear();
}

AppBackupInfoPtr BackupListModel::at(int row) const
{
    return row >= 0 && row < count() ? m_items[row] : nullptr;
}

int BackupListModel::indexOf(const AppBackupInfoPtr& backup) const
{
    for (int row = 0; row < count(); ++row) {
        // Pointers are compared, not contents: a second object describing the same backup is not
        // found.
        if (m_items[row] == backup)
            return row;
    }
    return -1;
}

int BackupListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant BackupListModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, for which at() gives null, so it gets the empty answer below.
    const AppBackupInfoPtr backup = at(index.row());
    if (!backup || index.column() != 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return backup->BackupName();
    // The texts of sizes and dates are the converters' own, as everywhere else.
    case SizeRole:
        return backup->ZipFileSize()
                   ? OrvHelper::Converters::FileSizeToStringConverter().Convert(
                         QVariant::fromValue(*backup->ZipFileSize()), QMetaType::fromType<QString>(), {}, {})
                   : OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("UnknownSize"));
    case DateRole:
        return backup->DateTimeUTC() ? OrvHelper::Converters::DateTimeUTCToLocalStringConverter().Convert(
                                           backup->DateTimeUTC()->toQDateTime(), QMetaType::fromType<QString>(), {}, {})
                                     : OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("UnknownDate"));
    case InCollectionRole:
        return backup->IsMinAppBackupInfo();
    default:
        return {};
    }
}

QHash<int, QByteArray> BackupListModel::roleNames() const
{
    return {
        {NameRole, "backupName"}, {SizeRole, "sizeText"}, {DateRole, "dateText"}, {InCollectionRole, "inCollection"}};
}

void BackupListModel::aboutToInsert(qsizetype first, qsizetype last)
{
    // Qt takes both bounds as inclusive, so one record added at row 2 is 2, 2. This has to run
    // before the rows change and be paired with the end call in inserted().
    beginInsertRows({}, int(first), int(last));
}

void BackupListModel::inserted(qsizetype, qsizetype)
{
    endInsertRows();
    emit countChanged();
}

void BackupListModel::aboutToRemove(qsizetype first, qsizetype last)
{
    beginRemoveRows({}, int(first), int(last));
}

void BackupListModel::removed(qsizetype, qsizetype)
{
    endRemoveRows();
    emit countChanged();
}

void BackupListModel::aboutToReset()
{
    beginResetModel();
}

void BackupListModel::reset()
{
    endResetModel();
    // Sent after the reset has ended, so a handler that reads count finds the model consistent
    // again.
    emit countChanged();
}

} // namespace Karvello::Ui
