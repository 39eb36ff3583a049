import QtQuick
import QtQuick.Controls
import Karvello

// The root's modal host. Its `content` (the default property, one item) is what lies under the modal
// layer, the shell: `ModalDialog { content: Shell {} }`; the host makes it fill itself. While
// ModalHost.isModal, the modal background (ModalHost.modalBackground) and the modal content (the busy
// overlay or the text-input dialog, as ModalHost.modalContent says) lie over it and take all input.
// Back (Escape, Alt+Left, the mouse's back button) then goes to ModalHost.handleBack().
Item {
    id: host
    default property Item content

    onContentChanged: {
        if (!content)
            return
        content.parent = host
        content.anchors.fill = host
    }

    Popup {
        id: layer
        objectName: "modalLayer"
        parent: host
        x: 0
        y: 0
        width: host.width
        height: host.height
        padding: 0
        modal: true
        dim: false
        focus: true
        closePolicy: Popup.NoAutoClose
        enter: null
        exit: null
        visible: ModalHost.isModal
        background: Rectangle { color: ModalHost.modalBackground }

        contentItem: FocusScope {
            focus: true
            Keys.onPressed: (event) => {
                const back = event.key === Qt.Key_Escape || event.key === Qt.Key_Back
                             || (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier))
                if (back) {
                    ModalHost.handleBack()
                    event.accepted = true
                }
            }
            Loader {
                anchors.fill: parent
                focus: true
                active: ModalHost.isModal
                sourceComponent: ModalHost.modalContent === ModalHost.BusyContent ? busyView
                               : ModalHost.modalContent === ModalHost.EditTextContent ? editTextView : null
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.BackButton
                onClicked: ModalHost.handleBack()
            }
        }
    }

    Component {
        id: busyView
        Busy { view: ModalViews.busy }
    }
    Component {
        id: editTextView
        EditText { view: ModalViews.editText }
    }
}
