import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// The header of a page: the back button while the frame can go back, the title, and room on the
// right for a page's own controls. It leaves room on its left for the menu's button.
Pane {
    id: header

    property string text
    // The frame of the page that holds the header.
    property Frame frame: null
    default property alias trailing: trailingRow.data

    padding: 0
    implicitHeight: Theme.touchTarget
    Accessible.role: Accessible.TitleBar
    Accessible.name: text
    background: Rectangle {
        color: Theme.chrome
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: header.frame ? header.frame.headerInset : 0
        spacing: 0

        IconButton {
            id: backButton
            objectName: "BackButton"
            icon: "arrow_back"
            label: Texts.get("Back", "Back")
            display: AbstractButton.IconOnly
            visible: NavigationService.canGoBack
            onClicked: BackButton.goBack()
        }
        Label {
            objectName: "PageTitle"
            Layout.fillWidth: true
            Layout.leftMargin: backButton.visible ? Theme.spacingXS : Theme.spacingM
            text: header.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSubtitle
            color: Theme.foreground
            verticalAlignment: Text.AlignVCenter
        }
        Row {
            id: trailingRow
            Layout.alignment: Qt.AlignVCenter
        }
    }
}
