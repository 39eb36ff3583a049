import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// A command with its icon, and its label under it (as in a command bar) or beside it.
// The label is also the accessible name; a touch target is never smaller than Theme.touchTarget.
ToolButton {
    id: control
    property string icon
    property string label
    property bool labelBeside: false

    implicitWidth: Math.max(Theme.touchTarget, contentItem.implicitWidth + 2 * Theme.spacingS)
    implicitHeight: Math.max(Theme.touchTarget, contentItem.implicitHeight + Theme.spacingS)
    Accessible.name: label
    ToolTip.visible: hovered && !labelBeside && label.length > 0
    ToolTip.text: label
    ToolTip.delay: 600

    contentItem: GridLayout {
        flow: control.labelBeside ? GridLayout.LeftToRight : GridLayout.TopToBottom
        columnSpacing: Theme.spacingS
        rowSpacing: 2
        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: control.icon
            color: control.enabled ? Theme.foreground : Theme.secondaryForeground
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            visible: control.label.length > 0 && (control.labelBeside || control.display !== AbstractButton.IconOnly)
            text: control.label
            textFormat: Text.PlainText
            font.pixelSize: control.labelBeside ? Theme.fontBody : Theme.fontCaption
            elide: Text.ElideRight
            Layout.maximumWidth: control.labelBeside ? -1 : 96
            color: control.enabled ? Theme.foreground : Theme.secondaryForeground
        }
    }
}
