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
        list.behavior.changeSelectionMode(_Select === undefined ? null : _Select);
    }
    function bSelect_Click() {
        appsListPage.changeSelectMode(undefined);
    }
    function bFavorite_Click(isFavorite) {
        vm.changeFavoritesOfRows(list.selection.selectedRows(), isFavorite);
    }
    // The selected rows into a backup collection; the button is off while the run is prepared.
    function bBackupSelected_Click() {
        vm.backupSelected(list.selection);
    }
    function autoSuggestBox_TextChanged_1() {
        vm.FilterApps(autoSuggestBox.text);
    }

    Component.onCompleted: vm.allowBackFunc = function () {
        if (list.selection.isMultiSelectCheckBoxEnabled) {
            appsListPage.changeSelectMode(false);
            return false;
        }
        return true;
    }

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
                visible: list.behavior.multiSelectControlsVisible
                text: list.behavior.selectAllLabel
                icon.name: list.behavior.selectAllIcon
            },
            AppBarSeparator {
                visible: bSelectAll.visible
            },
            AppBarButton {
                id: bFavorite
                objectName: "bFavorite"
                visible: list.behavior.multiSelectControlsVisible
                enabled: !vm.isChangingFavorites
                text: Texts.get("AppsListPage_Favorite", "Favourite")
                icon.name: "star"
                onTriggered: appsListPage.bFavorite_Click(true)
            },
            AppBarButton {
                id: bUnFavorite
                objectName: "bUnFavorite"
                visible: list.behavior.multiSelectControlsVisible
                enabled: !vm.isChangingFavorites
                text: Texts.get("AppsListPage_UnFavorite", "Unfavourite")
                icon.name: "star_border"
                onTriggered: appsListPage.bFavorite_Click(false)
            },
            AppBarSeparator {
                visible: bFavorite.visible
            },
            AppBarButton {
                id: bBackupSelected
                objectName: "bBackupSelected"
                visible: list.behavior.multiSelectControlsVisible
                enabled: list.selection.selectedCount > 0 && !vm.isPreparingBackup
                text: Texts.get("BackupSelected", "Back up")
                icon.name: "backup"
                onTriggered: appsListPage.bBackupSelected_Click()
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
                onTriggered: appsListPage.bSelect_Click()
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
                placeholderText: Texts.get("AppsListPage_FilterPlaceholder", "Search apps")
                inputMethodHints: Qt.ImhNoPredictiveText
                enabled: vm.hasList
                onTextChanged: appsListPage.autoSuggestBox_TextChanged_1()
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                        vm.FilterApps(autoSuggestBox.text);
                        event.accepted = true;
                    } else if (event.key === Qt.Key_Down) {
                        (vm.isAppsFiltered ? list.filteredListView : list.listView).forceActiveFocus();
                        event.accepted = true;
                    }
                }
            }
            IconButton {
                id: clearButton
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
            text: vm.isAppsFiltered ? Texts.plural("AppsListPage_Count", vm.appsFilterCount, [vm.appsFilterCount])
                                    : Texts.plural("AppsListPage_Count", vm.appsCount, [vm.appsCount])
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
                objectName: "appsList"
                anchors.fill: parent
                groupsModel: vm.groupsModel
                filteredModel: vm.filteredModel
                showFiltered: vm.isAppsFiltered
                behavior.selectAllButton: bSelectAll
                onAppClicked: record => vm.openApp(record)
                onFavoriteToggled: record => vm.isFavoriteCommand.Execute(record)
            }

            Label {
                id: tbNoresults
                objectName: "tbNoresults"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacingL
                visible: vm.showNoResultsFor
                text: Texts.format("AppsListPage_NoResults", [vm.appsFilterText], "No apps match \u201C{0}\u201D.")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontBody
                color: Theme.secondaryForeground
            }
            Label {
                objectName: "tbNoApps"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacingL
                visible: vm.hasList && vm.appsCount === 0 && !vm.isAppsFiltered && !vm.isRefreshingCache
                text: Texts.get("AppsListPage_NoApps", "No apps were found on the phone.")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontBody
                color: Theme.secondaryForeground
            }
            BusyIndicator {
                objectName: "loadingRing"
                anchors.centerIn: parent
                running: vm.isLoadingItems && vm.appsCount === 0
                visible: running
            }
        }
    }
}
