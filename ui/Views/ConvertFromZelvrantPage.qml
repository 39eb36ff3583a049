import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// Converting the applications of a Zelvrant backup set: the folder of the set is picked, the set is
// described and its applications listed with check boxes, and the ones chosen become backups.
PageEx {
    id: page
    objectName: "ConvertFromZelvrantPage"

    hamburgerMenuOnSwipe: true
    viewModel: vm

    ConvertZLVTViewModel {
        id: vm
        objectName: "ViewModel"
    }

    // The applications of the rows selected go to the conversion, which goes on in the background.
    function bConvert_Click() {
        vm.convertRows(selection.selectedRows());
    }

    ListViewSelection {
        id: selection
        model: vm.apps
        selectionMode: ListViewSelection.Multiple
        isMultiSelectCheckBoxEnabled: true
    }
    ListViewAppBarSelectionBehavior {
        id: behavior
        associatedObject: selection
        selectAllButton: bSelectAllItems
    }

    header: PageHeader {
        id: pageHeader
        objectName: "PageHeader"
        text: Texts.get("ConvertFromZelvrant", "Convert Zelvrant backups")
        frame: page.frame
    }

    footer: CommandBar {
        id: commandBar
        objectName: "commandBar"
        // Without a folder there is nothing to command but the button on the page.
        visible: vm.selectedFolder.length > 0
        primaryCommands: [
            AppBarButton {
                id: bConvert
                objectName: "bConvert"
                visible: vm.hasDataBackupInfoList && !vm.isEmptyList
                enabled: selection.selectedCount > 0 && vm.canExecuteAnyOperation
                text: Texts.get("ConvertFromZelvrantPage_Convert", "Convert")
                icon.name: "move_to_inbox"
                onTriggered: page.bConvert_Click()
            },
            AppBarSeparator {
                visible: bConvert.visible
            },
            AppBarButton {
                id: bSelectAllItems
                objectName: "bSelectAllItems"
                visible: vm.hasDataBackupInfoList && !vm.isEmptyList
                enabled: vm.canExecuteAnyOperation
                text: behavior.selectAllLabel
                icon.name: behavior.selectAllIcon
            },
            AppBarButton {
                id: bRefresh
                objectName: "bRefresh"
                visible: vm.selectedFolder.length > 0
                enabled: vm.canExecuteAnyOperation
                text: Texts.get("ConvertFromZelvrantPage_Refresh", "Refresh")
                icon.name: "refresh"
                onTriggered: vm.refreshDataBackupInfoListCommand.Execute()
            },
            AppBarButton {
                id: bChangeFolder
                objectName: "bChangeFolder"
                visible: vm.hasDataBackupInfoList
                enabled: vm.canExecuteAnyOperation
                text: Texts.get("ConvertFromZelvrantPage_ChangeFolder", "Other set")
                icon.name: "folder_open"
                onTriggered: vm.selectFolderCommand.Execute()
            }
        ]
    }

    // On a wide window the text keeps a readable measure and the list stays beside it.
    ColumnLayout {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: Math.min(parent.width, 720)
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacingL
            Layout.bottomMargin: Theme.spacingM
            spacing: Theme.spacingM

            Label {
                id: tbConvertInfo
                objectName: "tbConvertInfo"
                Layout.fillWidth: true
                text: vm.backupInfo
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontBody
                color: Theme.foreground
            }
            Button {
                id: bSelectFolder
                objectName: "bSelectFolder"
                Layout.fillWidth: true
                Layout.maximumWidth: 360
                Layout.preferredHeight: Theme.touchTarget
                visible: !vm.hasDataBackupInfoList
                enabled: vm.canExecuteAnyOperation
                text: Texts.get("ConvertFromZelvrantPage_SelectFolder", "Choose a backup set")
                onClicked: vm.selectFolderCommand.Execute()
            }
            Label {
                id: tbNoBackups
                objectName: "tbNoBackups"
                Layout.fillWidth: true
                visible: vm.showNoBackups
                text: Texts.get("ConvertFromZelvrantPage_NoBackups",
                                "No Zelvrant backup set with apps was found in this folder.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontBody
                color: Theme.error
            }
            Label {
                id: tbBackups
                objectName: "tbBackups"
                Layout.fillWidth: true
                visible: vm.hasDataBackupInfoList && !vm.isEmptyList
                text: Texts.plural("ConvertFromZelvrantPage_Count", selection.itemCount,
                                   [selection.selectedCount, selection.itemCount])
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Theme.fontCaption
                color: Theme.secondaryForeground
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            visible: lvBackups.count > 0
            color: Theme.divider
        }

        ListView {
            id: lvBackups
            objectName: "lvBackups"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: vm.apps
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: true
            highlightMoveDuration: 0
            currentIndex: -1
            ScrollBar.vertical: ScrollBar {}
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Space && lvBackups.currentIndex >= 0) {
                    selection.toggle(lvBackups.currentIndex);
                    event.accepted = true;
                }
            }

            delegate: ItemDelegate {
                id: row
                required property int index
                required property string displayName
                required property string familyName
                readonly property bool isSelected: selection.revision >= 0 && selection.isSelected(index)

                objectName: "zelvrantAppRow"
                width: ListView.view.width
                implicitHeight: 64
                focusPolicy: Qt.NoFocus
                padding: 0
                leftPadding: Theme.spacingL
                rightPadding: Theme.spacingM
                enabled: vm.canExecuteAnyOperation
                Accessible.role: Accessible.CheckBox
                Accessible.name: displayName
                Accessible.checkable: true
                Accessible.checked: isSelected
                onClicked: {
                    lvBackups.currentIndex = index;
                    selection.toggle(index);
                }

                background: Rectangle {
                    color: row.isSelected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.25)
                                          : row.down ? Theme.chrome : Theme.background
                    border.color: row.ListView.isCurrentItem && lvBackups.activeFocus ? Theme.accent : "transparent"
                    border.width: 2
                }
                contentItem: RowLayout {
                    spacing: Theme.spacingM
                    CheckBox {
                        objectName: "rowCheckBox"
                        // Its box lines up with the text above the list.
                        padding: 0
                        checked: row.isSelected
                        focusPolicy: Qt.NoFocus
                        onToggled: selection.setSelected(row.index, checked)
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            Layout.fillWidth: true
                            text: row.displayName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Theme.fontBody
                            color: Theme.foreground
                        }
                        Label {
                            Layout.fillWidth: true
                            text: row.familyName
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            font.pixelSize: Theme.fontCaption
                            color: Theme.secondaryForeground
                        }
                    }
                }
            }
        }
    }
}
