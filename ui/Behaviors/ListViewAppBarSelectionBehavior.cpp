/*
 * Keeps a select-all button in step with the selection of one attached list and switches that list
 * in and out of multiple selection. The list's signals lead to refreshSelectAllButton, which
 * compares the selected count with the item count, keeps the outcome as a tag and runs the
 * selection command; the button's label and icon are read from that tag. A click goes the other
 * way and changes only the list. Buttons and list may be set in either order, and the click, mode
 * and refresh methods do nothing without a list.
 */
#include "ListViewAppBarSelectionBehavior.h"

#include "library/culture/CultureHelper.h"

namespace Karvello::Ui {

namespace {
// The tag names what the next click will do, not what is selected now.
const QString selectAllTagName = QStringLiteral("SelectAll");
const QString clearSelectionTagName = QStringLiteral("ClearSelection");
} // namespace

void ListViewAppBarSelectionBehavior::Attach(ListViewSelection* list)
{
    if (m_list == list)
        return;
    // The buttons stay: the markup may have given them first.
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = list;
    if (list) {
        connect(list, &ListViewSelection::selectionChanged, this,
                &ListViewAppBarSelectionBehavior::ListView_SelectionChanged);
        connect(list, &ListViewSelection::itemsChanged, this, &ListViewAppBarSelectionBehavior::Items_VectorChanged);
        connect(list, &ListViewSelection::selectionModeChanged, this,
                &ListViewAppBarSelectionBehavior::selectionModeChanged);
        ChangeMultiSelectCheckBoxEnabled = true;
        emit changeMultiSelectCheckBoxEnabledChanged();
        // The new list may already hold items and a selection, so the button is brought up to date
        // without waiting for a signal.
        refreshSelectAllButton();
    }
    emit associatedObjectChanged();
    emit selectionModeChanged();
}

void ListViewAppBarSelectionBehavior::Detach()
{
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = nullptr;
    setSelectAllButton(nullptr);
    setChangeSelectionModeButton(nullptr);
}

void ListViewAppBarSelectionBehavior::setSelectAllButton(QObject* button)
{
    if (m_selectAllButton == button)
        return;
    // The old button is disconnected first, or its clicks would still act on the list. The
    // connections go by signal name because the button is known only as a QObject, so a missing
    // triggered() shows up only at run time.
    if (m_selectAllButton)
        disconnect(m_selectAllButton, SIGNAL(triggered()), this, SLOT(SelectAllAppBarB_Click()));
    m_selectAllButton = button;
    if (button && !connect(button, SIGNAL(triggered()), this, SLOT(SelectAllAppBarB_Click())))
        qWarning("no triggered() on the select-all button");
    emit selectAllButtonChanged();
}

void ListViewAppBarSelectionBehavior::setChangeSelectionModeButton(QObject* button)
{
    if (m_changeSelectionModeButton == button)
        return;
    if (m_changeSelectionModeButton)
        disconnect(m_changeSelectionModeButton, SIGNAL(triggered()), this, SLOT(ChangeSelectionB_Click()));
    m_changeSelectionModeButton = button;
    if (button)
        connect(button, SIGNAL(triggered()), this, SLOT(ChangeSelectionB_Click()));
    emit changeSelectionModeButtonChanged();
}

QVariant ListViewAppBarSelectionBehavior::selectAllByDefault() const
{
    return m_selectAllByDefault ? QVariant(*m_selectAllByDefault) : QVariant();
}

void ListViewAppBarSelectionBehavior::setSelectAllByDefault(const QVariant& value)
{
    // An invalid or null value clears the setting, so that the getter can give back "not set" as
    // distinct from false.
    m_selectAllByDefault = value.isValid() && !value.isNull() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

bool ListViewAppBarSelectionBehavior::isMultiSelection() const
{
    return m_list && m_list->selectionMode() == ListViewSelection::Multiple;
}

QString ListViewAppBarSelectionBehavior::selectAllLabel() const
{
    if (m_tag == clearSelectionTagName)
        return OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("CommandBarClearSelection.Label"),
                                                            QStringLiteral("Clear Selection"));
    return OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("CommandBarSelectAll.Label"),
                                                        QStringLiteral("Select All"));
}

