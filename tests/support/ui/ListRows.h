#pragma once

#include "ui/ViewModels/AppsListPageModel.h"
#include "ui/ViewModels/GroupedListModel.h"

#include <QModelIndex>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>

#include <functional>

// The rows of the application lists, as the tests of the list pages read them.
namespace testing_support::ui {

// The visible row delegate ("appRow") of that display name below the list view; null for none.
QQuickItem* findRow(QQuickItem* view, const QString& displayName);

// The grouped model's rows in order, each group's key as "[key]" before the names of its rows.
QStringList groupedRows(const Karvello::Ui::GroupedListModel& model,
                        const std::function<QString(const QModelIndex&)>& nameOf);

// The view model of the application list page shown in the window; null when none is.
Karvello::Ui::AppsListPageModel* appsListModel(QQuickWindow* window);
// Whether the application list has its rows and neither loads nor refreshes them.
bool appsListSettled(QQuickWindow* window);

} // namespace testing_support::ui
