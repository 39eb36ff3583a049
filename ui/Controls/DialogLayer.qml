import QtQuick
import QtQuick.Controls
import Karvello

// The modal dialogs of the dialog service, drawn over the whole window one at a time: messages,
// questions, text input and reports. Place it over everything but the toasts, with
// anchors.fill: parent. Escape, Back, Alt+Left and the mouse's back button dismiss a dialog.
Item {
    id: layer
    // The request of the view shown; it goes with the view.
    property DialogRequest shown: null
    // The height at the top that the toasts cover: a dialog keeps below it.
    property int topInset: 0

    function viewOf(kind) {
        switch (kind) {
        case DialogRequest.Message: return "../Dialogs/MessageDialogView.qml"
        case DialogRequest.CheckBox: return "../Dialogs/CheckBoxDialogView.qml"
        case DialogRequest.TextInput: return "../Dialogs/TextInputDialogView.qml"
        default: return "../Dialogs/ReportDialogView.qml"
        }
    }

    // The view gets its request once, as it is made, and keeps it until it goes.
    function showCurrent() {
        const request = DialogService.current
        view.source = ""
        layer.shown = request
        if (!request) {
            popup.close()
            return
        }
        popup.fullSize = request.kind === DialogRequest.Report
        view.setSource(Qt.resolvedUrl(viewOf(request.kind)), { request: request })
        popup.open()
    }

    Connections {
        target: DialogService
        function onCurrentChanged() { layer.showCurrent() }
    }
    Component.onCompleted: showCurrent()

    Popup {
        id: popup
        objectName: "dialogPopup"
        property bool fullSize: false
        parent: layer
        x: 0
        y: 0
        width: layer.width
        height: layer.height
        padding: 0
        modal: true
        dim: false
        focus: true
        closePolicy: Popup.NoAutoClose
        enter: null
        exit: null
        z: 10
        background: Rectangle { color: Qt.rgba(0, 0, 0, 0.6) }
        contentItem: FocusScope {
            focus: true
            Keys.onPressed: (event) => {
                const back = event.key === Qt.Key_Escape || event.key === Qt.Key_Back
                             || (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier))
                if (back && layer.shown) {
                    layer.shown.dismiss()
                    event.accepted = true
                }
            }
            Rectangle {
                objectName: "dialogCard"
                readonly property int margin: Theme.spacingM
                readonly property int topEdge: Math.min(layer.topInset, parent.height / 2) + margin
                x: (parent.width - width) / 2
                y: popup.fullSize ? topEdge : Math.max(topEdge, (parent.height - height) / 2)
                width: Math.min(parent.width - 2 * margin, popup.fullSize ? 720 : 520)
                height: popup.fullSize ? parent.height - topEdge - margin
                                       : Math.min(view.implicitHeight + 2 * Theme.spacingL, parent.height - topEdge - margin)
                color: Theme.chrome
                border.color: Theme.accent
                border.width: 1
                // A tap on the dialog stays in it.
                MouseArea { anchors.fill: parent }
                Loader {
                    id: view
                    anchors.fill: parent
                    anchors.margins: Theme.spacingL
                    focus: true
                }
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.BackButton
                onClicked: if (layer.shown) layer.shown.dismiss()
            }
        }
    }
}
