import QtQuick
import Karvello

// The page inside the root's modal layer: the menu around the navigation frame. A mouse or pen drag
// sideways that no control below takes (a row's swipe, a list's flick, a button held) opens or closes
// the menu.
Item {
    id: shell
    objectName: "Shell"

    ShellCode {
        id: code
        myHamburgerMenu: myHamburgerMenu
    }

    MyHamburgerMenu {
        id: myHamburgerMenu
        objectName: "MyHamburgerMenu"
        anchors.fill: parent

        Frame {
            id: frame
            objectName: "Frame"
            anchors.fill: parent
            headerInset: myHamburgerMenu.headerInset
            Component.onCompleted: NavigationService.attachFrame(frame)
        }
    }

    // Watches the pointer over the whole shell without taking it from the controls below.
    Item {
        anchors.fill: parent
        z: 1000

        PointHandler {
            acceptedDevices: PointerDevice.TouchScreen
            onActiveChanged: active ? code.pointerPressed(point.scenePosition, true) : code.pointerReleased()
            onPointChanged: if (active) code.pointerMoved(point.scenePosition)
        }
        PointHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.Stylus | PointerDevice.TouchPad
            onActiveChanged: active ? code.pointerPressed(point.scenePosition, false) : code.pointerReleased()
            onPointChanged: if (active) code.pointerMoved(point.scenePosition)
        }
    }
}
