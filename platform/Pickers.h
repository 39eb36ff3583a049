#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace platform {

enum class PickerLocationId {
    DocumentsLibrary = 0,
    ComputerFolder = 1,
    Desktop = 2,
    Downloads = 3,
    MusicLibrary = 5,
    PicturesLibrary = 6,
    VideosLibrary = 7,
    Unspecified = 9,
};
enum class PickerViewMode { List = 0, Thumbnail = 1 };

struct FolderPickerSettings {
    // What the dialog asks for; empty leaves the dialog's own title.
    QString title;
    std::optional<PickerLocationId> suggestedStartLocation;
    PickerViewMode viewMode = PickerViewMode::List;
    QStringList fileTypeFilter;
};

// A file to be written: the choices of file type (a name shown, and its extensions such as ".zip")
// and the name proposed.
struct FileSavePickerSettings {
    std::optional<PickerLocationId> suggestedStartLocation;
    QString suggestedFileName;
    QList<std::pair<QString, QStringList>> fileTypeChoices;
};

// A file to be read: the extensions offered (".json").
struct FileOpenPickerSettings {
    std::optional<PickerLocationId> suggestedStartLocation;
    PickerViewMode viewMode = PickerViewMode::List;
    QStringList fileTypeFilter;
};

// The dialogs in which the user picks files and folders. The interface layer installs its own;
// tests install theirs.
class Pickers {
public:
    virtual ~Pickers() = default;

    // The host path of the folder chosen, or none when the user cancelled.
    virtual QCoro::Task<std::optional<QString>> pickSingleFolder(FolderPickerSettings settings) = 0;
    // The host path of the file chosen to write, existing or not, or none when the user cancelled.
    // Nothing is written. Pickers that offer no such dialog answer none.
    virtual QCoro::Task<std::optional<QString>> pickSaveFile(FileSavePickerSettings settings);
    // The host path of the existing file chosen to read, or none when the user cancelled. Pickers that
    // offer no such dialog answer none.
    virtual QCoro::Task<std::optional<QString>> pickSingleFile(FileOpenPickerSettings settings);

    // The pickers in use, or null while none is installed (then nothing can be picked).
    static Pickers* current();
    // Installs pickers that the caller keeps alive; nullptr removes them.
    static void setCurrent(Pickers* pickers);
};

} // namespace platform