QString ListViewAppBarSelectionBehavior::selectAllIcon() const
{
    return m_tag == clearSelectionTagName ? QStringLiteral("deselect") : QStringLiteral("select_all");
}

void ListViewAppBarSelectionBehavior::SelectAllAppBarB_Click()
{
    if (!m_list)
        return;
    if (m_list->selectedCount() == m_list->itemCount())
        m_list->DeselectRange(0, m_list->itemCount());
    else
        m_list->SelectAll();
}

void ListViewAppBarSelectionBehavior::changeSelectionMode(const QVariant& multi_)
{
    if (!m_list)
        return;
    // A value given sets the mode; none given toggles it.
    const bool multi = multi_.isValid() && !multi_.isNull() ? multi_.toBool() : !isMultiSelection();
    if (multi) {
        // The mode is remembered only on the way in. From Single, a call with true stores Single;
        // a second call with true must not store Multiple over it, or leaving would not leave
        // multiple selection.
        if (!isMultiSelection())
            DefaultSelectionMode = m_list->selectionMode();
        m_list->setSelectionMode(ListViewSelection::Multiple);
        if (ChangeMultiSelectCheckBoxEnabled)
            m_list->setIsMultiSelectCheckBoxEnabled(true);
    } else {
        m_list->setSelectionMode(DefaultSelectionMode.value_or(ListViewSelection::Single));
        if (ChangeMultiSelectCheckBoxEnabled)
            m_list->setIsMultiSelectCheckBoxEnabled(false);
    }
    if (m_controlToChangeVisibility)
        m_controlToChangeVisibility->setProperty("visible", multi);
    // The refresh runs the selection command, so that one comes before the mode command below.
    refreshSelectAllButton();
    execute(OnSelectionModeChangedCommand, OnSelectionModeChangedCommandParameter);
}

bool ListViewAppBarSelectionBehavior::CancelOnNavigatingFrom()
{
    // True tells the caller that multiple selection was left just now; false means there was
    // nothing to cancel here, also when this behavior does not manage the check boxes.
    if (!m_list || !ChangeMultiSelectCheckBoxEnabled || !m_list->IsMultiSelectCheckBoxEnabled())
        return false;
    changeSelectionMode(false);
    return true;
}

void ListViewAppBarSelectionBehavior::Items_VectorChanged()
{
    // The selection here changes at once, so the button is refreshed after selecting, not on a
    // later selection change.
    if (m_selectAllByDefault.value_or(false) && isMultiSelection())
        m_list->SelectAll();
    refreshSelectAllButton();
}

void ListViewAppBarSelectionBehavior::ListView_SelectionChanged()
{
    refreshSelectAllButton();
}

void ListViewAppBarSelectionBehavior::refreshSelectAllButton()
{
    if (!m_list)
        return;
    // An empty list compares 0 with 0 and so counts as fully selected, giving the clear tag.
    const QString tag = m_list->selectedCount() == m_list->itemCount() ? clearSelectionTagName : selectAllTagName;
    if (tag != m_tag) {
        m_tag = tag;
        emit selectAllButtonStateChanged();
    }
    // This runs even when the tag stays the same: going from 2 to 3 of 5 selected emits no state
    // change, yet the command still has to hear of it.
    execute(OnSelectionChangedCommand, OnSelectionChangedCommandParameter);
}

void ListViewAppBarSelectionBehavior::execute(kit::DelegateCommand* command, const QVariant& parameter)
{
    // The command is optional, and one that refuses the parameter is skipped silently.
    if (command && command->CanExecute(parameter))
        command->Execute(parameter);
}

} // namespace Karvello::Ui
