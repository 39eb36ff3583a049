#pragma once

#include "support/ReadOnlyFolder.h"

#include "AppInfoFixture.h"

#include "ui/ViewModels/FavoritesPageViewModel.h"

#include <QQuickItem>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>

namespace testing_support::ui {

using Karvello::Ui::FavoritesPageViewModel;

// The pickers of a test: the file to write and the file to read are the ones it is told; a picker that
// is told nothing answers as a cancelled one.
class FilePickers final : public platform::Pickers {
public:
    std::optional<QString> saveAnswer;
    std::optional<QString> openAnswer;
    int saveCalls = 0;
    int openCalls = 0;
    QString suggestedFileName;
    QStringList fileTypeFilter;

    QCoro::Task<std::optional<QString>> pickSingleFolder(platform::FolderPickerSettings) override;
    QCoro::Task<std::optional<QString>> pickSaveFile(platform::FileSavePickerSettings settings) override;
    QCoro::Task<std::optional<QString>> pickSingleFile(platform::FileOpenPickerSettings settings) override;
};

// The whole application on the phone of the notes and weather applications, with four favourites:
// "Notes Pro" and "Tarnwick Weather", installed, "Gone" and "7 Seas", not installed.
class FavoritesTest : public AppInfoTest {
protected:
    void SetUp() override;

    // Opens the favourites from the menu and waits until the list has been read.
    void openFavorites();
    FavoritesPageViewModel* favorites() const;
    QQuickItem* page() const;
    bool idle() const;
    // The grouped rows in order, each group as "[key]" before its names; a name not installed ends
    // with " (not installed)".
    QStringList shownRows() const;
    // The visible row of that name in the grouped or the filtered list; null for none.
    QQuickItem* row(const QString& displayName, const QString& list = QStringLiteral("listView")) const;
    QString textOf(const QString& objectName) const;
    // Clicks a command of the page's bar, through its "more" menu once that has opened when it lies there.
    void clickCommand(const QString& objectName);

    // The favourites stored in "Favorites.db", as "family=name" in family order.
    QStringList stored() const;
    void storeFavorite(const QString& familyName, const QString& displayName, const QByteArray& logo = {});
    void unfavorite(const QStringList& familyNames);
    // Takes the notes application off the phone.
    void uninstallNotes();
    std::filesystem::path favoritesDb() const { return backups() / "Favorites.db"; }

    FilePickers filePickers;
};

} // namespace testing_support::ui
