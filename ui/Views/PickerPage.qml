import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// A picker as a full page: its title and "New folder", the folder shown as breadcrumbs, its folders and
// the files that match, a name box and the file types when saving, and Save, Open or "Choose this
// folder" beside Cancel. Names come from the file system and are shown as plain text. The view model
// decides; Escape and Back cancel (the picker layer sends them), Tab moves between the parts, the
// arrows move in the list and Enter opens the row or accepts.
FocusScope {
    id: page
    objectName: "PickerPage"
    required property PickerPageModel model
    focus: true

    readonly property bool saving: model.kind === PickerPageModel.SaveFile
    readonly property bool narrow: width < 480

    // The width that shows a command's icon and whole label (a button's own implicit width follows its
    // width once laid out).
    function buttonWidth(label) {
        return Math.max(112, Math.ceil(labelMetrics.advanceWidth(label)) + Theme.iconSize + 3 * Theme.spacingS
                        + 2 * Theme.spacingM + Theme.spacingS)
    }
    FontMetrics {
        id: labelMetrics
        font.family: Theme.textFont
        font.pixelSize: Theme.fontBody
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Pane {
            Layout.fillWidth: true
            padding: 0
            implicitHeight: Math.max(Theme.touchTarget, title.implicitHeight + 2 * Theme.spacingXS)
            background: Rectangle {
                color: Theme.chrome
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.spacingM
                spacing: Theme.spacingXS
                Label {
                    id: title
                    objectName: "PickerTitle"
                    Layout.fillWidth: true
                    text: page.model.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontSubtitle
                    color: Theme.foreground
                    verticalAlignment: Text.AlignVCenter
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                IconButton {
                    objectName: "PickerNewFolder"
                    icon: "create_new_folder"
                    label: Texts.get("Picker_NewFolder", "New folder")
                    labelBeside: !page.narrow
                    display: page.narrow ? AbstractButton.IconOnly : AbstractButton.TextBesideIcon
                    enabled: page.model.readable
                    onClicked: page.model.newFolder()
                }
            }
        }

        // The path, from the root down; the folder shown is the last crumb, kept in view.
        ListView {
            id: crumbs
            objectName: "PickerBreadcrumbs"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touchTarget
            orientation: ListView.Horizontal
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            activeFocusOnTab: true
            keyNavigationEnabled: true
            model: page.model.breadcrumbs
            leftMargin: Theme.spacingXS
            rightMargin: Theme.spacingXS
            onCountChanged: {
                currentIndex = count - 1
                positionViewAtEnd()
            }
            onWidthChanged: positionViewAtEnd()
            Keys.onReturnPressed: page.model.openFolder(page.model.breadcrumbs[currentIndex].path)
            Keys.onEnterPressed: page.model.openFolder(page.model.breadcrumbs[currentIndex].path)
            Accessible.role: Accessible.List
            Accessible.name: page.model.folder
            delegate: ItemDelegate {
                id: crumb
                required property var modelData
                required property int index
                readonly property bool last: index === crumbs.count - 1
                objectName: "PickerCrumb" + index
                height: crumbs.height
                leftPadding: Theme.spacingS
                rightPadding: Theme.spacingS
                focusPolicy: Qt.NoFocus
                highlighted: crumbs.activeFocus && ListView.isCurrentItem
                Accessible.name: crumb.modelData.name
                onClicked: page.model.openFolder(crumb.modelData.path)
                contentItem: RowLayout {
                    spacing: Theme.spacingXS
                    Label {
                        text: crumb.modelData.name
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontBody
                        font.weight: crumb.last ? Font.DemiBold : Font.Normal
                        color: crumb.last ? Theme.foreground : Theme.accent
                        Layout.maximumWidth: Math.max(80, crumbs.width * 0.6)
                        elide: Text.ElideMiddle
                    }
                    Icon {
                        visible: !crumb.last
                        name: "chevron_right"
                        color: Theme.secondaryForeground
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.divider
        }

        Rectangle {
            objectName: "PickerMessage"
            Layout.fillWidth: true
            visible: page.model.message.length > 0
            implicitHeight: messageText.implicitHeight + 2 * Theme.spacingS
            color: Qt.rgba(Theme.error.r, Theme.error.g, Theme.error.b, 0.15)
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.spacingM
                anchors.rightMargin: Theme.spacingM
                spacing: Theme.spacingS
                Icon {
                    name: "error_outline"
                    color: Theme.error
                }
                Label {
                    id: messageText
                    Layout.fillWidth: true
                    text: page.model.message
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontBody
                    color: Theme.foreground
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }
            }
        }

        ListView {
            id: rows
            objectName: "PickerList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            focus: true
            activeFocusOnTab: true
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.model.entries
            currentIndex: count > 0 ? 0 : -1
            ScrollIndicator.vertical: ScrollIndicator {}
            Accessible.role: Accessible.List
            Accessible.name: page.model.folder
            Keys.onReturnPressed: page.model.activate(currentIndex)
            Keys.onEnterPressed: page.model.activate(currentIndex)
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_Backspace) {
                    page.model.goUp()
                    event.accepted = true
                }
            }
            delegate: ItemDelegate {
                id: row
                required property string name
                required property string path
                required property bool folder
                required property int index
                objectName: "PickerRow_" + name
                width: rows.width
                height: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
                leftPadding: Theme.spacingM
                rightPadding: Theme.spacingM
                focusPolicy: Qt.NoFocus
                highlighted: (rows.activeFocus && ListView.isCurrentItem) || path === page.model.selectedFile
                Accessible.name: name
                onClicked: {
                    rows.currentIndex = index
                    page.model.activate(index)
                }
                contentItem: RowLayout {
                    spacing: Theme.spacingM
                    Icon {
                        name: row.folder ? "folder" : "insert_drive_file"
                        color: row.folder ? Theme.accent : Theme.secondaryForeground
                    }
                    Label {
                        Layout.fillWidth: true
                        text: row.name
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        font.pixelSize: Theme.fontBody
                        color: Theme.foreground
                    }
                }
            }

            Label {
                objectName: "PickerEmpty"
                anchors.fill: parent
                anchors.margins: Theme.spacingL
                visible: rows.count === 0 && text.length > 0
                text: page.model.emptyText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.fontBody
                color: Theme.secondaryForeground
            }
            BusyIndicator {
                anchors.centerIn: parent
                running: page.model.loading
                visible: running
            }
        }

        Pane {
            Layout.fillWidth: true
            padding: Theme.spacingM
            background: Rectangle {
                color: Theme.chrome
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.divider
                }
            }
            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: Theme.spacingS

                Label {
                    visible: page.saving
                    text: nameBox.placeholderText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontCaption
                    color: Theme.secondaryForeground
                    Layout.fillWidth: true
                }
                GridLayout {
                    visible: page.saving || page.model.fileTypes.length > 0
                    Layout.fillWidth: true
                    columns: page.narrow ? 1 : 2
                    columnSpacing: Theme.spacingS
                    rowSpacing: Theme.spacingXS
                    TextField {
                        id: nameBox
                        objectName: "PickerFileName"
                        visible: page.saving
                        Layout.fillWidth: true
                        Layout.minimumHeight: Theme.touchTarget
                        placeholderText: Texts.get("Picker_FileName", "File name")
                        Accessible.name: placeholderText
                        selectByMouse: true
                        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhUrlCharactersOnly
                        text: page.model.fileName
                        onTextEdited: page.model.fileName = text
                        onAccepted: page.model.accept()
                    }
                    ComboBox {
                        id: types
                        objectName: "PickerFileType"
                        visible: page.model.fileTypes.length > 0
                        Layout.fillWidth: page.narrow
                        Layout.preferredWidth: page.narrow ? -1 : 260
                        Layout.minimumHeight: Theme.touchTarget
                        model: page.model.fileTypes
                        currentIndex: page.model.fileType
                        onActivated: (index) => page.model.fileType = index
                        Accessible.name: Texts.get("Picker_FileType", "File type")
                    }
                }
                Label {
                    objectName: "PickerNameProblem"
                    Layout.fillWidth: true
                    visible: page.saving && text.length > 0
                    text: page.model.nameProblem
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontCaption
                    color: Theme.error
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacingS
                    // Wide, the commands stand at the right, as a dialog's do.
                    Item {
                        visible: !page.narrow
                        Layout.fillWidth: true
                    }
                    DialogButton {
                        objectName: "PickerAccept"
                        label: page.model.acceptLabel
                        iconName: page.saving ? "save" : "check"
                        highlighted: true
                        enabled: page.model.canAccept
                        // The command's label is the longer one: it takes the room Cancel leaves.
                        Layout.fillWidth: page.narrow
                        Layout.preferredWidth: page.buttonWidth(label)
                        Layout.maximumWidth: 360
                        onClicked: page.model.accept()
                    }
                    DialogButton {
                        objectName: "PickerCancel"
                        label: Texts.get("Cancel", "Cancel")
                        iconName: "close"
                        Layout.preferredWidth: page.buttonWidth(label)
                        Layout.minimumWidth: page.buttonWidth(label)
                        onClicked: page.model.cancel()
                    }
                }
            }
        }
    }

    // The name box keeps what the view model holds, also when a file's name is taken into it; a folder
    // opened, also from the new folder's dialog, gives the keys to its list.
    Connections {
        target: page.model
        function onFolderChanged() {
            rows.forceActiveFocus()
        }
        function onFileNameChanged() {
            if (nameBox.text !== page.model.fileName)
                nameBox.text = page.model.fileName
        }
    }
}
