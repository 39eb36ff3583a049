import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// The first page while no usable backup folder is stored: it says what the folder is for and lets
// the user choose it. Shown full screen.
Page {
    id: page
    objectName: "WelcomePage"

    background: Rectangle {
        color: Theme.background
    }

    StackView.onActivating: code.OnNavigatedTo()
    StackView.onDeactivating: code.OnNavigatedFrom()

    WelcomePageCode {
        id: code
    }

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight + 2 * Theme.spacingXL)
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 2 * Theme.spacingL, 480)
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(Theme.spacingXL, (parent.height - implicitHeight) / 2)
            spacing: Theme.spacingL

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 96
                Layout.preferredHeight: 96
                radius: 48
                color: Theme.accent
                Icon {
                    anchors.centerIn: parent
                    name: "settings_backup_restore"
                    font.pixelSize: 56
                    color: Theme.accentText
                }
            }
            Label {
                objectName: "tbTitle"
                Layout.fillWidth: true
                text: Texts.get("WelcomePage_Title", "Welcome to Karvello")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontTitle
                color: Theme.foreground
                Accessible.role: Accessible.Heading
            }
            Label {
                id: tbMainInfo
                objectName: "tbMainInfo"
                Layout.fillWidth: true
                text: Texts.get("WelcomePage_MainInfo",
                                "Karvello keeps every backup of your apps' data, and your favourites, in one folder. "
                                + "Choose that folder to begin: a place with room to spare, such as a large drive.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontBody
                color: Theme.secondaryForeground
            }
            Label {
                objectName: "tbMissingFolder"
                Layout.fillWidth: true
                visible: text.length > 0
                text: code.missingFolderNote
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontBody
                color: Theme.error
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            Button {
                id: bSelectBackupFolder
                objectName: "bSelectBackupFolder"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.spacingS
                Layout.maximumWidth: column.width
                implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
                leftPadding: Theme.spacingL
                rightPadding: Theme.spacingL
                highlighted: true
                enabled: code.selectEnabled
                text: Texts.get("WelcomePage_SelectBackupFolder", "Choose backup folder")
                Accessible.name: text
                onClicked: code.bSelectBackupFolder_Click()
                contentItem: RowLayout {
                    spacing: Theme.spacingS
                    Icon {
                        name: "folder_open"
                        color: Theme.accentText
                    }
                    Label {
                        Layout.fillWidth: true
                        text: bSelectBackupFolder.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Theme.fontBody
                        color: Theme.accentText
                    }
                }
            }
            BusyIndicator {
                objectName: "SelectingIndicator"
                Layout.alignment: Qt.AlignHCenter
                running: !code.selectEnabled
                visible: running
            }
        }
    }
}
