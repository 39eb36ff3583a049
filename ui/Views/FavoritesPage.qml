import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// The favourite applications, installed or not, grouped as the application list groups them: the
// filter box, the list (a favourite that is not installed is marked and offers its store page), the
// view of those not installed only, the export and import of the favourites file, and the commands of
// the multi-selection.
PageEx {
    id: favoritesPage
    objectName: "FavoritesPage"

    viewModel: vm

    FavoritesPageViewModel {
        id: vm
        objectName: "ViewModel"
    }

    // Multi-selection on or off; none toggles it.
    function changeSelectMode(_Select) {
        favoritesPage.list.behavior.changeSelectionMode(_Select === undefined ? null : _Select);
    }
    readonly property GroupedListView list: pane.list

    header: PageHeader {
        id: pageHeader
        objectName: "PageHeader"
        text: Texts.get("FavoritesPage_Title", "Favourites")
        frame: favoritesPage.frame
    }

    footer: CommandBar {
        id: commandBar
        objectName: "commandBar"
        primaryCommands: [
            AppBarButton {
                id: bSelectAll
                objectName: "bSelectAll"
                visible: favoritesPage.list.behavior.multiSelectControlsVisible
                text: favoritesPage.list.behavior.selectAllLabel
                icon.name: favoritesPage.list.behavior.selectAllIcon
            },
            AppBarSeparator {
                visible: bFavorite.visible
            },
            AppBarButton {
                id: bFavorite
                objectName: "bFavorite"
                visible: favoritesPage.list.behavior.multiSelectControlsVisible
                enabled: !vm.isChangingFavorites
                text: Texts.get("AppsListPage_Favorite", "Favourite")
                icon.name: "star"
                onTriggered: vm.changeFavoritesOfSelection(favoritesPage.list.selection, true)
            },
            AppBarButton {
                id: bUnFavorite
                objectName: "bUnFavorite"
                visible: favoritesPage.list.behavior.multiSelectControlsVisible
                enabled: !vm.isChangingFavorites
                text: Texts.get("AppsListPage_UnFavorite", "Unfavourite")
                icon.name: "star_border"
                onTriggered: vm.changeFavoritesOfSelection(favoritesPage.list.selection, false)
            },
            AppBarSeparator {
                visible: bFavorite.visible
            },
            AppBarButton {
                id: bBackupSelected
                objectName: "bBackupSelected"
                visible: favoritesPage.list.behavior.multiSelectControlsVisible
                // Only installed favourites can be backed up.
                enabled: favoritesPage.list.selection.revision >= 0 && !vm.isRefreshing
                         && vm.canBackupSelection(favoritesPage.list.selection)
                         && !vm.isPreparingBackup
                text: Texts.get("BackupSelected", "Back up")
                icon.name: "backup"
                onTriggered: vm.backupSelected(favoritesPage.list.selection)
            },
            AppBarSeparator {
                id: appBarSeparator_backup
                objectName: "appBarSeparator_backup"
                visible: bBackupSelected.visible
            },
            AppBarButton {
                id: bNotInstalledOnly
                objectName: "bNotInstalledOnly"
                checkable: true
                checked: vm.showNotInstalledOnly
                enabled: !vm.isRefreshing && !vm.isFilteringApps
                text: vm.showNotInstalledOnly ? Texts.get("FavoritesPage_ShowAll", "Show all")
                                              : Texts.get("FavoritesPage_NotInstalledOnly", "Missing")
                icon.name: vm.showNotInstalledOnly ? "list" : "filter_list"
                onTriggered: vm.changeShowNotInstalledOnlyCommand.Execute(!vm.showNotInstalledOnly)
            },
            AppBarButton {
                id: bSelect
                objectName: "bSelect"
                text: Texts.get("AppsListPage_Select", "Select")
                icon.name: "checklist"
                onTriggered: favoritesPage.changeSelectMode(undefined)
            },
            AppBarButton {
                id: bRefresh
                objectName: "bRefresh"
                enabled: !vm.isRefreshing
                text: Texts.get("AppsListPage_Refresh", "Refresh")
                icon.name: "refresh"
                onTriggered: vm.refreshCommand.Execute()
            }
        ]
        secondaryCommands: [
            Action {
                id: bExport
                objectName: "bExport"
                enabled: !vm.isRefreshing
                text: Texts.get("FavoritesPage_Export", "Export the favourites")
                icon.name: "file_upload"
                onTriggered: vm.exportCommand.Execute()
            },
            Action {
                id: bImport
                objectName: "bImport"
                enabled: !vm.isRefreshing && !vm.isImporting
                text: Texts.get("FavoritesPage_Import", "Import favourites")
                icon.name: "file_download"
                onTriggered: vm.importCommand.Execute()
            }
        ]
    }

    // On a wide window the list keeps a width that a row can be read across.
    RecordListPane {
        id: pane
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: Math.min(parent.width, 760)
        viewModel: vm
        listObjectName: "favoritesList"
        placeholderText: Texts.get("FavoritesPage_FilterPlaceholder", "Search favourites")
        countText: {
            const count = vm.isAppsFiltered ? vm.appsFilterCount : vm.appsCount;
            return vm.showNotInstalledOnly ? Texts.plural("FavoritesPage_NotInstalledCount", count, [count])
                                           : Texts.plural("FavoritesPage_Count", count, [count]);
        }
        noResultsText: Texts.format("FavoritesPage_NoResults", [vm.appsFilterText],
                                    "No favourites match \u201C{0}\u201D.")
        emptyObjectName: "tbNoFavorites"
        emptyText: vm.showNotInstalledOnly
                   ? Texts.get("FavoritesPage_AllInstalled", "Every favourite app is installed.")
                   : Texts.get("FavoritesPage_NoFavorites", "No favourites yet. Mark apps with the star in the app list.")
        emptyShown: vm.showNoFavorites && !vm.isRefreshing
        loading: vm.isRefreshing
        starShown: false
        filterLeavesSelection: true
        list.behavior.selectAllButton: bSelectAll
        // Only out of multi-selection does a click open a favourite.
        onAppClicked: record => {
            if (favoritesPage.list.selection.selectionMode === ListViewSelection.None)
                vm.openFavorite(record);
        }
        onStoreRequested: record => vm.goToStoreCommand.Execute(record)
    }
}
