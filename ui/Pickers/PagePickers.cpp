/*
 * Turns a request for a folder or file into a PickerPageModel and waits for its answer. The three
 * pick methods choose the title, the file types and the start folder, then hand a new page to
 * present(), which publishes it as m_current, opens the folder and resumes on finished(). Requests
 * share m_current, so a later one takes the place of an earlier one, and m_layers, which has to be
 * above zero before a page can be shown.
 */
#include "PagePickers.h"

#include "library/culture/CultureHelper.h"

#include <QCoro/QCoroSignal>
#include <QDir>
#include <QQmlEngine>
#include <QStandardPaths>

#include <memory>

namespace Karvello::Ui {

namespace {
using OrvHelper::CultureHelper::getLocalizedString;

// The folder a picker opens at: the desktop's folder of that kind, home where it has none.
QString startFolder(std::optional<platform::PickerLocationId> location)
{
    QStandardPaths::StandardLocation standard = QStandardPaths::HomeLocation;
    switch (location.value_or(platform::PickerLocationId::Unspecified)) {
    case platform::PickerLocationId::ComputerFolder:
        return QDir::rootPath();
    case platform::PickerLocationId::Unspecified:
        break;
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
        standard = QStandardPaths::DesktopLocation;
        break;
    }
    // The folder may be unset or not exist on this desktop; a page opened there would only show an
    // error, so home is used.
    const QString path = QStandardPaths::writableLocation(standard);
    return !path.isEmpty() && QDir(path).exists() ? path : QDir::homePath();
}

// Deletion waits for the event loop, because the coroutine can resume while the page is still
// emitting finished().
struct LaterDeleter {
    void operator()(QObject* object) const { object->deleteLater(); }
};
} // namespace

PagePickers* PagePickers::instance()
{
    static auto* pickers = new PagePickers();
    return pickers;
}

PagePickers* PagePickers::create(QQmlEngine*, QJSEngine*)
{
    auto* pickers = instance();
    // The object is a static shared with C++ callers, so the QML engine must not delete it.
    QQmlEngine::setObjectOwnership(pickers, QQmlEngine::CppOwnership);
    return pickers;
}

QCoro::Task<std::optional<QString>> PagePickers::pickSingleFolder(platform::FolderPickerSettings settings)
{
    QString title = settings.title.isEmpty()
                        ? getLocalizedString(QStringLiteral("Picker_Title_Folder"), QStringLiteral("Choose a folder"))
                        : settings.title;
    co_return co_await present(new PickerPageModel(PickerPageModel::Folder, std::move(title), {}, {}),
                               startFolder(settings.suggestedStartLocation));
}

QCoro::Task<std::optional<QString>> PagePickers::pickSaveFile(platform::FileSavePickerSettings settings)
{
    co_return co_await present(
        new PickerPageModel(PickerPageModel::SaveFile,
                            getLocalizedString(QStringLiteral("Picker_Title_Save"), QStringLiteral("Save as")),
                            settings.fileTypeChoices, settings.suggestedFileName),
        startFolder(settings.suggestedStartLocation.value_or(platform::PickerLocationId::DocumentsLibrary)));
}

QCoro::Task<std::optional<QString>> PagePickers::pickSingleFile(platform::FileOpenPickerSettings settings)
{
    PickerPageModel::FileTypes types;
    // Without a filter the page gets no types, and so lists every file.
    if (!settings.fileTypeFilter.isEmpty()) {
        // One type named after the first extension: "json file (.json)".
        types.append({settings.fileTypeFilter.first().mid(1) + QStringLiteral(" file"), settings.fileTypeFilter});
    }
    co_return co_await present(
        new PickerPageModel(PickerPageModel::OpenFile,
                            getLocalizedString(QStringLiteral("Picker_Title_Open"), QStringLiteral("Choose a file")),
                            std::move(types), {}),
        startFolder(settings.suggestedStartLocation));
}

QCoro::Task<std::optional<QString>> PagePickers::present(PickerPageModel* created, QString startFolder)
{
    // Taken over first, so that the page is released on each way out, the early return included.
    const std::unique_ptr<PickerPageModel, LaterDeleter> page(created);
    QQmlEngine::setObjectOwnership(page.get(), QQmlEngine::CppOwnership);
    if (m_layers <= 0)
        co_return std::nullopt;
    // Cancelling lets the earlier request return none. It comes before m_current is set, since
    // that request may clear m_current as it ends.
    if (PickerPageModel* earlier = m_current)
        earlier->cancel();
    m_current = page.get();
    emit currentChanged();
    page->openFolder(startFolder);
    // A handler of currentChanged() may have cancelled the page already; finished() comes only
    // once, so waiting for it then would never end.
    if (!page->isFinished())
        co_await qCoro(page.get(), &PickerPageModel::finished);
    // When a later request has replaced this page, m_current belongs to that one and stays.
    if (m_current == page.get()) {
        m_current = nullptr;
        emit currentChanged();
    }
    co_return page->answer();
}

} // namespace Karvello::Ui
