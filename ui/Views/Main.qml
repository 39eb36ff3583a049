import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: window
    objectName: "window"
    width: 400
    height: 720
    visible: true
    title: "Karvello"
}
