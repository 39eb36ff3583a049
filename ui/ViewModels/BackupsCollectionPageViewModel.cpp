/*
 * Loads one backup collection by name and publishes its members as list rows. Refresh does the
 * storage work on a worker, then resumes and hands the result to the setters, whose signals update
 * the markup. The row model is created once and keeps its identity; a load only replaces its
 * items.
 */
#include "BackupsCollectionPageViewModel.h"

#include "ui/kit/Commands.h"

#include "engine/StatusBar.h"

#include "library/culture/CultureHelper.h"

#include "platform/Worker.h"

#include <QPointer>

namespace Karvello::Ui {

namespace {

QVariant memberData(const MinAppBackupInfo& member, int role)
{
    switch (role) {
    case BackupsCollectionPageViewModel::DisplayNameRole:
        return member.DisplayName;
    case BackupsCollectionPageViewModel::FamilyNameRole:
        return member.FamilyName;
    case BackupsCollectionPageViewModel::FullNameRole:
        return member.FullName;
    default:
        return {};
    }
}

} // namespace

BackupsCollectionPageViewModel::BackupsCollectionPageViewModel(QObject* parent) : ViewModelBase(parent)
{
    // The role numbers given here must be the ones memberData switches on, or a named role yields
    // an empty value. The model is a child of this object and is deleted with it.
    m_backups = new RecordListModel<MinAppBackupInfo>({{DisplayNameRole, QByteArrayLiteral("displayName")},
                                                       {FamilyNameRole, QByteArrayLiteral("familyName")},
                                                       {FullNameRole, QByteArrayLiteral("fullName")}},
                                                      memberData, this);
}

void BackupsCollectionPageViewModel::setBackupName(const QString& name)
{
    if (m_backupName == name)
        return;
    m_backupName = name;
    emit BackupNameChanged();
}

void BackupsCollectionPageViewModel::setBackups(std::vector<MinAppBackupInfo> backups)
{
    m_backups->setItems(std::move(backups));
    emit BackupsChanged();
}

void BackupsCollectionPageViewModel::setAppsBackupCollection(AppsBackupCollectionPtr collection)
{
    // Compares the pointers, so a collection loaded again as a new object counts as a change even
    // with the same members.
    if (m_collection == collection)
        return;
    m_collection = std::move(collection);
    emit AppsBackupCollectionChanged();
}

void BackupsCollectionPageViewModel::setIsRefreshing(bool value)
{
    if (m_isRefreshing == value)
        return;
    m_isRefreshing = value;
    emit IsRefreshingChanged();
}

QCoro::Task<> BackupsCollectionPageViewModel::Refresh()
{
    if (m_backupName.isEmpty())
        co_return;
    // The page can be destroyed while the task is suspended, so after the first await members are
    // reached only through this guarded pointer. The name is copied for the same reason, and
    // because the worker reads it.
    const QPointer<BackupsCollectionPageViewModel> self(this);
    const QString name = m_backupName;
    // Cleared by any exit, the error of a load included.
    kit::ScopedFlag refreshing([self](bool on) {
        if (self)
            self->setIsRefreshing(on);
    });
    co_await Helper::StatusBar_ProgressIndicator_Visible(
        true, OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("Loading")));
    AppsBackupCollectionPtr collection;
    std::exception_ptr error;
    try {
        // The description is read from storage, off the interface thread.
        collection = co_await platform::runOnWorker({}, [name] { return AppsBackupCollection::Load(name); });
    } catch (...) {
        // co_await is not allowed inside a catch handler, so the error is kept until the indicator
        // has been hidden and is thrown on from there. The collection and members shown before
        // then stay as they were.
        error = std::current_exception();
    }
    co_await Helper::StatusBar_ProgressIndicator_Visible(false, QString());
    if (error)
        std::rethrow_exception(error);
    if (!self)
        co_return;
    // No await follows the check of self, so it holds for both calls. A null collection also
    // replaces the earlier one and empties the list.
    self->setAppsBackupCollection(collection);
    self->setBackups(collection ? collection->Apps : std::vector<MinAppBackupInfo>());
}

} // namespace Karvello::Ui
