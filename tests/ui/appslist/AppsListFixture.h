#pragma once

#include "AppFixture.h"
#include "TestPhone.h"

#include "ui/ViewModels/AppsListPageModel.h"

#include <QQuickItem>
#include <QString>
#include <QStringList>

namespace testing_support::ui {

// The application in a window with a phone of the test's own and a backup folder, and the ways to the
// application list and into its rows.
class AppsListTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A modern application with a data folder, in C:; its family name. Another version of a family
    // goes into another folder.
    QString install(const QString& name, const QString& displayName, const QString& version = "1.0.0.0",
                    const QString& folder = {});
    void uninstall(const QString& folder);
    // The list control's selection, and how many rows it holds.
    QObject* selection();
    int selectedCount();

    // Starts the application and opens the list from the main page; waits until it has loaded and
    // refreshed.
    void openList();
    bool settled();
    Karvello::Ui::AppsListPageModel* viewModel();
    QQuickItem* page();

    // The display names of the grouped list's rows in order, each after its group key as "[key]".
    QStringList shownRows();
    // The delegate of the visible row of that name in the grouped or the filtered list; null for none.
    QQuickItem* row(const QString& displayName, const QString& list = QStringLiteral("listView"));
    QString labelOf(const QString& objectName);
    // Sets a cache row's display name behind the list, as another writer would.
    void renameInCache(const QString& familyName, const QString& displayName);

    TestPhone phone;
    TempDir backups;
};

} // namespace testing_support::ui
