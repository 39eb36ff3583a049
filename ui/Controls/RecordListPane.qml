import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// The body of a list page, the same on both: the filter box, the count, the grouped or filtered list,
// and the notes for no match, an empty list and a first load. The page gives its view model, its list's
// name and its texts. Back leaves the list's multi-selection first (the view model asks the list's
// behaviour).
ColumnLayout {
    id: pane

    required property GroupedListViewModel viewModel
    property alias listObjectName: list.objectName
    property alias placeholderText: autoSuggestBox.placeholderText
    property string countText
    property string noResultsText
    property string emptyObjectName
    property string emptyText
    property bool emptyShown: false
    property bool loading: false
    property alias starShown: list.starShown
    // Whether typing in the filter box, or Enter in it, leaves multi-selection (the favourites page);
    // a filter cleared by Back leaves it as it is.
    property bool filterLeavesSelection: false
    readonly property alias list: list
    readonly property alias filterBox: autoSuggestBox

    signal appClicked(var record)
    signal favoriteToggled(var record)
    signal storeRequested(var record)

    spacing: 0
    Component.onCompleted: pane.viewModel.selectionBehavior = list.behavior

    function leaveSelectionForFilter() {
        if (pane.filterLeavesSelection && list.selection.isMultiSelectCheckBoxEnabled)
            list.behavior.changeSelectionMode(false);
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.margins: Theme.spacingM
        Layout.bottomMargin: Theme.spacingXS
        spacing: Theme.spacingXS

        TextField {
            id: autoSuggestBox
            objectName: "autoSuggestBox"
            Layout.fillWidth: true
            inputMethodHints: Qt.ImhNoPredictiveText
            enabled: pane.viewModel.hasList
            onTextEdited: pane.leaveSelectionForFilter()
            onTextChanged: pane.viewModel.FilterApps(autoSuggestBox.text)
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    pane.leaveSelectionForFilter();
                    pane.viewModel.FilterApps(autoSuggestBox.text);
                    event.accepted = true;
                } else if (event.key === Qt.Key_Down) {
                    list.shownView.forceActiveFocus();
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
        target: pane.viewModel
        function onAppsFilterTextChanged() {
            if (autoSuggestBox.text !== pane.viewModel.appsFilterText)
                autoSuggestBox.text = pane.viewModel.appsFilterText;
        }
        function onIsAppsFilteredChanged() {
            if (!pane.viewModel.isAppsFiltered && autoSuggestBox.text.length > 0)
                autoSuggestBox.clear();
        }
    }

    Label {
        objectName: "tbCount"
        Layout.fillWidth: true
        Layout.leftMargin: Theme.spacingM
        Layout.rightMargin: Theme.spacingM
        Layout.bottomMargin: Theme.spacingXS
        visible: pane.viewModel.hasList
        text: pane.countText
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
            anchors.fill: parent
            groupsModel: pane.viewModel.groupsModel
            filteredModel: pane.viewModel.filteredModel
            showFiltered: pane.viewModel.isAppsFiltered
            onAppClicked: record => pane.appClicked(record)
            onFavoriteToggled: record => pane.favoriteToggled(record)
            onStoreRequested: record => pane.storeRequested(record)
        }

        component Note: Label {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingL
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontBody
            color: Theme.secondaryForeground
        }
        Note {
            objectName: "tbNoresults"
            visible: pane.viewModel.showNoResultsFor
            text: pane.noResultsText
        }
        Note {
            objectName: pane.emptyObjectName
            visible: pane.emptyShown && !pane.viewModel.isAppsFiltered
            text: pane.emptyText
        }
        BusyIndicator {
            objectName: "loadingRing"
            anchors.centerIn: parent
            running: pane.loading && pane.viewModel.appsCount === 0
            visible: running
        }
    }
}
