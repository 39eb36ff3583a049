pragma Singleton
import QtQuick

// The one place for the accent colour, the spacing and type scales and the icon font.
QtObject {
    // Set from the "AppTheme" setting by the window.
    property bool dark: false

    readonly property color accent: "#0063B1"
    readonly property color accentText: "#FFFFFF"
    readonly property color background: dark ? "#000000" : "#FFFFFF"
    readonly property color chrome: dark ? "#1F1F1F" : "#F2F2F2"
    readonly property color foreground: dark ? "#FFFFFF" : "#000000"
    readonly property color secondaryForeground: dark ? "#A6A6A6" : "#5C5C5C"
    readonly property color divider: dark ? "#333333" : "#E0E0E0"
    readonly property color error: dark ? "#FF99A4" : "#C50F1F"
    readonly property color success: dark ? "#6CCB5F" : "#107C10"
    readonly property color modalBackground: Qt.rgba(0, 0, 0, 0.85)

    readonly property int spacingXS: 4
    readonly property int spacingS: 8
    readonly property int spacingM: 12
    readonly property int spacingL: 20
    readonly property int spacingXL: 32

    readonly property int fontCaption: 12
    readonly property int fontBody: 15
    readonly property int fontSubtitle: 20
    readonly property int fontTitle: 28
    readonly property int fontHeader: 40

    // Touch targets are never smaller than this.
    readonly property int touchTarget: 48
    readonly property int iconSize: 22

    readonly property string textFont: "Open Sans"
    readonly property string iconFont: "Material Icons"
}
