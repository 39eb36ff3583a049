import QtQuick
import Karvello

// A glyph of the icon font, by its name ("backup", "restore", "delete").
Text {
    property string name
    text: name
    font.family: Theme.iconFont
    font.pixelSize: Theme.iconSize
    color: Theme.foreground
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
