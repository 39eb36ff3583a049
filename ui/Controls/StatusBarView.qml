import QtQuick
import QtQuick.Controls
import Karvello

// The phone's status bar: a thin bar in its colours (the window's own until some are set) with the
// progress indicator's text and its bar, running without a value. Place it at the top, full width;
// it takes no height while the status bar is hidden.
Rectangle {
    id: bar
    objectName: "statusBar"
    readonly property color foregroundColor: StatusBarService.hasColors ? StatusBarService.foreground : Theme.foreground
    readonly property color backgroundColor: StatusBarService.hasColors ? StatusBarService.background : Theme.chrome

    visible: StatusBarService.visible
    implicitHeight: visible ? 24 : 0
    color: Qt.rgba(backgroundColor.r, backgroundColor.g, backgroundColor.b,
                   StatusBarService.hasColors ? StatusBarService.backgroundOpacity : 1)
    Accessible.role: Accessible.StatusBar
    Accessible.name: StatusBarService.progressVisible ? StatusBarService.progressText : ""

    Label {
        objectName: "statusBarText"
        visible: StatusBarService.progressVisible
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: Theme.spacingS
        anchors.rightMargin: Theme.spacingS
        text: StatusBarService.progressText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: bar.foregroundColor
        font.pixelSize: Theme.fontCaption
    }
    ProgressBar {
        objectName: "statusBarProgress"
        visible: StatusBarService.progressVisible
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 3
        from: 0
        to: 1
        indeterminate: !StatusBarService.progressDeterminate
        value: StatusBarService.progressValue
        Accessible.name: StatusBarService.progressText
    }
}
