#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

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

    // The pickers in use, or null while none is installed (then nothing can be picked).
    static Pickers* current();
    // Installs pickers that the caller keeps alive; nullptr removes them.
    static void setCurrent(Pickers* pickers);
};

} // namespace platform
