import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// A command with its icon (by name: "backup", "restore", "delete"), and its label under it (as in a
// command bar, on up to two lines) or beside it. The label is also the accessible name; a touch target
// is never smaller than Theme.touchTarget. (A wrapper around the button: a button's own `icon` cannot
// take a name.)
Item {
    id: control

    property string icon
    property string label
    property bool labelBeside: false
    // AbstractButton.IconOnly shows the label as a tool tip only.
    property int display: AbstractButton.TextUnderIcon
    property alias checkable: button.checkable
    property alias checked: button.checked
    readonly property alias hovered: button.hovered
    readonly property alias pressed: button.pressed
    // Whether hovering shows the label as a tool tip; a button that opens something where the tip
    // would be turns it off while that is open.
    property bool toolTipEnabled: true
    // The tool tip to the right of the button rather than above it, for a button with entries below it.
    property bool toolTipBeside: false

    signal clicked

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    ToolButton {
        id: button
        anchors.fill: parent
        implicitWidth: Math.max(Theme.touchTarget, contentItem.implicitWidth + 2 * Theme.spacingS)
        implicitHeight: Math.max(Theme.touchTarget, contentItem.implicitHeight + Theme.spacingS)
        enabled: control.enabled
        display: control.display
        Accessible.name: control.label
        onClicked: control.clicked()

        ToolTip {
            id: toolTip
            visible: button.hovered && control.toolTipEnabled && !control.labelBeside && control.label.length > 0
            x: control.toolTipBeside ? button.width + Theme.spacingXS : (button.width - width) / 2
            y: control.toolTipBeside ? (button.height - height) / 2 : -height - Theme.spacingXS
            delay: 600
            text: control.label
            // A label may name something from outside: it is shown as it stands.
            contentItem: Label {
                text: toolTip.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: toolTip.font
                color: Theme.foreground
            }
        }

        // With the label under it, the icon keeps to the top, so that the icons of a bar line up
        // whether their labels take one line or two; otherwise the content is centred.
        contentItem: Item {
            readonly property bool labelUnder: !control.labelBeside && control.display !== AbstractButton.IconOnly
                                               && control.label.length > 0
            implicitWidth: grid.implicitWidth
            implicitHeight: grid.implicitHeight

            GridLayout {
                id: grid
                width: parent.width
                y: parent.labelUnder ? 0 : (parent.height - height) / 2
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
                    // Under the icon the label takes the width the button has and elides in it, whatever
                    // its text: sized by its text, an elided label kept the layout polishing.
                    Layout.preferredWidth: control.labelBeside ? -1 : 0
                    Layout.fillWidth: !control.labelBeside
                    horizontalAlignment: Text.AlignHCenter
                    Layout.maximumWidth: control.labelBeside ? -1 : Math.max(0, button.width - 2 * Theme.spacingXS)
                    visible: control.label.length > 0 && (control.labelBeside || control.display !== AbstractButton.IconOnly)
                    text: control.label
                    textFormat: Text.PlainText
                    font.pixelSize: control.labelBeside ? Theme.fontBody : Theme.fontCaption
                    wrapMode: control.labelBeside ? Text.NoWrap : Text.WordWrap
                    maximumLineCount: control.labelBeside ? 1 : 2
                    lineHeight: 0.9
                    elide: Text.ElideRight
                    color: control.enabled ? Theme.foreground : Theme.secondaryForeground
                }
            }
        }
    }
}
