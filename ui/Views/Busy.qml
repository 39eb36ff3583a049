import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Karvello

// The busy overlay over the modal background: the ring or the bar, the text and sub-text, the
// do-not-leave note and the cancel button of its view, on a panel of their own. The modal background
// may be any colour and lets the page show through; the panel is opaque, so its text reads the same
// over any page.
Item {
    id: root
    required property BusyState view
    readonly property color textColor: Theme.foreground

    focus: true
    Accessible.role: Accessible.Pane
    Accessible.name: view.busyText

    Rectangle {
        id: panel
        objectName: "busyPanel"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacingM, 480)
        height: spM.implicitHeight + 2 * Theme.spacingL
        color: Theme.chrome
        border.color: Theme.divider
    }

    ColumnLayout {
        id: spM
        objectName: "spM"
        anchors.centerIn: parent
        width: panel.width - 2 * Theme.spacingL
        spacing: Theme.spacingM

        BusyIndicator {
            id: progressRing
            objectName: "progressRing"
            visible: root.view.ringVisible
            running: root.view.ringActive
            Universal.accent: Theme.accent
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
            Universal.accent: Theme.accent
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
