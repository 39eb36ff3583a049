#pragma once

#include "DialogRequest.h"

#include "platform/Dialogs.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace Karvello::Ui {

// The modal dialogs, drawn in the window by the dialog layer. One dialog is shown at a time; those
// asked for meanwhile wait their turn in order. Interface thread only.
class DialogService : public QObject, public platform::Dialogs {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The dialog shown now, or null.
    Q_PROPERTY(Karvello::Ui::DialogRequest* current READ current NOTIFY currentChanged)
public:
    static DialogService* instance();
    static DialogService* create(QQmlEngine*, QJSEngine*);

    DialogRequest* current() const { return m_queue.isEmpty() ? nullptr : m_queue.first(); }

    // The index of the button chosen; -1 when the dialog was dismissed without a cancel button.
    QCoro::Task<int> showMessage(platform::MessageDialog dialog) override;
    QCoro::Task<platform::CheckBoxAnswer> showCheckBoxQuestion(platform::CheckBoxQuestion question) override;
    QCoro::Task<platform::TextInputAnswer> showTextInput(platform::TextInputDialog dialog) override;
    QCoro::Task<platform::ContentDialogResult> showReport(platform::ReportDialog dialog) override;

signals:
    void currentChanged();

private:
    explicit DialogService(QObject* parent = nullptr) : QObject(parent) {}
    // Queues the request and completes once it is answered; the request is then released.
    QCoro::Task<void> present(DialogRequest* request);

    QList<DialogRequest*> m_queue;
};

} // namespace Karvello::Ui
