#pragma once

#include "ui/Views/Busy.h"
#include "ui/Views/EditText.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace Karvello::Ui {

// The views that the modal layer shows: one at a time, the busy overlay or the text-input dialog.
// A view is kept while it is the modal content and released when one of the other kind replaces it.
// The markup of the modal layer binds to the current one. Interface thread only.
class ModalViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Karvello::Ui::Busy* busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(Karvello::Ui::EditText* editText READ editText NOTIFY editTextChanged)
public:
    static ModalViews* instance();
    static ModalViews* create(QQmlEngine*, QJSEngine*);

    // The view of that kind while it is the modal content, else null.
    Busy* busy() const;
    EditText* editText() const;

    // Makes the view the modal content, taking it over and releasing the view it replaces.
    void show(Busy* view);
    void show(EditText* view);

signals:
    void busyChanged();
    void editTextChanged();

private:
    explicit ModalViews(QObject* parent = nullptr) : QObject(parent) {}

    QPointer<Busy> m_busy;
    QPointer<EditText> m_editText;
};

} // namespace Karvello::Ui
