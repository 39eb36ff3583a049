import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// A long text to read, in the full size of the window, with its two buttons.
ColumnLayout {
    id: root
    required property ReportRequest request

    spacing: Theme.spacingM
    focus: true

    Label {
        objectName: "dialogTitle"
        text: root.request.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        font.pixelSize: Theme.fontSubtitle
        font.weight: Font.DemiBold
        color: Theme.foreground
        Layout.fillWidth: true
    }
    ScrollView {
        id: scroll
        objectName: "dialogReportScroll"
        Layout.fillWidth: true
        Layout.fillHeight: true
        ScrollBar.vertical.policy: ScrollBar.AlwaysOn
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        TextArea {
            objectName: "dialogReportText"
            text: root.request.content
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            leftPadding: 2
            rightPadding: scroll.ScrollBar.vertical.width + 2
            topPadding: 6
            bottomPadding: 6
            font.pixelSize: Theme.fontBody
            color: Theme.foreground
            Accessible.name: root.request.title
        }
    }
    RowLayout {
        spacing: Theme.spacingS
        Layout.fillWidth: true
        DialogButton {
            objectName: "dialogButton0"
            label: root.request.buttons[0]
            iconName: "mail"
            highlighted: true
            enabled: root.request.primaryEnabled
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
