import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// A button of a dialog: its icon beside its label, both also its accessible name; the default
// button is highlighted in the accent colour. Never smaller than a touch target.
Button {
    id: control
    property string iconName
    property string label
    // The colour of icon, label and outline where the button lies on a dark or coloured layer.
    property color foregroundColor: highlighted ? Theme.accentText : Theme.foreground

    text: label
    Accessible.name: label
    focusPolicy: Qt.StrongFocus
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    implicitWidth: Math.max(112, implicitContentWidth + leftPadding + rightPadding)
    leftPadding: Theme.spacingM
    rightPadding: Theme.spacingM
    opacity: enabled ? 1 : 0.45

    contentItem: RowLayout {
        spacing: Theme.spacingS
        Item { Layout.fillWidth: true }
        Icon {
            visible: control.iconName.length > 0
            name: control.iconName
            color: control.foregroundColor
        }
        Label {
            text: control.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: control.foregroundColor
            font.pixelSize: Theme.fontBody
            Layout.maximumWidth: control.availableWidth - Theme.iconSize - Theme.spacingS
        }
        Item { Layout.fillWidth: true }
    }

    background: Rectangle {
        readonly property color tint: control.foregroundColor
        color: control.highlighted ? (control.down ? Qt.darker(Theme.accent, 1.25) : Theme.accent)
                                   : Qt.rgba(tint.r, tint.g, tint.b, control.down ? 0.3 : 0.12)
        border.width: control.visualFocus ? 2 : (control.hovered ? 1 : 0)
        border.color: control.highlighted ? Theme.foreground : Qt.rgba(tint.r, tint.g, tint.b, 0.6)
    }
}
