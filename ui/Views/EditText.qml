import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// The text-input dialog over the modal background: its box with the title, the sub-title, the text
// box, OK and Cancel. A tap on the area around the box or Escape cancels; a tap inside does not.
Item {
    id: page
    required property EditTextState view

    focus: true
    Keys.onEscapePressed: page.view.cancelCommand.Execute()

    Connections {
        target: page.view
        function onBoxTextRequested(text, caret) {
            tbEdit.text = text
            tbEdit.cursorPosition = caret
        }
        function onSelectAllRequested() {
            tbEdit.selectAll()
            tbEdit.forceActiveFocus()
        }
    }
    Component.onCompleted: {
        tbEdit.text = page.view.boxText
        page.view.loaded()
    }

    Item {
        id: rootPanel
        objectName: "rootPanel"
        anchors.fill: parent

        MouseArea {
            anchors.fill: parent
            onClicked: page.view.rootPanel_Tapped()
        }

        Rectangle {
            id: box
            objectName: "editTextBox"
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.spacingM, 520)
            implicitHeight: tbsPanel.implicitHeight + 2 * Theme.spacingL
            color: Theme.chrome
            border.color: Theme.accent
            border.width: 1

            // A tap inside the box stays in it.
            MouseArea { anchors.fill: parent }

            ColumnLayout {
                id: tbsPanel
                objectName: "TbsPanel"
                anchors.fill: parent
                anchors.margins: Theme.spacingL
                spacing: Theme.spacingM

                Label {
                    id: tbTitle
                    objectName: "tbTitle"
                    visible: text.length > 0
                    text: page.view.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontSubtitle
                    font.weight: Font.DemiBold
                    color: Theme.foreground
                    Layout.fillWidth: true
                }
                Label {
                    id: tbSubTitle
                    objectName: "tbSubTitle"
                    visible: text.length > 0
                    text: page.view.subTitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontBody
                    color: Theme.secondaryForeground
                    Layout.fillWidth: true
                }
                TextField {
                    id: tbEdit
                    objectName: "tbEdit"
                    focus: true
                    enabled: page.view.editEnabled
                    selectByMouse: true
                    inputMethodHints: page.view.inputMethodHints
                    Accessible.name: page.view.title
                    Layout.fillWidth: true
                    Layout.minimumHeight: Theme.touchTarget
                    // Enter counts once it goes up, and only when it went down here: the Enter that
                    // pressed the button opening the dialog goes up in the box, and would confirm a
                    // name the user never saw.
                    property bool enterDown: false
                    onActiveFocusChanged: enterDown = false
                    onTextChanged: page.view.tbEdit_TextChanging(text, cursorPosition)
                    Keys.onPressed: (event) => {
                        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && !event.isAutoRepeat)
                            enterDown = true
                    }
                    Keys.onReleased: (event) => {
                        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && !event.isAutoRepeat) {
                            if (enterDown)
                                page.view.tbEdit_KeyUp(event.key)
                            enterDown = false
                            event.accepted = true
                        }
                    }
                }
                RowLayout {
                    spacing: Theme.spacingS
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spacingS
                    DialogButton {
                        id: bOK
                        objectName: "bOK"
                        iconName: "check"
                        label: page.view.stringOK
                        highlighted: true
                        enabled: page.view.allowOK
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        onClicked: page.view.okCommand.Execute()
                    }
                    DialogButton {
                        id: bCancel
                        objectName: "bCancel"
                        iconName: "close"
                        label: page.view.stringCancel
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        onClicked: page.view.cancelCommand.Execute()
                    }
                }
            }
        }
    }
}
