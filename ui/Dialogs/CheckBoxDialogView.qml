import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// A question with a check box under its text, and its primary and secondary buttons.
ColumnLayout {
    id: root
    required property CheckBoxRequest request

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
    ScrollView {
        // A long text scrolls; the buttons stay in view.
        id: contentScroll
        contentWidth: availableWidth
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: contentText.implicitHeight
        Label {
            id: contentText
            objectName: "dialogContent"
            width: contentScroll.availableWidth
            text: root.request.content
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontBody
            color: Theme.foreground
        }
    }
    CheckBox {
        id: checkBox
        objectName: "dialogCheckBox"
        text: root.request.checkBoxText
        Accessible.name: text
        focus: true
        Layout.fillWidth: true
        Layout.minimumHeight: Theme.touchTarget
        contentItem: Label {
            leftPadding: checkBox.indicator.width + checkBox.spacing
            verticalAlignment: Text.AlignVCenter
            text: checkBox.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.foreground
            font.pixelSize: Theme.fontBody
        }
        Component.onCompleted: checkState = root.request.checkState
        onCheckStateChanged: root.request.checkState = checkState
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
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: root.request.choose(0)
            Keys.onReturnPressed: clicked()
        }
        DialogButton {
            objectName: "dialogButton1"
            label: root.request.buttons[1]
            iconName: "close"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: root.request.choose(1)
            Keys.onReturnPressed: clicked()
        }
    }
}
