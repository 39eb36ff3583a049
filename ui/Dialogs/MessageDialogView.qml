import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// A message with its buttons in order; Enter chooses the default one.
ColumnLayout {
    id: root
    required property MessageRequest request
    // The buttons as the repeater hands them out; a message without buttons still closes.
    readonly property var buttonModel: {
        const buttons = []
        for (let i = 0; i < request.buttons.length; ++i) {
            buttons.push({ label: request.buttons[i], icon: request.buttonIcon(i),
                           highlighted: i === request.defaultIndex, index: i, request: request })
        }
        if (buttons.length === 0)
            buttons.push({ label: Texts.get("Close", "Close"), icon: "check", highlighted: true, index: -1, request: request })
        return buttons
    }

    spacing: Theme.spacingM
    focus: true
    Keys.onReturnPressed: root.request.accept()
    Keys.onEnterPressed: root.request.accept()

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
    GridLayout {
        // Two buttons side by side, more one under the other.
        columns: root.buttonModel.length <= 2 ? root.buttonModel.length : 1
        columnSpacing: Theme.spacingS
        rowSpacing: Theme.spacingS
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingS
        Repeater {
            model: root.buttonModel
            DialogButton {
                id: button
                required property int index
                required property var modelData
                objectName: "dialogButton" + button.index
                label: button.modelData.label
                iconName: button.modelData.icon
                highlighted: button.modelData.highlighted
                Layout.fillWidth: true
                onClicked: button.modelData.index >= 0 ? button.modelData.request.choose(button.modelData.index)
                                                       : button.modelData.request.dismiss()
                Keys.onReturnPressed: button.clicked()
                Keys.onEnterPressed: button.clicked()
            }
        }
    }
}
