/*
 * Turns a dialog that answers through signals and callbacks into a task the caller can await. A
 * pick method builds the start folder and filters, opens a promise through waitForAnswer, emits
 * its request signal and then suspends. The answer comes back through picked or cancelled, and
 * both end in finish, which resolves the promise and so resumes the caller. The three kinds of
 * request share the one m_pending slot, so at most one is open at a time.
 */
#include "FolderPicker.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QQmlEngine>
#include <QStandardPaths>

namespace Karvello::Ui {

namespace {
// Returns an empty URL when no location is given or it is Unspecified, which leaves the choice of
// folder to the dialog.
QUrl startFolder(std::optional<platform::PickerLocationId> location)
{
    if (!location)
        return {};
    // Desktop is preset, so its case below only breaks; the other library cases replace it, and
    // the computer folder returns the root at once.
    QStandardPaths::StandardLocation standard = QStandardPaths::DesktopLocation;
    switch (*location) {
    case platform::PickerLocationId::ComputerFolder:
        return QUrl::fromLocalFile(QDir::rootPath());
    case platform::PickerLocationId::Unspecified:
        return {};
    case platform::PickerLocationId::DocumentsLibrary:
        standard = QStandardPaths::DocumentsLocation;
        break;
    case platform::PickerLocationId::Downloads:
        standard = QStandardPaths::DownloadLocation;
        break;
    case platform::PickerLocationId::MusicLibrary:
        standard = QStandardPaths::MusicLocation;
        break;
    case platform::PickerLocationId::PicturesLibrary:
        standard = QStandardPaths::PicturesLocation;
        break;
    case platform::PickerLocationId::VideosLibrary:
        standard = QStandardPaths::MoviesLocation;
        break;
    case platform::PickerLocationId::Desktop:
        break;
    }
    const QString path = QStandardPaths::writableLocation(standard);
    // A desktop without that folder starts the dialog at home.
    return QUrl::fromLocalFile(QDir(path).exists() ? path : QDir::homePath());
}
} // namespace

FolderPicker* FolderPicker::instance()
{
    static auto* picker = new FolderPicker();
    return picker;
}

FolderPicker* FolderPicker::create(QQmlEngine*, QJSEngine*)
{
    auto* picker = instance();
    QQmlEngine::setObjectOwnership(picker, QQmlEngine::CppOwnership);
    return picker;
}

FolderPicker::~FolderPicker()
{
    // A request still open is answered as cancelled, so its caller is not left waiting on a picker
    // that is gone.
    finish(std::nullopt);
}

QCoro::Task<std::optional<QString>> FolderPicker::pickSingleFolder(platform::FolderPickerSettings settings)
{
    // With nothing connected to the signal no dialog would open and no answer would come, so the
    // request ends here as cancelled instead of waiting.
    if (!isSignalConnected(QMetaMethod::fromSignal(&FolderPicker::pickRequested)))
        co_return std::nullopt;
    // The task runs up to its first suspension when called, so m_pending is set before the signal
    // goes out. Emitting first would lose an answer given during the emit, and waitForAnswer would
    // then wait for one that had already passed.
    QCoro::Task<std::optional<QString>> answer = waitForAnswer();
    emit pickRequested(startFolder(settings.suggestedStartLocation), settings.title);
    co_return co_await std::move(answer);
}

QCoro::Task<std::optional<QString>> FolderPicker::pickSaveFile(platform::FileSavePickerSettings settings)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&FolderPicker::saveRequested)))
        co_return std::nullopt;
    QStringList filters;
    for (const auto& [name, extensions] : settings.fileTypeChoices) {
        QStringList patterns;
        for (const QString& extension : extensions)
            patterns << QLatin1Char('*') + extension;
        // The name "Zip archive" with the extensions ".zip" and ".7z" gives "Zip archive (*.zip
        // *.7z)".
        filters << name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    // Without a suggested location the documents folder is used, since the proposed file needs a
    // folder to stand in.
    QUrl folder = startFolder(settings.suggestedStartLocation.value_or(platform::PickerLocationId::DocumentsLibrary));
    const QUrl proposed = QUrl::fromLocalFile(QDir(folder.toLocalFile()).filePath(settings.suggestedFileName));
    QCoro::Task<std::optional<QString>> answer = waitForAnswer();
    emit saveRequested(proposed, filters);
    co_return co_await std::move(answer);
}

QCoro::Task<std::optional<QString>> FolderPicker::pickSingleFile(platform::FileOpenPickerSettings settings)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&FolderPicker::openRequested)))
        co_return std::nullopt;
    QStringList patterns;
    for (const QString& extension : settings.fileTypeFilter)
        patterns << QLatin1Char('*') + extension;
    // One filter named after the first type: "json file (*.json)".
    const QStringList filters = patterns.isEmpty()
                                    ? QStringList()
                                    : QStringList{settings.fileTypeFilter.first().mid(1) + QStringLiteral(" file (") +
                                                  patterns.join(QLatin1Char(' ')) + QLatin1Char(')')};
    QCoro::Task<std::optional<QString>> answer = waitForAnswer();
    emit openRequested(startFolder(settings.suggestedStartLocation), filters);
    co_return co_await std::move(answer);
}

QCoro::Task<std::optional<QString>> FolderPicker::waitForAnswer()
{
    // One dialog at a time: a second request ends the first as cancelled.
    finish(std::nullopt);
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    QFuture<std::optional<QString>> future = promise->future();
    m_pending = promise;
    co_return co_await future;
}

void FolderPicker::picked(const QUrl& folder)
{
    // A URL that is not a local file has no path to hand back and counts as cancelled.
    finish(folder.isLocalFile() ? std::optional(folder.toLocalFile()) : std::nullopt);
}

void FolderPicker::cancelled()
{
    finish(std::nullopt);
}

void FolderPicker::finish(std::optional<QString> path)
{
    // The slot is emptied before the promise is resolved, so a second answer to the same request,
    // or a cancel with nothing open, finds null and does nothing.
    if (auto promise = std::exchange(m_pending, nullptr)) {
        promise->addResult(std::move(path));
        promise->finish();
    }
}

} // namespace Karvello::Ui
