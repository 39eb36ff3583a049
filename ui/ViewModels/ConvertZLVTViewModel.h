#pragma once

#include "RecordListModel.h"

#include "ui/kit/DelegateCommand.h"
#include "ui/kit/ViewModelBase.h"

#include "engine/conversion/ZelvrantConvert.h"

#include <QAbstractItemModel>
#include <QCoro/QCoroTask>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

Q_DECLARE_METATYPE(std::vector<Karvello::ZelvrantConvert::DataBackupInfo>)

namespace Karvello::Ui {

// The view model of the conversion page: the folder of a Zelvrant backup set that the user picked, the
// set read from it with its applications, and the conversion of the applications chosen from it into
// backups in the backup folder, behind the busy overlay. A read of the set brings its result only while
// it is the page's current read. Interface thread only.
class ConvertZLVTViewModel : public kit::ViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    // The picked folder's path; empty for none.
    Q_PROPERTY(QString selectedFolder READ selectedFolderPath NOTIFY SelectedFolderChanged)
    Q_PROPERTY(bool isConverting READ IsConverting NOTIFY IsConvertingChanged)
    Q_PROPERTY(bool isRefreshingDataBackupInfoList READ IsRefreshingDataBackupInfoList NOTIFY
                   IsRefreshingDataBackupInfoListChanged)
    // A set has been read; its applications are the rows of apps.
    Q_PROPERTY(bool hasDataBackupInfoList READ hasDataBackupInfoList NOTIFY DataBackupInfoListChanged)
    Q_PROPERTY(QAbstractItemModel* apps READ apps CONSTANT)
    Q_PROPERTY(bool canExecuteAnyOperation READ CanExecuteAnyOperation NOTIFY CanExecuteAnyOperationChanged)
    // The number of applications of the set; undefined for none.
    Q_PROPERTY(QVariant count READ countValue NOTIFY CountChanged)
    Q_PROPERTY(bool isEmptyList READ IsEmptyList NOTIFY IsEmptyListChanged)
    Q_PROPERTY(bool showNoBackups READ ShowNoBackups NOTIFY ShowNoBackupsChanged)
    Q_PROPERTY(QString backupInfo READ BackupInfo NOTIFY BackupInfoChanged)
    Q_PROPERTY(kit::DelegateCommand* selectFolderCommand READ SelectFolderCommand CONSTANT)
    // Parameter: the applications to convert, a std::vector<DataBackupInfo>.
    Q_PROPERTY(kit::DelegateCommand* convertCommand READ ConvertCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* refreshDataBackupInfoListCommand READ RefreshDataBackupInfoListCommand CONSTANT)
public:
    using DataBackupInfo = ZelvrantConvert::DataBackupInfo;
    using DataBackupInfoCollection = ZelvrantConvert::DataBackupInfoCollection;
    using Apps = std::vector<DataBackupInfo>;

    enum Role { DisplayNameRole = Qt::UserRole + 1, FamilyNameRole, PackageIdRole };

    explicit ConvertZLVTViewModel(QObject* parent = nullptr);
    ~ConvertZLVTViewModel() override;

    const std::optional<platform::StorageFolder>& SelectedFolder() const { return m_selectedFolder; }
    void setSelectedFolder(std::optional<platform::StorageFolder> folder);
    QString selectedFolderPath() const { return m_selectedFolder ? m_selectedFolder->path() : QString(); }
    bool IsConverting() const { return m_isConverting; }
    void setIsConverting(bool value);
    bool IsRefreshingDataBackupInfoList() const { return m_isRefreshing; }
    void setIsRefreshingDataBackupInfoList(bool value);
    const std::shared_ptr<DataBackupInfoCollection>& DataBackupInfoList() const { return m_set; }
    void setDataBackupInfoList(std::shared_ptr<DataBackupInfoCollection> set);
    bool hasDataBackupInfoList() const { return m_set != nullptr; }
    QAbstractItemModel* apps() const { return m_apps; }
    bool CanExecuteAnyOperation() const { return m_canExecuteAnyOperation; }
    void setCanExecuteAnyOperation(bool value);
    std::optional<int> Count() const { return m_count; }
    void setCount(std::optional<int> value);
    QVariant countValue() const { return m_count ? QVariant(*m_count) : QVariant(); }
    bool IsEmptyList() const { return m_count.value_or(0) == 0; }
    bool ShowNoBackups() const { return m_showNoBackups; }
    void setShowNoBackups(bool value);
    // The explanation of the page without a set; with one, its name, subtitle, device, date and size,
    // one line each.
    QString BackupInfo() const;

    kit::DelegateCommand* SelectFolderCommand();
    kit::DelegateCommand* ConvertCommand();
    kit::DelegateCommand* RefreshDataBackupInfoListCommand();

    QCoro::Task<> OnNavigatedToAsync(QVariant parameter, kit::NavigationMode mode, QVariantHash state) override;
    QCoro::Task<> OnNavigatingFromAsync(std::shared_ptr<kit::NavigatingEventArgs> args) override;
    // The empty page: no folder, no set, no operation running.
    void Reset();

    QCoro::Task<> SelectFolder();
    QCoro::Task<> RefreshDataBackupInfoList();
    QCoro::Task<> Convert(Apps apps);

    // The applications of those rows of apps, in the order given; rows outside the list are passed over.
    Apps appsAt(const QList<int>& rows) const;
    // What the convert button does: the applications of the rows selected (numbers), to ConvertCommand.
    Q_INVOKABLE void convertRows(const QVariantList& rows);

signals:
    void SelectedFolderChanged();
    void IsConvertingChanged();
    void IsRefreshingDataBackupInfoListChanged();
    void DataBackupInfoListChanged();
    void CanExecuteAnyOperationChanged();
    void CountChanged();
    void IsEmptyListChanged();
    void ShowNoBackupsChanged();
    void BackupInfoChanged();

private:
    using Source = std::shared_ptr<std::stop_source>;

    void cancelRefresh();
    // The set as read, shown whole.
    void showSet(std::shared_ptr<DataBackupInfoCollection> set);

    std::optional<platform::StorageFolder> m_selectedFolder;
    bool m_isConverting = false;
    bool m_isRefreshing = false;
    std::shared_ptr<DataBackupInfoCollection> m_set;
    RecordListModel<DataBackupInfo>* m_apps = nullptr;
    Source RefreshDataBackupInfoListCancel;
    bool m_canExecuteAnyOperation = true;
    std::optional<int> m_count;
    bool m_showNoBackups = false;

    kit::DelegateCommand* m_selectFolderCommand = nullptr;
    kit::DelegateCommand* m_convertCommand = nullptr;
    kit::DelegateCommand* m_refreshCommand = nullptr;
};

} // namespace Karvello::Ui
