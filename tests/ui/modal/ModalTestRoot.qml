import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Karvello

// A window laid out as the application's: the status bar, the modal layer over a stand-in shell,
// the dialogs and the toasts over all, and Back as the window's shortcut.
ApplicationWindow {
    id: window
    objectName: "window"
    width: 360
    height: 640
    visible: true
    color: Theme.background
    font.family: Theme.textFont
    Universal.theme: Theme.dark ? Universal.Dark : Universal.Light
    Universal.accent: Theme.accent

    // Back requests that reached the window's own shortcut.
    property int windowBackRequests: 0
    property bool darkTheme: false

    Binding {
        target: Theme
        property: "dark"
        value: window.darkTheme
    }

    function goBack() {
        window.windowBackRequests++
        BackButton.goBack()
    }

    Shortcut {
        sequences: ["Escape", "Alt+Left", "Back"]
        onActivated: window.goBack()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        StatusBarView {
            Layout.fillWidth: true
        }
        ModalDialog {
            Layout.fillWidth: true
            Layout.fillHeight: true
            content: Rectangle {
                objectName: "shell"
                color: Theme.background
                Label {
                    anchors.centerIn: parent
                    text: "Shell"
                    color: Theme.foreground
                }
            }
        }
    }
    DialogLayer {
        anchors.fill: parent
        topInset: toasts.coveredHeight
    }
    ToastLayer {
        id: toasts
        anchors.fill: parent
    }
}
