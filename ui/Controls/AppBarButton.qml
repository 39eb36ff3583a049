import QtQuick
import QtQuick.Controls

// A command of the command bar that the bar leaves out while it is not visible.
Action {
    property bool visible: true
}
