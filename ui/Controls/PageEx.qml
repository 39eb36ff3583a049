import QtQuick
import QtQuick.Controls
import Karvello

// The base of the pages inside the shell. A full-screen page hides the menu while it is shown; on a
// page with hamburgerMenuOnSwipe a sideways swipe opens or closes the menu. A page whose
// navigationCacheMode is "Disabled" is made anew each time it is shown.
Page {
    id: page

    property bool isFullScreen: false
    property bool hamburgerMenuOnSwipe: false
    property string navigationCacheMode: "Enabled"
    property ViewModelBase viewModel: null
    readonly property Frame frame: StackView.view as Frame

    background: Rectangle {
        color: Theme.background
    }

    StackView.onActivating: code.OnNavigatedTo()

    PageExCode {
        id: code
        isFullScreen: page.isFullScreen
        hamburgerMenuOnSwipe: page.hamburgerMenuOnSwipe
    }

    // Watches the pointer over the whole page without taking it from the controls below.
    Item {
        parent: page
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
