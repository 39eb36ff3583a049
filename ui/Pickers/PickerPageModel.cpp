/*
 * Holds the state of one picker page and turns the user's commands into a single answer.
 * openFolder() sets the folder and starts list(), which reads the rows on a worker and fills
 * m_entries back on the interface thread; accept() and cancel() both end in finish(). Coroutines
 * may resume after the page is gone, finished or moved to another folder, so they check this after
 * each wait before they touch members. canAccept() ties the state together, and the setters it
 * depends on emit acceptableChanged().
 */
#include "PickerPageModel.h"

#include "ui/kit/Commands.h"

#include "library/culture/CultureHelper.h"
#include "library/helpers/StorageHelperReCreate.h"
#include "library/ui/UIDialogs.h"
#include "platform/HostFiles.h"
#include "platform/Worker.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace Karvello::Ui {

namespace {
using OrvHelper::CultureHelper::getLocalizedString;
using OrvHelper::CultureHelper::GetLocalizedString;

// The longest name the file systems of the desktop take, in bytes.
constexpr size_t MaximumNameBytes = 255;

// The root has no file name, so "/" is shown as the path itself.
QString shownName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

// CleanName() must leave the name as it is: a name it would alter is refused rather than silently
// changed.
bool isValidName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           OrvHelper::StorageHelper::CleanName(name) == name;
}

QString cannotOpen(const platform::Error& error, const QString& path)
{
    switch (error.kind()) {
    case platform::ErrorKind::AccessDenied:
        return GetLocalizedString(QStringLiteral("Picker_NoAccess"),
                                  QStringLiteral("Karvello may not open the folder {0}."), {shownName(path)});
    case platform::ErrorKind::NotFound:
    // WrongType is told as gone too: what is at the path now is not a folder.
    case platform::ErrorKind::WrongType:
        return GetLocalizedString(QStringLiteral("Picker_FolderGone"),
                                  QStringLiteral("The folder {0} is no longer there."), {shownName(path)});
    default:
        return GetLocalizedString(QStringLiteral("Picker_CannotOpen"),
                                  QStringLiteral("The folder {0} cannot be opened."), {shownName(path)});
    }
}

QString cannotMake(const platform::Error& error, const QString& name, const QString& parent)
{
    switch (error.kind()) {
    case platform::ErrorKind::AlreadyExists:
        return GetLocalizedString(QStringLiteral("Picker_NameTaken"),
                                  QStringLiteral("Something named {0} is already here."), {name});
    case platform::ErrorKind::AccessDenied:
        return GetLocalizedString(QStringLiteral("Picker_CannotMakeHere"),
                                  QStringLiteral("Karvello may not make folders in {0}."), {shownName(parent)});
    default:
        return GetLocalizedString(QStringLiteral("Picker_CannotMake"),
                                  QStringLiteral("The folder {0} could not be made."), {name});
    }
}
} // namespace

PickerPageModel::PickerPageModel(Kind kind, QString title, FileTypes fileTypes, QString proposedName, QObject* parent)
    : QObject(parent),
      m_kind(kind),
      m_title(std::move(title)),
      m_types(kind == Folder ? FileTypes() : std::move(fileTypes)),
      m_fileName(std::move(proposedName)),
      m_entries(this)
{}

QString PickerPageModel::acceptLabel() const
{
    switch (m_kind) {
    case Folder:
        return getLocalizedString(QStringLiteral("Picker_ChooseFolder"), QStringLiteral("Choose this folder"));
    case SaveFile:
        return getLocalizedString(QStringLiteral("Picker_Save"), QStringLiteral("Save"));
    case OpenFile:
        break;
    }
    return getLocalizedString(QStringLiteral("Picker_Open"), QStringLiteral("Open"));
}

QVariantList PickerPageModel::breadcrumbs() const
{
    QVariantList crumbs;
    QString path = m_folder;
    // Walks upward and prepends, so the root ends up first: "/srv/data" adds "data", then "srv",
    // then "/", and stops there because the root has no parent.
    while (!path.isEmpty()) {
        crumbs.prepend(QVariantMap{{QStringLiteral("name"), shownName(path)}, {QStringLiteral("path"), path}});
        const QFileInfo info(path);
        const QString parent = info.absolutePath();
        path = QDir(path).isRoot() || parent == path ? QString() : parent;
    }
    return crumbs;
}

QString PickerPageModel::emptyText() const
{
    // While loading nothing is known yet, and after a failure the message gives the reason, so an
    // empty list is not explained here.
    if (m_loading || !m_readable)
        return {};
    if (m_kind == Folder)
        return getLocalizedString(QStringLiteral("Picker_NoFolders"), QStringLiteral("There are no folders here."));
    return getLocalizedString(QStringLiteral("Picker_NothingHere"),
                              QStringLiteral("There are no folders or matching files here."));
}

