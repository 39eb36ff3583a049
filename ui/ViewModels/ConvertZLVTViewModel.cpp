// The conversion page's state, its commands, its navigation hooks and the description of the set.
#include "ConvertZLVTViewModel.h"

#include "ui/kit/Commands.h"

#include "engine/LocalDates.h"

#include "library/culture/CultureHelper.h"
#include "library/helpers/StorageHelperSizeText.h"

namespace Karvello::Ui {

namespace {

// Handed to the row model in the constructor as its reader of one application; a role outside the
// three gives an invalid QVariant.
QVariant appData(const ZelvrantConvert::DataBackupInfo& app, int role)
{
    switch (role) {
    case ConvertZLVTViewModel::DisplayNameRole:
        return app.DisplayName;
    case ConvertZLVTViewModel::FamilyNameRole:
        return app.FamilyName;
    case ConvertZLVTViewModel::PackageIdRole:
        return app.PackageId;
    default:
        return {};
    }
}

// A command that starts the operation and returns at once; it runs only while no other does.
template <typename Operation> kit::DelegateCommand* startingCommand(ConvertZLVTViewModel* model, Operation operation)
{
    // The operation is captured by value, while the condition reads the model's flag anew at each
    // query. The model is passed as parent, so the pointer captured here stays good for the
    // command's life.
    return new kit::DelegateCommand([operation = std::move(operation)] { kit::startCommand(operation()); },
                                    [model] { return model->CanExecuteAnyOperation(); }, model);
}

} // namespace

ConvertZLVTViewModel::ConvertZLVTViewModel(QObject* parent) : ViewModelBase(parent)
{
    m_apps = new RecordListModel<DataBackupInfo>({{DisplayNameRole, QByteArrayLiteral("displayName")},
                                                  {FamilyNameRole, QByteArrayLiteral("familyName")},
                                                  {PackageIdRole, QByteArrayLiteral("packageId")}},
                                                 appData, this);
}

ConvertZLVTViewModel::~ConvertZLVTViewModel()
{
    // A read may still be suspended when the page goes. It holds its own share of the stop source
    // and only a QPointer to this model, so it can end later without touching the deleted object.
    cancelRefresh();
}

void ConvertZLVTViewModel::setSelectedFolder(std::optional<platform::StorageFolder> folder)
{
    // Folders are equal when both are none or both have the same path. The has_value comparison
    // comes first, so m_selectedFolder is dereferenced only when both hold a folder.
    const bool same =
        folder.has_value() == m_selectedFolder.has_value() && (!folder || folder->path() == m_selectedFolder->path());
    m_selectedFolder = std::move(folder);
    if (!same)
        emit SelectedFolderChanged();
}

void ConvertZLVTViewModel::setIsConverting(bool value)
{
    if (m_isConverting == value)
        return;
    m_isConverting = value;
    // Reached only on a real change: setting false when it is already false does not enable the
    // commands again.
    setCanExecuteAnyOperation(!value);
    emit IsConvertingChanged();
}

void ConvertZLVTViewModel::setIsRefreshingDataBackupInfoList(bool value)
{
    if (m_isRefreshing == value)
        return;
    m_isRefreshing = value;
    setCanExecuteAnyOperation(!value);
    emit IsRefreshingDataBackupInfoListChanged();
}

void ConvertZLVTViewModel::setDataBackupInfoList(std::shared_ptr<DataBackupInfoCollection> set)
{
    // Compared by pointer, so handing over the same set again leaves the rows alone.
    if (m_set == set)
        return;
    showSet(std::move(set));
}

void ConvertZLVTViewModel::showSet(std::shared_ptr<DataBackupInfoCollection> set)
{
    // m_set changes before the rows and the signals, because BackupInfo and hasDataBackupInfoList
    // read it as soon as they are notified. The rows get a copy of the set's applications, or an
    // empty list for none.
    m_set = std::move(set);
    m_apps->setItems(m_set ? m_set->Apps : Apps());
    emit DataBackupInfoListChanged();
    emit BackupInfoChanged();
}

void ConvertZLVTViewModel::setCanExecuteAnyOperation(bool value)
{
    if (m_canExecuteAnyOperation == value)
        return;
    m_canExecuteAnyOperation = value;
    emit CanExecuteAnyOperationChanged();
}

void ConvertZLVTViewModel::setCount(std::optional<int> value)
{
    // None and 0 are different counts: going from none to 0 emits CountChanged, although
    // IsEmptyList is true for both.
    if (m_count != value) {
        m_count = value;
        emit CountChanged();
    }
    emit IsEmptyListChanged();
}

void ConvertZLVTViewModel::setShowNoBackups(bool value)
{
    if (m_showNoBackups == value)
        return;
    m_showNoBackups = value;
    emit ShowNoBackupsChanged();
}

QString ConvertZLVTViewModel::BackupInfo() const
{
    const auto L = [](const char* key) {
        return OrvHelper::CultureHelper::getLocalizedString(QString::fromLatin1(key));
    };
    if (!m_set)
        return L("ConvertFromZelvrantInfoPage.Text");
    const QLocale locale;
    // A set without a date keeps its "CreationDate" line, with nothing after the colon.
    const QString created = m_set->CreationDate
                                ? locale.toString(m_set->CreationDate->toLocalTime(), generalDateTimeFormat(locale))
                                : QString();
    const QList<std::pair<QString, QString>> lines{
        {L("Name"), m_set->Name},
        {L("Subtitle"), m_set->Subtitle},
        {L("DeviceName"), m_set->DeviceName},
        {L("DeviceModel"), m_set->DeviceModel},
        {L("CreationDate"), created},
        {L("FileSize"),
         OrvHelper::StorageHelper::ConvertTheMeasurementUnitOfFileSize(m_set->ZipFileSize.value_or(0), true, 2)},
    };
    QString text;
    // Each line after the first is preceded by the separator: name A and subtitle B begin as the
    // name label, " : A", the separator, the subtitle label, " : B".
    for (const auto& [label, value] : lines) {
        if (!text.isEmpty())
            text += QStringLiteral("\n\r");
        // Appended, not substituted: a "%1" in a name from the set stays as it is.
        text += label + QStringLiteral(" : ") + value;
    }
    return text;
}

kit::DelegateCommand* ConvertZLVTViewModel::SelectFolderCommand()
{
    // Made on first use and kept, so the CONSTANT property returns the same pointer each time.
    if (!m_selectFolderCommand)
        m_selectFolderCommand = startingCommand(this, [this] { return SelectFolder(); });
    return m_selectFolderCommand;
}

kit::DelegateCommand* ConvertZLVTViewModel::RefreshDataBackupInfoListCommand()
{
    if (!m_refreshCommand)
        m_refreshCommand = startingCommand(this, [this] { return RefreshDataBackupInfoList(); });
    return m_refreshCommand;
}

kit::DelegateCommand* ConvertZLVTViewModel::ConvertCommand()
{
    // A parameter that does not hold Apps unpacks to an empty list, on which Convert ends without
    // converting.
    if (!m_convertCommand)
        m_convertCommand =
            new kit::DelegateCommand([this](const QVariant& apps) { kit::startCommand(Convert(apps.value<Apps>())); },
                                     [this](const QVariant&) { return CanExecuteAnyOperation(); }, this);
    return m_convertCommand;
}

QCoro::Task<> ConvertZLVTViewModel::OnNavigatedToAsync(QVariant, kit::NavigationMode mode, QVariantHash)
{
    // Other modes, such as going back, leave the page as it was.
    if (mode == kit::Navigation::New)
        Reset();
    else if (mode == kit::Navigation::Refresh)
        RefreshDataBackupInfoListCommand()->Execute();
    co_return;
}

// The source is kept, unlike in Reset: the stopped read still counts as current and clears the
// indicator itself when it ends.
QCoro::Task<> ConvertZLVTViewModel::OnNavigatingFromAsync(std::shared_ptr<kit::NavigatingEventArgs>)
{
    // A running conversion keeps the overlay up; only its own cancel button stops it.
    cancelRefresh();
    co_return;
}

void ConvertZLVTViewModel::Reset()
{
    // A read still under way brings nothing to the empty page.
    cancelRefresh();
    // Dropped only after the stop request, which needs it. From here the old read no longer finds
    // its own source and leaves the page alone.
    RefreshDataBackupInfoListCancel.reset();
    setShowNoBackups(false);
    setCount(std::nullopt);
    if (m_set)
        showSet(nullptr);
    setSelectedFolder(std::nullopt);
    setIsConverting(false);
    setIsRefreshingDataBackupInfoList(false);
    // Needed besides the two setters above, which return early when their flags are already false,
    // as while the folder picker is open.
    setCanExecuteAnyOperation(true);
}

ConvertZLVTViewModel::Apps ConvertZLVTViewModel::appsAt(const QList<int>& rows) const
{
    Apps apps;
    const Apps& listed = m_apps->items();
    // With three applications listed, rows {2, 0, 7} give the third, then the first. A row named
    // twice is taken twice.
    for (const int row : rows) {
        if (row >= 0 && std::size_t(row) < listed.size())
            apps.push_back(listed[std::size_t(row)]);
    }
    return apps;
}

void ConvertZLVTViewModel::convertRows(const QVariantList& rows)
{
    QList<int> numbers;
    for (const QVariant& row : rows)
        numbers << row.toInt();
    // Wrapped as Apps, the very type ConvertCommand unpacks. These are copies, so a later change
    // of the list does not alter what is converted.
    const QVariant apps = QVariant::fromValue(appsAt(numbers));
    kit::DelegateCommand* command = ConvertCommand();
    if (command->CanExecute(apps))
        command->Execute(apps);
}

void ConvertZLVTViewModel::cancelRefresh()
{
    // Only asks the read to stop and keeps the pointer; with no read under way there is nothing to
    // ask, and asking twice does no harm.
    if (RefreshDataBackupInfoListCancel)
        RefreshDataBackupInfoListCancel->request_stop();
}

} // namespace Karvello::Ui
