import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import Karvello

// The splash, over the window while its root is being made. The image takes the place the system
// gives its own splash image (centred here); the ring turns below it. It shows once the image is ready.
Rectangle {
    id: splash
    objectName: "Splash"

    // Where the system shows its splash image; a rectangle whose top is 0 hides the image.
    readonly property rect imageLocation: {
        const side = Math.round(Math.min(width, height) * 0.4);
        return Qt.rect(Math.round((width - side) / 2), Math.round((height - side) / 2), side, side);
    }

    color: Theme.accent
    opacity: 0
    Accessible.role: Accessible.Animation
    Accessible.name: Texts.get("Splash", "Karvello is starting")

    function resize() {
        const location = splash.imageLocation;
        if (location.y === 0) {
            splashImage.visible = false;
            return;
        }
        rootCanvas.color = "transparent";
        splashImage.visible = true;
        splashImage.width = location.width;
        splashImage.height = location.height;
        splashImage.x = location.x;
        splashImage.y = location.y;
        progressTransform.y = splashImage.height / 2;
    }

    onImageLocationChanged: resize()
    Component.onCompleted: resize()

    Rectangle {
        id: rootCanvas
        objectName: "rootCanvas"
        anchors.fill: parent
        color: Theme.accent

        // The image, scaled to its place as a view box scales its child.
        Item {
            id: splashImage
            objectName: "splashImage"

            Item {
                id: logo
                width: 160
                height: 160
                anchors.centerIn: parent
                scale: Math.min(splashImage.width / width, splashImage.height / height)

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    name: "settings_backup_restore"
                    font.pixelSize: 104
                    color: Theme.accentText
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    text: "Karvello"
                    textFormat: Text.PlainText
                    font.pixelSize: 28
                    color: Theme.accentText
                }
                Component.onCompleted: splash.opacity = 1
            }
        }

        BusyIndicator {
            id: progressRing
            objectName: "progressRing"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 + Theme.spacingL
            running: splash.visible
            Universal.accent: Theme.accentText
            transform: Translate {
                id: progressTransform
            }
        }
    }
}
