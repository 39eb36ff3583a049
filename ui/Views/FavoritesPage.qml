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
        list.behavior.changeSelectionMode(_Select === undefined ? null : _Select);
    }
    function bSelect_Click() {
        favoritesPage.changeSelectMode(undefined);
    }
    function bFavorite_Click(isFavorite) {
        vm.changeFavoritesOfRows(list.selection.selectedRows(), isFavorite);
    }
    // Filtering leaves multi-selection first.
    function autoSuggestBox_TextChanged_1() {
        if (list.selection.isMultiSelectCheckBoxEnabled)
            favoritesPage.changeSelectMode(false);
        vm.FilterApps(autoSuggestBox.text);
    }
    // Only out of multi-selection does a click open a favourite.
    function listView_ItemClick(record) {
        if (list.selection.selectionMode === ListViewSelection.None)
            vm.openFavorite(record);
    }

    Component.onCompleted: vm.allowBackFunc = function () {
        if (list.selection.isMultiSelectCheckBoxEnabled) {
            favoritesPage.changeSelectMode(false);
            return false;
        }
        return true;
    }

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
                visible: list.behavior.multiSelectControlsVisible
                text: list.behavior.selectAllLabel
                icon.name: list.behavior.selectAllIcon
            },
            AppBarSeparator {
                visible: bFavorite.visible
            },
            AppBarButton {
                id: bFavorite
                objectName: "bFavorite"
                visible: list.behavior.multiSelectControlsVisible
                enabled: !vm.isChangingFavorites
                text: Texts.get("AppsListPage_Favorite", "Favourite")
                icon.name: "star"
                onTriggered: favoritesPage.bFavorite_Click(true)
            },
            AppBarButton {
                id: bUnFavorite
                objectName: "bUnFavorite"
                visible: list.behavior.multiSelectControlsVisible
                enabled: !vm.isChangingFavorites
                text: Texts.get("AppsListPage_UnFavorite", "Unfavourite")
                icon.name: "star_border"
                onTriggered: favoritesPage.bFavorite_Click(false)
            },
            AppBarSeparator {
                visible: bFavorite.visible
            },
            AppBarButton {
                id: bBackupSelected
                objectName: "bBackupSelected"
                visible: list.behavior.multiSelectControlsVisible
                enabled: list.selection.selectedCount > 0 && !vm.isPreparingBackup && !vm.isRefreshing
                text: Texts.get("BackupSelected", "Back up")
                icon.name: "backup"
                onTriggered: vm.backupSelected(list.selection)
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
            // Selection and refresh belong to the grouped list: hidden while the filtered one shows.
            AppBarButton {
                id: bSelect
                objectName: "bSelect"
                visible: !vm.isAppsFiltered
                text: Texts.get("AppsListPage_Select", "Select")
                icon.name: "checklist"
                onTriggered: favoritesPage.bSelect_Click()
            },
            AppBarButton {
                id: bRefresh
                objectName: "bRefresh"
                visible: !vm.isAppsFiltered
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
    ColumnLayout {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: Math.min(parent.width, 760)
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacingM
            Layout.bottomMargin: Theme.spacingXS
            spacing: Theme.spacingXS

            TextField {
                id: autoSuggestBox
                objectName: "autoSuggestBox"
                Layout.fillWidth: true
                placeholderText: Texts.get("FavoritesPage_FilterPlaceholder", "Search favourites")
                inputMethodHints: Qt.ImhNoPredictiveText
                enabled: vm.hasList
                onTextChanged: favoritesPage.autoSuggestBox_TextChanged_1()
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                        favoritesPage.autoSuggestBox_TextChanged_1();
                        event.accepted = true;
                    } else if (event.key === Qt.Key_Down) {
                        (vm.isAppsFiltered ? list.filteredListView : list.listView).forceActiveFocus();
                        event.accepted = true;
                    }
                }
            }
            IconButton {
                objectName: "bClearFilter"
                // Always laid out, so that the box does not move as it appears.
                enabled: autoSuggestBox.text.length > 0
                opacity: enabled ? 1 : 0
                icon: "close"
                label: Texts.get("AppsListPage_ClearFilter", "Clear the search")
                display: AbstractButton.IconOnly
                onClicked: autoSuggestBox.clear()
            }
        }

        // The filter shown follows the view model's: Back clears it there.
        Connections {
            target: vm
            function onAppsFilterTextChanged() {
                if (autoSuggestBox.text !== vm.appsFilterText)
                    autoSuggestBox.text = vm.appsFilterText;
            }
            function onIsAppsFilteredChanged() {
                if (!vm.isAppsFiltered && autoSuggestBox.text.length > 0)
                    autoSuggestBox.clear();
            }
        }

        Label {
            id: tbCount
            objectName: "tbCount"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacingM
            Layout.rightMargin: Theme.spacingM
            Layout.bottomMargin: Theme.spacingXS
            visible: vm.hasList
            text: {
                const count = vm.isAppsFiltered ? vm.appsFilterCount : vm.appsCount;
                return vm.showNotInstalledOnly
                        ? Texts.plural("FavoritesPage_NotInstalledCount", count, [count])
                        : Texts.plural("FavoritesPage_Count", count, [count]);
            }
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.fontCaption
            color: Theme.secondaryForeground
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            GroupedListView {
                id: list
                objectName: "favoritesList"
                anchors.fill: parent
                groupsModel: vm.groupsModel
                filteredModel: vm.filteredModel
                showFiltered: vm.isAppsFiltered
                starShown: false
                behavior.selectAllButton: bSelectAll
                onAppClicked: record => favoritesPage.listView_ItemClick(record)
                onStoreRequested: record => vm.goToStoreCommand.Execute(record)
            }

            Label {
                id: tbNoresults
                objectName: "tbNoresults"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacingL
                visible: vm.showNoResultsFor
                text: Texts.format("FavoritesPage_NoResults", [vm.appsFilterText],
                                   "No favourites match \u201C{0}\u201D.")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontBody
                color: Theme.secondaryForeground
            }
            Label {
                id: tbNoFavorites
                objectName: "tbNoFavorites"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacingL
                visible: vm.showNoFavorites && !vm.isAppsFiltered && !vm.isRefreshing
                text: vm.showNotInstalledOnly
                      ? Texts.get("FavoritesPage_AllInstalled", "Every favourite app is installed.")
                      : Texts.get("FavoritesPage_NoFavorites",
                                  "No favourites yet. Mark apps with the star in the app list.")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontBody
                color: Theme.secondaryForeground
            }
            BusyIndicator {
                objectName: "loadingRing"
                anchors.centerIn: parent
                running: vm.isRefreshing && vm.appsCount === 0
                visible: running
            }
        }
    }
}
