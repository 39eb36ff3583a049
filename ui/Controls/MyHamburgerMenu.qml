import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Karvello

// The menu around the frame. On a narrow window its pane opens over the page and a tap beside it
// closes it; on a wide one it stays docked beside the page, with icons alone until it is opened.
// A full-screen page hides pane and button. The frame is the menu's content.
Item {
    id: root

    // The kit's menu: the entries and the state.
    property alias hamburgerMenu: hamburgerMenu
    default property alias content: contentArea.data

    readonly property bool docked: width >= 600 && !hamburgerMenu.isFullScreen
    readonly property bool buttonShown: hamburgerMenu.hamburgerButtonVisible && !hamburgerMenu.isFullScreen
    readonly property real headerInset: !docked && buttonShown ? Theme.touchTarget : 0
    readonly property bool dark: hamburgerMenu.styleTheme < 0 ? Theme.dark : hamburgerMenu.styleTheme === 1
    readonly property color paneColor: dark ? "#2B2B2B" : "#E6E6E6"
    readonly property color paneForeground: dark ? "#FFFFFF" : "#000000"
    readonly property int compactWidth: Theme.touchTarget
    readonly property int openWidth: Math.min(280, width - Theme.touchTarget)
    readonly property bool expanded: hamburgerMenu.isOpen

    HamburgerMenu {
        id: hamburgerMenu
        objectName: "HamburgerMenu"
        overlay: !root.docked

        primaryButtons: [
            HamburgerButtonInfo {
                objectName: "MainPageButton"
                pageType: "MainPage"
                label: Texts.get("Menu_MainPage", "Home")
                icon: "home"
            },
            HamburgerButtonInfo {
                objectName: "FavoritesPageButton"
                pageType: "FavoritesPage"
                label: Texts.get("FavoritesPage_Title", "Favourites")
                icon: "star"
            },
            HamburgerButtonInfo {
                objectName: "ConvertFromZelvrantPageButton"
                pageType: "ConvertFromZelvrantPage"
                label: Texts.get("ConvertFromZelvrant", "Convert Zelvrant backups")
                icon: "move_to_inbox"
            }
        ]
        secondaryButtons: [
            HamburgerButtonInfo {
                id: settingsButton
                objectName: "SettingsButton"
                pageType: "SettingsPage"
                pageParameter: 0
                label: Texts.get("Menu_SettingsPage", "Settings")
                icon: "settings"
            }
        ]
    }

    Item {
        id: contentArea
        anchors.fill: parent
        anchors.leftMargin: root.docked ? root.compactWidth + (root.expanded ? root.openWidth - root.compactWidth : 0) : 0
    }

    // Beside the open pane over the page: a tap closes it.
    Rectangle {
        objectName: "MenuDimmer"
        anchors.fill: parent
        visible: !root.docked && root.buttonShown && root.expanded
        color: Qt.rgba(0, 0, 0, 0.4)
        TapHandler {
            onTapped: {
                if (hamburgerMenu.openCloseMode !== HamburgerMenu.None)
                    hamburgerMenu.isOpen = false;
            }
        }
    }

    Rectangle {
        id: pane
        objectName: "MenuPane"
        visible: root.buttonShown && (root.docked || root.expanded)
        width: root.expanded ? root.openWidth : root.compactWidth
        height: parent.height
        color: root.paneColor
        clip: true
        Accessible.role: Accessible.Pane
        Accessible.name: Texts.get("Menu", "Menu")

        Label {
            objectName: "MenuTitle"
            x: root.compactWidth
            width: parent.width - x - Theme.spacingS
            height: Theme.touchTarget
            visible: root.expanded
            text: "Karvello"
            textFormat: Text.PlainText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.fontSubtitle
            color: root.paneForeground
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: Theme.touchTarget
            spacing: 0

            Repeater {
                model: hamburgerMenu.primaryButtons
                delegate: entry
            }
            Item {
                Layout.fillHeight: true
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Theme.divider
                visible: secondaryRepeater.count > 0
            }
            Repeater {
                id: secondaryRepeater
                model: hamburgerMenu.secondaryButtons
                delegate: entry
            }
        }
    }

    IconButton {
        id: hamburgerButton
        objectName: "HamburgerButton"
        visible: root.buttonShown
        width: Theme.touchTarget
        height: Theme.touchTarget
        icon: "menu"
        label: hamburgerMenu.isOpen ? Texts.get("Menu_Close", "Close menu") : Texts.get("Menu_Open", "Open menu")
        display: AbstractButton.IconOnly
        // The menu's entries lie below the button.
        toolTipBeside: true
        onClicked: hamburgerMenu.isOpen = !hamburgerMenu.isOpen
    }

    Component {
        id: entry
        ItemDelegate {
            id: delegate
            required property HamburgerButtonInfo modelData
            objectName: delegate.modelData.objectName
            Layout.fillWidth: true
            // A long label takes a second line rather than losing its end.
            Layout.preferredHeight: Math.max(Theme.touchTarget, entryLabel.implicitHeight + 2 * Theme.spacingS)
            visible: delegate.modelData.visible
            enabled: delegate.modelData.isEnabled
            padding: 0
            // Tab reaches the entries; Enter opens one.
            focusPolicy: Qt.StrongFocus
            Accessible.name: delegate.modelData.label
            Accessible.role: Accessible.PageTab
            Accessible.checked: delegate.modelData.isChecked
            // Beside the narrow rail's entry, not over the entry above it.
            ToolTip {
                visible: delegate.hovered && !root.expanded
                text: delegate.modelData.label
                delay: 600
                x: delegate.width + Theme.spacingXS
                y: (delegate.height - height) / 2
            }
            onClicked: hamburgerMenu.navigate(delegate.modelData, !root.docked)

            background: Rectangle {
                color: delegate.down ? Qt.rgba(0.5, 0.5, 0.5, 0.3)
                     : delegate.hovered ? Qt.rgba(0.5, 0.5, 0.5, 0.15) : "transparent"
                border.color: delegate.visualFocus ? root.paneForeground : "transparent"
                border.width: 2
                Rectangle {
                    width: 4
                    height: parent.height
                    color: Theme.accent
                    visible: delegate.modelData.isChecked
                }
            }
            contentItem: RowLayout {
                spacing: 0
                Icon {
                    Layout.preferredWidth: root.compactWidth
                    Layout.fillHeight: true
                    name: delegate.modelData.icon
                    color: delegate.modelData.isChecked ? Theme.accent : root.paneForeground
                }
                Label {
                    id: entryLabel
                    Layout.fillWidth: true
                    visible: root.expanded
                    text: delegate.modelData.label
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontBody
                    color: root.paneForeground
                }
            }
        }
    }
}