QStringList PickerPageModel::fileTypes() const
{
    QStringList shown;
    for (const auto& [name, extensions] : m_types)
        shown << name + QStringLiteral(" (") + extensions.join(QStringLiteral(", ")) + QLatin1Char(')');
    return shown;
}

// Empty when there are no types, which listPickerFolder() and nameToSave() take as no restriction.
QStringList PickerPageModel::extensions() const
{
    return m_fileType < m_types.size() ? m_types[m_fileType].second : QStringList();
}

void PickerPageModel::setFileType(int index)
{
    if (index == m_fileType || index < 0 || index >= m_types.size())
        return;
    // A name that carries the old type's extension takes the new one's.
    const QString name = m_fileName.trimmed();
    // Runs before m_fileType changes, since extensions() must still give the old type's. From
    // ".zip" to ".tar", "backup.zip" loses its last 4 characters and becomes "backup.tar"; a name
    // without an old extension stays.
    for (const QString& extension : extensions()) {
        if (name.endsWith(extension, Qt::CaseInsensitive) && !m_types[index].second.isEmpty()) {
            setFileName(name.chopped(extension.size()) + m_types[index].second.first());
            break;
        }
    }
    m_fileType = index;
    emit fileTypeChanged();
    // Emitted again after setFileName(), because nameToSave(), and with it nameProblem(), now
    // follows the new type.
    emit acceptableChanged();
    // The rows were filtered by the old type, so the folder is listed anew.
    if (!m_folder.isEmpty())
        openFolder(m_folder);
}

void PickerPageModel::setFileName(const QString& name)
{
    if (name == m_fileName)
        return;
    m_fileName = name;
    emit fileNameChanged();
    emit acceptableChanged();
}

// With the type ".zip", "report" becomes "report.zip" and "report.ZIP" stays. An empty name stays
// empty, so that it never turns into a bare extension.
QString PickerPageModel::nameToSave() const
{
    const QString name = m_fileName.trimmed();
    const QStringList wanted = extensions();
    if (name.isEmpty() || wanted.isEmpty() || hasExtension(name, wanted))
        return name;
    return name + wanted.first();
}

QString PickerPageModel::nameProblem() const
{
    if (m_kind != SaveFile)
        return {};
    const QString typed = m_fileName.trimmed();
    if (typed.isEmpty())
        return getLocalizedString(QStringLiteral("Picker_NameEmpty"), QStringLiteral("Type a name for the file."));
    if (!isValidName(typed))
        return getLocalizedString(QStringLiteral("Picker_NameInvalid"),
                                  QStringLiteral("A file name cannot be . or .. or hold any of \\ / : * ? \" < > |"));
    const QString name = nameToSave();
    // Measured on the converted name with its extension added: 252 ASCII letters pass alone, but
    // with ".zip" they make 256 bytes and are refused.
    if (platform::host::toHost(name).native().size() > MaximumNameBytes)
        return getLocalizedString(QStringLiteral("Picker_NameTooLong"), QStringLiteral("This name is too long."));
    // Only folders block a name; one that a file already has is accepted here. The check uses the
    // rows, so it holds for the folder as it was when listed.
    for (int row = 0; row < m_entries.rowCount(); ++row) {
        const PickerEntry* entry = m_entries.at(row);
        if (entry->folder && entry->name == name)
            return getLocalizedString(QStringLiteral("Picker_NameIsFolder"),
                                      QStringLiteral("A folder here has this name. Choose another name."));
    }
    return {};
}

bool PickerPageModel::canAccept() const
{
    // Until the listing has succeeded nothing can be chosen, since neither the folder nor the name
    // has been checked against it.
    if (m_finished || m_loading || !m_readable)
        return false;
    switch (m_kind) {
    case Folder:
        return true;
    case SaveFile:
        return nameProblem().isEmpty();
    case OpenFile:
        break;
    }
    return !m_selectedFile.isEmpty();
}

void PickerPageModel::openFolder(const QString& path)
{
    if (m_finished || path.isEmpty())
        return;
    // A relative path is taken from home. The argument may refer to a row's own path, which list()
    // destroys when it clears the rows, so it is not used after this line.
    m_folder = QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::home().absoluteFilePath(path));
    emit folderChanged();
    // The message and the selected file belong to the folder being left; the typed name is kept.
    setMessage({});
    setSelectedFile({});
    kit::startCommand(list(m_folder));
}

QCoro::Task<> PickerPageModel::list(QString path)
{
    // Marks this listing as the latest. If A is opened and then B, they get 1 and 2; when A's rows
    // arrive, 1 no longer equals m_listing and they are dropped.
    const int listing = ++m_listing;
    const QPointer<PickerPageModel> self(this);
    // Old rows go at once, so that none can be activated under the new folder's path.
    m_readable = false;
    m_entries.reset({});
    setLoading(true);
    std::vector<PickerEntry> rows;
    QString failure;
    try {
        // The lambda holds copies of the path and the extensions, so the worker never touches the
        // page.
        rows = co_await platform::runOnWorker({}, [path, files = m_kind != Folder, extensions = extensions()] {
            return listPickerFolder(path, files, extensions);
        });
    } catch (const platform::Error& error) {
        failure = cannotOpen(error, path);
    }
    // self is tested first, as m_listing can be read only while the page exists.
    if (!self || listing != m_listing)
        co_return;
    // Set before setLoading(false), whose loadingChanged() makes bindings read readable and
    // emptyText again. On failure rows is still empty.
    m_readable = failure.isEmpty();
    m_entries.reset(std::move(rows));
    setMessage(failure);
    setLoading(false);
}

