#include "InstallationArchive.h"

#include "library/helpers/StreamHelper.h"

#include "platform/FileStream.h"

#include <QFileInfo>

namespace Karvello::Ui {

std::unique_ptr<platform::AtomicFile> prepareInstallationArchive(const QString& chosenFile,
                                                                 std::stop_token cancellationToken)
{
    const QFileInfo chosen(chosenFile);
    const platform::StorageFolder folder = platform::StorageFolder::fromPath(chosen.absolutePath());
    auto archive = std::make_unique<platform::AtomicFile>(folder, chosen.fileName());
    if (const std::optional<platform::StorageFile> existing = folder.tryGetFile(chosen.fileName())) {
        const std::unique_ptr<platform::FileStream> source = existing->open(platform::FileAccessMode::Read);
        const std::unique_ptr<platform::FileStream> target = archive->file().open(platform::FileAccessMode::ReadWrite);
        OrvHelper::StreamHelper::CopyToStream(*source, *target, OrvHelper::StreamHelper::DefaultBufferSize, true,
                                              cancellationToken);
        // A copy cut short must never take the chosen file's place.
        if (cancellationToken.stop_requested())
            throw platform::OperationCanceledError();
        target->finish();
        source->close();
    }
    return archive;
}

} // namespace Karvello::Ui
