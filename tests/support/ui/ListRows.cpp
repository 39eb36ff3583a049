/*
 * Reads list rows in two ways: from the items on screen and from the models behind them. findRow()
 * searches the delegates, groupedRows() flattens a model into text, and appsListSettled() asks the
 * view model that appsListModel() takes from the page.
 */
#include "ListRows.h"

#include "UiTest.h"

#include <vector>

namespace testing_support::ui {

QQuickItem* findRow(QQuickItem* view, const QString& displayName)
{
    if (!view)
        return nullptr;
    // Delegates hang below the view's content item, not below the view as QObjects.
    std::vector<QQuickItem*> pending{view};
    // Depth-first search with an explicit stack; the last child is visited first.
    while (!pending.empty()) {
        QQuickItem* item = pending.back();
        pending.pop_back();
        if (item->objectName() == QLatin1String("appRow") && item->isVisible() &&
            item->property("displayName").toString() == displayName)
            return item;
        for (QQuickItem* child : item->childItems())
            pending.push_back(child);
    }
    return nullptr;
}

QStringList groupedRows(const Karvello::Ui::GroupedListModel& model,
                        const std::function<QString(const QModelIndex&)>& nameOf)
{
    QStringList rows;
    QString key;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        const QString rowKey = index.data(Karvello::Ui::GroupedListModel::GroupKeyRole).toString();
        // Keys A, A, B give [A], two names, [B], one name. Without the test for row 0, a first
        // group with an empty key would get no heading.
        if (row == 0 || rowKey != key)
            rows << "[" + rowKey + "]";
        key = rowKey;
        rows << nameOf(index);
    }
    return rows;
}

Karvello::Ui::AppsListPageModel* appsListModel(QQuickWindow* window)
{
    QQuickItem* page = findItem(window, QStringLiteral("AppsListPage"));
    return page ? qvariant_cast<Karvello::Ui::AppsListPageModel*>(page->property("viewModel")) : nullptr;
}

bool appsListSettled(QQuickWindow* window)
{
    Karvello::Ui::AppsListPageModel* model = appsListModel(window);
    // A missing page counts as not settled, so the function can be polled while the page is still
    // being created.
    return model && model->hasList() && !model->IsLoadingItems() && !model->IsRefreshingCache();
}

} // namespace testing_support::ui
