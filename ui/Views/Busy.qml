import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Karvello

// The busy overlay over the modal background: the ring or the bar, the text and sub-text, the
// do-not-leave note and the cancel button of its view.
Item {
    id: root
    required property BusyState view
    // Readable on whatever background the overlay has.
    readonly property color textColor: view.textColorOver(ModalHost.modalBackground, Theme.background)

    focus: true
    Accessible.role: Accessible.Pane
    Accessible.name: view.busyText

    ColumnLayout {
        id: spM
        objectName: "spM"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacingL, 480)
        spacing: Theme.spacingM

        BusyIndicator {
            id: progressRing
            objectName: "progressRing"
            visible: root.view.ringVisible
            running: root.view.ringActive
            Universal.accent: root.textColor
            implicitWidth: 64
            implicitHeight: 64
            Accessible.name: root.view.busyText
            Layout.alignment: Qt.AlignHCenter
        }
        ProgressBar {
            id: progressBar
            objectName: "progressBar"
            visible: root.view.barVisible
            from: 0
            to: 1
            value: root.view.progressValue
            Universal.accent: root.textColor
            Accessible.name: root.view.busyText
            Layout.fillWidth: true
        }
        Label {
            objectName: "busyText"
            visible: text.length > 0
            text: root.view.busyText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontSubtitle
            color: root.textColor
            Layout.fillWidth: true
        }
        Label {
            id: tbSubText
            objectName: "tbSubText"
            visible: root.view.subTextVisible
            text: root.view.subText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontBody
            color: root.textColor
            opacity: 0.85
            Layout.fillWidth: true
        }
        Label {
            id: tbDoNotLeave
            objectName: "tbDoNotLeave"
            visible: root.view.doNotLeaveVisible
            text: Texts.get("Busy_DoNotLeave", "Please stay in the app until this is done.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontCaption
            color: root.textColor
            opacity: 0.75
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingS
        }
        DialogButton {
            id: bCancel
            objectName: "bCancel"
            visible: root.view.cancelVisible
            iconName: "close"
            label: Texts.get("Cancel", "Cancel")
            foregroundColor: root.textColor
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spacingM
            onClicked: root.view.bCancel_Click()
        }
    }
}
