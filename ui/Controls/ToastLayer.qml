import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// The toasts, stacked at the top, over everything else: each with its symbol or image and its text,
// gone after some seconds or when tapped. Place it last, with anchors.fill: parent.
Item {
    id: layer
    // How far down from the top the toasts reach while one is shown, so that a dialog can keep its
    // title clear of them.
    readonly property int coveredHeight: popup.visible ? popup.y + popup.height : 0

    Popup {
        id: popup
        objectName: "toastPopup"
        parent: layer
        modal: false
        focus: false
        closePolicy: Popup.NoAutoClose
        enter: null
        exit: null
        dim: false
        z: 100
        padding: 0
        visible: Toasts.count > 0
        // Across the top of a narrow window, as on the phone; at the top right of a wide one.
        readonly property bool narrow: layer.width < 600
        width: narrow ? layer.width : 420
        height: stack.implicitHeight
        x: narrow ? 0 : layer.width - width - Theme.spacingS
        y: narrow ? 0 : Theme.spacingS
        background: null

        contentItem: Column {
            id: stack
            spacing: popup.narrow ? 1 : Theme.spacingS
            Repeater {
                model: Toasts
                delegate: Rectangle {
                    id: toast
                    required property int toastId
                    required property string title
                    required property string body
                    required property string symbol
                    required property string image

                    objectName: "toast"
                    width: parent ? parent.width : 0
                    implicitHeight: Math.max(Theme.touchTarget, row.implicitHeight) + 2 * Theme.spacingS
                    color: Theme.chrome
                    border.color: Theme.divider
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: body.length > 0 ? title + "\n" + body : title

                    MouseArea {
                        anchors.fill: parent
                        onClicked: Toasts.dismiss(toast.toastId)
                    }
                    Rectangle {
                        // The accent strip of a toast.
                        width: 4
                        height: parent.height
                        color: toast.symbol === "error" ? Theme.error
                             : toast.symbol === "ok" ? Theme.success : Theme.accent
                    }
                    RowLayout {
                        id: row
                        anchors.fill: parent
                        anchors.leftMargin: Theme.spacingM
                        anchors.topMargin: Theme.spacingS
                        anchors.bottomMargin: Theme.spacingS
                        spacing: Theme.spacingM

                        Rectangle {
                            visible: toast.symbol.length > 0
                            implicitWidth: 32
                            implicitHeight: 32
                            radius: 16
                            color: toast.symbol === "error" ? Theme.error : Theme.success
                            Icon {
                                anchors.centerIn: parent
                                name: toast.symbol === "error" ? "priority_high" : "check"
                                color: Theme.background
                                font.pixelSize: 20
                            }
                        }
                        Image {
                            visible: toast.image.length > 0
                            source: toast.image
                            sourceSize.width: 32
                            sourceSize.height: 32
                            Layout.preferredWidth: 32
                            Layout.preferredHeight: 32
                            fillMode: Image.PreserveAspectFit
                            Accessible.ignored: true
                        }
                        ColumnLayout {
                            spacing: 2
                            Layout.fillWidth: true
                            Label {
                                objectName: "toastText"
                                text: toast.title
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                maximumLineCount: 4
                                elide: Text.ElideRight
                                color: Theme.foreground
                                font.pixelSize: Theme.fontBody
                                font.weight: toast.body.length > 0 ? Font.DemiBold : Font.Normal
                                Layout.fillWidth: true
                            }
                            Label {
                                visible: toast.body.length > 0
                                text: toast.body
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                maximumLineCount: 4
                                elide: Text.ElideRight
                                color: Theme.secondaryForeground
                                font.pixelSize: Theme.fontBody
                                Layout.fillWidth: true
                            }
                        }
                        IconButton {
                            objectName: "toastDismiss"
                            icon: "close"
                            label: Texts.get("Toast_Dismiss", "Dismiss")
                            display: AbstractButton.IconOnly
                            onClicked: Toasts.dismiss(toast.toastId)
                        }
                    }
                }
            }
        }
    }
}
