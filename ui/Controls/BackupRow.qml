import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// One backup in an application's list: its name, its size and date, a note when it belongs to a
// backup collection, and its restore, open and delete buttons. The row itself takes the keyboard:
// Enter restores, Delete deletes, and Tab reaches each button.
ItemDelegate {
    id: row

    required property int index
    required property string backupName
    required property string sizeText
    required property string dateText
    required property bool inCollection
    property bool selected: false

    signal restoreRequested
    signal deleteRequested
    signal openRequested

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Math.max(Theme.touchTarget + Theme.spacingS, content.implicitHeight + topPadding + bottomPadding)
    padding: Theme.spacingS
    leftPadding: Theme.spacingM
    focusPolicy: Qt.StrongFocus
    Accessible.name: row.backupName
    Accessible.description: row.sizeText + ", " + row.dateText

    Keys.onReturnPressed: row.restoreRequested()
    Keys.onEnterPressed: row.restoreRequested()
    Keys.onDeletePressed: row.deleteRequested()

    background: Rectangle {
        color: row.selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.18)
                            : row.down ? Theme.divider : "transparent"
        border.color: row.visualFocus ? Theme.accent : "transparent"
        border.width: 2
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }

    contentItem: RowLayout {
        id: content
        spacing: Theme.spacingXS

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2
            Label {
                objectName: "backupNameText"
                Layout.fillWidth: true
                text: row.backupName
                textFormat: Text.PlainText
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                color: Theme.foreground
            }
            Label {
                objectName: "backupInfoText"
                Layout.fillWidth: true
                // A line breaks between the size and the date, never inside the date.
                text: row.sizeText + "  ·  " + row.dateText.replace(/ /g, "\u00a0")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontCaption
                color: Theme.secondaryForeground
            }
            Label {
                visible: row.inCollection
                Layout.fillWidth: true
                text: Texts.get("InBackupCollection", "In a backup collection")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Theme.fontCaption
                color: Theme.dark ? Qt.lighter(Theme.accent, 2.2) : Theme.accent
            }
        }
        IconButton {
            objectName: "bRestoreBackup"
            Layout.alignment: Qt.AlignVCenter
            icon: "settings_backup_restore"
            label: Texts.get("AppInfoPage_Restore", "Restore")
            display: AbstractButton.IconOnly
            onClicked: row.restoreRequested()
        }
        IconButton {
            objectName: "bOpenBackup"
            Layout.alignment: Qt.AlignVCenter
            icon: "folder_zip"
            label: Texts.get("AppInfoPage_OpenArchive", "Open archive")
            display: AbstractButton.IconOnly
            onClicked: row.openRequested()
        }
        IconButton {
            objectName: "bDeleteBackup"
            Layout.alignment: Qt.AlignVCenter
            icon: "delete"
            label: Texts.get("AppInfoPage_Delete", "Delete")
            display: AbstractButton.IconOnly
            onClicked: row.deleteRequested()
        }
    }
}
