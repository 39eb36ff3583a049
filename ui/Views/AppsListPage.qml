import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// The installed applications, grouped by the first character of their names: the filter box, the
// list, and the commands of the list and of its multi-selection.
PageEx {
    id: appsListPage
    objectName: "AppsListPage"

    viewModel: vm

    AppsListPageModel {
        id: vm
        objectName: "ViewModel"
    }

    // Multi-selection on or off; none toggles it.
    function changeSelectMode(_Select) {
        appsListPage.list.behavior.changeSelectionMode(_Select === undefined ? null : _Select);
    }
    readonly property GroupedListView list: pane.list

    header: PageHeader {
        id: pageHeader
        objectName: "PageHeader"
        text: Texts.get("MainPage_AppsList", "Apps")
        frame: appsListPage.frame
    }

    footer: CommandBar {
        id: commandBar
        objectName: "commandBar"
        primaryCommands: [
            AppBarButton {
                id: bSelectAll
                objectName: "bSelectAll"
                visible: appsListPage.list.behavior.multiSelectControlsVisible
                text: appsListPage.list.behavior.selectAllLabel
                icon.name: appsListPage.list.behavior.selectAllIcon
            },
            AppBarSeparator {
                visible: bSelectAll.visible
            },
            AppBarButton {
                id: bFavorite
                objectName: "bFavorite"
                visible: appsListPage.list.behavior.multiSelectControlsVisible
                enabled: !vm.isChangingFavorites
                text: Texts.get("AppsListPage_Favorite", "Favourite")
                icon.name: "star"
                onTriggered: vm.changeFavoritesOfSelection(appsListPage.list.selection, true)
            },
            AppBarButton {
                id: bUnFavorite
                objectName: "bUnFavorite"
                visible: appsListPage.list.behavior.multiSelectControlsVisible
                enabled: !vm.isChangingFavorites
                text: Texts.get("AppsListPage_UnFavorite", "Unfavourite")
                icon.name: "star_border"
                onTriggered: vm.changeFavoritesOfSelection(appsListPage.list.selection, false)
            },
            AppBarSeparator {
                visible: bFavorite.visible
            },
            AppBarButton {
                id: bBackupSelected
                objectName: "bBackupSelected"
                visible: appsListPage.list.behavior.multiSelectControlsVisible
                enabled: appsListPage.list.selection.revision >= 0 && vm.canBackupSelection(appsListPage.list.selection)
                         && !vm.isPreparingBackup
                text: Texts.get("BackupSelected", "Back up")
                icon.name: "backup"
                onTriggered: vm.backupSelected(appsListPage.list.selection)
            },
            AppBarSeparator {
                id: appBarSeparator_backup
                objectName: "appBarSeparator_backup"
                visible: bBackupSelected.visible
            },
            AppBarButton {
                id: bSelect
                objectName: "bSelect"
                text: Texts.get("AppsListPage_Select", "Select")
                icon.name: "checklist"
                onTriggered: appsListPage.changeSelectMode(undefined)
            },
            AppBarButton {
                id: bRefreshCache
                objectName: "bRefreshCache"
                visible: !vm.isRefreshingCache
                text: Texts.get("AppsListPage_Refresh", "Refresh")
                icon.name: "refresh"
                onTriggered: vm.refreshCacheCommand.Execute()
            },
            AppBarButton {
                id: bRefreshCacheCancel
                objectName: "bRefreshCacheCancel"
                visible: vm.isRefreshingCache
                text: Texts.get("AppsListPage_StopRefresh", "Stop")
                icon.name: "close"
                onTriggered: vm.cancelRefreshCacheCommand.Execute()
            }
        ]
        secondaryCommands: [
            Action {
                id: bConvertFromZelvrant
                objectName: "bConvertFromZelvrant"
                text: Texts.get("ConvertFromZelvrant", "Convert Zelvrant backups")
                icon.name: "move_to_inbox"
                onTriggered: vm.convertFromZelvrantCommand.Execute()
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
        listObjectName: "appsList"
        placeholderText: Texts.get("AppsListPage_FilterPlaceholder", "Search apps")
        countText: vm.isAppsFiltered ? Texts.plural("AppsListPage_Count", vm.appsFilterCount, [vm.appsFilterCount])
                                     : Texts.plural("AppsListPage_Count", vm.appsCount, [vm.appsCount])
        noResultsText: Texts.format("AppsListPage_NoResults", [vm.appsFilterText], "No apps match \u201C{0}\u201D.")
        emptyObjectName: "tbNoApps"
        emptyText: Texts.get("AppsListPage_NoApps", "No apps were found on the phone.")
        emptyShown: vm.hasList && vm.appsCount === 0 && !vm.isRefreshingCache
        loading: vm.isLoadingItems
        list.behavior.selectAllButton: bSelectAll
        onAppClicked: record => vm.openApp(record)
        onFavoriteToggled: record => vm.isFavoriteCommand.Execute(record)
    }
}
