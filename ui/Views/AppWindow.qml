import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Karvello

// The window: the status bar at the top, below it the modal layer over the shell, the pickers' pages
// over them, the toasts and the dialogs over all; the splash over everything while the root is being
// made. Back is Escape, Alt+Left or the mouse's back button (which the application object watches
// for). While the busy overlay is up, closing waits for it to come down.
ApplicationWindow {
    id: window
    objectName: "window"

    width: 400
    height: 720
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    title: "Karvello"
    color: Theme.background
    font.family: Theme.textFont

    Universal.theme: Theme.dark ? Universal.Dark : Universal.Light
    Universal.accent: Theme.accent

    Binding {
        target: Theme
        property: "dark"
        value: App.darkTheme
    }

    onClosing: close => close.accepted = App.closing()

    Connections {
        target: App
        function onCloseWindow() {
            window.close();
        }
    }

    Shortcut {
        sequences: ["Escape", "Alt+Left", "Back"]
        onActivated: BackButton.goBack()
    }

    Loader {
        id: rootElement
        objectName: "RootElement"
        anchors.fill: parent
        asynchronous: true
        sourceComponent: rootComponent
        onLoaded: App.rootElementCreated()
    }

    Component {
        id: rootComponent
        Item {
            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                StatusBarView {
                    Layout.fillWidth: true
                }
                ModalDialog {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    content: Shell {}
                }
            }
            PickerLayer {
                anchors.fill: parent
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
    }

    Rectangle {
        objectName: "ClosePendingNote"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.max(Theme.touchTarget, closeNote.implicitHeight + 2 * Theme.spacingS)
        visible: App.closePending
        color: Theme.chrome
        z: 10
        Label {
            id: closeNote
            anchors.fill: parent
            anchors.margins: Theme.spacingS
            text: Texts.get("ClosesWhenDone", "Karvello closes when the operation has ended.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.foreground
        }
    }

    Splash {
        anchors.fill: parent
        visible: opacity > 0 && App.splashVisible
        z: 100
    }
}
