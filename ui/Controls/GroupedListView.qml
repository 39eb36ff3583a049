import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// The list of an application list page: the grouped rows under their group headers, or the flat rows
// of the filter. A header opens the jump list of every group key (an empty group is shown, and cannot
// be chosen). In multi-selection the grouped rows carry check boxes and a click selects; otherwise a
// click opens the row. The keyboard: arrows move, Enter opens (or selects), Space selects, Ctrl+D
// toggles the star where rows carry one. A model may give its rows a line under the name ("subtitle")
// and a store button ("notInstalled").
Item {
    id: control

    property GroupedListModel groupsModel: null
    property GroupedListModel filteredModel: null
    property bool showFiltered: false
    // Whether the rows carry the favourite star (and its swipe).
    property bool starShown: true
    readonly property alias selection: selection
    readonly property alias behavior: behavior
    readonly property alias listView: listView
    readonly property alias filteredListView: lvFilteredApps
    readonly property ListView shownView: showFiltered ? lvFilteredApps : listView

    // A row at rest was clicked where clicks open (no multi-selection, or the filtered list).
    signal appClicked(var record)
    signal favoriteToggled(var record)
    // The store button of a row was clicked.
    signal storeRequested(var record)

    ListViewSelection {
        id: selection
        model: control.showFiltered ? control.filteredModel : control.groupsModel
        selectionMode: ListViewSelection.None
    }
    ListViewAppBarSelectionBehavior {
        id: behavior
        associatedObject: selection
    }

    function rowActivated(view, row, record) {
        view.currentIndex = row;
        view.forceActiveFocus();
        if (selection.selectionMode !== ListViewSelection.None)
            selection.toggle(row);
        else
            control.appClicked(record);
    }

    function handleKey(view, event) {
        const item = view.currentItem;
        if (!item)
            return;
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            control.rowActivated(view, view.currentIndex, item.record);
            event.accepted = true;
        } else if (event.key === Qt.Key_Space && selection.selectionMode !== ListViewSelection.None) {
            selection.toggle(view.currentIndex);
            event.accepted = true;
        } else if (control.starShown && event.key === Qt.Key_D && (event.modifiers & Qt.ControlModifier)) {
            control.favoriteToggled(item.record);
            event.accepted = true;
        }
    }

    component Row: AppListRow {
        required property int index
        required property var record
        required property var model
        required displayName
        required logo
        required isFavorite
        width: ListView.view.width
        isCurrent: ListView.isCurrentItem
        checkBoxVisible: selection.isMultiSelectCheckBoxEnabled
        isSelected: selection.revision >= 0 && selection.isSelected(index)
        subtitle: model.subtitle !== undefined ? model.subtitle : ""
        starVisible: control.starShown
        storeVisible: model.notInstalled === true
        onFavoriteToggled: control.favoriteToggled(record)
        onStoreClicked: control.storeRequested(record)
    }

    Item {
        id: lvsemanticZoom
        objectName: "lvsemanticZoom"
        anchors.fill: parent

        ListView {
            id: listView
            objectName: "listView"
            anchors.fill: parent
            visible: !control.showFiltered
            clip: true
            model: control.groupsModel
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: true
            // Tab reaches the rows: the first becomes current, with its focus frame.
            activeFocusOnTab: true
            onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
            highlightMoveDuration: 0
            // Not reused: in a list with sections Qt 6.4 leaves a pooled row of a removed record shown
            // where it was.
            cacheBuffer: 640
            currentIndex: -1
            ScrollBar.vertical: ScrollBar {}
            Keys.onPressed: event => control.handleKey(listView, event)

            section.property: "groupKey"
            section.criteria: ViewSection.FullString
            section.delegate: ItemDelegate {
                id: header
                required property string section
                objectName: "groupHeader_" + section
                width: ListView.view.width
                height: Theme.touchTarget
                focusPolicy: Qt.NoFocus
                Accessible.name: section
                onClicked: jumpList.open()
                background: Rectangle {
                    color: Theme.background
                }
                contentItem: Item {
                    Rectangle {
                        x: Theme.spacingM - header.leftPadding
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(40, keyLabel.implicitWidth + Theme.spacingM)
                        height: 40
                        color: "transparent"
                        border.color: Theme.accent
                        border.width: 2
                        Label {
                            id: keyLabel
                            anchors.centerIn: parent
                            text: header.section
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.fontSubtitle
                            color: Theme.foreground
                        }
                    }
                }
            }

            delegate: Row {
                onActivated: control.rowActivated(listView, index, record)
            }
        }

        ListView {
            id: lvFilteredApps
            objectName: "lvFilteredApps"
            anchors.fill: parent
            visible: control.showFiltered
            clip: true
            model: control.filteredModel
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: true
            activeFocusOnTab: true
            onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
            highlightMoveDuration: 0
            currentIndex: -1
            ScrollBar.vertical: ScrollBar {}
            Keys.onPressed: event => control.handleKey(lvFilteredApps, event)

            delegate: Row {
                onActivated: control.rowActivated(lvFilteredApps, index, record)
            }
        }

        // The zoomed-out view: every group key; a key jumps to its group.
        Popup {
            id: jumpList
            objectName: "jumpList"
            parent: lvsemanticZoom
            width: parent.width
            height: parent.height
            modal: true
            focus: true
            padding: Theme.spacingL
            background: Rectangle {
                color: Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0.95)
            }

            GridView {
                id: keys
                anchors.fill: parent
                clip: true
                cellWidth: Math.floor(width / Math.max(1, Math.floor(width / 72)))
                cellHeight: 72
                model: control.groupsModel ? control.groupsModel.groupKeys : []
                delegate: ItemDelegate {
                    id: key
                    required property string modelData
                    required property int index
                    // Read again as rows come and go.
                    readonly property int firstRow: control.groupsModel && control.groupsModel.revision >= 0
                                                    ? control.groupsModel.firstRowOfGroup(index) : -1
                    objectName: "jumpTo_" + modelData
                    width: keys.cellWidth - Theme.spacingS
                    height: keys.cellHeight - Theme.spacingS
                    enabled: firstRow >= 0
                    Accessible.name: modelData
                    onClicked: {
                        jumpList.close();
                        listView.positionViewAtIndex(firstRow, ListView.Beginning);
                        listView.currentIndex = firstRow;
                    }
                    background: Rectangle {
                        color: key.enabled ? Theme.accent : Theme.chrome
                    }
                    contentItem: Label {
                        text: key.modelData
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: Theme.fontTitle
                        color: key.enabled ? Theme.accentText : Theme.secondaryForeground
                    }
                }
            }
        }
    }
}
