import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// A row of an application list: the check box of multi-selection, the logo, the name (and a line
// under it when there is one), the star that shows and toggles the favourite flag, and where asked the
// button to the store page. A swipe to the right toggles the star too; a click that ends a swipe does
// nothing.
SwipeDelegate {
    id: row
    objectName: "appRow"

    property string displayName
    property string subtitle
    // The logo's image bytes; none or bytes that are no image show the first letter of the name.
    property var logo
    property bool isFavorite
    property bool checkBoxVisible
    property bool isSelected
    property bool isCurrent
    property bool starVisible: true
    property bool storeVisible: false

    // A click on a row at rest, and the star (by its button, a swipe or the keyboard).
    signal activated
    signal favoriteToggled
    signal storeClicked

    BytesBitmapImageConverter {
        id: logoConverter
    }

    implicitHeight: 64
    // The list keeps the focus: its keys move, open, select and star.
    focusPolicy: Qt.NoFocus
    padding: 0
    leftPadding: Theme.spacingM
    rightPadding: 0
    Accessible.name: displayName
    Accessible.description: isFavorite ? Texts.get("AppsListPage_IsFavorite", "Favourite") : ""

    swipe.enabled: !checkBoxVisible && starVisible
    swipe.left: Rectangle {
        width: parent.width
        height: parent.height
        color: Theme.accent
        Icon {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            name: row.isFavorite ? "star_border" : "star"
            color: Theme.accentText
        }
    }
    swipe.onCompleted: {
        row.favoriteToggled();
        row.swipe.close();
    }
    onClicked: {
        if (row.swipe.position === 0)
            row.activated();
    }

    background: Rectangle {
        color: row.isSelected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.25)
                              : row.down ? Theme.chrome : Theme.background
        border.color: row.isCurrent && row.ListView.view && row.ListView.view.activeFocus ? Theme.accent : "transparent"
        border.width: 2
        Rectangle {
            anchors.bottom: parent.bottom
            x: Theme.spacingM
            width: parent.width - x
            height: 1
            color: Theme.divider
        }
    }

    contentItem: RowLayout {
        spacing: Theme.spacingM

        CheckBox {
            objectName: "rowCheckBox"
            visible: row.checkBoxVisible
            checked: row.isSelected
            Layout.preferredWidth: Theme.touchTarget - Theme.spacingS
            focusPolicy: Qt.NoFocus
            Accessible.name: row.displayName
            onToggled: row.activated()
        }
        Rectangle {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            color: Theme.accent
            Image {
                id: logo
                objectName: "rowLogo"
                anchors.fill: parent
                source: logoConverter.convert(row.logo)
                sourceSize.width: 48
                sourceSize.height: 48
                asynchronous: true
                fillMode: Image.PreserveAspectFit
                visible: status === Image.Ready
            }
            Label {
                objectName: "rowLogoLetter"
                anchors.centerIn: parent
                visible: !logo.visible
                text: row.displayName.length > 0 ? row.displayName.charAt(0).toUpperCase() : "?"
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontSubtitle
                color: Theme.accentText
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label {
                objectName: "rowName"
                Layout.fillWidth: true
                text: row.displayName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: Theme.fontBody
                color: Theme.foreground
            }
            Label {
                Layout.fillWidth: true
                visible: row.subtitle.length > 0
                text: row.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Theme.fontCaption
                color: Theme.secondaryForeground
            }
        }
        ToolButton {
            objectName: "rowStore"
            visible: row.storeVisible
            Layout.preferredWidth: Theme.touchTarget
            Layout.fillHeight: true
            focusPolicy: Qt.NoFocus
            Accessible.name: Texts.get("FavoritesPage_GoToStore", "Open the store page")
            onClicked: row.storeClicked()
            contentItem: Icon {
                name: "store"
                color: Theme.foreground
            }
        }
        ToolButton {
            id: star
            visible: row.starVisible
            objectName: "rowStar"
            Layout.preferredWidth: Theme.touchTarget
            Layout.fillHeight: true
            focusPolicy: Qt.NoFocus
            Accessible.name: row.isFavorite ? Texts.get("AppsListPage_UnFavorite", "Unfavourite")
                                            : Texts.get("AppsListPage_Favorite", "Favourite")
            onClicked: row.favoriteToggled()
            contentItem: Icon {
                name: row.isFavorite ? "star" : "star_border"
                color: row.isFavorite ? Theme.foreground : Theme.secondaryForeground
            }
        }
    }
}
