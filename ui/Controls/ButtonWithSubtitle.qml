import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// A button with an icon, a title and a subtitle under it.
Button {
    id: control
    objectName: "ButtonWithSubtitle"

    property string title
    property string subtitle
    // An icon of the icon font, by name.
    property string iconName: "check_box_outline_blank"

    implicitHeight: Math.max(Theme.touchTarget, contentItem.implicitHeight + topPadding + bottomPadding)
    padding: Theme.spacingS
    Accessible.name: title
    Accessible.description: subtitle

    contentItem: RowLayout {
        spacing: Theme.spacingM
        Icon {
            id: tbIcon
            objectName: "tbIcon"
            Layout.alignment: Qt.AlignTop
            name: control.iconName
            color: control.enabled ? Theme.foreground : Theme.secondaryForeground
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                id: tbTitle
                objectName: "tbTitle"
                Layout.fillWidth: true
                text: control.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontBody
                color: control.enabled ? Theme.foreground : Theme.secondaryForeground
            }
            Label {
                id: tbSubtitle
                objectName: "tbSubtitle"
                Layout.fillWidth: true
                visible: text.length > 0
                text: control.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontCaption
                color: Theme.secondaryForeground
            }
        }
    }
}
