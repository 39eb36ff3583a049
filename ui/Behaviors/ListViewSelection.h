#pragma once

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Karvello::Ui {

// The selection of a list view over a model: its selection mode, its multi-select check boxes and the
// rows selected. A new model starts with none selected; selected rows follow inserts and removals of
// the model's rows; setting the mode to
// None clears the selection, Single keeps at most one row. Rows show their state through isSelected,
// which a delegate binds together with revision so that it is read again at each change.
class ListViewSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(SelectionMode selectionMode READ selectionMode WRITE setSelectionMode NOTIFY selectionModeChanged)
    Q_PROPERTY(bool isMultiSelectCheckBoxEnabled READ IsMultiSelectCheckBoxEnabled WRITE setIsMultiSelectCheckBoxEnabled
                   NOTIFY isMultiSelectCheckBoxEnabledChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemsChanged)
    Q_PROPERTY(int revision READ revision NOTIFY selectionChanged)
public:
    enum SelectionMode { None, Single, Multiple, Extended };
    Q_ENUM(SelectionMode)

    explicit ListViewSelection(QObject* parent = nullptr);

    QAbstractItemModel* model() const { return m_model; }
    void setModel(QAbstractItemModel* model);
    SelectionMode selectionMode() const { return m_mode; }
    void setSelectionMode(SelectionMode mode);
    bool IsMultiSelectCheckBoxEnabled() const { return m_checkBoxes; }
    void setIsMultiSelectCheckBoxEnabled(bool value);

    int selectedCount() const { return m_selectedCount; }
    int itemCount() const { return m_model ? m_model->rowCount() : 0; }
    int revision() const { return m_revision; }
    // The selected rows, in list order.
    Q_INVOKABLE QList<int> selectedRows() const;

    Q_INVOKABLE bool isSelected(int row) const;
    // Nothing in the mode None.
    Q_INVOKABLE void setSelected(int row, bool selected);
    Q_INVOKABLE void toggle(int row) { setSelected(row, !isSelected(row)); }
    Q_INVOKABLE void SelectAll();
    Q_INVOKABLE void DeselectRange(int first, int length);

signals:
    void modelChanged();
    void selectionModeChanged();
    void isMultiSelectCheckBoxEnabledChanged();
    void selectionChanged();
    // The model's rows were inserted, removed or reset.
    void itemsChanged();

private:
    void selectionEdited();
    void clear();

    QPointer<QAbstractItemModel> m_model;
    QItemSelectionModel m_selection;
    SelectionMode m_mode = Single;
    bool m_checkBoxes = false;
    int m_selectedCount = 0;
    int m_revision = 0;
};

} // namespace Karvello::Ui
