import QtQuick
import QtQuick.Controls
import Karvello

// The pickers' pages (PagePickers), each over the whole window while it is shown, below the dialogs
// that a page may open (the name of a new folder). Place it over the shell with anchors.fill: parent.
// Escape, Back, Alt+Left and the mouse's back button cancel the picker.
Item {
    id: layer

    // The page gets its view model once, as it is made, and keeps it until it goes.
    function showCurrent() {
        view.source = ""
        if (!PagePickers.current) {
            popup.close()
            return
        }
        view.setSource(Qt.resolvedUrl("../Views/PickerPage.qml"), { model: PagePickers.current })
        popup.open()
        view.forceActiveFocus()
    }

    Connections {
        target: PagePickers
        function onCurrentChanged() { layer.showCurrent() }
    }
    Component.onCompleted: {
        PagePickers.setShown(true)
        showCurrent()
    }
    Component.onDestruction: {
        PagePickers.setShown(false)
        if (PagePickers.current)
            PagePickers.current.cancel()
    }

    Popup {
        id: popup
        objectName: "pickerPopup"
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
        z: 5
        background: Rectangle { color: Theme.background }
        contentItem: FocusScope {
            focus: true
            Keys.onPressed: (event) => {
                const back = event.key === Qt.Key_Escape || event.key === Qt.Key_Back
                             || (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier))
                if (back && PagePickers.current) {
                    PagePickers.current.cancel()
                    event.accepted = true
                }
            }
            Loader {
                id: view
                anchors.fill: parent
                focus: true
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.BackButton
                onClicked: if (PagePickers.current) PagePickers.current.cancel()
            }
        }
    }
}
