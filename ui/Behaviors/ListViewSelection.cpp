/*
 * Keeps the selected rows in a QItemSelectionModel and adds selection modes, a cached count and a
 * revision. Edits of rows go to the selection model, whose selectionChanged leads to
 * selectionEdited, which refreshes the count and the revision before telling the views. setModel
 * calls selectionEdited directly as well, so a new model moves the revision on even when no row
 * was selected.
 */
#include "ListViewSelection.h"

#include <algorithm>

namespace Karvello::Ui {

ListViewSelection::ListViewSelection(QObject* parent) : QObject(parent)
{
    connect(&m_selection, &QItemSelectionModel::selectionChanged, this, &ListViewSelection::selectionEdited);
}

void ListViewSelection::setModel(QAbstractItemModel* model)
{
    if (m_model == model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    // Rows of one model say nothing of another's.
    m_selection.clear();
    m_model = model;
    // Done before the connections below: slots run in the order they were connected, so on
    // modelReset the selection model has emptied itself before itemsEdited reads it.
    m_selection.setModel(model);
    if (model) {
        // The selection model has moved or dropped the selected rows by the time these arrive; without
        // a selection there is nothing for the rows to read again.
        const auto itemsEdited = [this] {
            // A reset empties the selection model without a selectionChanged. hasSelection() is
            // then false, and only the old count, say 3, shows that the rows have to be read
            // again.
            if (m_selectedCount > 0 || m_selection.hasSelection())
                selectionEdited();
            emit itemsChanged();
        };
        connect(model, &QAbstractItemModel::rowsInserted, this, itemsEdited);
        connect(model, &QAbstractItemModel::rowsRemoved, this, itemsEdited);
        connect(model, &QAbstractItemModel::modelReset, this, itemsEdited);
    }
    selectionEdited();
    emit modelChanged();
    emit itemsChanged();
}

void ListViewSelection::setSelectionMode(SelectionMode mode)
{
    if (m_mode == mode)
        return;
    // Stored before the rows change, so that setSelected below already works by the new mode.
    m_mode = mode;
    if (mode == None) {
        clear();
    } else if (mode == Single && m_selectedCount > 1) {
        // Read before clear() drops it: with rows 2, 5 and 7 selected, row 2 stays.
        const int first = selectedRows().front();
        clear();
        setSelected(first, true);
    }
    emit selectionModeChanged();
}

void ListViewSelection::setIsMultiSelectCheckBoxEnabled(bool value)
{
    if (m_checkBoxes == value)
        return;
    m_checkBoxes = value;
    emit isMultiSelectCheckBoxEnabledChanged();
}

QList<int> ListViewSelection::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_selection.selectedRows())
        rows.push_back(index.row());
    // The selection model promises no order, and setSelectionMode relies on the front being the
    // topmost row.
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool ListViewSelection::isSelected(int row) const
{
    return m_model && m_selection.isRowSelected(row);
}

void ListViewSelection::setSelected(int row, bool selected)
{
    if (!m_model || m_mode == None || row < 0 || row >= m_model->rowCount())
        return;
    const QModelIndex index = m_model->index(row, 0);
    if (!selected)
        m_selection.select(index, QItemSelectionModel::Deselect);
    else if (m_mode == Single)
        m_selection.select(index, QItemSelectionModel::ClearAndSelect);
    else
        m_selection.select(index, QItemSelectionModel::Select);
}

void ListViewSelection::SelectAll()
{
    const int rows = itemCount();
    if (m_mode == None || rows == 0)
        return;
    if (m_mode == Single) {
        setSelected(0, true);
        return;
    }
    // One range over the whole list gives one selectionChanged instead of one for each row.
    m_selection.select(QItemSelection(m_model->index(0, 0), m_model->index(rows - 1, 0)), QItemSelectionModel::Select);
}

void ListViewSelection::DeselectRange(int first, int length)
{
    // The end is cut to the list: first 3 and length 10 over 5 items deselect rows 3 and 4.
    // Without a model itemCount() is 0, so last is negative and m_model is not touched.
    const int last = std::min(first + length, itemCount()) - 1;
    if (first < 0 || last < first)
        return;
    m_selection.select(QItemSelection(m_model->index(first, 0), m_model->index(last, 0)),
                       QItemSelectionModel::Deselect);
}

void ListViewSelection::clear()
{
    if (m_selection.hasSelection())
        m_selection.clearSelection();
}

void ListViewSelection::selectionEdited()
{
    m_selectedCount = int(m_selection.selectedRows().size());
    ++m_revision;
    emit selectionChanged();
}

} // namespace Karvello::Ui