void PickerPageModel::activate(int row)
{
    const PickerEntry* entry = m_entries.at(row);
    if (!entry || m_finished)
        return;
    // Each branch uses entry for the last time in its call, since opening a folder replaces the
    // rows it points into.
    if (entry->folder) {
        openFolder(entry->path);
    } else if (m_kind == SaveFile) {
        setFileName(entry->name);
    } else if (m_kind == OpenFile) {
        if (m_selectedFile == entry->path)
            accept();
        else
            setSelectedFile(entry->path);
    }
}

void PickerPageModel::goUp()
{
    const QVariantList crumbs = breadcrumbs();
    // The last crumb is the folder shown, the one before it its parent. At the root there is a
    // single crumb and nothing happens.
    if (crumbs.size() > 1)
        openFolder(crumbs[crumbs.size() - 2].toMap().value(QStringLiteral("path")).toString());
}

void PickerPageModel::newFolder()
{
    if (!m_finished && m_readable)
        kit::startCommand(makeFolder());
}

QCoro::Task<> PickerPageModel::makeFolder()
{
    const QPointer<PickerPageModel> self(this);
    // Remembered before the dialog, because the page may move to another folder while the user
    // types; the new folder is still made where it was asked for.
    const QString parent = m_folder;
    const OrvHelper::UI::ShowDilaogWithTextBoxResult typed = co_await OrvHelper::UI::ShowDilaogWithTextBox_FileName(
        getLocalizedString(QStringLiteral("Picker_NewFolder_Prompt"), QStringLiteral("Name of the new folder")),
        getLocalizedString(QStringLiteral("Picker_NewFolder_Name"), QStringLiteral("New folder")),
        getLocalizedString(QStringLiteral("Picker_NewFolder"), QStringLiteral("New folder")),
        getLocalizedString(QStringLiteral("OK"), QStringLiteral("OK")),
        getLocalizedString(QStringLiteral("Cancel"), QStringLiteral("Cancel")));
    if (!self || m_finished || !typed.IsOK || !typed.Text)
        co_return;
    const QString name = typed.Text->trimmed();
    // Checked before the worker starts, so a refused name leaves the disk untouched and the reason
    // is shown on the page.
    if (!isValidName(name)) {
        setMessage(
            getLocalizedString(QStringLiteral("Picker_FolderNameInvalid"),
                               QStringLiteral("A folder name cannot be . or .. or hold any of \\ / : * ? \" < > |")));
        co_return;
    }
    QString made;
    QString failure;
    try {
        made = co_await platform::runOnWorker({}, [parent, name] { return makePickerFolder(parent, name); });
    } catch (const platform::Error& error) {
        failure = cannotMake(error, name, parent);
    }
    if (!self || m_finished)
        co_return;
    if (!failure.isEmpty())
        setMessage(failure);
    else if (m_folder == parent)
        openFolder(made);
}

void PickerPageModel::accept()
{
    // Checked again here, since activate() also calls this and the page may be loading.
    if (!canAccept())
        return;
    switch (m_kind) {
    case Folder:
        finish(m_folder);
        break;
    case SaveFile:
        // Answers the completed name, not the text in the box: "report" in "/srv" with the type
        // ".zip" gives "/srv/report.zip".
        finish(QDir(m_folder).filePath(nameToSave()));
        break;
    case OpenFile:
        finish(m_selectedFile);
        break;
    }
}

void PickerPageModel::cancel()
{
    finish(std::nullopt);
}

void PickerPageModel::finish(std::optional<QString> answer)
{
    // The first answer stands: a cancel() after an accept() changes nothing and finished() is not
    // emitted twice.
    if (m_finished)
        return;
    m_finished = true;
    // Stored before the signals, because PagePickers::present() reads answer() as soon as
    // finished() wakes it.
    m_answer = std::move(answer);
    emit acceptableChanged();
    emit finished();
}

void PickerPageModel::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
    // canAccept() is false during loading, so its bindings have to be told as well.
    emit acceptableChanged();
}

void PickerPageModel::setMessage(QString message)
{
    if (m_message == message)
        return;
    m_message = std::move(message);
    emit messageChanged();
}

void PickerPageModel::setSelectedFile(QString path)
{
    if (m_selectedFile == path)
        return;
    m_selectedFile = std::move(path);
    emit selectedFileChanged();
    // On an open page canAccept() turns on whether a file is selected.
    emit acceptableChanged();
}

} // namespace Karvello::Ui
