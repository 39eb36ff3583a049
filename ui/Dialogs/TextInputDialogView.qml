import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// One line of text to enter, the proposed text selected; OK and Cancel.
ColumnLayout {
    id: root
    required property TextInputRequest request

    spacing: Theme.spacingM
    focus: true

    Label {
        objectName: "dialogTitle"
        visible: text.length > 0
        text: root.request.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontSubtitle
        font.weight: Font.DemiBold
        color: Theme.foreground
        Layout.fillWidth: true
    }
    Label {
        objectName: "dialogContent"
        visible: text.length > 0
        text: root.request.content
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontBody
        color: Theme.foreground
        Layout.fillWidth: true
        Layout.topMargin: 6
        Layout.bottomMargin: 6
    }
    TextField {
        id: textBox
        objectName: "dialogTextBox"
        focus: true
        selectByMouse: true
        inputMethodHints: root.request.inputMethodHints
        Accessible.name: root.request.title.length > 0 ? root.request.title : root.request.content
        Layout.fillWidth: true
        Layout.minimumHeight: Theme.touchTarget
        // The proposed text is confirmed as it stands until the user changes it.
        property bool proposed: true
        onTextChanged: {
            if (proposed)
                return
            const replacement = root.request.textChanging(text, cursorPosition)
            if (replacement.text !== undefined) {
                text = replacement.text
                cursorPosition = replacement.caret
            }
        }
        Keys.onReleased: (event) => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                root.request.enter()
                event.accepted = true
            }
        }
        Component.onCompleted: {
            text = root.request.text
            proposed = false
            selectAll()
            forceActiveFocus()
        }
    }
    RowLayout {
        spacing: Theme.spacingS
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingS
        DialogButton {
            objectName: "dialogButton0"
            label: root.request.buttons[0]
            iconName: "check"
            highlighted: true
            enabled: root.request.okEnabled
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: root.request.choose(0)
        }
        DialogButton {
            objectName: "dialogButton1"
            label: root.request.buttons[1]
            iconName: "close"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: root.request.choose(1)
        }
    }
}
