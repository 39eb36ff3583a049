#pragma once

#include "ui/Pickers/PickerPageModel.h"

#include <QQuickWindow>
#include <QString>
#include <QStringList>

#include <filesystem>

// Driving the application's picker pages as a user does, through the window.
namespace testing_support::ui {

// The picker page shown, or null.
Karvello::Ui::PickerPageModel* shownPicker();
// Waits until a picker shows the folder, listed; fails the test when it does not come.
bool pickerShows(const std::filesystem::path& folder);
// The names of the rows shown, in order.
QStringList pickerRows();
// Clicks the row of that name.
void clickPickerRow(QQuickWindow* window, const QString& name);
// Types name into the save page's name box, in place of what it held.
void typeFileName(QQuickWindow* window, const QString& name);

} // namespace testing_support::ui
