#pragma once

#include "ListViewSelection.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Karvello::Ui {

// Markup actions on a list's selection; the target is TargetListView when set, else the sender.
// ListViewSelectionAction toggles as the select-all button does (all selected: none; else all).
class ListViewSelectionAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Karvello::Ui::ListViewSelection* targetListView MEMBER TargetListView)
public:
    using QObject::QObject;
    Q_INVOKABLE void Execute(QObject* sender = nullptr, const QVariant& parameter = {});

    QPointer<ListViewSelection> TargetListView;
};

// Selects every item of the target.
class ListViewSelectAllAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Karvello::Ui::ListViewSelection* targetListView MEMBER TargetListView)
public:
    using QObject::QObject;
    Q_INVOKABLE void Execute(QObject* sender = nullptr, const QVariant& parameter = {});

    QPointer<ListViewSelection> TargetListView;
};

} // namespace Karvello::Ui
