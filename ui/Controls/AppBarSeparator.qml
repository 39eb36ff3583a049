import QtQuick
import QtQuick.Controls

// A line between groups of the command bar's primary commands. The bar draws it only between two
// buttons that it shows, and leaves it out of the "more" menu.
AppBarButton {
    readonly property bool separator: true
    enabled: false
}
