#pragma once

#include "platform/Pickers.h"

#include <QObject>
#include <QPromise>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace Karvello::Ui {

// The pickers of the desktop: the window's folder dialog, which the markup opens on pickRequested, its
// save dialog, opened on saveRequested, and its open dialog, opened on openRequested; each is answered
// through picked or cancelled. Without a
// window to show them, nothing is picked.
class FolderPicker : public QObject, public platform::Pickers {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static FolderPicker* instance();
    static FolderPicker* create(QQmlEngine*, QJSEngine*);
    ~FolderPicker() override;

    QCoro::Task<std::optional<QString>> pickSingleFolder(platform::FolderPickerSettings settings) override;
    QCoro::Task<std::optional<QString>> pickSaveFile(platform::FileSavePickerSettings settings) override;
    QCoro::Task<std::optional<QString>> pickSingleFile(platform::FileOpenPickerSettings settings) override;

    Q_INVOKABLE void picked(const QUrl& folder);
    Q_INVOKABLE void cancelled();

signals:
    // An empty start folder leaves the dialog where it was; the title says what the folder is for.
    void pickRequested(const QUrl& startFolder, const QString& title);
    // The file proposed, in the start folder, and the filters ("Zip archive (*.zip)").
    void saveRequested(const QUrl& proposedFile, const QStringList& nameFilters);
    // The start folder (empty: where the dialog was) and the filters ("json file (*.json)").
    void openRequested(const QUrl& startFolder, const QStringList& nameFilters);

private:
    explicit FolderPicker(QObject* parent = nullptr) : QObject(parent) {}
    QCoro::Task<std::optional<QString>> waitForAnswer();
    void finish(std::optional<QString> path);

    std::shared_ptr<QPromise<std::optional<QString>>> m_pending;
};

} // namespace Karvello::Ui
