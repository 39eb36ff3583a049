#pragma once

#include "PickerPageModel.h"

#include "platform/Pickers.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace Karvello::Ui {

// The pickers of the application: full pages in its own style, drawn by the picker layer over the
// shell. One page is shown at a time; a second request cancels the first. Without the layer in a
// window, nothing is picked. Interface thread only.
class PagePickers : public QObject, public platform::Pickers {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The page shown now, or null.
    Q_PROPERTY(Karvello::Ui::PickerPageModel* current READ current NOTIFY currentChanged)
public:
    static PagePickers* instance();
    static PagePickers* create(QQmlEngine*, QJSEngine*);

    PickerPageModel* current() const { return m_current; }
    // The layer that draws the pages says when it is there.
    Q_INVOKABLE void setShown(bool shown) { m_layers += shown ? 1 : -1; }

    QCoro::Task<std::optional<QString>> pickSingleFolder(platform::FolderPickerSettings settings) override;
    QCoro::Task<std::optional<QString>> pickSaveFile(platform::FileSavePickerSettings settings) override;
    QCoro::Task<std::optional<QString>> pickSingleFile(platform::FileOpenPickerSettings settings) override;

signals:
    void currentChanged();

private:
    explicit PagePickers(QObject* parent = nullptr) : QObject(parent) {}
    // Shows the page at startFolder and answers once the user chose or cancelled.
    QCoro::Task<std::optional<QString>> present(PickerPageModel* page, QString startFolder);

    PickerPageModel* m_current = nullptr;
    int m_layers = 0;
};

} // namespace Karvello::Ui
