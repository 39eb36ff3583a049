#pragma once

#include "ListViewSelection.h"

#include "ui/kit/DelegateCommand.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Karvello::Ui {

// Switches a list between its normal selection mode and multi-selection, and keeps a select-all /
// clear-selection button in step with the selection: it reads "Select All" while any item is not
// selected and selects all, "Clear Selection" once every item is (an empty list too) and clears. The
// buttons are the markup's; they show the state read here (selectAllLabel, selectAllIcon,
// multiSelectControlsVisible) and their triggers reach the handlers below. The list is the
// associated selection. Interface thread only.
class ListViewAppBarSelectionBehavior : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Karvello::Ui::ListViewSelection* associatedObject READ AssociatedObject WRITE Attach NOTIFY
                   associatedObjectChanged)
    // Actions whose triggered() runs SelectAllAppBarB_Click and ChangeSelectionB_Click.
    Q_PROPERTY(QObject* selectAllButton READ SelectAllButton WRITE setSelectAllButton NOTIFY selectAllButtonChanged)
    Q_PROPERTY(QObject* changeSelectionModeButton READ ChangeSelectionModeButton WRITE setChangeSelectionModeButton
                   NOTIFY changeSelectionModeButtonChanged)
    // An item shown only in multi-selection: entering it shows the item, leaving it hides it.
    Q_PROPERTY(QObject* controlToChangeVisibility READ ControlToChangeVisibility WRITE setControlToChangeVisibility
                   NOTIFY controlToChangeVisibilityChanged)
    Q_PROPERTY(bool changeMultiSelectCheckBoxEnabled MEMBER ChangeMultiSelectCheckBoxEnabled NOTIFY
                   changeMultiSelectCheckBoxEnabledChanged)
    Q_PROPERTY(kit::DelegateCommand* onSelectionModeChangedCommand MEMBER OnSelectionModeChangedCommand)
    Q_PROPERTY(QVariant onSelectionModeChangedCommandParameter MEMBER OnSelectionModeChangedCommandParameter)
    Q_PROPERTY(kit::DelegateCommand* onSelectionChangedCommand MEMBER OnSelectionChangedCommand)
    Q_PROPERTY(QVariant onSelectionChangedCommandParameter MEMBER OnSelectionChangedCommandParameter)
    // Unset reads as false.
    Q_PROPERTY(QVariant selectAllByDefault READ selectAllByDefault WRITE setSelectAllByDefault)

    Q_PROPERTY(bool isMultiSelection READ isMultiSelection NOTIFY selectionModeChanged)
    // Whether what shows only in multi-selection (the select-all button, the controls of the
    // selection) is shown.
    Q_PROPERTY(bool multiSelectControlsVisible READ isMultiSelection NOTIFY selectionModeChanged)
    Q_PROPERTY(QString selectAllTag READ selectAllTag NOTIFY selectAllButtonStateChanged)
    Q_PROPERTY(QString selectAllLabel READ selectAllLabel NOTIFY selectAllButtonStateChanged)
    Q_PROPERTY(QString selectAllIcon READ selectAllIcon NOTIFY selectAllButtonStateChanged)
public:
    explicit ListViewAppBarSelectionBehavior(QObject* parent = nullptr) : QObject(parent) {}
    ~ListViewAppBarSelectionBehavior() override { Detach(); }

    ListViewSelection* AssociatedObject() const { return m_list; }
    void Attach(ListViewSelection* list);
    void Detach();

    QObject* SelectAllButton() const { return m_selectAllButton; }
    QObject* ControlToChangeVisibility() const { return m_controlToChangeVisibility; }
    void setControlToChangeVisibility(QObject* control)
    {
        if (m_controlToChangeVisibility == control)
            return;
        m_controlToChangeVisibility = control;
        emit controlToChangeVisibilityChanged();
    }
    void setSelectAllButton(QObject* button);
    QObject* ChangeSelectionModeButton() const { return m_changeSelectionModeButton; }
    void setChangeSelectionModeButton(QObject* button);

    QVariant selectAllByDefault() const;
    void setSelectAllByDefault(const QVariant& value);

    bool isMultiSelection() const;
    QString selectAllTag() const { return m_tag; }
    QString selectAllLabel() const;
    QString selectAllIcon() const;

    bool ChangeMultiSelectCheckBoxEnabled = false;
    kit::DelegateCommand* OnSelectionModeChangedCommand = nullptr;
    QVariant OnSelectionModeChangedCommandParameter;
    kit::DelegateCommand* OnSelectionChangedCommand = nullptr;
    QVariant OnSelectionChangedCommandParameter;
    // Remembered when multi-selection starts; leaving goes back to it (Single when none).
    std::optional<ListViewSelection::SelectionMode> DefaultSelectionMode;

public slots:
    // Every item selected: deselect them all; otherwise select all.
    void SelectAllAppBarB_Click();
    void ChangeSelectionB_Click() { changeSelectionMode(QVariant()); }
    // multi true enters multi-selection, false leaves it, none toggles.
    void changeSelectionMode(const QVariant& multi);
    // What the list page's view model asks before the page is left by Back: in multi-selection with
    // its check boxes, leave it and answer true (the page stays); otherwise false.
    bool CancelOnNavigatingFrom();

signals:
    void associatedObjectChanged();
    void selectAllButtonChanged();
    void changeSelectionModeButtonChanged();
    void controlToChangeVisibilityChanged();
    void changeMultiSelectCheckBoxEnabledChanged();
    void selectionModeChanged();
    void selectAllButtonStateChanged();

private:
    void Items_VectorChanged();
    void ListView_SelectionChanged();
    void refreshSelectAllButton();
    static void execute(kit::DelegateCommand* command, const QVariant& parameter);

    QPointer<ListViewSelection> m_list;
    QPointer<QObject> m_selectAllButton;
    QPointer<QObject> m_changeSelectionModeButton;
    QPointer<QObject> m_controlToChangeVisibility;
    std::optional<bool> m_selectAllByDefault;
    QString m_tag;
};

} // namespace Karvello::Ui
